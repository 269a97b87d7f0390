/*
 * Runs the rank-boss page from opening to challenge. Opening blanks the details and starts
 * listening; the first usable list builds the row of heads and picks a boss, and later lists only
 * refresh the heads in view. The chosen boss is held as a copy in _curBossData, which the details,
 * the token line, the attention box and the challenge all read, so each of them does nothing while
 * it is empty. Tokens held are read from the bag when needed, not stored.
 */
#include "game/boss/rankBoss/RankBossView.h"

#include <cstdint>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/LevBossData.h"
#include "data/cfg/MonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/base/PopMsgParam.h"
#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/boss/BossTexts.h"
#include "game/boss/rankBoss/RankBossCtrl.h"
#include "game/boss/rankBoss/RankBossTexts.h"
#include "game/common/CommonTexts.h"
#include "game/common/RewardCells.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/shop/ShopCtrl.h"
#include "game/tips/TipCtrl.h"
#include "sys/Time.h"
#include "util/ColorTools.h"
#include "util/tools/Levels.h"
#include "util/tools/NameText.h"
#include "util/tools/NumberText.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const BossPageRegistration<RankBossView> kPage(BossTab::kRank);

inline constexpr GuideTarType YAOJIANG_CHALLENGE{24};
inline constexpr GuideTarType JIANGLING_BTN{25};
// The guide finds the button through BossMainCtrl at the time it asks, so no pointer to a widget
// is kept here.
const GuideTargetRegistration kChallenge(YAOJIANG_CHALLENGE, [](const Value&) {
    return BossMainCtrl::instance->getRankNode("challengeBtn");
});
const GuideTargetRegistration kClaim(JIANGLING_BTN,
                                     [](const Value&) { return BossMainCtrl::instance->getRankNode("jianglingBtn"); });

/// The jump that leads to this page; the tutorial waits for it.
const OpenedView kRankBossOwnJump{.kind = 1, .id = Value(31)};

/// At most this many heads show at once; the list makes one more.
constexpr int kHeadLimit = 10;
/// A boss chosen from this place of the row on is brought to the row's left edge.
constexpr int kJumpPlace = 7;
constexpr CellBand kRankBossRewardBand{.x = 945, .width = 265, .gap = 14, .scale = 0.7f};
constexpr int kRewardCells = 4;
/// Between the token's name and its counts.
constexpr float kCountGap = 5;

// Without a role the step is 0, below each row of step 1 or more, so those bosses count as too
// high.
int roleStep() {
    return MainRoleVo::instance ? util::Tools::convertStep(MainRoleVo::instance->role_lev) : 0;
}

int tokenId() {
    return config::LevBossData.DATA0.token_id.value;
}

// A row without a loss costs 0 tokens, which toChallenge lets through with an empty bag.
int64_t tokensNeeded(const config::LevBossRow& row) {
    return row.loss.empty() ? 0 : row.loss.front().num;
}

int64_t tokensHeld() {
    return BagCtrl::instance->getItemNum(tokenId());
}

}  // namespace

void RankBossView::init() {
    _uiPath = "src/data/ui/boss/RankBossUI";
    addResource("res/newui/fuben/public.csprite");
    addResource("res/newui/npcHead.csprite");
    on("showRule", &RankBossView::showRule);
    on("buyProp", &RankBossView::buyProp);
    on("toChallenge", &RankBossView::toChallenge);
    on("getJiangling", &RankBossView::getJiangling);
    on("careBoss", [this](engine::Widget&, engine::WidgetEvent) { careBoss(); });
    on("hideCurePanel", &RankBossView::hideCurePanel);
}

