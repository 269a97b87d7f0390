// The guild's practice: its state and the practice itself, whose page the guild window shows.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GuildPracticeCtrl final : public BaseCtrl<GuildPracticeCtrl> {
public:
    void sendPractice() { sendGameNetProto(proto::P15425{}); }
    void sendPracticeInfo() { sendGameNetProto(proto::P15428{}); }

private:
    void init() override;

    void onPracticeInfo(const proto::U15429& practice);
};

}  // namespace game
