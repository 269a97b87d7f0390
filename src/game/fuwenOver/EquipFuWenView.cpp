/*
 * Builds the rune inlay page from a list of worn pieces, a detail side with one cell per slot, and
 * a picker of bag runes. Selecting a row stores the piece's position, and the detail side, the
 * picker and the request to the server all start from that position and the last tapped slot. A
 * tap on an empty slot opens the picker, while a filled one goes through a menu first. A pick
 * sends the request and notes it; the reply then tells the player and redraws. The position
 * outlives redraws, so the same piece stays selected when the rows change.
 */
#include "game/fuwenOver/EquipFuWenView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/base/UITemplate.h"
#include "game/common/CommonPower.h"
#include "game/common/CommonTexts.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipTexts.h"
#include "game/equip/ForgeEvent.h"
#include "game/fuwenOver/FuwenOverEvent.h"
#include "util/tools/Attributes.h"
#include "util/tools/Levels.h"

namespace game {
namespace {

const FuwenPageRegistration<EquipFuWenView> kInlayPage(FuwenTab::kInlay);

constexpr int kOwnJumpKind = 1;
constexpr int kOwnJumpId = 6;
constexpr float kEntryGap = 6;
constexpr float kRuneGap = 3;
constexpr float kRuneIconScale = 0.5f;
/// The list shows four entries; a selection from the fifth on scrolls to it.
constexpr int kRowsInView = 4;
constexpr engine::Color kClosedRed{255, 54, 0, 255};
constexpr engine::Color kRuneGreen{151, 255, 105, 255};
constexpr int kReplace = 1;
constexpr std::string_view kCloseSelect = "close_select";

const BagModel& ownBag() {
    return BagCtrl::instance->model();
}

/// The rune inlaid in that slot of the piece, or null for an empty slot.
const EquipRecord::Rune* runeIn(const EquipRecord& piece, int slot) {
    // An entry whose base_id is zero or less counts as empty too, so callers need to test only for
    // null.
    const auto inlaid = piece.fwList.find(slot);
    return inlaid == piece.fwList.end() || inlaid->second.base_id <= 0 ? nullptr : &inlaid->second;
}

}  // namespace

// A row of the list

void EquipFuWenItem::init() {
    _uiPath = "src/data/ui/equip/EquipStoneItem";
}

// Runs again for the same row whenever its piece changes, so each slot must also undo what an
// earlier piece left there.
void EquipFuWenItem::onFlush() {
    const EquipRecord* piece = this->piece();
    nested<GameItem>(cellName()).setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    setText("textEquipName", piece ? piece->name() : "");
    for (int slot = 1; slot <= FuwenOverModel::kSlots; ++slot) {
        const EquipRecord::Rune* rune = piece ? runeIn(*piece, slot) : nullptr;
        const config::ItemRow* row = rune ? config::ItemData.DATA1.find(rune->base_id) : nullptr;
        // Slots count from 1 and the array from 0: slot 3 keeps its icon at index 2.
        auto& icon = _runeIcons[static_cast<size_t>(slot - 1)];
        // The sprite is made when a slot first has a rune to show, and is then kept: an emptied
        // slot hides it and a later rune loads a new frame into it.
        if (row && !icon) {
            engine::Node& mark = node(fmt::format("imgSlot{}", slot));
            auto& made = mark.add<engine::Sprite>();
            made.setScale(kRuneIconScale);
            made.setPosition(mark.getContentSize().width / 2, mark.getContentSize().height / 2);
            icon = made;
        }
        if (icon) icon->setVisible(row != nullptr);
        if (row) icon->loadCSprite(kItemSheet, getIconFrame(*row));
    }
}

// The picker

void ItemSelect::init() {
    _uiPath = "src/data/ui/equip/EquipStoneSelect";
    on("onClickBlock", [this] { hide(); });
}

void ItemSelect::openViewCallBack() {
    _runes.createView(get<engine::ListView>("listItem"), {.interval = kRuneGap});
    _runes.setIsShowTips(false);
    _runes.setSelectEventListener([this](GameItem& cell) {
        // Calls a copy, so the running function stays alive even if the call sets another
        // callback.
        if (const auto callback = _callback) callback(cell);
    });
}

// The arrows are set on the cells that setDataList has filled, so the data must come first. Each
// arrow gets the position and slot of the target, because the same rune may beat one slot's rune
// and not another's.
void ItemSelect::show(const std::vector<ItemRecord>& itemList, RuneSlot target) {
    _runes.setDataList(std::vector<ItemInfo>(itemList.begin(), itemList.end()));
    for (int row = 1; row <= _runes.getItemCount(); ++row) {
        GameItem* cell = _runes.getItem(row);
        if (!cell) continue;
        cell->setIsShowArrow(true, ArrowParam{.pos = target.pos, .index = target.slot});
        cell->showArrow(ArrowParam{.pos = target.pos, .index = target.slot});
    }
    root().setVisible(true);
}

void ItemSelect::hide() {
    // Asks getRoot rather than root, as the picker may have no root to hide; isShown then answers
    // false in the same way.
    if (engine::Node* shown = getRoot()) shown->setVisible(false);
}

bool ItemSelect::isShown() const {
    const engine::Node* shown = getRoot();
    return shown && shown->isVisible();
}

void ItemSelect::closeViewCallBack() {
    _runes.clean();
}

// The page

void EquipFuWenView::init() {
    _uiPath = "src/data/ui/equip/EquipFuWenUI";
    addResource(std::string(kItemSheet));
}

GameItem& EquipFuWenView::slotCell(int slot) const {
    return nested<GameItem>(fmt::format("itemStone{}", slot));
}

// The selection listener must be in place before the first selectRow, since onSelect is the one
// place that sets _curEquipPos. Without it the page would open with no piece selected.
void EquipFuWenView::openViewCallBack() {
    const Value& param = getParam();
    // The parameter is the position of the piece to open on, not a row; anything but a number
    // means no wish.
    _openParam = param.isNumber() ? std::optional(static_cast<int>(param.asInt64())) : std::nullopt;
    _fristOpen = true;
    for (int slot = 1; slot <= FuwenOverModel::kSlots; ++slot) {
        slotCell(slot).addClickEventListener([this, slot] { onClickStone(slot); });
    }
    _list.createView(get<engine::ListView>("listEquip"), {.interval = kEntryGap});
    _list.setSelectEventListener([this](EquipFuWenItem& entry) { onSelect(entry); });
    _list.setEmptyHint("暂无穿戴的装备");
    _list.setDataList(EquipModel::getEquipPosList());
    selectRow(_openParam ? rowOf(*_openParam).value_or(1) : 1);
    flush();
    listen(FuwenOverEvent::XIANGQIAN_POP, &EquipFuWenView::updatePop);
    listen(ForgeEvent::PUT_FUWEN_SENT, &EquipFuWenView::onPutFuWenSent);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kOwnJumpKind, kOwnJumpId});
}

