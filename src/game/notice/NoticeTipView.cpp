#include "game/notice/NoticeTipView.h"

#include "data/cfg/Lang.h"
#include "engine/ui/CheckBox.h"
#include "game/GameEvent.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/EquipEvent.h"
#include "game/bag/ItemHooks.h"
#include "game/base/NoticeEvent.h"
#include "game/common/CommonCtrl.h"
#include "game/common/NumPanel.h"
#include "game/jump/JumpManager.h"
#include "game/notice/NoticeHooks.h"
#include "game/notice/NoticeTexts.h"
#include "game/notice/NoticeTipCtrl.h"
#include "game/notice/WindowCover.h"
#include "game/scene/Escort.h"

namespace game {
namespace {

constexpr int kRuneSeconds = 10;

// The rune's frame; a frame's position is its lower right corner.
constexpr engine::Rect kSmallFrame{{1036, 240}, {174, 220}};
constexpr engine::Vec2 kSmallClosePos{1036, 458};

void goTo(const NoticeTipCommand& command) {
    using enum PromptType;
    switch (command.type) {
        case EquipQuality:
        case EquipUpgrade: return CommonCtrl::instance->openContainer(nameOf(command.type), command.pos);
        case RankBoss: return CommonCtrl::instance->openContainer("RankBoss", std::get<PromptBoss>(command.info).id);
        case MeiRenFuben:
        case PataFuben: return CommonCtrl::instance->openContainer(nameOf(command.type));
        case ShouLing: return CommonCtrl::instance->openContainer("ShareBoss");
        case ITEM: return;
        default: break;
    }
    // The rest belong to the feature that offers them.
    if (const NoticeTipAction* action = NoticeHooks::actionOf(command.type); action && action->go) {
        action->go(command, {});
    }
}

void use(const ItemRecord& item, int64_t count) {
    BagCtrl& bag = *BagCtrl::instance;
    const config::ItemRow& row = item.row();
    // The server takes the count from the one copy named; a bound copy does not pay for free ones.
    const ItemRecord* copy = NoticeTipView::copyToUse(item);
    const uint32_t id = copy ? copy->id : item.id;
    count = copy ? std::min(count, copy->quantity) : count;
    if (const auto jump = row.openViewJump()) {
        bag.closeView();
        sys::JumpManager::jumpToView(*jump);
    } else if (const ItemOpener* opener = ItemHooks::openerOf(row)) {
        bag.closeView();
        opener->open(row);
    } else if (row.openview != "GIFT") {
        bag.useItem(id, item.base_id, count);
    } else if (item.quantity == 1) {
        bag.useItem(id, item.base_id, 1);
    } else if (id != 0) {
        sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, Gift{id, item.base_id, item.quantity, true});
    }
}

}  // namespace

void NoticeTipView::init() {
    _uiPath = "src/data/ui/tips/NoticeTipUI";
    _uiOrder = 11;
    setLayer(sys::Layer::NOTICE);
    setNeedPlaySoundEffect(false);
    on("btnClickOne", &NoticeTipView::btnClickOne);
    on("useButtonOnClick", &NoticeTipView::useButtonOnClick);
    on("openFuben", &NoticeTipView::openFuben);
    on("onClickClose", [this] {
        if (_command) dismiss(*_command);
    });
}

void NoticeTipView::openViewCallBack() {
    _fullFrame = {node("bg").getPosition(), node("bg").getContentSize()};
    _fullClosePos = node("closeButton").getPosition();
    listen(EscortEvent::ESCORT_CHANGE, &NoticeTipView::checkShowView);
    listen(GameEvent::MAIN_UI_IS_OPEN, &NoticeTipView::checkShowView);
    if (const auto* result = NoticeHooks::changeOf(NoticeHoldKind::ResultScreen)) {
        listen(*result, &NoticeTipView::onResultShowing);
    }
    listen(EquipEvent::EQUIP_CHANGE, &NoticeTipView::dropStaleRune);
    // A window that opens under the prompt tells nobody, nor does a timed item that runs out, or an item that leaves
    // the bag, while its prompt shows; the prompt looks each frame while it has something to show.
    addFrame(1,
             [this] {
                 if (_command && offersSpentItem(*_command)) return dismiss(*_command);
                 if (_command) checkShowView();
             },
             {.loop = true});
    if (const auto waiting = _command) show(*waiting);
}

void NoticeTipView::show(const NoticeTipCommand& command) {
    _command = command;
    if (!isOpen()) return;
    const Group shown = fillGroup(command);
    for (int group = static_cast<int>(Group::Forge); group <= static_cast<int>(Group::Rune); ++group) {
        setVisible("type_" + std::to_string(group), group == static_cast<int>(shown));
    }
    showFrame(shown == Group::Rune);
    const bool heldBack = isHeldBack();
    root().setVisible(!heldBack);

    _runeCountdown.stop();
    if (shown != Group::Rune || heldBack) return;
    // The plain title for the first second, then the seconds left until the rune is put on by itself.
    setText("fuwenBtn", config::lang[NoticeTexts::kPutOn]);
    _runeCountdown.fromSeconds(
        kRuneSeconds + 1,
        [this](int64_t left) {
            if (left > 0 && left <= kRuneSeconds) {
                setText("fuwenBtn", config::lang[NoticeTexts::kPutOn] + std::to_string(left));
            }
        },
        [this] { btnClickOne(); });
}

