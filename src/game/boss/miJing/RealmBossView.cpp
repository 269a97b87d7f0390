/*
 * Runs the lobby that the realms share, with `RealmKind` supplying the layout, table, requests and
 * texts that differ. The first list of an opening is cut to the floors near the role's step and
 * becomes the tabs. A click on a head copies its entry into `_curBossData`, and `showBossInfo`
 * draws the boss area from that copy. Later lists refresh the heads of the open tab, and the boss
 * area with them when its boss is among those heads. The end of a respawn count asks for such a
 * list.
 */
#include "game/boss/miJing/RealmBossView.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <fmt/format.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/scene/ShapeNode.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/boss/miJing/MijingBossHeadIcon.h"
#include "game/boss/miJing/RealmTexts.h"
#include "game/boss/miJing/RealmTokenCtrl.h"
#include "game/common/BatchPanel.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/common/ShowTemplate.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tequan/TequanCtrl.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/tools/Levels.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

/// The jump that leads to the realm lobbies; the tutorial waits for it.
const OpenedView kOwnJump{.kind = 1, .id = Value(34)};

constexpr engine::Size kStripSize{1070, 130};
constexpr float kTabGap = 10;
/// The heads of a floor overlap by this much.
constexpr float kHeadGap = -10;
constexpr CellBand kRewardBand{.x = 80, .width = 600, .gap = 10, .scale = 0.7f};
/// The kill history shows this many lines at once.
constexpr int kHistoryRows = 7;
/// The privilege link's underline stands this far above the label's foot.
constexpr float kUnderlineLift = 5;

// 0 while there is no role, so a floor that asks for a level then counts as out of reach.
int64_t roleLevel() {
    return MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
}

bool hasPrivilegeCard() {
    return MainRoleVo::instance && MainRoleVo::instance->tequan == 1;
}

bool isSameBoss(const proto::RealmBossEntry& a, const proto::RealmBossEntry& b) {
    return a.floor == b.floor && a.id == b.id;
}

// Null for a missing row as well as for a missing monster, so one check on the result covers both.
const config::MonsterRow* monsterOf(const config::BelongBossRow* row) {
    return row ? config::MonData.monster.find(row->mon_id) : nullptr;
}

}  // namespace

// With three tabs, the realm's own first step gives 1 and another step gives 2. With a single tab
// the result is 1 in both cases, and with none it is 0.
int RealmBossView::defaultTab(const RealmKind& realm, int step, int count) {
    return std::min(step == realm.firstTabStep ? 1 : 2, count);
}

// The distance counts both ways from the step: at step 4, with nearest 1 and farthest 2, floors 2,
// 3, 5 and 6 stay while floor 4 itself is dropped.
std::vector<std::pair<int, RealmBossList>> RealmBossView::floorsOf(const RealmKind& realm, int step,
                                                                   const RealmBossList& list) {
    std::map<int, RealmBossList> floors;
    for (const proto::RealmBossEntry& entry : list) {
        const int distance = std::abs(entry.floor - step);
        if (distance < realm.nearest || distance > realm.farthest) continue;
        // Checked before the map is touched, so a floor with no boss to draw gets no tab.
        if (!monsterOf(realm.findRow(entry.floor, entry.id))) continue;
        floors[entry.floor].push_back(entry);
    }
    return {floors.begin(), floors.end()};
}

void RealmBossView::init() {
    _uiPath = _realm.layout;
    addResource("res/newui/fuben/public.csprite");
    on("toChallenge", &RealmBossView::toChallenge);
    on("showRule", &RealmBossView::showRule);
    // `useItemClick` reads the token without checking it, so it is bound only for a realm that has
    // one.
    if (_realm.token) {
        on("useItemClick", &RealmBossView::useItemClick);
        on("showTips", [this] { setVisible("tipLayer", true); });
        on("closeTip", [this] { setVisible("tipLayer", false); });
    }
    if (_realm.needsPrivilege) on("openTeQuan", &RealmBossView::openTeQuan);
}

void RealmBossView::openViewCallBack() {
    // Must come before `showNoBoss`, which uses the history list unchecked.
    _killHis = util::Tools::listViewOptimize<MijingBossHisTextItem>(get<engine::ListView>("killHisList"), kHistoryRows);
    _curBossData.reset();
    if (_realm.token) {
        setVisible("tipLayer", false);
        setText("mijingDescText", config::lang[_realm.token->descText]);
        listen(*_realm.token->changed, &RealmBossView::setToken);
    }
    // Clears the boss area before the page listens for lists; done later, it could wipe the boss
    // that the first list chose.
    showNoBoss(false);
    if (_realm.needsPrivilege) showPrivilegeLink();
    _realm.listenToList(scope(), bind(&RealmBossView::setData));

    if (_realm.token) RealmTokenCtrl::instance->requestMijingToken(_realm.token->type);
    sys::fire(MainEvent::OPEN_VIEW, kOwnJump);
    beginOpening();
}