// Both handles are emptied so that the next opening builds a new picker and menu under the new
// root.
void EquipFuWenView::closeViewCallBack() {
    _curEquipPos.reset();
    // A reply that comes while the page is closed is never told, so nothing is left waiting for one.
    _recordOperaterStoneId.reset();
    if (ItemSelect* open = _select.get(); open && open->getRoot()) open->root().removeFromParent();
    _select = nullptr;
    if (_menu) _menu->removeFromParent();
    _menu = nullptr;
    _list.clean();
}

// Sets the flag again, so the next updatePop chooses a row anew, as after opening.
void EquipFuWenView::showCallback() {
    _fristOpen = true;
    flush();
}

// Turns a piece's position into its row, counted from 1. Gives nothing when no row shows that
// position, and callers then fall back to row 1 or keep the selection.
std::optional<int> EquipFuWenView::rowOf(int pos) const {
    for (int row = 1; row <= _list.getItemCount(); ++row) {
        if (const EquipFuWenItem* entry = _list.getItem(row); entry && entry->pos() == pos) return row;
    }
    return std::nullopt;
}

// Refreshes the mark of every row, and on the first call after opening or showing also picks the
// row to start on. A requested piece wins, then the first row that can take a rune, then the first
// with a better one. With a better rune for row 1 and a free slot in row 3, row 3 is chosen.
void EquipFuWenView::updatePop(const FuwenInlayDots& codes) {
    std::optional<int> firstToInlay;
    std::optional<int> firstBetter;
    for (int row = 1; row <= _list.getItemCount(); ++row) {
        EquipFuWenItem* entry = _list.getItem(row);
        if (!entry) continue;
        const auto code = codes.find(entry->pos());
        entry->updatePop(code != codes.end());
        if (code == codes.end()) continue;
        if (code->second == FuwenInlayCode::CanInlay && !firstToInlay) firstToInlay = row;
        if (code->second == FuwenInlayCode::HasBetter && !firstBetter) firstBetter = row;
    }
    // Later calls stop here, so a change in the bag doesn't move the player's selection.
    if (!std::exchange(_fristOpen, false)) return;
    const int row = _openParam ? rowOf(*_openParam).value_or(1) : firstToInlay.value_or(firstBetter.value_or(1));
    closeSelect();
    selectRow(row);
}

