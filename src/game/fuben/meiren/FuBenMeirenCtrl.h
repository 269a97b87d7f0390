// The beauty tower's part of the dungeons: its chapters, which it asks for at login and whenever the lobby opens and
// writes into the dungeons' model, and the rewards of a chapter's boss floor.
#pragma once

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

class FuBenMeirenCtrl final : public BaseCtrl<FuBenMeirenCtrl> {
public:
    /// Asks for the chapters; `FBEvent::FB_SYNC_MEIREN_INFO` follows.
    void getMeiRenData();
    /// The rewards of a beauty tower chapter's boss floor.
    void showMeirenBossReward(const MeiRenBossRecord& record);

private:
    void init() override;

    void syncMeiRenData(const proto::U13522& record);
};

}  // namespace game
