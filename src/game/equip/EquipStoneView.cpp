/*
 * Draws the chosen worn piece with its three sockets and turns taps on them into requests to
 * inlay, raise or remove a gem. A new selection and an arriving result both end in showSelected,
 * which redraws the sockets through showSocket and sums their gems into one power number. A tap
 * stores its socket in _curOperaterType; the menu and the picker act on that stored number, so it
 * has to be set before either opens. The gem concerned is kept in _recordOperaterStoneId, from
 * which the result handlers take the name for their notice.
 */
#include "game/equip/EquipStoneView.h"

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/base/UITemplate.h"
#include "game/common/CommonPower.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipSuitTips.h"
#include "game/equip/EquipTexts.h"
#include "util/tools/Attributes.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

const ForgeTabRegistration<EquipStoneView> kEquipStoneViewTab("EquipStone");
constexpr int kEquipStoneViewOwnJumpKind = 1;
constexpr int kEquipStoneViewOwnJumpId = 6;
constexpr float kGemIconScale = 0.5f;
constexpr float kGemGap = 3;
constexpr engine::Color kLockedRed{255, 55, 55, 255};
constexpr engine::Color kGemGreen{151, 255, 105, 255};
/// A code of 3, a gem to raise, never makes a row the best choice.
constexpr int kRaiseCode = 3;
/// A gem of the next stage has the base id of this one and this much more.
constexpr int kNextStageStep = 1000;
constexpr float kEntryGap = 6;

// Sockets count from 1, so socket 2 takes the type two above kFirstGemType.
int gemTypeOf(int socket) {
    return EquipModel::kFirstGemType + socket;
}

const BagModel& equipStoneViewBag() {
    return BagCtrl::instance->model();
}

}  // namespace

void EquipStoneItem::init() {
    _uiPath = "src/data/ui/equip/EquipStoneItem";
}

void EquipStoneItem::onFlush() {
    const EquipRecord* piece = this->piece();
    nested<GameItem>(cellName()).setData(piece ? std::optional<ItemInfo>(*piece) : std::nullopt);
    setText("textEquipName", piece ? piece->name() : "");
    for (int socket = 1; socket <= EquipStoneView::kSockets; ++socket) {
        // The array counts from 0 while sockets count from 1, hence the minus one. A 0 in it means
        // no gem, and a position without a piece is drawn as three empty sockets.
        const int gem = piece ? piece->stone_pos[static_cast<size_t>(socket - 1)] : 0;
        const config::ItemRow* row = gem == 0 ? nullptr : config::ItemData.DATA1.find(gem);
        auto& icon = _gemIcons[static_cast<size_t>(socket - 1)];
        // An icon is made the first time its socket shows a gem and is then kept, hidden or given
        // a new frame, so redraws do not pile sprites on the mark.
        if (row && !icon) {
            engine::Node& mark = node(fmt::format("imgSlot{}", socket));
            auto& made = mark.add<engine::Sprite>();
            made.setScale(kGemIconScale);
            made.setPosition(mark.getContentSize().width / 2, mark.getContentSize().height / 2);
            icon = made;
        }
        if (icon) icon->setVisible(row != nullptr);
        if (row) icon->loadCSprite(kItemSheet, getIconFrame(*row));
    }
}

void EquipStoneSelect::init() {
    _uiPath = "src/data/ui/equip/EquipStoneSelect";
    // This removes the picker without telling the page, whose handle is left as it was;
    // closeSelect allows for that.
    on("onClickBlock", [this] { root().removeFromParent(); });
}

void EquipStoneSelect::openViewCallBack() {
    _gems.createView(get<engine::ListView>("listItem"), {.interval = kGemGap});
    _gems.setIsShowTips(false);
    _gems.setSelectEventListener([this](GameItem& cell) {
        // The page's callback closes the picker, which owns _callback. Calling a copy keeps the
        // function and its captures alive until the call returns. Reading it at the tap also lets
        // the page set it after the picker has opened.
        if (const auto callback = _callback) callback(cell);
    });
    std::vector<ItemInfo> gems;
    // _param is the number of the socket the picker was opened for, so only gems that fit it are
    // listed.
    for (const ItemRecord& gem : EquipModel::getEquipItemByType(gemTypeOf(_param))) gems.push_back(gem);
    _gems.setDataList(std::move(gems));
}

void EquipStoneSelect::closeViewCallBack() {
    _gems.clean();
}

void EquipStoneView::init() {
    _uiPath = "src/data/ui/equip/EquipStoneUI";
    addResource(std::string(kItemSheet));
    on("onClickSuit", &EquipStoneView::onClickSuit);
}

GameItem& EquipStoneView::socketCell(int socket) const {
    return nested<GameItem>(fmt::format("itemStone{}", socket));
}