void EquipFuWenView::selectRow(int row) {
    _list.selectToIndex(row);
}

void EquipFuWenView::onSelect(EquipFuWenItem& entry) {
    // Rows count from 1: row 4 stays put, while row 5 scrolls to item 4.
    if (const int row = _list.getSelectIndex(); row > kRowsInView) _list.scrollToItem(row - 1);
    _curEquipPos = entry.pos();
    flushInfo();
    closeSelect();
}

// Rows can shift when the list is refilled, so the selected piece is sought again by its position
// and reselected if its row differs. If it is gone, the selection is left alone.
void EquipFuWenView::flush() {
    if (!isOpen()) return;
    _list.setDataList(EquipModel::getEquipPosList());
    if (const std::optional<int> row = _curEquipPos ? rowOf(*_curEquipPos) : std::nullopt;
        row && *row != _list.getSelectIndex()) {
        selectRow(*row);
    }
    flushInfo();
}

const EquipRecord* EquipFuWenView::selectedPiece() const {
    return _curEquipPos ? BagCtrl::instance->getEquipByPos(*_curEquipPos) : nullptr;
}

// Needs a selected piece, a role step that opens the slot, and a rune type for it. The last lets
// showSlot read the type without a check.
bool EquipFuWenView::isOpenSlot(int slot) const {
    return _curEquipPos && FuwenOverModel::isSlotOpen(*_curEquipPos, slot, FuwenOverModel::roleStep()) &&
           BagModel::getFuWenType(*_curEquipPos, slot);
}

void EquipFuWenView::flushInfo() {
    if (!isOpen()) return;
    const EquipRecord* piece = selectedPiece();
    if (!piece) {
        // Nothing worn at all leaves the detail side empty; a piece taken off leaves it as it was.
        if (_list.getItemCount() > 0) return;
        nested<GameItem>("itemEquip").clearData();
        setText("textCurName", "");
        for (int slot = 1; slot <= FuwenOverModel::kSlots; ++slot) {
            slotCell(slot).clearData();
            setVisible(fmt::format("imgDescBg{}", slot), false);
        }
        return nested<CommonPower>("power").setNum(0);
    }
    nested<GameItem>("itemEquip").setData(*piece);
    setText("textCurName", piece->name());
    // Each showSlot adds its rune's attributes here, so the power can be worked out only after the
    // loop. Two runes giving 30 and 20 of one attribute count as 50.
    config::Attrs runes;
    for (int slot = 1; slot <= FuwenOverModel::kSlots; ++slot) showSlot(*piece, slot, runes);
    nested<CommonPower>("power").setNum(util::Tools::calcPower(runes));
}

void EquipFuWenView::showSlot(const EquipRecord& piece, int slot, config::Attrs& runes) {
    GameItem& cell = slotCell(slot);
    // Cleared first, because an empty or closed slot sets no data and would otherwise keep the
    // previous piece's rune.
    cell.clearData();
    engine::Text& desc = text(fmt::format("textDesc{}", slot));
    engine::Node& descBg = node(fmt::format("imgDescBg{}", slot));

    if (!isOpenSlot(slot)) {
        cell.setStoneLock(true);
        cell.setCanOperate(false);
        cell.setRedPoint(false);
        desc.setString(config::lang[CommonTexts::kNotOpened]);
        desc.setTextColor(kClosedRed);
        return descBg.setVisible(true);
    }
    cell.setStoneLock(false);
    const int type = *BagModel::getFuWenType(piece.pos, slot);
    if (const EquipRecord::Rune* rune = runeIn(piece, slot)) {
        cell.setData(ItemInfo(rune->base_id));
        cell.setCanOperate(false);
        const config::Attrs attrs = FuwenOverModel::runeAttrs(rune->attr);
        std::string line;
        for (const auto& [label, value] : attrs) {
            line = fmt::format("{}+{}", util::Tools::convertNameByAttr(label), value);
            runes[label] += value;
        }
        desc.setString(line);
        desc.setTextColor(kRuneGreen);
        descBg.setVisible(!line.empty());
        // On a filled slot the red point means that the bag has a better rune of this type; an
        // empty slot uses setCanOperate instead.
        return cell.setRedPoint(ownBag().IsHaveBetterFuWen(type, attrs));
    }
    cell.setCanOperate(ownBag().IsHaveItem(type));
    cell.setRedPoint(false);
    desc.setString("");
    descBg.setVisible(false);
}

