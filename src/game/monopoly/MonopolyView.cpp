/*
 * Draws the board from the model and plays each throw as a chain of steps. The server's throw is
 * stored, the dice effect runs on a timer, the face is shown, the piece walks leg by leg, and the
 * landing is told. The stored throw marks the board as rolling from its arrival until the landing
 * takes it out. The model's cell moves to the goal before the walk begins, so the figure on screen
 * lags behind the model. Closing drops the timer, the legs and the figures wherever the chain
 * stands.
 */
#include "game/monopoly/MonopolyView.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/MonopolyData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/ItemRecord.h"
#include "game/base/Hud.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/SettlementEvent.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/EffectCtl.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/monopoly/MonopolyEvent.h"
#include "game/monopoly/MonopolyRules.h"
#include "game/monopoly/MonopolyTexts.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/Role.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tips/TipCtrl.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"

namespace game {
namespace {

// The widgets endReward1 to endReward3 take their items from row 5 of the reward preview table.
constexpr int kEndRewards = 3;
constexpr int kEndRewardRow = 5;
constexpr int kDiceFaces = 6;
constexpr int kDiceEffect = 30002;
// How long the dice effect has before the face replaces it and the walk begins.
constexpr double kDiceMs = 1000;
/// Skipping the animation shows the face in the next frame.
constexpr double kSkippedDiceMs = 1;
/// Pixels a second: 44 a frame.
constexpr float kSkippedSpeed = 2000;
constexpr float kPieceScale = 0.6f;
/// The dice count's colours while the player holds a die and while not.
constexpr util::ColorTools::CoveredColors kMonopolyViewDiceColors{.covered = util::ColorData::ITEM_NUM_COLOR};
/// The board's jump, on which the tutorial waits.
const OpenedView kBoardJump{.kind = 2, .id = 2225};

MonopolyModel& model() {
    return MonopolyCtrl::instance->getModel();
}

// Null both before the first board state and for a route without a config row; the callers then
// draw no marks and find no monsters.
const config::MonopolyRoute* currentRoute() {
    const std::optional<int> route = model().route();
    return route ? config::MonopolyData.cell.find(*route) : nullptr;
}

}  // namespace

// Defined here, where Role and ShowTemplate are complete types; the header only declares them.
MonopolyView::MonopolyView() = default;
MonopolyView::~MonopolyView() = default;

void MonopolyView::init() {
    _uiPath = "src/data/ui/monopoly/MonopolyUI";
    on("beginButtonOnClick", &MonopolyView::beginButtonOnClick);
    on("resetClickHandler", [] { MonopolyCtrl::instance->sendResetMonopoly(); });
    on("onClickRule",
       [] { TipCtrl::instance->openDesc(config::lang[CommonTexts::kRuleTitle], config::lang[MonopolyTexts::kRules]); });
    on("onClickLogs", [] { MonopolyCtrl::instance->openMonopolyLogsView(); });
    on("onClickRewards", [] { MonopolyCtrl::instance->showReawrdView(); });
    on("closeButtonOnClick", [this] { close(); });
    // The box is only read at each roll.
    ignore("onClickHideAnim");
}

void MonopolyView::openViewCallBack() {
    showRewardList();
    setVisible("dice", false);
    setVisible("end_mc", false);
    setVisible("reset_btn", false);
    updateItemNum();
    // A free reset and a paid one have different captions; the price is written only when there is
    // one.
    const int resetCost = config::MonopolyData.monopoly.reset_need.value;
    setVisible("reset_btn_name", resetCost == 0);
    setVisible("resut_btn_desc", resetCost != 0);
    if (resetCost != 0) setText("reset_need_txt", std::to_string(resetCost));
    // The first drawing runs without the jump flag, so the piece simply stands on its cell; board
    // states that come later make it jump.
    initPanel();
    listen(MonopolyEvent::BOARD_UPDATE, [this] { initPanel(true); });
    listen(MonopolyEvent::BEGIN_BUTTON, &MonopolyView::setBeginButton);
    listen(MonopolyEvent::DICE_ROLLED, &MonopolyView::diceCallBack);
    // The flag keeps the view from being added twice and tells the closing whether there is
    // anything to remove.
    if (!std::exchange(_inFrameRunner, true)) sys::FrameRunner::instance->add(*this);
    sys::fire(MainEvent::OPEN_VIEW, kBoardJump);
}

// A walk cut short is not finished: the next opening draws the server's state.
void MonopolyView::closeViewCallBack() {
    _roleModel = nullptr;  // letting go of the piece disposes of it
    _effect.reset();
    if (std::exchange(_inFrameRunner, false)) sys::FrameRunner::instance->remove(*this);
    _monsterModelArr.clear();
    // The id is zeroed as it is handed over, so the next opening does not take an old timer for
    // its own.
    if (_timeDiceId != 0) removeTimer(std::exchange(_timeDiceId, 0));
    _diceRewardData.reset();
    _legs.clear();
    _cellArr.clear();
    _cellPosArr.clear();
    // At a restart the notices' controller may be gone already, and with it the mute.
    if (NoticeCtrl::instance) NoticeCtrl::instance->setMsgVisible(true);
}

// Looks at the drawn figures and not at the route, so a slain monster, or one the piece has passed
// before a redraw, no longer counts.
bool MonopolyView::hasMonsterAt(int cell) const {
    return std::ranges::any_of(_monsterModelArr, [cell](const MonsterFigure& shown) { return shown.cell == cell; });
}

void MonopolyView::loop(float dt, double ct) {
    // The piece does not exist before the first drawing or after closing.
    if (_roleModel) _roleModel->loop(dt, ct);
}

// Drawing
// --------------------------------------------------------------------------------------------------------------

void MonopolyView::initPanel(bool isReset) {
    // Kept in a field because the piece is placed at the far end of the redraw; createRoleModel()
    // uses it up, so one board state gives at most one jump.
    _isReset = isReset;
    updatePanel();
}

void MonopolyView::updatePanel() {
    setText("circle_num_txt",
            fmt::format("{}/{}", model().cycles().value_or(0), config::MonopolyData.monopoly.max_cycles.value));
    showIsOverOrReset(model().pos());
    showRoute();
}

void MonopolyView::showRewardList() {
    const config::MonopolyShowRow* row = config::MonopolyData.showReward.find(kEndRewardRow);
    for (int cell = 1; cell <= kEndRewards; ++cell) {
        const std::string name = fmt::format("endReward{}", cell);
        const bool shown = row && static_cast<size_t>(cell) <= row->rewardList.size();
        setVisible(name, shown);
        if (shown) nested<GameItem>(name).setData(ItemInfo(row->rewardList[static_cast<size_t>(cell - 1)]));
    }
}

// Rebuilds the cells, the monsters and the piece's place from the model. Both cell lists are
// indexed by cell number, so each pass of the loop must add exactly one entry to each, even for a
// cell without a widget.
void MonopolyView::showRoute() {
    _monsterModelArr.clear();
    _cellArr.clear();
    _cellPosArr.clear();
    const config::MonopolyRoute* route = currentRoute();
    const int last = monopoly::maxCell();
    engine::Node& grid = node("grid_mc");
    size_t looks = 0;
    for (int cell = 0; cell <= last; ++cell) {
        engine::Node* widget = getNodeByName(fmt::format("cell_{}", cell));
        if (!widget) {
            // Left out of the board: a walk through it goes on from the cell before.
            engine::logWarning("the board has no cell_{}", cell);
            _cellArr.emplace_back();
            _cellPosArr.push_back(_cellPosArr.empty() ? engine::Vec2{} : _cellPosArr.back());
            continue;
        }
        _cellArr.emplace_back(*widget);
        _cellPosArr.push_back(widget->getPosition());
        const std::optional<monopoly::CellMark> mark = route ? monopoly::cellMark(*route, cell) : std::nullopt;
        if (!mark) continue;
        // The first and the last cell keep the pictures of the layout, whatever colour the route
        // gives them.
        if (cell > 0 && cell < last) {
            if (const std::optional<std::string> frame = monopoly::colorFrame(mark->color)) {
                if (auto* picture = dynamic_cast<engine::ImageView*>(widget)) {
                    picture->loadCSprite("res/newui/monopoly.csprite", *frame);
                }
            }
        }
        // Monsters on the piece's cell or behind it are not drawn: with the piece on 7, one on 5
        // or 7 is left out and one on 9 appears.
        if (!mark->monster || cell <= model().pos()) continue;
        const std::vector<config::MonopolyMonsterLook>& dress = config::MonopolyData.showMonster;
        // Looks are handed out in order to the monsters still ahead. When there are more monsters
        // than looks, the farthest ones get no figure.
        if (looks >= dress.size()) continue;
        const config::MonopolyMonsterLook& look = dress[looks++];
        MonsterFigure& shown = _monsterModelArr.emplace_back(MonsterFigure{.cell = cell});
        shown.figure = engine::make<ShowTemplate>(grid);
        engine::Node& figure = shown.figure->getAnim();
        // The table gives the scale in percent: 80 becomes 0.8.
        figure.setScale(static_cast<float>(look.scale) / 100.f);
        figure.setPosition(widget->getPosition() +
                           engine::Vec2{static_cast<float>(look.posX), static_cast<float>(look.posY)});
        shown.figure->setMonsterData(fmt::format("{}_stand_2", look.model_id));
    }
    // Comes last, because the piece's place is read from the positions gathered above.
    createRoleModel(model().pos());
}

// Makes the piece on the first call and only moves it afterwards, by a jump after a new board
// state or at once. A cell outside the position list falls back to the grid's origin.
void MonopolyView::createRoleModel(int cell) {
    const engine::Vec2 at =
        static_cast<size_t>(cell) < _cellPosArr.size() ? _cellPosArr[static_cast<size_t>(cell)] : engine::Vec2{};
    if (!_roleModel) {
        // A copy of the player's own data, so that the changes below do not reach the figure in
        // the scene.
        auto vo = std::make_shared<ObjVo>(static_cast<const ObjVo&>(*MainRoleVo::instance));
        vo->skin_steed = vo->skin_pet = vo->skin_pet_weapon = vo->skin_pet_wing = vo->status_steed = 0;
        vo->sit = 0;
        _roleModel = makeFigure<Role>(std::move(vo));
        _roleModel->setIsUI(true);
        _roleModel->addTo(node("grid_mc"));
        _roleModel->getLayer().setScale(kPieceScale);
        _roleModel->setLayerPos(at);
        _roleModel->setVisible(true);
        _roleModel->setConceal(false);
        _roleModel->doStand();
        return;
    }
    _roleModel->setVisible(true);
    // Reading the flag clears it; a later call without a new board state puts the piece down
    // without a jump.
    if (std::exchange(_isReset, false)) {
        _roleModel->doJump(at, JumpAction::Plain);
        // A piece that cannot jump now (still dropping in, say) is put there.
        if (_roleModel->isJump()) return;
    }
    _roleModel->setLayerPos(at);
}

// Off the last cell the reset is hidden. On it, the end panel shows when the laps are all done,
// and otherwise the reset. An unknown lap count is not equal to the maximum, so it shows the
// reset.
void MonopolyView::showIsOverOrReset(int cell) {
    if (cell != monopoly::maxCell()) return setVisible("reset_btn", false);
    if (model().cycles() == config::MonopolyData.monopoly.max_cycles.value) {
        setVisible("reset_btn", false);
        setVisible("down_right_mc", false);
        setVisible("end_mc", true);
        return;
    }
    setVisible("reset_btn", true);
}

// The route decides whether a monster is slain, so the notice also comes for a monster that had no
// figure. Erasing the entry releases the figure that it owns.
void MonopolyView::killMonster(int cell) {
    const config::MonopolyRoute* route = currentRoute();
    const std::optional<monopoly::CellMark> mark = route ? monopoly::cellMark(*route, cell) : std::nullopt;
    if (!mark || !mark->monster) return;
    showNotice(MonopolyTexts::kMonsterSlain);
    std::erase_if(_monsterModelArr, [cell](const MonsterFigure& figure) { return figure.cell == cell; });
}

// The dice
// -------------------------------------------------------------------------------------------------------------

int64_t MonopolyView::getItemNum() const {
    return BagCtrl::instance->getItemNum(config::MonopolyData.monopoly.one_item.value);
}

// Without an argument the label takes the bag's count. With one it takes that many off the number
// already shown, without asking the bag: "12" with 1 used becomes "11".
void MonopolyView::updateItemNum(std::optional<int> used) {
    engine::Text& count = text("num_txt");
    int64_t shown = getItemNum();
    if (used) {
        const std::string& current = count.getString();
        int64_t held = 0;
        const auto [end, error] = std::from_chars(current.data(), current.data() + current.size(), held);
        // A label that is not wholly a number cannot be counted down and stays as it is.
        if (error != std::errc{} || end != current.data() + current.size()) return;
        shown = held - *used;
    }
    count.setString(std::to_string(shown));
    count.setTextColor(util::ColorTools::coveredColor(shown > 0, kMonopolyViewDiceColors));
}

void MonopolyView::setBeginButton(bool enabled) {
    button("begin_btn").setTouchEnabled(enabled);
}

// Refused while the piece jumps. On the last cell the request goes out at once, with no look at
// the dice, and the button and the notices stay as they are.
void MonopolyView::beginButtonOnClick() {
    if (_roleModel && _roleModel->isJump()) return;
    if (model().pos() == monopoly::maxCell()) return MonopolyCtrl::instance->sendMonopolyDice();
    if (getItemNum() <= 0) return showNotice(MonopolyTexts::kNoDice);
    // Touch comes back with the landing, or earlier through the BEGIN_BUTTON event.
    setBeginButton(false);
    // The notices stay muted until arrive() or the closing of the view lifts it.
    NoticeCtrl::instance->setMsgVisible(false);
    MonopolyCtrl::instance->sendMonopolyDice();
}

void MonopolyView::diceCallBack(const proto::U16505& record) {
    // Takes the die off the label at once; the landing writes the bag's own count over it.
    updateItemNum(1);
    // From here isRolling() is true, and the face and the walk read their numbers from this copy.
    _diceRewardData = record;
    rollTheDiceHandler();
}

void MonopolyView::rollTheDiceHandler() {
    engine::Node& holder = node("dice_mc");
    holder.removeAllChildren();
    holder.setVisible(true);
    _effect.reset();
    const bool skipped = get<engine::CheckBox>("check").isSelected();
    if (!skipped) _effect = EffectCtl::playUiEff(kDiceEffect, holder, {}, 1);
    setVisible("dice", false);
    // A throw that comes while the last one's timer still runs restarts the wait; two timers would
    // start the walk twice.
    if (_timeDiceId != 0) removeTimer(_timeDiceId);
    _timeDiceId = addTimer(skipped ? kSkippedDiceMs : kDiceMs, &MonopolyView::showDiceFace);
}

void MonopolyView::showDiceFace() {
    // The timer has fired, so its id is forgotten first; closing must not try to remove it again.
    _timeDiceId = 0;
    _effect.reset();
    engine::Node& holder = node("dice_mc");
    holder.removeAllChildren();
    holder.setVisible(false);
    setVisible("dice", true);
    // The pictures are numbered from 1, so without a stored throw face 0 hides all six.
    const int face = _diceRewardData ? _diceRewardData->roll : 0;
    for (int n = 1; n <= kDiceFaces; ++n) setVisible(fmt::format("dice_{}", n), n == face);
    gotoCurPosHandler();
}

// The walk
// -------------------------------------------------------------------------------------------------------------

void MonopolyView::gotoCurPosHandler() {
    if (!_diceRewardData) return;
    // The old cell is the start, so this must come before changePos(): from 4 with a reported 7
    // the legs are 5, 6 and 7.
    const monopoly::Walk walk = monopoly::walkOf(model().pos(), _diceRewardData->pos);
    // The model holds the goal during the whole walk, so a redraw in the middle places the piece
    // there and leaves out the monsters up to it.
    model().changePos(walk.goal);
    _goal = walk.goal;
    _legs.assign(walk.legs.begin(), walk.legs.end());
    // A goal that is not ahead of the piece is no walk: the piece is put there and the landing told all the same.
    if (!walk.walks || !_roleModel) {
        createRoleModel(walk.goal);
        return arrive();
    }
    walkOn();
}

// Walks one leg and names itself as the callback, so each finished leg starts the next, and the
// empty list ends in arrive(). The leg is taken off the list before the move starts.
void MonopolyView::walkOn() {
    if (_legs.empty()) return arrive();
    const int cell = _legs.front();
    _legs.pop_front();
    const engine::Vec2 target =
        static_cast<size_t>(cell) < _cellPosArr.size() ? _cellPosArr[static_cast<size_t>(cell)] : engine::Vec2{};
    // Read again at each leg, so ticking the box in the middle of a walk speeds up the legs that
    // remain.
    const bool skipped = get<engine::CheckBox>("check").isSelected();
    _roleModel->doMove({.target = target,
                        .callback = guard(&MonopolyView::walkOn),
                        .forceSpeed = skipped ? std::optional<float>(kSkippedSpeed) : std::nullopt});
}

void MonopolyView::arrive() {
    // Taking the record out ends the rolling state before the landing is told, and the same throw
    // cannot be announced twice.
    const std::optional<proto::U16505> record = std::exchange(_diceRewardData, std::nullopt);
    // The mute is lifted first, because killMonster() and showGetGoodsTips() both show notices.
    NoticeCtrl::instance->setMsgVisible(true);
    killMonster(_goal);
    if (record) showGetGoodsTips(record->rewards);
    showIsOverOrReset(_goal);
    setBeginButton(true);
    updateItemNum();
}

void MonopolyView::showGetGoodsTips(const std::vector<proto::MonopolyReward>& rewards) {
    // Offers to open a gift that was just gained, but only if the bag already holds it; the offer
    // carries the bag's record and its full quantity, not the gained count.
    const auto offerGift = [](const config::ItemAmount& gain) {
        const config::ItemRow* item = config::ItemData.DATA1.find(gain.base_id);
        if (!item || item->group != config::ITEMTYPE_GIFT) return;
        if (const ItemRecord* held = BagCtrl::instance->getItem(gain.base_id)) {
            sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, Gift{held->id, held->base_id, held->quantity});
        }
    };
    // The model already stands on the goal, so this asks where the piece has landed. The lap's
    // reward goes to the result screen with its full gain list.
    if (model().pos() == monopoly::maxCell()) {
        // A lap without a known reward has nothing to show on the result screen.
        const config::Gains gains = monopoly::lapReward(rewards);
        if (gains.empty()) return;
        sys::fire(SettlementEvent::OPEN_SETTLEMENT_VIEW, {.viewType = SettlementType::monopoly, .list = gains});
        for (const config::ItemAmount& gain : gains) offerGift(gain);
        return;
    }
    // On other cells each reward gives one notice, for its first gain. A gain without a known item
    // is passed over, and the other rewards still follow.
    for (const proto::MonopolyReward& reward : rewards) {
        const config::ItemAmount* gain = monopoly::firstGain(reward.rew_id);
        if (!gain) continue;
        if (const std::optional<std::string> line = monopoly::gainLine(*gain)) showNotice(*line);
        offerGift(*gain);
    }
}

}  // namespace game
