/*
 * Turns the server's event records into short texts and into the section to show, keeping no
 * state. chooseSection picks between the boss and the boys, while isOver marks an end state that
 * it does not single out. Both read an absent count of boys as none left.
 */
#include "game/mammon/MammonRules.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "data/cfg/Lang.h"
#include "game/mammon/MammonTexts.h"

namespace game::mammon {
namespace {

constexpr int64_t kPerPercent = 100;

bool noBoysLeft(const std::optional<proto::U30307>& surplus) {
    return !surplus || surplus->num <= 0;
}

}  // namespace

std::string shareText(int64_t hundredths) {
    const int64_t whole = hundredths / kPerPercent;
    int64_t fraction = hundredths % kPerPercent;
    if (fraction == 0) return fmt::format("{}%", whole);
    if (fraction % 10 == 0) return fmt::format("{}.{}%", whole, fraction / 10);
    // Two digits keep the leading zero: 1205 splits into 12 and 5 and gives "12.05%".
    return fmt::format("{}.{:02}%", whole, fraction);
}

std::string taskProgress(int kills, int goal) {
    if (goal <= kills) return config::lang[MammonTexts::kTaskDone];
    return fmt::format("({}/{})", kills, goal);
}

std::string taskRow(int task, std::string_view monsterName, std::string_view progress) {
    // The second ">" after the first run is the row's own look.
    return fmt::sprintf(
        "<font fontSize=18 underline=true color='#ffffff' url=%d>%s</font>>   <font fontSize=20 "
        "color='#97ff69'>%s</font> ",
        task, std::string(monsterName), std::string(progress));
}

std::optional<Section> chooseSection(const SceneState& state) {
    if (state.boysComing) return std::nullopt;
    // A refresh record outranks the boss's state, alive or down.
    if (state.refresh) return Section::Boys;
    if (!state.boss) return Section::None;
    if (state.boss->blood > 0) return Section::Boss;
    // A downed boss keeps his section only while his return lies ahead and no boys are left; a
    // time of 0 falls through to Boys.
    if (state.boss->time > state.now && noBoysLeft(state.surplus)) return Section::Boss;
    return Section::Boys;
}

bool isOver(const std::optional<proto::U30308>& boss, const std::optional<proto::U30307>& surplus) {
    return boss && boss->blood == 0 && boss->time == 0 && noBoysLeft(surplus);
}

}  // namespace game::mammon