void EquipFuWenView::onClickStone(int slot) {
    const EquipRecord* piece = selectedPiece();
    if (!piece || !isOpenSlot(slot)) return;
    // Holds the tapped slot's number, not a rune type; the menu and the picker read it later.
    _curOperaterType = slot;
    if (runeIn(*piece, slot)) return showMenu(slot);
    toggleSelect();
}

// The menu is made once and reused. Its callback ignores the command, as replacing is the only one
// offered, and reads the slot from _curOperaterType, so it stays right for whichever slot was
// tapped last.
void EquipFuWenView::showMenu(int slot) {
    if (!_menu) {
        _menu = root().add<util::Menu>();
        _menu->setName("fuwenMenu");
        _menu->setClickCallback([this](int) { toggleSelect(); });
    }
    // The slot and the menu have different parents, so the point goes through world space into the
    // page root's coordinates.
    const engine::Node& tapped = slotCell(slot).root();
    const engine::Vec2 beside = tapped.convertToWorldSpace({tapped.getContentSize().width, 0});
    _menu->setAnchorPoint({0, 0.5f});
    _menu->open(util::Menu::Commands{{kReplace, config::lang[EquipTexts::kGemReplace]}},
                root().convertToNodeSpace(beside));
}

// A second tap closes an open picker, whichever slot is tapped. Otherwise the list is filled anew
// for the slot's rune type and the piece's level.
void EquipFuWenView::toggleSelect() {
    if (_select && _select->isShown()) return closeSelect();
    const EquipRecord* piece = selectedPiece();
    const std::optional<int> type =
        _curEquipPos ? BagModel::getFuWenType(*_curEquipPos, _curOperaterType) : std::nullopt;
    if (!piece || !type) return;
    if (!_select) {
        auto& picker = addTemplate<ItemSelect>(root());
        picker.setSelectCallback([this](GameItem& cell) { selectStoneCallback(cell); });
        _select = picker;
    }
    _select->show(EquipModel::getFuWenInlayList(*type, piece->equip_lev), {*_curEquipPos, _curOperaterType});
    const engine::Node& tapped = slotCell(_curOperaterType).root();
    // The middle of the slot's lower edge: for a slot 80 wide, the point (40, 0). The anchor (0.5,
    // 1) hangs the picker from it by its top middle.
    const engine::Vec2 below = tapped.convertToWorldSpace({tapped.getContentSize().width / 2, 0});
    _select->root().setAnchorPoint({0.5f, 1});
    _select->root().setPosition(root().convertToNodeSpace(below));
}

void EquipFuWenView::closeSelect() {
    if (ItemSelect* open = _select.get()) open->hide();
}

void EquipFuWenView::selectStoneCallback(GameItem& picked) {
    const std::optional<ItemRecord>& rune = picked.getData();
    if (!rune || !_curEquipPos) return;
    // The row goes in the next frame: this runs inside its own list.
    addFrame(1, [this] { closeSelect(); }, {.token = kCloseSelect});
    // Must come before the record below: onPutFuWenSent drops a record for the same position, and
    // would drop this one. The request names the bag item by id, while the record keeps base_id,
    // by which the reply's notice finds the name.
    EquipCtrl::instance->sendPutFuWen(*_curEquipPos, _curOperaterType, rune->id);
    _recordOperaterStoneId = PendingInlay{.pos = *_curEquipPos, .runeId = rune->base_id};
}

void EquipFuWenView::onPutFuWenSent(int pos) {
    // A refused request is never answered: a later one for the same piece, such as the rune prompt's, takes its
    // place, and its reply is not this page's to tell. The page's own request records itself after this.
    if (_recordOperaterStoneId && _recordOperaterStoneId->pos == pos) _recordOperaterStoneId.reset();
}

void EquipFuWenView::fuWenPutOnResult(const proto::U16119& reply) {
    // Only the reply of the piece that this page asked for is its own: one from the rune prompt or another piece
    // changes the page without a word.
    if (_recordOperaterStoneId && _recordOperaterStoneId->pos == reply.pos) {
        // A rune without a row in the item table gives no notice, but the record is still cleared.
        if (const config::ItemRow* row = config::ItemData.DATA1.find(_recordOperaterStoneId->runeId)) {
            showNotice(config::lang.format(EquipTexts::kGemInlaid, row->name));
        }
        _recordOperaterStoneId.reset();
    }
    flush();
}

}  // namespace game