void RealmBossView::closeViewCallBack() {
    BossLobbyPage::closeViewCallBack();
    _flushTime.stop();
    _anim = {};
    _prevMonId = 0;
    _curBossData.reset();
    _killHis = {};
}

void RealmBossView::requestList() {
    _realm.askForList();
}

// Nothing happens unless `takeList` accepts the list. The token count is refreshed along with it,
// on the first list and on later ones.
void RealmBossView::setData(const RealmBossList& list) {
    if (!takeList()) return;
    setToken();
    if (!isListBuilt()) {
        initPassiveTabList(list);
        markListBuilt();
        return;
    }
    // Later lists only bring the heads of the open tab up to date; the tabs and their heads stay as the first list of
    // the opening made them.
    for (const engine::Handle<TabItem>& item : strip().getAllBtn()) {
        if (!item) continue;
        auto& icon = engine::checkedCast<MijingBossHeadIcon>(*item);
        const auto entry = std::ranges::find_if(
            list, [&](const proto::RealmBossEntry& candidate) { return isSameBoss(candidate, icon.getBossData()); });
        // A boss that the new list lacks keeps its head as it was.
        if (entry == list.end()) continue;
        icon.setBossData(*entry);
        if (_curBossData && isSameBoss(*_curBossData, *entry)) {
            // `_curBossData` is a copy of its own, so it has to be renewed beside the icon's
            // before the boss area is drawn from it.
            _curBossData = *entry;
            showBossInfo();
        }
    }
}

void RealmBossView::setToken() {
    if (!_realm.token) return;
    // The realm names the counting method by a member pointer. The outer parentheses are needed,
    // since a call binds tighter than `.*`.
    setText("propNumText", std::to_string((*BossMainCtrl::instance.*_realm.token->count)()));
}

void RealmBossView::initPassiveTabList(const RealmBossList& list) {
    const int step = util::Tools::convertStep(roleLevel());
    std::vector<HorizonTabRow> tabs;
    for (const auto& [floor, bosses] : floorsOf(_realm, step, list)) {
        HorizonTabRow& tab = tabs.emplace_back();
        tab.title = config::lang.format(_realm.tabTitleText, util::Tools::ConvertNumberToText(floor));
        for (const proto::RealmBossEntry& entry : bosses) {
            // The strip gets a recipe for each head instead of the head itself, so the recipe owns
            // a copy of the entry and does not refer to the local `bosses`.
            tab.btnList.push_back({.add = [realm = &_realm, entry](engine::Node& parent) -> TabItem& {
                                       auto& icon = addTemplate<MijingBossHeadIcon>(parent);
                                       // The realm goes in before the boss: `setBossData` looks up
                                       // the row through it and would otherwise search the icon's
                                       // default realm.
                                       icon.setRealm(*realm);
                                       icon.setBossData(entry);
                                       return icon;
                                   },
                                   .valX = kHeadGap});
        }
    }
    // Counted before the tabs are moved into the strip, which leaves the vector without a
    // dependable size.
    const int count = static_cast<int>(tabs.size());
    strip().showList(std::move(tabs), [this](int, TabItem& icon) { onIconClick(icon); },
                     {.size = kStripSize, .gap = kTabGap});
    const int opened = defaultTab(_realm, step, count);
    // A result of 0, for no tabs, or 1 needs no click here.
    if (opened > 1) strip().onTabClick(opened);
    // Floors that are all beyond the role's step leave the realm out of its reach for now.
    if (!_curBossData) showNoBoss(!list.empty());
}

// Before a boss is shown, and when no floor of the list suits the role, the boss area stands empty: no sample name,
// no reward frames, no model and no way in.
void RealmBossView::showNoBoss(bool outOfReach) {
    _flushTime.stop();
    setVisible("namePlate", false);
    setVisible("emptyHisImg", true);
    _killHis->initItems({});
    showRewardCells(*this, {}, {.band = kRewardBand});
    setVisible("challengeBtn", false);
    setVisible("timeNode", false);
    setVisible("levelTipImg", outOfReach);
    // The template itself is dropped, and `showBossModel` makes a new one for the next boss.
    _anim = {};
    _prevMonId = 0;
}

void RealmBossView::onIconClick(TabItem& icon) {
    selectBoss(engine::checkedCast<MijingBossHeadIcon>(icon).getBossData());
}

void RealmBossView::selectBoss(const proto::RealmBossEntry& entry) {
    _curBossData = entry;
    showBossInfo();
}

