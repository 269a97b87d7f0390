/*
 * Draws the forbidden land's scene panel from the boss model, which it only reads. Opening builds
 * the two lists, slides the panel in and runs each fill once, so that records already in the model
 * show at once; the panel's setters run the same fills again for later ones. The lists exist only
 * between opening and closing, and setData does nothing without them.
 */
#include "game/boss/jinDi/JindiBossInfoView.h"

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/base/list/RecyclingList.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossInfoTextItem.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "game/common/CommonTexts.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const BossInfoPanelRegistration<JindiBossInfoView> kJindiBossInfoViewPanel(BossType::Jindi);

constexpr int kVisibleLines = 7;
constexpr double kJindiBossInfoViewSlideSeconds = 0.2;

}  // namespace

void JindiBossInfoView::init() {
    _uiPath = "src/data/ui/boss/JindiSceneInfoUI";
    on("showBoss", &JindiBossInfoView::showBoss);
    on("showMon", &JindiBossInfoView::showMon);
    on("onShowBtnClick", &JindiBossInfoView::onShowBtnClick);
    on("showTipsView", &JindiBossInfoView::showTipsView);
}

void JindiBossInfoView::openViewCallBack() {
    // Both lists must be made before setData below, which returns early while either handle is
    // empty.
    _bossList = util::Tools::listViewOptimize<JindiBossInfoTextItem>(get<engine::ListView>("bossList"), kVisibleLines);
    _normalList =
        util::Tools::listViewOptimize<JindiBossInfoTextItem>(get<engine::ListView>("normalList"), kVisibleLines);
    // The flipped button stands for unfolded lists; onShowBtnClick keeps the flip and _showStatus
    // in step.
    button("showBtn").setFlippedY(true);
    // Hidden first, because setRageTime returns without touching it when no end time is known.
    setVisible("timeImg", false);
    _showStatus = true;
    // It comes in from the screen's left edge as the scene opens.
    _slide.attach(root(), {.seconds = kJindiBossInfoViewSlideSeconds, .shownAt = root().getPosition()});
    // The panel is put at its hidden place first, so that the slide in has a way to go.
    _slide.placeOut();
    _slide.slideIn();

    showBoss();
    setData();
    setRageData();
    setRageTime();
}

void JindiBossInfoView::closeViewCallBack() {
    _countdown.stop();
    // With the handles emptied, a setData that comes after closing stops at its first check.
    _bossList = {};
    _normalList = {};
}

void JindiBossInfoView::setData() {
    const BossDataModel& model = BossMainCtrl::instance->getModel();
    // A list that has not arrived yet leaves both tabs as they are, the monsters' too, though
    // those come from the table alone.
    if (!model._jindiBossList || !_bossList || !_normalList) return;
    const int floor = model._jindiBossEnterFloor;

    std::vector<JindiSceneLine> bosses;
    for (const proto::RealmBossEntry& record : *model._jindiBossList) {
        // A boss that the table does not know has no name or place to lead to: it stays out of the list.
        if (record.floor == floor && config::JindiBossData.DATA3.find(config::realmKey(record.floor, record.id)))
            bosses.push_back({.boss = true, .record = record});
    }
    // An empty result is handed over as well, so the lines of an earlier fill do not stay.
    _bossList->initItems(std::move(bosses));

    std::vector<JindiSceneLine> monsters;
    // A floor without a row gives an empty monster list.
    if (const config::JindiBossTables::Floor* row = config::JindiBossData.floorRow(floor)) {
        for (const config::PlacedMonster& mon : row->mon) monsters.push_back({.mon = mon});
    }
    _normalList->initItems(std::move(monsters));
}

void JindiBossInfoView::setRageData() {
    const int rage = BossMainCtrl::instance->getModel()._jindiBossRage;
    setText("powerNumber", std::to_string(rage));
    // The rage is used directly as a percent: 35 writes "35" and fills the bar to 35%.
    get<engine::LoadingBar>("barImg").setPercent(rage);
}

void JindiBossInfoView::setRageTime() {
    const std::optional<uint32_t> end = BossMainCtrl::instance->getModel()._jindiBossTime;
    // Without an announced end the image and any running countdown stay untouched.
    if (!end) return;
    _countdown.stop();
    const int64_t left = static_cast<int64_t>(*end) - sys::Time::instance->getServerTime();
    // An end of 5000 at server time 4940 shows the image and counts from 60; at 5000 or later the
    // image is hidden and no countdown starts. A count that runs out hides it through the guarded
    // callback.
    setVisible("timeImg", left > 0);
    if (left <= 0) return;
    // A local count from the time left at filling, whose first tick shows that value once more.
    _countdown.fromSeconds(
        left,
        [line = engine::Handle<engine::Text>(text("timeText"))](int64_t seconds) {
            if (line)
                line->setString(config::lang.format(JindiTexts::kPunishmentIn, util::Tools::formatTime2(seconds)));
        },
        guard([this] { setVisible("timeImg", false); }), {.holdsStart = true});
}

void JindiBossInfoView::showBoss() {
    // Only visibility changes here. setData fills both lists whichever tab is showing, so
    // switching needs no new fill.
    setVisible("boss_1", true);
    setVisible("boss_2", false);
}

void JindiBossInfoView::showMon() {
    setVisible("boss_1", false);
    setVisible("boss_2", true);
}

void JindiBossInfoView::onShowBtnClick() {
    // The new state drives the flip, both lists and their background together. The tab nodes
    // boss_1 and boss_2 are left alone, so unfolding comes back to the same tab.
    _showStatus = !_showStatus;
    button("showBtn").setFlippedY(_showStatus);
    setVisible("bossList", _showStatus);
    setVisible("normalList", _showStatus);
    setVisible("listBg", _showStatus);
}

void JindiBossInfoView::showTipsView() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[JindiTexts::kSceneRules]);
}

}  // namespace game
