#include "game/multiFuben/MultiFubenSceneInfoView.h"

#include <fmt/format.h>

#include "data/cfg/DungeonData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/fuben/info/FuBenInfoTexts.h"
#include "game/multiFuben/MultiFubenRunTexts.h"
#include "util/layout/Placement.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr std::string_view kSettlementSheet = "res/newui/settlement.csprite";
constexpr int kLines = 3;
/// The grade after the time runs out; 0 leaves none and the run fails.
constexpr int kHighestLaterGrade = 5;
constexpr int kLowestGrade = 1;
/// Where the rewards of a clear start, and how far the progress stands after its target.
constexpr float kRewardsLeft = 47;
constexpr float kProgressGap = 0;

std::string lineName(std::string_view prefix, int line) {
    return fmt::format("{}{}", prefix, line);
}

}  // namespace

void MultiFubenSceneInfoView::init() {
    _uiPath = "src/data/ui/multiFuben/MultiFubenSceneInfo";
    FuBenInfoFrame::init();
}

void MultiFubenSceneInfoView::openViewCallBack() {
    setVisible("failedText", false);
    _badGradeLogged = false;
    // The frame slides the panel out and takes the fight held so far; the grade may have come before it too.
    FuBenInfoFrame::openViewCallBack();
    setGradeInfo(FuBenMainCtrl::instance->getMultiGrade());
}

void MultiFubenSceneInfoView::closeViewCallBack() {
    FuBenInfoFrame::closeViewCallBack();
    resetData();
    cleanTime();
}

void MultiFubenSceneInfoView::setData(const FubenFightInfo& info) {
    if (info.mon.empty()) return;
    for (int line = 1; line <= kLines; ++line) {
        if (line <= std::ssize(info.mon)) {
            setTargetText(line, info.mon[static_cast<size_t>(line - 1)]);
        } else {
            clearLine(line);
        }
    }
    if (_isSetData) return;
    _isSetData = true;
    showInfo();
    const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(static_cast<int>(info.id));
    static const config::Gains kNone;
    fuben_info::showRewardRow(*this, "passItem_", row ? row->pass : kNone, kRewardsLeft);
}

void MultiFubenSceneInfoView::setTargetText(int line, const proto::FubenKillTarget& target) const {
    const config::MonsterRow* monster = config::MonData.monster.find(static_cast<int>(target.base_id));
    if (!monster) return clearLine(line);
    engine::Text& name = text(lineName("targetText_", line));
    name.setString(config::lang.format(FuBenInfoTexts::kDefeat, monster->name));
    engine::Text& progress = text(lineName("targetValue_", line));
    progress.setString(fmt::format("({}/{})", target.kill, target.num));
    util::placeAfter(progress, name, kProgressGap);
}

void MultiFubenSceneInfoView::clearLine(int line) const {
    setText(lineName("targetText_", line), "");
    setText(lineName("targetValue_", line), "");
}

void MultiFubenSceneInfoView::setGradeInfo(const proto::U13520* grade) {
    if (!grade || !isOpen()) return;
    if (grade->grade > kHighestLaterGrade) {
        // No grade stands above the highest: the line keeps what it shows.
        if (!std::exchange(_badGradeLogged, true))
            engine::logWarning("Team dungeon grade {} is past the highest; the grade line is kept", grade->grade);
        return;
    }
    const int later = grade->grade;
    image("gradeImg").loadCSprite(kSettlementSheet, util::Tools::gradeFrame(later + kLowestGrade));
    const bool fails = later == 0;
    setText("Text_72_0", fails ? std::string() : config::lang[MultiFubenRunTexts::kDropsTo]);
    setVisible("Text_72_0", !fails);
    setVisible("failedText", fails);
    setText("gradeText", util::Tools::changeGradeToString(later));
    util::reflow(node("gradeRow"));

    // The time changes only at the ticks, and stays at its last text once the grade has run out.
    _gradeTime.toServerTime(grade->end_ts,
                            [this](int64_t left) {
                                setText("timeText", util::Tools::formatTime(left, util::Tools::TimeForm::Compact));
                                util::reflow(node("gradeRow"));
                            },
                            {}, {.keepsLastDrawn = true, .waitsFirstTick = true});
}

void MultiFubenSceneInfoView::resetData() const {
    for (int line = 1; line <= kLines; ++line) clearLine(line);
    fuben_info::showRewardRow(*this, "passItem_", {}, kRewardsLeft);
    image("gradeImg").loadCSprite(kSettlementSheet, util::Tools::gradeFrame(kLowestGrade));
}

}  // namespace game
