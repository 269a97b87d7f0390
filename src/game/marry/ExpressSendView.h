// The confession: the player picks an online friend of the other sex from a drop-down, writes the words or takes a
// ready-made phrase, sees the ring it costs against what the bag holds, and confesses. The screen checks only that
// someone is chosen; the ring, the target and the waiting time are the server's to judge.
#pragma once

#include <optional>

#include "data/proto/proto_151.h"
#include "game/base/BaseView.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/tools/CostLine.h"

namespace game {

class ExpressSendItem final : public ItemOf<proto::RelationRecord> {
private:
    void init() override { _uiPath = "src/data/ui/marry/ExpressSendItem"; }
    void onFlush() override;
};

class ExpressSendView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    config::ItemAmount ring() const;
    void flipDropDown();
    void chooseFriend(const proto::RelationRecord& chosen);
    void drawPhrase();
    void onExpressClick();
    void onAddClick();

    util::ListView<ExpressSendItem> _friends;
    std::optional<proto::RelationRecord> _chosen;
    CostLine _ringLine{scope()};
    bool _dropDownOpen = false;
};

}  // namespace game