void RankBossView::openViewCallBack() {
    const Value& param = getParam();
    // Cleared first, because the page can be opened again and an earlier opening's choice must not
    // carry over.
    _selectedBossId.reset();
    // Only an id that a boss could have; anything else chooses the first boss.
    if (param.isNumber() && param.asNumber() >= 0 && param.asNumber() <= UINT32_MAX) {
        _selectedBossId = static_cast<uint32_t>(param.asNumber());
    }
    // This is a plain pointer that the page does not own. It is valid for this opening only and is
    // cleared on closing.
    _headList = &util::Tools::listViewOptimize<RankBossHeadItem>(get<engine::ListView>("headList"), kHeadLimit, this);
    get<engine::CheckBox>("careBox_0").setSelected(false);
    setVisible("curePanel", false);
    setVisible("levelTipImg", false);
    // The old boss is dropped before the page is blanked, so the actions find nothing to work on
    // until a list has chosen one.
    _curBossData.reset();
    showNothingChosen();
    // Listening starts before the opening goes on, so a list fired from then on reaches setData.
    listen(BossEvent::SYNC_RANK_BOSS_LIST, &RankBossView::setData);
    sys::fire(MainEvent::OPEN_VIEW, kRankBossOwnJump);
    beginOpening();
}

void RankBossView::closeViewCallBack() {
    _anim.reset();
    _curBossData.reset();
    _headList = nullptr;
    // Forgotten together with the model. If both stayed, the next opening would blank the texts
    // and showBossInfo would then skip filling them for the same monster.
    _prevMonId.reset();
    BossLobbyPage::closeViewCallBack();
}

void RankBossView::requestList() {
    RankBossCtrl::instance->getRankBossList();
}

void RankBossView::setData(const proto::U20401& record) {
    // The base page decides whether this list is taken; a refused one changes neither the claim
    // button nor the heads.
    if (!takeList()) return;
    engine::Button& claim = button("jianglingBtn");
    const bool claimed = record.token == proto::U20401::kClaimed;
    claim.setEnabled(!claimed);
    // One flag drives three things: while the tokens are unclaimed the button works, is bright and
    // carries a red point, and afterwards it loses all three.
    claim.setBright(!claimed);
    util::Tools::addRedPoint(claim, !claimed);

    // A boss that the tables do not know is left out.
    std::vector<RankBossEntry> list;
    for (const proto::RankBossState& boss : record.boss_list) {
        if (!config::LevBossData.DATA1.find(static_cast<int>(boss.boss_id))) continue;
        RankBossEntry& entry = list.emplace_back();
        static_cast<proto::RankBossState&>(entry) = boss;
        // The callback holds this page, and copies of it sit in the heads and in _curBossData, so
        // none may be called once the page is gone.
        entry.callback = [this](const RankBossEntry& tapped) { selectedTag(tapped); };
    }
    isListBuilt() ? refreshList(list) : buildList(std::move(list));
}

void RankBossView::buildList(std::vector<RankBossEntry> list) {
    // Sorted before choosing, since the fallback choice is the first entry, which is then a boss
    // of the lowest step.
    rank_boss::sortByStep(list);
    const RankBossEntry* chosen = rank_boss::chooseEntry(list, _selectedBossId);
    // An empty list leaves the row unbuilt, so the next list comes here again and not to
    // refreshList.
    if (!chosen) return;
    // Copied before the list is moved away, as chosen points into it. It must also be set before
    // the heads are made, because each head compares its boss with getCurBossId to draw itself
    // selected.
    _curBossData = *chosen;
    const int place = _selectedBossId ? rank_boss::placeOf(list, *_selectedBossId) : 0;
    _headList->initItems(std::move(list));
    // Places count from 1 and items from 0, so place 7 jumps to item 6. Place 0, for a boss not
    // asked for or not listed, stays at the start.
    if (place >= kJumpPlace) _headList->getRoot().jumpToItem(place - 1, {0, 0}, {0, 0});
    showBossInfo();
    markListBuilt();
}

