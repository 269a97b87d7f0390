// One line of the forbidden land's scene panel: a boss of the floor with the time to its respawn or the word that it
// is up, or one of the floor's ordinary monsters. A touch walks the player to it and starts automatic battle there.
#pragma once

#include "data/cfg/BossRecords.h"
#include "data/proto/proto_310.h"
#include "game/base/UITemplate.h"
#include "util/tools/Countdown.h"

namespace game {

/// A boss of the model's list (`boss` set) or a monster of the floor's table row.
struct JindiSceneLine {
    bool boss = false;
    proto::RealmBossEntry record;
    config::PlacedMonster mon;
};

class JindiBossInfoTextItem final : public TemplateWith<JindiSceneLine> {
public:
    void init() override;
    void reset(JindiSceneLine line);

    /// Where a touch leads: the monster and its place on the floor's map; none for a boss without a row.
    const std::optional<config::PlacedMonster>& getTarget() const { return _curMonPos; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override { _countdown.stop(); }
    void startFindWay();

    std::optional<config::PlacedMonster> _curMonPos;
    util::Countdown _countdown{scope()};
};

}  // namespace game
