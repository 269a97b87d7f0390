// The experience dungeon's part of the dungeons: its count of monsters, which goes to the dungeon bar as the fight,
// its result, the record of the experience that it has given, the early end of a run and the panel of experience
// potions.
#pragma once

#include <optional>
#include <string_view>

#include "data/proto/proto_135.h"
#include "game/base/BaseCtrl.h"
#include "game/guide/GuideConst.h"

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kJingyan = "JingyanFuben";
}  // namespace FuBenTab

/// The experience dungeon's challenge button.
inline constexpr GuideTarType DUG_JINYAN_BTM{14};

class FuBenJingyanCtrl final : public BaseCtrl<FuBenJingyanCtrl> {
public:
    /// Ends the experience dungeon now, which brings its result.
    void requestSettlementFuBen();
    /// Asks for the record of experience; `FBEvent::FB_JY_UPDATE_HIS_EXP` follows.
    void getFubenHisExp();
    const proto::U13508* getJyFbHisExpData() const { return _jyFbHisExpData ? &*_jyFbHisExpData : nullptr; }
    /// The panel of experience potions.
    void showJingYanItemView();

private:
    void init() override;

    void jyFubenFightInfo(const proto::U13505& record);
    void jyFubenSettlementInfo(const proto::U13506& result);
    void jyFubenHisExp(const proto::U13508& record);

    std::optional<proto::U13508> _jyFbHisExpData;
};

}  // namespace game
