// The VIP dungeons' page of the dungeon container: every VIP dungeon, open to the role or not, on a ring of five
// cards. Under the centre card stands its challenge until it has been entered today, or a stamp, or a sign that the
// role's VIP or role level is short; along the bottom, the sweep of the VIP dungeons cleared before with what it would
// bring. Its parameter is a dungeon to show first, or nothing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/common/TabPage.h"
#include "util/tools/RingCarousel.h"

namespace config {
struct DungeonRow;
}

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kVip = "VIPFuben";
}  // namespace FuBenTab

class FuBenVipView final : public TabPage {
public:
    void init() override;

    /// The dungeon at the centre; null while the table has none.
    const config::DungeonRow* getCenterRow() const { return _fbData; }

private:
    void openViewCallBack() override;

    void setData();
    void fillCard(engine::Node& card, std::optional<size_t> index, bool centre);
    void showControls();
    void showGainItem();
    void enterFuben();
    void harvestFb();

    std::optional<int> _openId;
    std::vector<const config::DungeonRow*> _fbList;
    const config::DungeonRow* _fbData = nullptr;
    util::RingCarousel _carousel;
};

}  // namespace game
