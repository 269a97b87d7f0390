/*
 * Shows the world bosses near the role's step and the details of the selected one. The first list
 * after opening builds and selects the rows; later lists only refresh their entries. A selection
 * runs from the list's listener through selectedTag to showBossInfo, which fills texts, rewards,
 * challenge state and figure. The selected entry is shared with the challenge button, so a tap
 * challenges the boss last selected.
 */
#include "game/boss/worldBoss/WorldBossView.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/cfg/ActivityConst.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "data/cfg/WorldBossData.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "game/activeHall/ActiveHallCtrl.h"
#include "game/activity/ActivityCtrl.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/BossTexts.h"
#include "game/boss/worldBoss/WorldBossCtrl.h"
#include "game/boss/worldBoss/WorldBossTexts.h"
#include "game/common/BatchPanel.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "util/tools/Levels.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

const BossPageRegistration<WorldBossView> kWorldBossViewPage(BossTab::kWorld);
const TemplateRegistration<WorldBossHeadItem> kHead("game/boss/worldBoss/WorldBossHeadItem");

/// The jump that leads to this page.
const OpenedView kWorldBossViewOwnJump{.kind = 1, .id = Value(33)};

constexpr float kHeadMargin = 10;
const CellBand kWorldBossViewRewardBand{.x = 0, .width = 300, .gap = 20, .scale = 0.7f};

int64_t worldBossViewRoleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

const config::WorldBossRow* worldBossViewRowOf(uint32_t bossId) {
    return config::WorldBossData.DATA1.find(static_cast<int>(bossId));
}

/// The whole percent of health left, rounded down. A boss without a known maximum that still lives shows full.
int worldBossHealthPercent(uint32_t hp, uint32_t maxHp) {
    // 64 bits keep the product with 100 from overflowing. 1 of 1000 gives 0 although the boss
    // lives, which is why showChallenge judges death by the health itself and not by this
    // percentage.
    if (maxHp == 0) return hp > 0 ? 100 : 0;
    return static_cast<int>(int64_t{hp} * 100 / maxHp);
}

}  // namespace

void WorldBossView::init() {
    _uiPath = "src/data/ui/boss/WorldBossUI";
    on("showRule", &WorldBossView::showRule);
    on("showTips", [this] { showTips(true); });
    on("closeTip", [this] { showTips(false); });
    on("useItemClick", &WorldBossView::useItemClick);
    on("toChallenge", &WorldBossView::toChallenge);
}

void WorldBossView::openViewCallBack() {
    _mon_list_view.createView(get<engine::ListView>("mon_list_view"), {.interval = kHeadMargin});
    // The listener is set before any list can arrive, because buildList selects a row and the
    // details are drawn from that selection.
    _mon_list_view.setSelectEventListener([this](WorldBossHeadItem& item) { selectedTag(item); });
    showTips(false);
    _curBossData.reset();
    showNothingChosen();
    _anim = engine::make<ShowTemplate>(node("mon_node"));
    // A new holder has no figure yet, so the remembered id has to go too; with the old id left,
    // showBossModel would return early and leave the place empty.
    _animMonId = 0;

    listen(BossEvent::SYNC_WORLD_BOSS_LIST, &WorldBossView::setData);
    listen(BossEvent::SYNC_WORLDBOSS_TOKEN, &WorldBossView::setToken);
    beginOpening();
    WorldBossCtrl::instance->requestWorldBossToken();
    sys::fire(MainEvent::OPEN_VIEW, kWorldBossViewOwnJump);
}

void WorldBossView::closeViewCallBack() {
    BossLobbyPage::closeViewCallBack();
    _anim.reset();
    _animMonId = 0;
    _curBossData.reset();
}

void WorldBossView::requestList() {
    WorldBossCtrl::instance->getWorldBossList();
}

void WorldBossView::setData(const proto::U20601& msg) {
    if (!takeList()) return;
    setToken();
    // Building again on each message would move the selection back to the default row, so only the
    // first list does it.
    if (isListBuilt()) return rebindList(msg);
    buildList(msg.boss_list);
    setText("time_text", ActiveHallCtrl::getActTimeStr(config::ACT_HALL_TYPE::WORLD_BOSS));
    markListBuilt();
}

void WorldBossView::buildList(std::vector<proto::WorldBossState> bosses) {
    // The sort works on this method's own copy of the list. It also settles which boss is
    // preselected: the one with the lowest id in the role's step.
    std::ranges::stable_sort(bosses, {}, &proto::WorldBossState::boss_id);
    // The bosses of the role's own step and of the next; a boss that the table lacks has no step and is left out.
    const int step = util::Tools::convertStep(worldBossViewRoleLevel());
    std::vector<proto::WorldBossState> kept;
    for (const proto::WorldBossState& boss : bosses) {
        const config::WorldBossRow* row = worldBossViewRowOf(boss.boss_id);
        // A role of step 3 sees the bosses of steps 3 and 4.
        if (row && (row->step == step || row->step == step + 1)) kept.push_back(boss);
    }
    _mon_list_view.cancelSelect();
    _mon_list_view.setDataList(kept);
    const auto own =
        std::ranges::find_if(kept, [step](const auto& boss) { return worldBossViewRowOf(boss.boss_id)->step == step; });
    // The list counts from 1, so the boss at offset 0 is selected as 1. With no boss of the role's
    // own step nothing is selected, even if bosses of the next step are listed, and the empty
    // details stay.
    if (own != kept.end()) _mon_list_view.selectToIndex(static_cast<int>(own - kept.begin()) + 1);
}