void EquipStoneView::openViewCallBack() {
    // No socket has been tapped yet; onMenu checks the range before it uses this number as an
    // index.
    _curOperaterType = -1;
    for (int socket = 1; socket <= kSockets; ++socket) {
        socketCell(socket).addClickEventListener([this, socket] { onClickStone(socket); });
    }
    // Row 1 is only a provisional choice: with this flag up, the first update of the dots may move
    // the selection once.
    _firstRefresh = true;
    initEquipList(get<engine::ListView>("listEquip"), EquipModel::getEquipPosList(), kEntryGap);
    selectRow(1);
    sys::fire(MainEvent::OPEN_VIEW, OpenedView{kEquipStoneViewOwnJumpKind, kEquipStoneViewOwnJumpId});
}

void EquipStoneView::closeViewCallBack() {
    closeSelect();
    if (_menu) _menu->removeFromParent();
    _menu = nullptr;
    list().clean();
}

// Codes 1 and 2 can become the best choice, the lower one winning and ties going to the earlier
// row. Codes 3, 2, 2, 1 in rows 1 to 4 select row 4. Codes 3, none, 3 give no best, so the last
// dotted row, 3, is taken; with no positive code at all it is row 1.
void EquipStoneView::reselect(const ForgeDots& codes) {
    if (!_firstRefresh) return;
    std::optional<int> best;
    int bestCode = kRaiseCode;
    int last = 1;
    for (int row = 1; row <= entryCount(); ++row) {
        const ForgeEntry* entry = entryAt(row);
        const auto code = entry ? codes.find(entry->pos()) : codes.end();
        if (code == codes.end() || code->second <= 0) continue;
        last = row;
        if (code->second < bestCode) {
            best = row;
            bestCode = code->second;
        }
    }
    // Lowered before selecting, so later updates leave the player's own choice alone.
    _firstRefresh = false;
    selectRow(best.value_or(last));
    flush();
}

void EquipStoneView::onSelect(int) {
    showSelected();
}

void EquipStoneView::flush() {
    if (!isOpen()) return;
    list().setDataList(EquipModel::getEquipPosList());
    showSelected();
}

// The needed tier itself already opens the socket: if 4 is needed, tier 3 is locked and tier 4 is
// open.
bool EquipStoneView::isLocked(const EquipRecord& piece, int socket) const {
    return EquipModel::getStoneOpenNeedLev(gemTypeOf(socket), socket) > piece.equip_lev;
}

// The picker goes first, as it was opened for the state before this redraw. One attribute map
// passes through all the sockets, so the power is that of the gems together. Without a piece the
// page keeps what it last showed.
void EquipStoneView::showSelected() {
    closeSelect();
    const EquipRecord* piece = selectedPiece();
    if (!piece) return;
    nested<GameItem>("itemEquip").setData(*piece);
    config::Attrs gems;
    for (int socket = 1; socket <= kSockets; ++socket) showSocket(*piece, socket, gems);
    nested<CommonPower>("power").setNum(util::Tools::calcPower(gems));
}

// Draws the socket as locked, filled or empty; a gem id missing from the item table counts as
// empty. Only the filled state adds to gems, so a locked socket gives no power whatever it holds.
void EquipStoneView::showSocket(const EquipRecord& piece, int socket, config::Attrs& gems) {
    GameItem& cell = socketCell(socket);
    // The cells are shared by all pieces, and the locked and empty states set no data of their
    // own, so the previous piece's gem has to be cleared here.
    cell.clearData();
    engine::Text& desc = text(fmt::format("textDesc{}", socket));
    engine::Node& descBg = node(fmt::format("imgDescBg{}", socket));
    const int type = gemTypeOf(socket);
    const int gem = piece.stone_pos[static_cast<size_t>(socket - 1)];
    const config::ItemRow* row = gem == 0 ? nullptr : config::ItemData.DATA1.find(gem);

    if (isLocked(piece, socket)) {
        cell.setStoneLock(true);
        cell.setCanOperate(false);
        cell.setUpFlag(false);
        cell.setRedPoint(false);
        const int opensAt = EquipModel::getStoneOpenNeedLev(type, socket);
        desc.setString(config::lang.format(EquipTexts::kGemSocketOpensAt, util::Tools::ConvertNumberToText(opensAt)));
        desc.setTextColor(kLockedRed);
        return descBg.setVisible(true);
    }
    cell.setStoneLock(false);
    if (row) {
        cell.setData(ItemInfo(gem));
        cell.setCanOperate(true);
        cell.setUpFlag(EquipCtrl::instance->checkIsCanUpgrade(row));
        cell.setRedPoint(equipStoneViewBag().IsHaveBetterItem(type, row));
        // The text names just the first attribute, while the loop below adds all of them to the
        // total.
        const auto first = row->attr.begin();
        desc.setString(first == row->attr.end()
                           ? ""
                           : fmt::format("{}+{}", util::Tools::convertNameByAttr(first->first), first->second));
        desc.setTextColor(kGemGreen);
        for (const auto& [key, value] : row->attr) gems[key] += value;
        return descBg.setVisible(true);
    }
    cell.setCanOperate(equipStoneViewBag().IsHaveItem(type));
    cell.setUpFlag(false);
    cell.setRedPoint(false);
    desc.setString("");
    descBg.setVisible(false);
}

