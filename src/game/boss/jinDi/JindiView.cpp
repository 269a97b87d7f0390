/*
 * Fills the forbidden land's lobby from the boss list and the entry counts that the model keeps.
 * The first list of an opening is grouped by floor and becomes the tree. A click in the tree
 * copies the chosen entry into `_curBossData`, and from that copy the history, the level gate, the
 * rewards and the model are drawn. The tree's indices count from 1 and lead straight back into
 * `_passiveTabList`, so the groups must be filled before the tree is built and must keep their
 * order while it stands.
 */
#include "game/boss/jinDi/JindiView.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "data/cfg/BelongBossData.h"
#include "data/cfg/JindiBossData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/list/RecyclingList.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/jinDi/JindiBossCtrl.h"
#include "game/boss/jinDi/JindiBossItem.h"
#include "game/boss/jinDi/JindiTexts.h"
#include "game/boss/miJing/MijingBossHisTextItem.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/common/ShowTemplate.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/BtnTree.h"
#include "util/layout/Placement.h"
#include "util/tools/NumberText.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

const BossPageRegistration<JindiView> kPage(BossTab::kJindi);

constexpr int kHistoryLines = 7;
/// The reward cells stand where the layout puts them.
constexpr RewardCellsStyle kJindiRewardCells{.keepPlaces = true};
// The label of the condition in a floor's row that carries the level; `floorLevel` searches for
// it.
constexpr std::string_view kLevelLabel = "lev";

// Only the looks are set here; `showBtnTree` adds the callbacks, which need the page.
util::BtnTree::Param treeLook() {
    return {.triangle = true,
            .bigBtnParam = {.tab_n = "three_tab_n.png",
                            .tab_s = "three_tab_s.png",
                            .size = {270, 50},
                            .color = engine::Color::rgb(0xfff9e2),
                            .space_y = 13,
                            .fontSize = 22,
                            .tabN_capInset = engine::Rect{{67, 25}, {4, 4}}},
            // An entry is a boss card 90 high, 5 below the last.
            .smallBtnParam = {.size = {254, 90}, .space_y = 5, .offSet_X = 10}};
}

// Floor and id together make the key. Null when the table has no such row, so callers check before
// they read it.
const config::JindiBossTables::Boss* bossRow(const proto::RealmBossEntry& boss) {
    return config::JindiBossData.DATA3.find(config::realmKey(boss.floor, boss.id));
}

}  // namespace

void JindiView::init() {
    _uiPath = "src/data/ui/boss/JindiUI";
    addResource("res/newui/fuben/jindi.csprite");
    on("toChallenge", &JindiView::toChallenge);
    on("useItemClick", &JindiView::useItemClick);
    on("showTips", &JindiView::showTips);
    on("closeTip", &JindiView::closeTip);
    on("showRule", &JindiView::showRule);
}

// The map sorts the floors whatever order the list has, while the bosses of a floor keep the
// list's order. Entries of floors 3, 1, 3, all with rows, give two groups: floor 1 with one boss,
// then floor 3 with two. A floor whose bosses all lack rows gets no group.
std::vector<JindiView::FloorGroup> JindiView::initPassiveTabList(const std::vector<proto::RealmBossEntry>& list) {
    std::map<int, std::vector<proto::RealmBossEntry>> floors;
    for (const proto::RealmBossEntry& boss : list) {
        // A boss that the table does not know cannot be drawn: it stays out of the tree.
        if (bossRow(boss)) floors[boss.floor].push_back(boss);
    }
    // A group's place is not its floor number: with only floors 2 and 5 present, floor 5 is group
    // 2 of the tree and element 1 here.
    std::vector<FloorGroup> groups;
    for (auto& [floor, bosses] : floors) {
        groups.push_back(
            {.floor = floor,
             .titleName = config::lang.format(JindiTexts::kFloorTitle, util::Tools::ConvertNumberToText(floor)),
             .treeList = std::move(bosses)});
    }
    return groups;
}

// The condition's target counts in hundreds: target 2 with value 50 gives 250. The widening comes
// before the multiplication, so the product is worked out in 64 bits. A result of 0 closes the
// floor to nobody.
int64_t JindiView::floorLevel(int floor) {
    const config::JindiBossTables::Floor* row = config::JindiBossData.floorRow(floor);
    if (!row) return 0;
    const auto lev = std::ranges::find(row->cond, kLevelLabel, &config::Condition::label);
    return lev == row->cond.end() ? 0 : int64_t{lev->target} * 100 + lev->target_value;
}

