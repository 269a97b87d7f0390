// The operated guild events: the guild's targets, and their description asked again as the guild changes.
#pragma once

#include "data/proto/proto_308.h"
#include "game/base/BaseCtrl.h"

namespace game {

class OperateGuildCtrl final : public BaseCtrl<OperateGuildCtrl> {
private:
    void init() override;
    void onGuildChanged();

    void syncGuildData(const proto::U30822& targets);
};

}  // namespace game
