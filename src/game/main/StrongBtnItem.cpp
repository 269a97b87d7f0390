/*
 * Turns a hint into a row's title and a press into the window the hint leads to. reset() keeps the
 * entry and sets the text through titleOf(), which picks it by type and, for some types, by value
 * or status. The kept entry is what btnClick() later opens, so text and target always come from
 * the same hint.
 */
#include "game/main/StrongBtnItem.h"

#include <algorithm>

#include "data/cfg/GGrownData.h"
#include "data/cfg/Lang.h"
#include "game/common/CommonCtrl.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/main/HudRegistration.h"
#include "game/main/MainTexts.h"
#include "game/main/MainView.h"
#include "game/main/SkillPanel.h"

namespace game {
namespace {

// Text numbers are keys into config::lang. A `raiseText` of 0 means that one text serves every
// status.
struct Title {
    std::string_view type;
    int text = 0;
    int raiseText = 0;  ///< When set, this is for status 2, and `text` for status 1 alone.
};

// clang-format off
constexpr Title kTitles[] = {
    {"EquipStrength", 2912}, {"EquipUpgrade", 2913}, {"EquipQuality", 2914}, {"EquipSynthetic", 2915},
    {"EquipSmelt", 2916}, {"EquipStone", 2917}, {"EquipFuWenView", 2918}, {"EquipJingLian", 2919},
    {"FaBao", 2924}, {"fun_open_meiRen", 2934}, {"RebirthBeauty", 2935}, {"XINWU", 2936}, {"FuwenMakeView", 2937},
    {"Fashion", 2925, 2930}, {"Title", 2926, 2931}, {"Headbg", 2927, 2932}, {"Bubble", 2928, 2933},
    {"Mount", 2938, 2939}, {"Weapon", 2940, 2941}, {"Wing", 2942, 2943}, {"PetWing", 2944, 2945},
    {"Child", 2946, 2947}, {"Toy", 2948, 2949}, {"Dragonsoul", 2950, 2951},
};
/// Those of the type "MarryView", by the entry's value.
constexpr Title kMarryTitles[] = {{"child", 3535, 3545}, {"toy", 3547, 3548}};
// clang-format on

std::string findTitle(std::span<const Title> titles, std::string_view type, int status) {
    const auto title = std::ranges::find(titles, type, &Title::type);
    if (title == titles.end()) return {};
    // "EquipStone" gives text 2917 whatever the status. "Wing" gives 2942 for status 1, 2943 for
    // status 2 and an empty string for any other.
    if (title->raiseText == 0 || status == 1) return config::lang[title->text];
    return status == 2 ? config::lang[title->raiseText] : std::string();
}

void openTarget(const StrongEntry& entry) {
    // A registered target comes before the two ways below, so a registration can also take over a
    // type they would handle. Any type left over is itself the name of the container to open.
    if (const StrongTargetRegistration::Open open = HudRegistry::strongTargetOf(entry.type)) return open(entry);
    if (entry.type == "fun_open_meiRen") return FuncOpenConfig::open(entry.type);
    CommonCtrl::instance->openContainer(entry.type);
}

}  // namespace

std::string StrongBtnItem::titleOf(const StrongEntry& entry) {
    // Special cases come before the table. "ExteriorGrown" takes its name from the growth table,
    // where the value must exist, as at() throws otherwise. "FaBao" without an achievement falls
    // through to its ordinary title, and "MarryView" without a text value finds none and stays
    // empty.
    if (entry.type == "ExteriorGrown")
        return config::lang.format(MainTexts::kGrowLine, config::GGrownData.DATA1.at(entry.value.asInt()).name);
    if (entry.type == "FaBao" && entry.achievement) return config::lang[MainTexts::kTotemAchievement];
    if (entry.type == "MarryView" && entry.value.isText())
        return findTitle(kMarryTitles, entry.value.asText(), entry.status);
    return findTitle(kTitles, entry.type, entry.status);
}

void StrongBtnItem::init() {
    _uiPath = "src/data/ui/main/StrongBtnItem";
    on("btnClick", &StrongBtnItem::btnClick);
}

void StrongBtnItem::reset(StrongEntry entry) {
    _param = std::move(entry);
    setText("goButton", titleOf(_param));
}

void StrongBtnItem::btnClick() {
    openTarget(StrongEntry(_param));  // a copy: the window that opens may change the list, and so this row
    // strongBtnClick() toggles, and as the press came from the open list, this closes it. Without
    // a skill panel there is nothing to close.
    if (SkillPanel* skills = MainView::instance->getSkillPanel()) skills->strongBtnClick();
}

}  // namespace game
