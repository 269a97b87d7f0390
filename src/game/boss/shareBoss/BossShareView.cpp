/*
 * Draws the share boss from the record that BossMainCtrl holds and turns taps into requests of
 * ShareBossCtrl. The sync event carries no data: it runs setData, which reads the stored record
 * and settles rewards, figure, buttons, log and the help button's rest from it. Bag changes take a
 * shorter path that redraws only the count line. The two countdowns, the count line and the figure
 * outlast a single redraw, so each path that replaces one has to stop or remove the earlier one
 * first.
 */
#include "game/boss/shareBoss/BossShareView.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/cfg/ShareBossData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/base/list/RecyclingList.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/shareBoss/BossShareHisTextItem.h"
#include "game/boss/shareBoss/ShareBossCtrl.h"
#include "game/boss/shareBoss/ShareBossTexts.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/Levels.h"
#include "util/tools/RedPoint.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"

namespace game {
namespace {

// Nothing refers to this constant by name; it is there for what its constructor does, so it must
// not be dropped as unused.
const BossPageRegistration<BossShareView> kBossShareViewPage(BossTab::kShare);

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kBossShareViewOwnJump{.kind = 1, .id = Value(32)};

constexpr CellBand kBossShareViewRewardBand{.x = 0, .width = 300, .gap = 14, .scale = 0.7F};
constexpr int kPercent = 100;

const config::ShareBossTables::SummonLoss& summonCost() {
    return config::ShareBossData.DATA1.summon_loss.value;
}

int64_t heldSummonItems() {
    return BagCtrl::instance->getItemNum(summonCost().base_id);
}

std::string summonItemName() {
    const config::ItemRow* row = config::ItemData.DATA1.find(summonCost().base_id);
    return row ? row->name : std::string();
}

int64_t bossShareViewNow() {
    return sys::Time::instance->getServerTime();
}

/// The health left in whole percent, never 0 for a living boss; a boss without a known maximum shows whole.
int healthPercent(uint32_t hp, uint32_t hpMax) {
    if (hpMax == 0) return kPercent;
    // The product is taken in 64 bits, since a health of 50,000,000 times 100 already exceeds 32
    // bits. 1 of 1000 divides to 0 and is raised to 1; a health above the maximum is held at 100.
    const int64_t percent = int64_t{hp} * kPercent / hpMax;
    return static_cast<int>(std::clamp<int64_t>(percent, 1, kPercent));
}

}  // namespace

void BossShareView::init() {
    _uiPath = "src/data/ui/boss/ShareBossUI";
    addResource("res/newui/fuben/public.csprite");
    on("showRule", &BossShareView::showRule);
    on("callBoss", &BossShareView::callBoss);
    on("showBuyItem", &BossShareView::showBuyItem);
    on("toChallenge", &BossShareView::toChallenge);
    on("callHelp", &BossShareView::callHelp);
}

void BossShareView::openViewCallBack() {
    util::Tools::addRedPoint(node("challenge_btn"), true);
    button("callHelpBtn").setTitleText(config::lang[ShareBossTexts::kCallHelp]);
    // The log list and the model holder must exist before the listeners are set, because setData
    // uses both without testing the list for null.
    _log = &util::Tools::listViewOptimize<BossShareHisTextItem>(get<engine::ListView>("challengeHisList"), kLogRows);
    _model = engine::make<ShowTemplate>(node("modelLayer"));
    ShareBossCtrl::instance->getShareBossOnlineInfo();
    listen(BossEvent::SYNC_SHARE_BOSS_DATA, &BossShareView::setData);
    listenToBag(*this, &BossShareView::onItemUpdateCallback);
    beginOpening();
    sys::fire(MainEvent::OPEN_VIEW, kBossShareViewOwnJump);
}

void BossShareView::closeViewCallBack() {
    BossLobbyPage::closeViewCallBack();
    // Both countdowns write into the page's widgets, so they end with it. The time of the last
    // call for help is left alone on purpose of the rest: opening the page again does not shorten
    // it.
    _escape.stop();
    _helpRest.stop();
    // This has to come before the holder is released, as disposeModel passes over an empty one. It
    // also forgets the shown boss, so the next opening draws the figure again.
    disposeModel();
    _model = {};
    removeCountLine();
    _log = nullptr;
}

void BossShareView::requestList() {
    ShareBossCtrl::instance->getShareBossInfo();
}

// The record ----------------------------------------------------------------------------------------------------------

void BossShareView::setData() {
    const proto::U20301* record = BossMainCtrl::instance->getShareBossData();
    // Without a record takeList is not even asked, and the page stays as it is.
    if (!record || !takeList()) return;
    removeCountLine();
    showRewards(*record);

    // A countdown from the previous record would go on writing the old time, and a record whose
    // time has passed starts no new one to replace it.
    _escape.stop();
    for (const char* stamp : {"killedImg", "runAway", "flushTime_1", "bar_bg"}) setVisible(stamp, false);
    switch (record->status) {
        case proto::U20301::kPresent: {
            showBoss(*record);
            const int percent = healthPercent(record->hp, record->hp_max);
            get<engine::LoadingBar>("progressBar").setPercent(static_cast<float>(percent));
            setText("progressText", fmt::format("{}%", percent));
            if (record->ts > bossShareViewNow()) {
                setVisible("bar_bg", true);
                setVisible("flushTime_1", true);
                // At zero the page does not declare the boss gone by itself; it asks for the
                // record again and leaves the outcome to the status that the server reports.
                _escape.toServerTime(record->ts, util::Countdown::clockInto(text("flushTime")),
                                     guard([] { ShareBossCtrl::instance->getShareBossInfo(); }));
            }
            // A single lost point of health swaps the challenge button for the call for help, even
            // while the rounded percentage still looks high.
            const bool whole = record->hp == record->hp_max;
            setVisible("challenge_btn", whole);
            setVisible("helpText", !whole);
            setVisible("callHelpBtn", !whole);
            break;
        }
        // The stamps tell what became of a boss; a role that never summoned one is told of boss 0, and sees none.
        case proto::U20301::kKilled:
            setVisible("killedImg", record->base_id != 0);
            showEmpty();
            break;
        case proto::U20301::kEscaped:
            setVisible("runAway", record->base_id != 0);
            showEmpty();
            break;
        default: break;  // an unknown status keeps what the last record showed
    }

    setVisible("emptyHisImg", record->log.empty());
    _log->initItems(record->log);
    setBenCD();
}

void BossShareView::showRewards(const proto::U20301& record) {
    const config::Gains* gains = nullptr;
    // A living boss shows the rewards of its own row. With none alive, the rewards follow the
    // role's level instead.
    if (record.base_id != 0 && record.hp > 0) {
        if (const auto* boss = config::ShareBossData.DATA3.find(static_cast<int>(record.base_id)))
            gains = &boss->rank_gain;
    } else if (MainRoleVo::instance) {
        // A role below the first step, or beyond the last row, is shown the nearest row's rewards.
        const int step = util::Tools::convertStep(MainRoleVo::instance->role_lev);
        // The inner max keeps the upper bound from falling below 1 when the table is empty, which
        // std::clamp does not allow. With 10 rows, step 0 becomes 1 and step 12 becomes 10.
        const int rows = static_cast<int>(config::ShareBossData.DATA5.size());
        if (const auto* row = config::ShareBossData.stepGain(std::clamp(step, 1, std::max(rows, 1))))
            gains = &row->gain;
    }
    // With no matching row the cells are still redrawn, with empty gains, so that an earlier
    // boss's rewards do not stay.
    showRewardCells(*this, gains ? *gains : config::Gains{}, {.band = kBossShareViewRewardBand});
}

void BossShareView::showBoss(const proto::U20301& record) {
    setVisible("nameImg", true);
    setVisible("modelLayer", true);
    for (const char* part : {"callBtn", "emptyMonImg", "propText", "buyBtn"}) setVisible(part, false);
    const std::pair shown{record.base_id, record.quality};
    // Records also arrive when only the health has changed, and reloading the figure for each
    // would be wasted work. The pair is cleared in disposeModel, so a boss that follows an empty
    // page is drawn in full even if id and quality are the same.
    if (_shownBoss == shown) return;
    _shownBoss = shown;
    util::Tools::setStepBadge(image("stepImg"), record.step);
    engine::Text& name = text("nameText");
    name.setString(util::Tools::changeQualityName(record.quality));
    name.setTextColor(util::ColorTools::ConvertHexToRGB(util::ColorTools::GetColorByQuantity(record.quality)));
    _model->dispose();
    // A boss without a monster row stands as its silhouette.
    const config::MonsterRow* monster = config::MonData.monster.find(static_cast<int>(record.base_id));
    setVisible("emptyMonImg", !monster);
    if (monster) _model->setMonsterData(fmt::format("{}_stand_2", monster->cid));
}

void BossShareView::showEmpty() {
    for (const char* part : {"nameImg", "challenge_btn", "modelLayer", "callHelpBtn", "helpText"})
        setVisible(part, false);
    for (const char* part : {"callBtn", "emptyMonImg", "propText", "buyBtn"}) setVisible(part, true);
    disposeModel();
    showItem();
}

void BossShareView::showItem() {
    const int64_t held = heldSummonItems();
    const bool enough = held >= summonCost().need;
    util::Tools::addRedPoint(node("callBtn"), enough);
    const int textId = enough ? ShareBossTexts::kSummonItemEnough : ShareBossTexts::kSummonItemShort;
    // The handle is overwritten here without removing the line it held. Callers therefore run
    // removeCountLine first, or the old text would stay with nothing left to remove it by.
    _countLine = util::Tools::ConvertTextToRichText(
                     text("propText"), config::lang.format(textId, summonItemName(), held, summonCost().need), true)
                     .richText;
}

void BossShareView::removeCountLine() {
    if (_countLine) _countLine->removeFromParent();
    _countLine = {};
}

void BossShareView::disposeModel() {
    if (_model) _model->dispose();
    _shownBoss.reset();
}

void BossShareView::onItemUpdateCallback() {
    const proto::U20301* record = BossMainCtrl::instance->getShareBossData();
    // The count line belongs to the page without a living boss, so a bag change while one stands
    // draws nothing; the next record that finds no boss reads the bag afresh.
    if (!record || !getRoot() || (record->base_id != 0 && record->hp != 0)) return;
    removeCountLine();
    showItem();
}

// The call for help's rest -------------------------------------------------------------------------------------------

void BossShareView::setBenCD() {
    // The first record since the page was made arms the rest, so that a call comes at the earliest 10 s later.
    if (_helpCdTime == 0) {
        _helpCdTime = bossShareViewNow();
        return;
    }
    if (bossShareViewNow() - _helpCdTime > kHelpRest) return;
    engine::Button& help = button("callHelpBtn");
    help.setEnabled(false);
    // Each record comes through here, so the countdown takes up what is left of the rest and does
    // not start over: a record 4 s after the call shows 6 s.
    _helpRest.fromSeconds(
        kHelpRest - (bossShareViewNow() - _helpCdTime),
        [&help](int64_t left) { help.setTitleText(fmt::format("{}s", left)); }, guard([this] {
            engine::Button& ready = button("callHelpBtn");
            ready.setEnabled(true);
            ready.setTitleText(config::lang[ShareBossTexts::kCallHelp]);
        }));
}

// Buttons ------------------------------------------------------------------------------------------------------------

void BossShareView::callBoss() {
    const int64_t held = heldSummonItems();
    const auto& cost = summonCost();
    if (held < cost.need) {
        showNotice(config::lang.format(ShareBossTexts::kSummonItemMissing, summonItemName()),
                   NoticeChannel::SPECIAL_NOTICE);
        // The purchase gets the full need and the held count separately, not the difference: with
        // 1 held of 3 needed it is given 3 and 1.
        ShopCtrl::instance->quickPurchase({.itemId = cost.base_id, .num = cost.need, .hasNum = held});
        return;
    }
    // The item is not touched here. The request leaves from the callback of the question, and the
    // new boss appears once a record reports it.
    askToConfirm(config::lang.format(ShareBossTexts::kConfirmSummon, cost.need, summonItemName()),
                 [] { ShareBossCtrl::instance->callShareBoss(); });
}

void BossShareView::showBuyItem() {
    const auto& cost = summonCost();
    ShopCtrl::instance->quickPurchase({.itemId = cost.base_id, .num = cost.need, .hasNum = heldSummonItems()});
}

void BossShareView::toChallenge() {
    ShareBossCtrl::instance->challengeShareBoss();
}

void BossShareView::callHelp() {
    // The tap checks the clock itself, because the first record arms the rest without disabling
    // the button. With that record at second 100, a tap at 105 does nothing and one at 110 goes
    // through.
    if (bossShareViewNow() - _helpCdTime < kHelpRest) return;
    // Set before setBenCD, which measures from this time and so starts the full 10 s.
    _helpCdTime = bossShareViewNow();
    setBenCD();
    if (MainRoleVo::instance->guild_id.isZero()) return util::Tools::sendNoticeByKey("notice_no_guild");
    showNotice(CommonTexts::kRequestSent, NoticeChannel::SPECIAL_NOTICE);
    ShareBossCtrl::instance->shareBossGetHelp();
}

void BossShareView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[ShareBossTexts::kRules]);
}

}  // namespace game