void JindiView::openViewCallBack() {
    _history =
        util::Tools::listViewOptimize<MijingBossHisTextItem>(get<engine::ListView>("challengeHisList"), kHistoryLines);
    setText("propNameText", config::lang[JindiTexts::kEntriesLabel]);
    setText("bossDescText", config::lang[JindiTexts::kBossDesc]);
    setVisible("tipLayer", false);
    setVisible("emptyHisImg", false);
    _curBossData.reset();
    // The new template shows nothing yet, so the remembered id must be 0 with it; a leftover id
    // would make `showBossModel` take the model for standing and draw none.
    _model = engine::make<ShowTemplate>(node("modelNode"));
    _prevMonId = 0;

    // The listeners come before the request for the entries, so a reply finds them however soon it
    // arrives.
    listen(BossEvent::SYNC_JINDI_BOSS_LIST, [this](const proto::U31601&) { setData(); });
    listen(BossEvent::SYNC_JINDI_BOSS_ENTERDATA, &JindiView::setEnterData);
    JindiBossCtrl::instance->getJinDiBossEnterData();
    beginOpening();
}

void JindiView::closeViewCallBack() {
    BossLobbyPage::closeViewCallBack();
    _respawn.stop();
    _model.reset();
    _prevMonId = 0;
    _curBossData.reset();
    // The cards' fill callbacks check their indices against these groups, so one that runs after
    // the close finds no group and draws nothing.
    _passiveTabList.clear();
    _tree = {};
    _history = {};
}

void JindiView::requestList() {
    JindiBossCtrl::instance->getJinDiBossList();
}

// The event only gives the signal: the list itself is read from the model, which must therefore
// hold it before the event is fired.
void JindiView::setData() {
    if (!takeList()) return;
    // The tree is built from the first list of an opening; later ones leave it, its cards and the boss shown.
    if (!isListBuilt()) {
        const auto& list = BossMainCtrl::instance->getModel()._jindiBossList;
        _passiveTabList = initPassiveTabList(list ? *list : std::vector<proto::RealmBossEntry>{});
        showBtnTree();
        markListBuilt();
    }
    setEnterData();
}

// Runs for both replies, in whichever order they come, and leaves the line alone until the counts
// are known. Counts of 3 and 5 read "(3/5)"; the row is laid out again because the text's width
// changes with its digits.
void JindiView::setEnterData() {
    const auto& entries = BossMainCtrl::instance->getModel()._jindiBossEnterData;
    if (!entries) return;
    setText("propNumText", fmt::format("({}/{})", entries->count, entries->total));
    util::reflow(node("propRow"));
}

// Each floor hands the tree as many empty names as it has bosses: their number makes the entries,
// while the cards from `childItem` do the drawing.
void JindiView::showBtnTree() {
    std::vector<util::BtnTree::Entry> entries;
    for (const FloorGroup& group : _passiveTabList) {
        std::vector<std::string> names(group.treeList.size());
        entries.push_back({group.titleName, std::move(names)});
    }
    util::BtnTree::Param param = treeLook();
    param.callback = [this](int group, int entry) { btnTreeClick(group, entry); };
    param.childItem = [this](std::function<void()> onClick) {
        engine::Owned<JindiBossItem> made = create<JindiBossItem>();
        made->open();
        made->_clickCallBack = std::move(onClick);
        // Taken before `intoRoot` moves the owner away, after which `made` is empty. The callbacks
        // below reach the card through this handle and do nothing once the card is gone.
        engine::Handle<JindiBossItem> card(*made);
        return util::BtnTree::ChildItem{
            .root = UITemplate::intoRoot(std::move(made)),
            .fill =
                [this, card](int group, int entry) {
                    if (!card || group < 1 || group > std::ssize(_passiveTabList)) return;
                    const auto& bosses = _passiveTabList[static_cast<size_t>(group - 1)].treeList;
                    if (entry >= 1 && entry <= std::ssize(bosses))
                        card->setBossData(bosses[static_cast<size_t>(entry - 1)]);
                },
            .select =
                [card](bool selected) {
                    if (!card) return;
                    selected ? card->setStateChangedToPressed() : card->setStateChangedToNormal();
                }};
    };

    auto& list = get<engine::ListView>("tabList");
    // Whatever the list still holds goes first, so that one tree stands in it.
    list.removeAllItems();
    _tree = list.getContainer().add<util::BtnTree>(std::move(param), std::move(entries));
    _tree->open();
}