// An empty socket leads straight to the picker, a filled one to a menu. Raising and replacing are
// offered only when possible at that moment, removing in every case.
void EquipStoneView::onClickStone(int socket) {
    const EquipRecord* piece = selectedPiece();
    if (!piece || isLocked(*piece, socket)) return;
    _curOperaterType = socket;
    const int gem = piece->stone_pos[static_cast<size_t>(socket - 1)];
    const config::ItemRow* row = gem == 0 ? nullptr : config::ItemData.DATA1.find(gem);
    if (!row) return toggleSelect();

    util::Menu::Commands commands;
    if (EquipCtrl::instance->checkIsCanUpgrade(row)) commands[UPGRADE] = config::lang[EquipTexts::kGemUpgrade];
    if (equipStoneViewBag().IsHaveItem(gemTypeOf(socket))) commands[REPLACE] = config::lang[EquipTexts::kGemReplace];
    commands[REMOVE] = config::lang[EquipTexts::kGemRemove];
    // The menu is built once and reused while the handle holds it; its commands and place are
    // given anew at each opening.
    if (!_menu) {
        _menu = root().add<util::Menu>();
        _menu->setName("stoneMenu");
        _menu->setClickCallback([this](int key) { onMenu(key); });
    }
    const engine::Node& tapped = socketCell(socket).root();
    // The cell and the page's root have their own coordinates, so the point goes through world
    // space.
    const engine::Vec2 beside = tapped.convertToWorldSpace({tapped.getContentSize().width, 0});
    _menu->setAnchorPoint({0, 0.5f});
    _menu->open(std::move(commands), root().convertToNodeSpace(beside));
}

void EquipStoneView::onMenu(int key) {
    const std::optional<int> selected = selectedPos();
    if (!selected) return;
    const int pos = *selected;
    if (key == UPGRADE) EquipCtrl::instance->sendnStoneUpgradeReq(pos, _curOperaterType);
    if (key == REPLACE) toggleSelect();
    if (key == REMOVE) EquipCtrl::instance->sendnStoneUnloadReq(pos, _curOperaterType);
    // Notes the gem now in the socket for the notice that follows the answer. After REPLACE this
    // is the old gem, and selectStoneCallback overwrites it once a new one is picked.
    const EquipRecord* piece = BagCtrl::instance->getEquipByPos(pos);
    if (piece && _curOperaterType >= 1 && _curOperaterType <= kSockets) {
        if (const int gem = piece->stone_pos[static_cast<size_t>(_curOperaterType - 1)]) _recordOperaterStoneId = gem;
    }
}

void EquipStoneView::toggleSelect() {
    if (_stoneSelect) return closeSelect();
    auto& picker = addTemplate<EquipStoneSelect>(root(), _curOperaterType);
    picker.setSelectCallback([this](GameItem& cell) { selectStoneCallback(cell); });
    const engine::Node& tapped = socketCell(_curOperaterType).root();
    const engine::Vec2 above =
        tapped.convertToWorldSpace({tapped.getContentSize().width / 2, tapped.getContentSize().height});
    picker.root().setAnchorPoint({0.5f, 0});
    picker.root().setPosition(root().convertToNodeSpace(above));
    _stoneSelect = picker;
}

// Also called when no picker is open, or when a tap beside the row has already removed it. The
// handle is emptied in each case, so the next toggleSelect opens a new picker.
void EquipStoneView::closeSelect() {
    if (EquipStoneSelect* open = _stoneSelect.get(); open && open->getRoot()) open->root().removeFromParent();
    _stoneSelect = nullptr;
}

void EquipStoneView::selectStoneCallback(GameItem& picked) {
    const std::optional<ItemRecord>& gem = picked.getData();
    if (!gem) return;
    // The picker goes at once: this runs inside its own list, which stays whole until the frame ends.
    closeSelect();
    if (const std::optional<int> pos = selectedPos()) {
        EquipCtrl::instance->sendnStonePutOnReq(*pos, _curOperaterType, gem->id);
    }
    // The request names the gem in the bag by id, but tell looks names up in the item table, whose
    // key is base_id.
    _recordOperaterStoneId = gem->base_id;
}

// An id that the table lacks gives no notice.
void EquipStoneView::tell(int textId, int gemId) {
    if (const config::ItemRow* row = config::ItemData.DATA1.find(gemId)) {
        showNotice(config::lang.format(textId, row->name));
    }
}

void EquipStoneView::stonePutOnResult() {
    if (_recordOperaterStoneId) tell(EquipTexts::kGemInlaid, *_recordOperaterStoneId);
    flush();
}

void EquipStoneView::stoneUnloadResult() {
    if (_recordOperaterStoneId) tell(EquipTexts::kGemRemoved, *_recordOperaterStoneId);
    flush();
}

// The recorded gem is the one before the raise, so the step is added to reach its successor: a
// recorded 2001 is announced with the name of 3001.
void EquipStoneView::stoneUpgradeResult() {
    if (_recordOperaterStoneId) tell(EquipTexts::kGemInlaid, *_recordOperaterStoneId + kNextStageStep);
    flush();
}

void EquipStoneView::onClickSuit() {
    EquipSuitTips::show(*this, EquipModel::STONE);
}

}  // namespace game
