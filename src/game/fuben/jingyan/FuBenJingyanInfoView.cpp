/*
 * Fills the experience dungeon's side panel from each fight update. setData rewrites the kill
 * count, the experience and the grade every time a total is present, but writes the target line
 * and shows the panel only once, with _isSetData as the latch. The grade comes from a search of
 * the score table, and the band found also supplies the count at which the next grade begins.
 */
#include "game/fuben/jingyan/FuBenJingyanInfoView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr std::string_view kSettlementSheet = "res/newui/settlement.csprite";
/// What the top band leads to.
constexpr std::string_view kTopGrade = "SSS";

std::string lowerCase(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void FuBenJingyanInfoView::init() {
    _uiPath = "src/data/ui/fuben/info/JingyanInfoView";
    FuBenInfoFrame::init();
}

void FuBenJingyanInfoView::setData(const FubenFightInfo& info) {
    // An update without a total changes nothing and leaves the latch unset, so the first-time
    // setup waits for a later one.
    if (!info.hasTotal) return;
    setText("killNumText", fmt::format("{}/{}", info.kill, info.total));
    showExpInfo(info.exp);
    // No kill yet counts as the first, which stands in the lowest band.
    showGrade(info.kill == 0 ? 1 : info.kill);
    if (_isSetData) return;
    setText("fbTargetText", config::lang.format(FuBenInfoTexts::kKillGoal, info.total));
    _isSetData = true;
    showInfo();
}

const config::DungeonExpTables::Grade* FuBenJingyanInfoView::getCurGradeData(int kills) {
    for (const auto& band : config::DungeonExpData.score) {
        // Bands are half-open: in a band from 10 to 20, 19 kills still match while 20 belong to
        // the next.
        if (band.low <= kills && kills < band.high) return &band;
    }
    return nullptr;
}

void FuBenJingyanInfoView::showExpInfo(int64_t exp) const {
    setText("jingyanText", fmt::format("{}", exp));
}

void FuBenJingyanInfoView::showGrade(int kills) const {
    const auto* band = getCurGradeData(kills);
    if (!band) {
        // Past the top band the picture and the count stay as they were.
        setText("gradeText", kTopGrade);
        return;
    }
    image("gradeImg").loadCSprite(kSettlementSheet, fmt::format("settlement_{}.png", lowerCase(band->grad)));
    setText("killTargetText", fmt::format("{}", band->high));
    const std::string next = util::Tools::changeGradeToString(band->no + 1);
    setText("gradeText", next.empty() ? std::string(kTopGrade) : next);
    util::reflow(node("gradeRow"));
}

}  // namespace game
