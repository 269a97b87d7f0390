// A boss's card in the forbidden land's floor tree: the boss's picture and name, and while it is dead the time to its
// respawn, counted down on the card itself from the moment the card was filled.
#pragma once

#include <functional>

#include "data/proto/proto_310.h"
#include "game/base/UITemplate.h"
#include "util/tools/Countdown.h"

namespace game {

class JindiBossItem final : public UITemplate {
public:
    void init() override;

    /// The tree's entry: draws that boss.
    void setBossData(const proto::RealmBossEntry& record);
    const proto::RealmBossEntry& getBossData() const { return _data; }

    void setStateChangedToPressed() { setVisible("selectImg", true); }
    void setStateChangedToNormal() { setVisible("selectImg", false); }

    /// What a touch on the card does; the tree sets it.
    std::function<void()> _clickCallBack;

private:
    void closeViewCallBack() override { _countdown.stop(); }
    void detailBtnClick();

    proto::RealmBossEntry _data;
    util::Countdown _countdown{scope()};
};

}  // namespace game