void RankBossView::refreshList(const std::vector<RankBossEntry>& list) {
    // The row keeps its heads and their order; only the heads in view take their boss's new state.
    for (RankBossHeadItem* head : _headList->getItems()) {
        const int place = rank_boss::placeOf(list, head->getData().boss_id);
        // A boss that the new list leaves out keeps its head as it was last drawn.
        if (place == 0) continue;
        const RankBossEntry& entry = list[static_cast<size_t>(place - 1)];
        if (_curBossData && entry.boss_id == _curBossData->boss_id) {
            _curBossData = entry;
            showBossInfo();
        }
        head->reset(entry);
    }
}

// Until a boss is chosen (and for a list without a boss the tables know) the page shows none of the layout's sample
// boss, and nothing to challenge.
void RankBossView::showNothingChosen() {
    for (std::string_view name : {"bossName", "conditionText", "flushTimeText", "prevRoleNameText", "sceneRoleNumText",
                                  "propNameText", "propNumText", "bossBloodText"})
        setText(name, "");
    showRewardCells(*this, {}, {.band = kRankBossRewardBand});
    for (std::string_view name : {"namePlate", "barImg", "kiledImg", "careBox", "challengeBtn", "levelTipImg"})
        setVisible(name, false);
}

void RankBossView::selectedTag(const RankBossEntry& entry) {
    _curBossData = entry;
    // Only heads in view are redrawn. One that scrolls in later takes its state from getCurBossId
    // in its reset, which is why _curBossData is set first.
    for (RankBossHeadItem* head : _headList->getItems()) {
        head->getData().boss_id == entry.boss_id ? head->selectItem() : head->resetItem();
    }
    showBossInfo();
}

void RankBossView::showBossInfo() {
    if (!_curBossData) return;
    const RankBossEntry& boss = *_curBossData;
    const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(boss.boss_id));
    if (!row) return;
    const int step = roleStep();
    setVisible("namePlate", true);

    engine::CheckBox& care = get<engine::CheckBox>("careBox");
    // A boss with no stored choice shows as unticked.
    care.setSelected(BossMainCtrl::instance->getModel().getRankBossCareStatus(row->boss_id).value_or(false));
    // A boss above the role's step cannot be watched from here: a role at step 3 sees the box for
    // steps up to 3.
    care.setVisible(step >= row->step);
    setText("flushTimeText", config::lang.format(RankBossTexts::kRespawnEvery, row->reborn));

    const bool dead = rank_boss::isDead(boss, sys::Time::instance->getServerTime());
    setVisible("kiledImg", dead);
    setVisible("barImg", !dead);
    const bool tooLow = step < row->step;
    setVisible("levelTipImg", !dead && tooLow);
    // Tip and button exclude each other. For a role at step 3, a living boss of step 4 shows the
    // tip and one of step 3 the button; a dead boss shows neither.
    setVisible("challengeBtn", !dead && !tooLow);
    if (!dead) {
        const int64_t percent = rank_boss::hpPercent(boss.hp, boss.max_hp);
        get<engine::LoadingBar>("progressBar").setPercent(static_cast<double>(percent));
        setText("bossBloodText", fmt::format("{}%", percent));
    }
    setItemNum();

    // Keeps the standing model from being torn down and loaded again with each refresh. What must
    // follow every new state, such as hp and buttons, is drawn above this line.
    if (_anim && _prevMonId == row->mon_id) return;
    _prevMonId = row->mon_id;
    setText("bossName", util::Tools::getVerticalName(row->boss_name));
    setText("conditionText", config::lang.format(BossTexts::kStepCondition,
                                                 util::Tools::ConvertNumberToText(rank_boss::shownStep(*row))));
    setText("prevRoleNameText", boss.killer.empty() ? config::lang[BossTexts::kNoKiller] : boss.killer);
    setText("sceneRoleNumText", config::lang.format(RankBossTexts::kPlayersInScene, boss.fire_num));
    // The smaller of the two counts keeps the range inside the row's gains: 6 gains show the first
    // 4, and 2 gains show both.
    const config::Gains rewards(row->total_gain.begin(),
                                row->total_gain.begin() + std::min<ptrdiff_t>(kRewardCells, ssize(row->total_gain)));
    showRewardCells(*this, rewards, {.band = kRankBossRewardBand});
    showBossModel(row->mon_id);
}

