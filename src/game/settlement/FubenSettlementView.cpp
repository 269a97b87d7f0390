/*
 * Shows a dungeon's result on one screen that serves seven result types, all registered here with
 * the same opener. Opening it picks the title and either the grade or the dungeon's name from the
 * record's type, then fills the reward cells and starts the count. The button and the end of the
 * count both go through `exit`, which also leaves the dungeon, while the close event only shuts
 * the screen.
 */
#include "game/settlement/FubenSettlementView.h"

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonExpData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/common/RewardCells.h"
#include "game/fuben/FBEvent.h"
#include "game/fuben/FuBenMainCtrl.h"
#include "game/settlement/SettlementEvent.h"
#include "game/settlement/SettlementTexts.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

constexpr int kCells = 5;

void openResult(SettlementRecord record) {
    // One screen serves every dungeon kind, so a result replaces the one before it.
    SettlementCtrl::instance->view<FubenSettlementView>().open(std::move(record));
}

const SettlementViewRegistration kFail(kFailResultView, openResult);
const SettlementViewRegistration kExp(kExpResultView, openResult);
const SettlementViewRegistration kAdvance(kAdvanceResultView, openResult);
const SettlementViewRegistration kTower(kTowerResultView, openResult);
const SettlementViewRegistration kMulti(kMultiResultView, openResult);
const SettlementViewRegistration kMeiRen(kMeiRenResultView, openResult);
const SettlementViewRegistration kCouple(kCoupleResultView, openResult);

}  // namespace

void FubenSettlementView::init() {
    _uiPath = "src/data/ui/settlement/FubenSettlementUI";
    on("onExit", &FubenSettlementView::exit);
    ignore("blockTouch");
}

void FubenSettlementView::openViewCallBack() {
    // The pointer form of `any_cast` gives null for an empty or differently typed `others`, so
    // such a record shows a default result instead of throwing.
    const auto* result = std::any_cast<FubenResult>(&_param.others);
    const FubenResult shown = result ? *result : FubenResult{};
    _dungeonId = shown.id;
    const bool won = _param.viewType != kFailResultView;
    setText("titleText", config::lang[won ? SettlementTexts::kWon : SettlementTexts::kLost]);
    setVisible("gradeImg", _param.viewType == kExpResultView);
    if (_param.viewType == kExpResultView) {
        showGrade(shown.grade, shown.kill, shown.exp);
    } else {
        const config::DungeonRow* row = FuBenMainCtrl::instance->getBaseDataById(shown.id);
        setText("infoText", row ? row->name : "");
    }

    // Takes at most the first five items. The bound keeps the end iterator inside a shorter list:
    // 3 items give 3, 8 give 5.
    const config::Gains first(_param.list.begin(),
                              _param.list.begin() + std::min<ptrdiff_t>(kCells, std::ssize(_param.list)));
    const int cells =
        showRewardCells(*this, first, {.band = CellBand{.x = 50, .width = 500, .gap = 16, .scale = 0.9F}});
    setVisible("noItems", cells == 0);

    listen(SettlementEvent::CLOSE_SETTLEMENT_VIEW, &FubenSettlementView::close);
    listen(FBEvent::FB_COUNT_DOWN_TIME, [this](const proto::U13503&) { countDown(); });
    // Starts the count at once with what the controller gives now; each later count event runs it
    // afresh.
    countDown();
}

void FubenSettlementView::showGrade(int grade, int kills, int64_t exp) {
    const auto& bands = config::DungeonExpData.score;
    // Index 0 is the fallback below, so an empty table must return first. The image and the text
    // then stay as they were.
    if (bands.empty()) return;
    // No grade shows the lowest band, and so does one that the table lacks.
    const size_t band = grade >= 1 && grade <= std::ssize(bands) ? static_cast<size_t>(grade - 1) : 0;
    // Grades count from 1 and the bands from 0: with five bands, grade 3 reads index 2, while
    // grades 0 and 9 read index 0.
    const std::string frame = fmt::format("settlement_{}.png", util::Tools::changeGradeToString(bands[band].no, true));
    get<engine::ImageView>("gradeImg").loadCSprite("res/newui/settlement.csprite", frame);
    setText("infoText", config::lang.format(SettlementTexts::kExpGained, kills, exp));
}

void FubenSettlementView::countDown() {
    _countdown.fromSeconds(FuBenMainCtrl::instance->resultSeconds(_dungeonId),
                           util::Countdown::textInto(text("timeText"), SettlementTexts::kLeavesIn),
                           guard(&FubenSettlementView::exit));
}

void FubenSettlementView::exit() {
    close();
    FuBenMainCtrl::instance->exitFuben();
}

}  // namespace game