// Group 2, entry 1 is `_passiveTabList[1].treeList[0]`. The entry is copied, so the boss shown
// does not hang on the groups' storage.
void JindiView::btnTreeClick(int group, int entry) {
    if (group < 1 || group > std::ssize(_passiveTabList)) return;
    const auto& bosses = _passiveTabList[static_cast<size_t>(group - 1)].treeList;
    if (entry < 1 || entry > std::ssize(bosses)) return;
    _curBossData = bosses[static_cast<size_t>(entry - 1)];
    showBossInfo();
}

// A boss without a row is still shown: it gets no reward cells and monster id 0.
void JindiView::showBossInfo() {
    if (!_curBossData) return;
    const proto::RealmBossEntry& boss = *_curBossData;
    const config::JindiBossTables::Boss* row = bossRow(boss);
    showKillHistory(boss);
    showLevelGate(boss);
    showRewardCells(*this, row ? row->show_gain : config::Gains{}, kJindiRewardCells);
    showBossModel(row ? row->boss.mon_id : 0);
}

void JindiView::showKillHistory(const proto::RealmBossEntry& boss) {
    setVisible("emptyHisImg", boss.kill_his.empty());
    if (_history) _history->initItems(boss.kill_his);
}

// The level is judged first. With a floor level of 250, a role at 249 sees the level tip, no
// challenge button and no countdown, even if the boss is dead. At 250 the button stands, and a
// dead boss adds the killed mark and the countdown beside it.
void JindiView::showLevelGate(const proto::RealmBossEntry& boss) {
    // One respawn countdown runs, and it is that of the boss shown.
    _respawn.stop();
    setVisible("killedImg", false);
    // Without a role the level counts as 0, which shuts the floors that ask for any level.
    const int64_t level = MainRoleVo::instance ? MainRoleVo::instance->role_lev : 0;
    const bool tooLow = level < floorLevel(boss.floor);
    setVisible("levelTipImg", tooLow);
    setVisible("challenge_btn", !tooLow);
    engine::Text& line = text("flushTime");
    line.setVisible(false);
    if (tooLow) return;

    const int64_t now = sys::Time::instance->getServerTime();
    // A boss whose end time is exactly now already counts as alive.
    if (now >= boss.end_time) return;
    setVisible("killedImg", true);
    line.setVisible(true);
    // Each second the time left is worked out again from the server's clock.
    _respawn.toServerTime(
        boss.end_time,
        [line = engine::Handle<engine::Text>(line)](int64_t left) {
            if (line) line->setString(config::lang.format(JindiTexts::kRespawnIn, util::Tools::formatTime2(left)));
        },
        guard([this] {
            // Both marks are taken away here because a later list does not redraw the boss shown;
            // waiting for the reply would leave them standing.
            setVisible("flushTime", false);
            setVisible("killedImg", false);
            requestList();
        }));
}

void JindiView::showBossModel(int monsterId) {
    if (!_model) return;
    const config::MonsterRow* monster = config::MonData.monster.find(monsterId);
    if (!monster) {
        // Were the old id kept, a return to the earlier model would look like no change and the
        // place would stay empty.
        _prevMonId = 0;
        return _model->dispose();
    }
    // Another boss of the same model keeps the one standing.
    if (monster->cid == _prevMonId) return;
    _prevMonId = monster->cid;
    _model->dispose();
    // A `cid` of 1001 asks for "1001_stand_2".
    _model->setMonsterData(fmt::format("{}_stand_2", monster->cid));
}

// The request carries the floor alone, so two bosses of one floor lead to the same challenge.
void JindiView::toChallenge() {
    if (!_curBossData) return;
    JindiBossCtrl::instance->challengeJinDiBoss(_curBossData->floor);
}

void JindiView::useItemClick() {
    JindiBossCtrl::instance->openResetView();
}

// Works as a switch, so a second call hides the layer again, while `closeTip` hides it in either
// state.
void JindiView::showTips() {
    node("tipLayer").setVisible(!node("tipLayer").isVisible());
}

void JindiView::closeTip() {
    setVisible("tipLayer", false);
}

void JindiView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[JindiTexts::kLobbyRules]);
}

}  // namespace game
