// The beauty tower's part of the dungeons: its chapters, which it asks for at login and whenever the lobby opens and
// writes into the dungeons' model, and the rewards of a chapter's boss floor.
#pragma once

#include <string_view>

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"
#include "game/fuben/FuBenRecords.h"

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kMeiRen = "MeiRenFuben";
}  // namespace FuBenTab

class FuBenMeirenCtrl final : public BaseCtrl<FuBenMeirenCtrl> {
public:
    /// Asks for the chapters; `FBEvent::FB_SYNC_MEIREN_INFO` follows.
    void getMeiRenData();
    /// The rewards of a beauty tower chapter's boss floor.
    void showMeirenBossReward(const MeiRenBossRecord& record);
    /// A chapter up to the role's step with floors left and entries left; with `withSweepAndPower`, also a climbed
    /// chapter below the step, which can be swept, and an open one only where the role's power reaches its floor.
    bool meirenChapterToDo(bool withSweepAndPower) const;

private:
    void init() override;

    void syncMeiRenData(const proto::U13522& record);
};

}  // namespace game