void WorldBossView::rebindList(const proto::U20601& msg) {
    // The rows stay as they were built, in their order and with their selection; each takes its boss's new entry,
    // which the details show at the next selection of that row.
    std::vector<proto::WorldBossState> rows = _mon_list_view.getDataList();
    for (proto::WorldBossState& row : rows) {
        // A boss that the message leaves out keeps its earlier entry, and one that has no row yet
        // is not added; the set of rows changes only when the list is built.
        const auto fresh = std::ranges::find(msg.boss_list, row.boss_id, &proto::WorldBossState::boss_id);
        if (fresh != msg.boss_list.end()) row = *fresh;
    }
    _mon_list_view.setDataList(std::move(rows));
}

void WorldBossView::setToken() {
    // Runs on the token event and also with each list taken, so a count already in the model shows
    // without waiting for the answer to this opening's request.
    _token = BossMainCtrl::instance->getWorldBossToken();
    // Until the server has told the count, it is not known.
    setText("propNumText", _token ? std::to_string(*_token) : "--");
}

void WorldBossView::selectedTag(const WorldBossHeadItem& item) {
    _curBossData = item.getData();
    showBossInfo();
}

void WorldBossView::showNothingChosen() {
    // Until a head is chosen (and for a role whose step has no boss) the details stand empty, with nothing to tap.
    for (std::string_view name : {"mon_name_text", "cond_text", "role_name_text"}) setText(name, "");
    showRewardCells(*this, {}, {.band = kWorldBossViewRewardBand});
    for (std::string_view name : {"bar_bg", "killed_text", "challenge_btn", "levelTipImg"}) setVisible(name, false);
}

void WorldBossView::showBossInfo() {
    if (!_curBossData) return;
    const config::WorldBossRow* row = worldBossViewRowOf(_curBossData->boss_id);
    // With no row the earlier details stay as they are. For entries from buildList the row was
    // already found once.
    if (!row) return;
    setText("mon_name_text", row->boss_name);
    setText("cond_text", config::lang.format(BossTexts::kStepCondition, util::Tools::ConvertNumberToText(row->step)));
    setText("role_name_text", _curBossData->killer.empty() ? config::lang[BossTexts::kNoKiller] : _curBossData->killer);
    showRewardCells(*this, row->total_gain, {.band = kWorldBossViewRewardBand});
    setText("bossDescText", config::lang[WorldBossTexts::kSealTip]);
    showChallenge(*_curBossData, *row);
    showBossModel(row->mon_id);
}

void WorldBossView::showChallenge(const proto::WorldBossState& boss, const config::WorldBossRow& row) {
    // What the activity and the role's level allow is read at the selection only.
    if (!ActivityCtrl::instance->checkIsOpenByType(config::ACTIVITY::ACT_TYPE_WORLD_BOSS)) {
        setVisible("levelTipImg", false);
        setVisible("challenge_btn", false);
        setVisible("bar_bg", false);
        setVisible("killed_text", true);
        setText("killed_text", config::lang[WorldBossTexts::kNotOpen]);
        return;
    }
    const int percent = worldBossHealthPercent(boss.hp, boss.max_hp);
    setText("blood_text", fmt::format("{}%", percent));
    get<engine::LoadingBar>("bar_img").setPercent(percent);
    // Each branch sets all four widgets, because the previously selected boss may have left any of
    // them in the other state.
    if (boss.hp == 0) {
        setVisible("bar_bg", false);
        setVisible("levelTipImg", false);
        setVisible("challenge_btn", false);
        setVisible("killed_text", true);
        setText("killed_text", config::lang.format(WorldBossTexts::kKilled, row.boss_name));
        return;
    }
    setVisible("bar_bg", true);
    setVisible("killed_text", false);
    // Exactly one of the two shows: with level 80 required, a role of 79 sees the tip and a role
    // of 80 the button.
    const bool tooLow = util::Tools::getCondValueByTag(row.cond, "lev") > worldBossViewRoleLevel();
    setVisible("levelTipImg", tooLow);
    setVisible("challenge_btn", !tooLow);
}

void WorldBossView::showBossModel(int monId) {
    // Selecting a boss with the same monster keeps the figure that already stands.
    if (!_anim || monId == _animMonId) return;
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    // The id is remembered even when no monster row exists; the old figure is then removed and the
    // place stays empty.
    _animMonId = monId;
    _anim->dispose();
    if (monster) _anim->setMonsterData(fmt::format("{}_stand_2", monster->cid));
}

void WorldBossView::toChallenge() {
    if (_curBossData) WorldBossCtrl::instance->challengeWorldBoss(static_cast<int>(_curBossData->boss_id));
}

void WorldBossView::useItemClick() {
    const int resetItem = config::WorldBossData.DATA3.reset_item.value;
    const BagCtrl& bag = *BagCtrl::instance;
    const int64_t held = bag.getItemNum(resetItem);
    const std::optional<uint32_t> copy = bag.getItemId(resetItem);
    // Both are needed: the count for the panel's item and the id of an actual copy in the bag. If
    // either is lacking, the notice is all that happens.
    if (held <= 0 || !copy) return showNotice(config::lang[WorldBossTexts::kNoResetItem]);
    ItemInfo item(resetItem, held);
    item.id = *copy;
    // The panel opens only if a full record can be made from the number, count and copy id;
    // otherwise the tap ends without one.
    if (const auto record = BagCtrl::initItem(item)) {
        CommonCtrl::instance->addView<BatchPanel>().open(BatchParam{.item = *record});
    }
}

void WorldBossView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[WorldBossTexts::kRules]);
}

void WorldBossView::showTips(bool shown) {
    setVisible("tipLayer", shown);
}

}  // namespace game
