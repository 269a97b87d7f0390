/*
 * Draws one schedule row from the table entry it was given. Each flush reads the clock anew
 * through ActiveHallCtrl::today, lets ActiveHallRules judge the row, and then sets the texts, the
 * flag and the frames; a later change of selection touches only the selection frame. The stored
 * state is that of the last flush and does not move on with the clock by itself.
 */
#include "game/activeHall/ActiveHallItem.h"

#include <fmt/ranges.h>

#include "data/cfg/ActiveHallData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activeHall/ActiveHallTexts.h"
#include "util/tools/NumberText.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using config::lang;

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr engine::Insets kOverInsets{24, 15, 4, 1};
constexpr engine::Insets kOverSelectInsets{26, 26, 1, 1};
constexpr int kSundayOfWeek = 7;

std::string joinDays(const Value& days) {
    std::vector<std::string> listed;
    for (const Value& day : days.elements()) listed.push_back(fmt::to_string(day.asInt()));
    return fmt::format("{}", fmt::join(listed, "、"));
}

std::string clockOf(const config::TimeOfDay& time) {
    return util::Tools::formatTime2(time.sinceMidnight(), {.hoursAndMinutes = true});
}

}  // namespace

void ActiveHallItem::init() {
    _uiPath = "src/data/ui/activeHall/ActiveHallItem";
}

void ActiveHallItem::onFlush() {
    const config::ActivityRow& row = getItemData();
    const ActiveHallRules::Today today = ActiveHallCtrl::today();
    _itemState = ActiveHallRules::itemStateOf(row, today);

    setText("nameLabel", row.name);
    // Hours are shown only for a row with exactly a start and an end; otherwise the label is
    // blank.
    setText("timeLabel",
            row.time.size() == 2 ? fmt::format("{} - {}", clockOf(row.time[0]), clockOf(row.time[1])) : "");
    setText("timeLabel_0", daysText());
    setVisible("flag", _itemState == ActiveHallRules::kRunning);
    // A row still ahead today is neither running nor over, so it gets no flag and no change of
    // frames here.
    if (ActiveHallRules::looksOver(row, today)) {
        engine::ImageView& ground = image("bg");
        ground.loadCSprite(kCommonSheet, "frame_6.png");
        ground.setScale9Enabled(true);
        ground.setCapInsets(kOverInsets);
        engine::ImageView& selection = image("selectFlag");
        selection.loadCSprite(kCommonSheet, "frame_select_d.png");
        selection.setScale9Enabled(true);
        selection.setCapInsets(kOverSelectInsets);
    }
    setVisible("selectFlag", isSelect());
}

// The first rule found wins: a map of opening days, then a map of merge days, then the weekdays. A
// week of 1, 3 and 7 gives the number texts of 1 and 3 and the Sunday text, joined by the list
// comma.
std::string ActiveHallItem::daysText() const {
    const config::ActivityRow& row = getItemData();
    if (row.open_day.isMap()) return lang.format(ActiveHallTexts::kOpenDays, joinDays(row.open_day));
    if (row.merge_day.isMap()) return lang.format(ActiveHallTexts::kMergeDays, joinDays(row.merge_day));
    std::vector<std::string> words;
    for (const int day : row.week) {
        // An entry of 0 covers the whole week, so it replaces any words collected before it.
        if (day == 0) return lang[ActiveHallTexts::kEveryDay];
        if (day >= 1 && day < kSundayOfWeek) words.push_back(util::Tools::ConvertNumberToText(day));
        if (day == kSundayOfWeek) words.push_back(lang[ActiveHallTexts::kSunday]);
    }
    return lang.format(ActiveHallTexts::kWeekdays, fmt::format("{}", fmt::join(words, "、")));
}

void ActiveHallItem::selectChange(bool isSelected) {
    setVisible("selectFlag", isSelected);
}

}  // namespace game