void RankBossView::showBossModel(int monId) {
    engine::Node& holder = node("bossNode");
    // The page lets go of the old model before the holder is emptied. For an unknown monster _anim
    // stays empty, so showBossInfo does not take its shortcut the next time.
    _anim.reset();
    holder.removeAllChildren();
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    if (!monster) return;
    _anim = engine::make<ShowTemplate>(holder);
    _anim->setMonsterData(fmt::format("{}_stand_2", monster->cid));
}

void RankBossView::setItemNum() {
    if (!_curBossData) return;
    const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(_curBossData->boss_id));
    if (!row) return;
    engine::Text& name = text("propNameText");
    const config::ItemRow* token = config::ItemData.DATA1.find(tokenId());
    name.setString(config::lang.format(RankBossTexts::kTokenLine, token ? token->name : ""));
    engine::Text& count = text("propNumText");
    // Measured after the name is set, because its width depends on the text. With the name's left
    // edge at 100 and a width of 80, the count starts at 185; the anchor of 0 makes that its left
    // edge.
    const engine::Rect named = name.getBoundingBox();
    count.setAnchorPoint({0, count.getAnchorPoint().y});
    count.setPositionX(named.origin.x + named.size.width + kCountGap);
    _cost.show(count, {.base_id = tokenId(), .num = tokensNeeded(*row)},
               {.covered = util::ColorTools::coveredColor(true),
                .shortColor = util::ColorTools::coveredColor(false),
                .format = "({}/{})"});
}

void RankBossView::toChallenge() {
    if (!_curBossData) return;
    const config::LevBossRow* row = config::LevBossData.DATA1.find(static_cast<int>(_curBossData->boss_id));
    if (!row) return;
    // Having exactly the needed number is enough. With fewer, nothing is sent: the confirm button
    // leads to the purchase, and the player must challenge again afterwards.
    if (tokensHeld() < tokensNeeded(*row)) {
        return sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG,
                         PopMsgParam{.btn_type = PopMsgParam::Buttons::CancelAndConfirm,
                                     .contens = config::lang[RankBossTexts::kTooFewTokens],
                                     .btn_callback = {nullptr, guard(&RankBossView::buyProp)}});
    }
    RankBossCtrl::instance->challengeRankBoss(row->boss_id);
}

void RankBossView::buyProp() {
    // Offers a single token, whatever the shortfall, and passes on the count held at this moment.
    ShopCtrl::instance->quickPurchase({.itemId = tokenId(), .num = 1, .hasNum = tokensHeld()});
}

void RankBossView::showRule() {
    TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[RankBossTexts::kRule]);
}

// The button is not changed here; it turns off when a later list reports the tokens as claimed.
void RankBossView::getJiangling() {
    RankBossCtrl::instance->getRankBossItem();
}

void RankBossView::careBoss() {
    // Both boxes come here; the page's box, which the notice covers, says what the player wants.
    if (!_curBossData) return;
    const int bossId = static_cast<int>(_curBossData->boss_id);
    BossDataModel& model = BossMainCtrl::instance->getModel();
    // The model changes at once, without waiting for the notice to be closed. Unticking never
    // opens the notice.
    if (get<engine::CheckBox>("careBox").isSelected()) {
        if (_careNoticeStatus) setVisible("curePanel", true);
        model.addRankBossCare(bossId);
    } else {
        model.removeRankBossCare(bossId);
    }
}

void RankBossView::hideCurePanel() {
    // Ticking the notice's own box silences it for later openings too, since opening clears the
    // box but not this flag.
    if (get<engine::CheckBox>("careBox_0").isSelected()) _careNoticeStatus = false;
    setVisible("curePanel", false);
}

}  // namespace game