void NoticeTipView::hide() {
    _command.reset();
    _runeCountdown.stop();
    if (isOpen()) root().setVisible(false);
}

void NoticeTipView::onResultShowing() {
    if (!_command) return;
    // A rune held back is not put on unseen: its count starts again once the result has closed.
    if (!NoticeHooks::isHolding(NoticeHoldKind::ResultScreen)) return show(*_command);
    _runeCountdown.stop();
    root().setVisible(false);
}

bool NoticeTipView::isHeldBack() const {
    // A result screen holds the prompt back until it closes, as it would stand over the result's buttons; so does any
    // window whose buttons it would cover (the bag's right-hand columns, a full-screen window, the game master's
    // console, the board game's roll button), and an escort for as long as it runs.
    // The frame covers the prompt and its buttons, of whichever size it has now.
    return NoticeHooks::isHolding(NoticeHoldKind::ResultScreen) || escortFlags.escorting ||
           wouldCoverAWindow(node("bg"));
}

void NoticeTipView::checkShowView() {
    const bool wasHidden = !root().isVisible();
    root().setVisible(_command && !isHeldBack());
    // A rune is not put on unseen: its count starts again once the prompt shows.
    if (!root().isVisible()) _runeCountdown.stop();
    if (wasHidden && root().isVisible() && _command) show(*_command);
}

void NoticeTipView::showFrame(bool isSmall) {
    const engine::Rect frame = isSmall ? kSmallFrame : _fullFrame;
    node("bg").setPosition(frame.origin);
    node("bg").setContentSize(frame.size);
    node("closeButton").setPosition(isSmall ? kSmallClosePos : _fullClosePos);
    for (const char* name : {"Image_34_0", "textTitle_0", "goButton"}) setVisible(name, !isSmall);
}

bool NoticeTipView::isTicked(std::string_view box) const {
    const auto& checkBox = get<engine::CheckBox>(box);
    return checkBox.isSelected() && checkBox.isVisibleInTree();
}

void NoticeTipView::dropStaleRune() {
    if (isStaleRune()) dismiss(*_command);
}

bool NoticeTipView::isStaleRune() const {
    const NoticeTipAction* action = _command ? NoticeHooks::actionOf(_command->type) : nullptr;
    return action && action->isStale && action->isStale(*_command);
}

void NoticeTipView::btnClickOne() {
    if (!_command) return;
    // Another rune may have gone into the slot since this one was offered: it is not swapped back for a worse one.
    if (isStaleRune()) return dismiss(*_command);
    const NoticeTipCommand command = *_command;
    const bool forgetsBoss = isTicked("bossSelectBox");
    dismiss(command);
    goTo(command);
    const NoticeTipAction* action = NoticeHooks::actionOf(command.type);
    if (forgetsBoss && action && action->forget) action->forget(command);
}

void NoticeTipView::useButtonOnClick() {
    // Its time may have run out, or its copy gone, since the last frame: the server would refuse it, and the next
    // prompt shows instead.
    if (_command && offersSpentItem(*_command)) return dismiss(*_command);
    const ItemInfo* raw = _command ? std::get_if<ItemInfo>(&_command->info) : nullptr;
    const auto item = raw ? BagCtrl::initItem(*raw) : std::nullopt;
    if (!item) return;
    const auto& chooser = nested<NumPanel>("type_4_numberPanel");
    const int64_t count = chooser.root().isVisible() ? chooser.getNum().value_or(1) : 1;
    dismiss(*_command);
    use(*item, count);
}

void NoticeTipView::openFuben(engine::Widget& label) {
    const PromptLinks* links = _command ? std::get_if<PromptLinks>(&_command->info) : nullptr;
    if (!links || label.getTag() > std::ssize(*links)) return;
    const std::string tab = links->at(static_cast<size_t>(label.getTag() - 1)).tab;
    const NoticeTipCommand command = *_command;
    dismiss(command);
    if (const NoticeTipAction* action = NoticeHooks::actionOf(command.type); action && action->go) {
        action->go(command, tab);
    }
}

void NoticeTipView::dismiss(const NoticeTipCommand& command) {
    if (isTicked("type_6_CheckBox_0")) NoticeTipCtrl::instance->loginNotShow(command);
    if (isTicked("type_3_CheckBox")) NoticeTipCtrl::instance->timerNotShow(command, kMuteMinutes);
    NoticeTipCtrl::instance->removeCommandQueue(command);
}

}  // namespace game
