// The advancement dungeons' page of the dungeon container: the dungeons that the role's level and tasks have opened,
// in their order, on a ring of five cards. Under the centre card stands its challenge while today's entries last;
// once they are used, the reset of the day's count, priced in gold and gated by VIP level and a daily limit. Its
// parameter is a dungeon to show first, or nothing.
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
inline constexpr std::string_view kJinjie = "JinjieFuben";
}  // namespace FuBenTab

class FuBenJinjieView final : public TabPage {
public:
    void init() override;

    /// The dungeon at the centre; null while none is offered.
    const config::DungeonRow* getCenterRow() const { return _fbData; }

private:
    void openViewCallBack() override;

    std::optional<int> chooseOpenId() const;
    void buildList();
    void fillCard(engine::Node& card, std::optional<size_t> index, bool centre);
    void showReset();
    void enterFuben();
    void resetFuben();

    std::optional<int> _openId;
    std::vector<const config::DungeonRow*> _fbList;
    const config::DungeonRow* _fbData = nullptr;
    util::RingCarousel _carousel;
};

}  // namespace game
