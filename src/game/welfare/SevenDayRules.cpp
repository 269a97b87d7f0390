#include "game/welfare/SevenDayRules.h"

#include <algorithm>

#include "data/cfg/OutlookData.h"
#include "engine/base/Strings.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/welfare/WelfareModel.h"

namespace game::seven_day {
namespace {

/// Model ids up to this one name a beauty of the beauty list.
constexpr int kLastBeauty = 10;
/// The catalogue's look stands on the last day.
constexpr int kAppearanceDay = 7;

/// The table writes its numbers as texts, empty for none.
int numberIn(std::string_view text) {
    return engine::parseNumber<int>(text).value_or(0);
}

}  // namespace

int pickDay(const std::array<int, kDays>& states, int selected) {
    for (int day = 1; day <= kDays; ++day) {
        const int state = states[static_cast<size_t>(day - 1)];
        if (state != WelfareModel::kClaimedDay) return day;
    }
    return selected >= 1 && selected <= kDays ? selected : kDays;
}

DayShowcase showcaseOf(int day, const config::WelfareSevenRow& row, engine::Vec2 modelHome) {
    const int x = static_cast<int>(kModelPlace.x) + row.offset.x;
    const int y = static_cast<int>(kModelPlace.y) + row.offset.y;
    const int scale = numberIn(row.ratio);  // 0 stands for 100 in the showcase's records
    if (const int model = numberIn(row.model_id); model > kLastBeauty) {
        if (day != kAppearanceDay) return {.record = {2, model, x, y, scale}};
        // The appearance catalogue's row, whether the collection shows it or not.
        const config::OutlookRow* look = HuanXingCtrl::getCfgById(model);
        if (!look) return {};
        return {.record = {4, look->res_xy, look->res_xx, x, y, scale}};
    } else if (model > 0) {
        // A beauty stands within her holder, which keeps its own place.
        return {.record = {1, model, x - static_cast<int>(modelHome.x), y - static_cast<int>(modelHome.y), scale}};
    }
    if (const int effect = numberIn(row.effect_id); effect > 0) {
        return {.record = {3, effect, row.offset.x, row.offset.y, 0}, .isEffect = true};
    }
    return {};
}

int64_t powerOf(const config::WelfareSevenRow& row) {
    return std::max<int64_t>(engine::parseNumber<int64_t>(row.desc).value_or(0), 0);
}

}  // namespace game::seven_day