// Needs `_curBossData` to be set; both callers fill it just before.
void RealmBossView::showBossInfo() {
    const config::BelongBossRow* row = _realm.findRow(_curBossData->floor, _curBossData->id);
    const config::MonsterRow* monster = monsterOf(row);
    // Past this check the row is known to exist too, since `monsterOf` gives null for a null row;
    // that is why `row` is dereferenced freely below. `floorsOf` applies the same test when the
    // tabs are made.
    if (!monster) return;
    setVisible("namePlate", true);
    setText("bossName", monster->name);

    const auto& kills = _curBossData->kill_his;
    setVisible("emptyHisImg", kills.empty());
    _killHis->initItems(kills);

    if (_realm.token) setText("mijingDescText", config::lang[_realm.token->descText]);
    showRespawn(*row);
    showRewardCells(*this, row->show_gain, {.band = kRewardBand});
    showBossModel(*monster);
}

// The level is judged before the respawn. If the row asks for 300, a role at 299 gets the level
// tip with neither button nor count; at 300 it gets the button, and a dead boss adds the count
// without hiding it.
void RealmBossView::showRespawn(const config::BelongBossRow& row) {
    // One count at most, and it is the shown boss's.
    _flushTime.stop();
    const bool isTooLow = util::Tools::getCondValueByTag(row.cond, "lev") > roleLevel();
    setVisible("levelTipImg", isTooLow);
    setVisible("challengeBtn", !isTooLow);
    const bool isDead = !isTooLow && int64_t{_curBossData->end_time} > sys::Time::instance->getServerTime();
    setVisible("timeNode", isDead);
    if (!isDead) return;
    _flushTime.toServerTime(_curBossData->end_time, util::Countdown::clockInto(text("flushTime")), [this] {
        // The count's node goes at once, ahead of the reply; the new list then redraws the boss
        // through `setData`.
        setVisible("timeNode", false);
        requestList();
    });
}

void RealmBossView::showBossModel(const config::MonsterRow& monster) {
    // Bosses that share a model keep the one standing. The id alone is not enough: it says nothing
    // while no template exists.
    if (_anim && _prevMonId == monster.cid) return;
    _prevMonId = monster.cid;
    if (!_anim) _anim = engine::make<ShowTemplate>(node("bossNode"));
    _anim->setMonsterData(fmt::format("{}_stand_2", monster.cid));
}

void RealmBossView::showPrivilegeLink() {
    // Decided at the opening only; the card bought meanwhile shows at the next.
    engine::Text& link = text("Text_2");
    link.setString(config::lang[RealmTexts::kPrivilegeLink]);
    link.setVisible(!hasPrivilegeCard());
    // The label may still carry the underline of an earlier opening, and a second one would pile
    // up on it.
    if (engine::Node* old = link.findChild("underline")) old->removeFromParent();
    auto line = engine::make<engine::ShapeNode>();
    line->setName("underline");
    // Measured after the text is set, so the line is as long as the words shown.
    const float width = link.getTextSize().width;
    line->drawLine({0, kUnderlineLift}, {width, kUnderlineLift}, link.getTextColor());
    link.addChild(std::move(line));
}

void RealmBossView::toChallenge() {
    if (!_curBossData) return;
    // In a realm that needs the privilege, a role without the card gets the notice and no request
    // is sent.
    if (_realm.needsPrivilege && !hasPrivilegeCard()) return showNotice(RealmTexts::kNeedsPrivilege);
    (*BossMainCtrl::instance.*_realm.challenge)(_curBossData->floor, _curBossData->id);
}

// The realm's settings name the item, and the bag must give both a count above 0 and an id, or the
// notice is shown instead. That id goes into the `ItemInfo`, so the panel works on the stack
// actually held. If `initItem` yields no record, no panel opens; otherwise it starts at a quantity
// of 1.
void RealmBossView::useItemClick() {
    const int item = (config::BelongBossData.DATA0.*_realm.token->item).value;
    const BagCtrl& bag = *BagCtrl::instance;
    const int64_t held = bag.getItemNum(item);
    const std::optional<uint32_t> id = bag.getItemId(item);
    if (held <= 0 || !id) return showNotice(_realm.token->noItemText);
    ItemInfo raw(item, held);
    raw.id = *id;
    if (const std::optional<ItemRecord> record = BagCtrl::initItem(raw)) {
        CommonCtrl::instance->addView<BatchPanel>().open(BatchParam{.item = *record, .showNum = 1});
    }
}

void RealmBossView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[_realm.ruleText]);
}

void RealmBossView::openTeQuan() {
    TequanCtrl::instance->openView();
}

}  // namespace game
