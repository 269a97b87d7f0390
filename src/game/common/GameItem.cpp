/*
 * Draws one item into a cell and opens its tip on a tap. Opening records the bound mark's layout
 * place, hooks the tap and passes any data to `setData`, which turns it into a record and flushes;
 * `onFlush` then hides the last item's parts and shows the new one's. The bound mark, the `jb`
 * badge and the count scale together decide the room for the count, so changes to them refit it
 * through `fitCount`. The tip is made and placed by the newest registration.
 */
#include "game/common/GameItem.h"

#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/bag/BagCtrl.h"
#include "game/base/BaseView.h"
#include "game/common/CommonTexts.h"
#include "game/effect/EffectCtl.h"
#include "util/RichTextEx.h"
#include "util/tools/Nodes.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

using engine::Vec2;

const TemplateRegistration<GameItem> kGameItemTemplate("game/common/GameItem");

// An absent number becomes 0, which a new cell does not draw, so no count stands on the icon.
engine::Owned<engine::Node> makeCellForRichText(int64_t baseId, std::optional<int64_t> num) {
    auto cell = create<GameItem>();
    cell->open({.data = ItemInfo(baseId, num.value_or(0))});
    return UITemplate::intoRoot(std::move(cell));
}
[[maybe_unused]] const auto kRichTextCells = util::RichTextEx::setItemCellFactory(makeCellForRichText);

constexpr Vec2 kCenter{GameItem::kSize / 2, GameItem::kSize / 2};
// Measured from the lower left corner: (67, 11) in a cell of 80, near the lower right corner.
constexpr Vec2 kUpFlagPosition{GameItem::kSize - 13, 11};
constexpr Vec2 kTipOffset{0, -100};
constexpr float kBackgroundScale = 1.2f;
constexpr float kSlotLockScale = 1.5f;
constexpr engine::Color kInStockColor = engine::Color::rgb(0xffffff);
constexpr engine::Color kOutOfStockColor = engine::Color::rgb(0xff3600);

constexpr int kFirstGlowingColor = 5;
constexpr int kGlowEffects = 30001;
constexpr int kGlowOrder = 999;
constexpr float kGlowScale = 1.28f;
constexpr int kCanOperateEffect = 30035;
constexpr int kFirstMarkedTier = 4;

/// The newest registration's; null while none is registered.
const GameItemTips* gameItemTips() {
    return sys::Registry<GameItemTips>::newest();
}

}  // namespace

GameItem::GameItem() = default;
GameItem::~GameItem() = default;

void GameItem::init() {
    _uiPath = "src/data/ui/common/GameItem";
}

void GameItem::openViewCallBack() {
    // Forgets the marks of an earlier opening; the setters add each again when it is first asked
    // for.
    _canNotOperate = _unopen = _upFlag = nullptr;
    // Recorded before `placeLock` can move the mark, as this is the place it returns to whenever
    // it is not raised.
    _lockPlace = {node("lock").getPosition(), node("lock").getAnchorPoint()};
    placeLock();
    addClickEventListener([this] {
        if (engine::checkedCast<engine::Widget>(root()).getTouch().isTap()) itemOnClick();
    });
    setTouchEnabled(_param.canTouch);
    if (_param.tipPos) _tipPos = _param.tipPos;
    if (_param.fixPos) _fixPos = *_param.fixPos;
    if (_param.data) setData(_param.data);
}

void GameItem::closeViewCallBack() {
    if (_tipView) _tipView->clean();
    _effect.reset();
    _canOperate.reset();
}

void GameItem::setData(const std::optional<ItemInfo>& raw) {
    _data = raw ? ItemRecord::from(*raw) : std::nullopt;
    flush();
}

// A missing position or offset keeps the one the cell had, but missing data empties the cell.
// `canTouch` is read only on opening.
void GameItem::reset(const GameItemParam& param) {
    if (param.tipPos) _tipPos = param.tipPos;
    if (param.fixPos) _fixPos = *param.fixPos;
    setData(param.data);
}

// Drawing

void GameItem::onFlush() {
    // Everything is hidden first, so an item without a badge, tag or glow does not keep the last
    // one's. With no item the cell stays at that.
    clearAllParts();
    if (!_data) return;

    const config::ItemRow& row = _data->row();
    showFrame("bg", fmt::format("item_frame_{}.png", _data->showColor()));
    showIcon(row);
    // Has to follow `showIcon`, which decides whether `jb` is visible.
    placeLock();  // the badge may have come or gone
    showBadge(row.icon_yx);
    if (_data->tag != ItemRecord::Tag::None) {
        showFrame("tag", _data->tag == ItemRecord::Tag::Late ? "tag_late.png" : "tag_limit.png");
    }
    // A redraw leaves bound equipment without the mark; a screen can still show it with `setLock`
    // afterwards.
    setLock(_data->bind == 1 && row.group != config::ITEMTYPE_EQUIP);
    setItemNumber(_data->quantity);
    if (_isShowArrow) showArrow(_arrowParam);
    // The hook runs before the glow and the tier mark, so a tier mark replaces whatever an
    // override puts into "sale_tag".
    checkCondition();
    showGlow();
    showTierMark();
}

void GameItem::clearAllParts() {
    root().stopAllActions();
    // A part that a redraw can show belongs in this list, or it would stay on the cell when the
    // next item does not use it.
    for (const std::string_view part : {"arrow", "bg", "jb", "yx_plate", "yx_icon", "yx_star", "yx_num", "item", "tag",
                                        "sale_tag", "lock", "breakIcon"}) {
        setVisible(part, false);
    }
    // This part is reset, not hidden: it is the empty cell's frame, and `showIcon` may have given
    // it another picture at scale 1.2.
    image("empty").loadCSprite(kItemSheet, "item_frame_empty.png");
    image("empty").setScale(1);
    setItemNumber(0);
    setUpFlag(false);
    setRedPoint(false);
    _effect.reset();
}

void GameItem::showFrame(std::string_view name, std::string_view frame) {
    auto& sprite = get<engine::Sprite>(name);
    sprite.loadCSprite(kItemSheet, frame);
    sprite.setVisible(true);
}

void GameItem::showIcon(const config::ItemRow& row) {
    if (row.icon != 0) {
        showFrame("item", getIconFrame(row));
    } else {
        engine::logWarning("item {} has no icon", row.base_id);
        setVisible("item", true);
    }
    if (!row.icon_bg.empty()) {
        image("empty").loadCSprite(kItemSheet, row.icon_bg + ".png");
        image("empty").setScale(kBackgroundScale);
    }
    if (!row.icon_jb.empty()) showFrame("jb", row.icon_jb + ".png");
}

// Each range has its own sign and counts from its own base: 7 shows jie.png with dx_1_7.png, 14
// shows zhuan.png with dx_2_4.png, and 35 shows the star with dx_1_5.png. Zero, negative numbers
// and those above 40 draw nothing.
void GameItem::showBadge(int badge) {
    constexpr int kRebirths = 10;
    constexpr int kLastRebirth = 20;
    constexpr int kStars = 30;
    constexpr int kLastStar = 40;

    if (badge <= 0 || badge > kLastStar) return;
    // The grade lies on the drawing's foot, where belts, hems and saddles are: a plate keeps it readable.
    showFrame("yx_plate", "grade_plate.png");
    if (badge <= kRebirths) {
        showFrame("yx_icon", "jie.png");
        showFrame("yx_num", fmt::format("dx_1_{}.png", badge));
    } else if (badge <= kLastRebirth) {
        showFrame("yx_icon", "zhuan.png");
        showFrame("yx_num", fmt::format("dx_2_{}.png", badge - kRebirths));
    } else {
        setVisible("yx_star", true);
        showFrame("yx_num", fmt::format("dx_1_{}.png", badge - kStars));
    }
}

void GameItem::showGlow() {
    if (_data->showColor() < kFirstGlowingColor) return;
    // The colour is added to the base number, so colour 5, the first that glows, plays effect
    // 30006.
    _effect = EffectCtl::playUiEff(kGlowEffects + _data->showColor(), root(), kCenter, kGlowOrder);
    if (_effect) _effect->setScale(kGlowScale);
}

void GameItem::showTierMark() {
    const int type = _data->row().type;
    const auto slot = BagModel::getEquipPosByType(type);
    // The type must map to a slot and the slot back to the same type, so another type that shares
    // the slot gets no mark.
    if (!slot || BagModel::getEquipTypeByPos(*slot) != type) return;
    // Capped at the table's highest level: if that is 5, colour 6 draws zhulian_5.png. This takes
    // `color`, while the frame and the glow take `showColor()`.
    const int tier = std::min(_data->color, config::EqmSmelterData.maxLev.at(0).maxLev);
    if (tier >= kFirstMarkedTier) showFrame("sale_tag", fmt::format("zhulian_{}.png", tier));
}

// The count

std::string GameItem::formatCount(int64_t count) {
    constexpr int64_t kLongestPlain = 99'999;
    constexpr int64_t kTenThousand = 10'000;
    constexpr int64_t kHundredMillion = 100'000'000;

    // Negative counts also leave here, so the rounding below only meets positive ones.
    if (count <= kLongestPlain) return std::to_string(count);
    // Tenths of the unit, raised; ten thousand ten-thousands read as one hundred-million.
    const auto tenthsOf = [count](int64_t unit) { return (count - 1) / (unit / 10) + 1; };
    // Decided on the rounded value, so that 10000 of the smaller unit never appears: 99,999,000
    // gives 99999 tenths and reads 9999.9, while 99,999,001 gives 100000 tenths and moves to the
    // larger unit as 1.
    const bool isHuge = tenthsOf(kTenThousand) >= kHundredMillion / (kTenThousand / 10);
    const int64_t tenths = tenthsOf(isHuge ? kHundredMillion : kTenThousand);
    const std::string& unit = config::lang[isHuge ? CommonTexts::kHundredMillion : CommonTexts::kTenThousand];
    // A whole number of units drops its decimal: 120000 gives 120 tenths and reads 12, while
    // 123456 gives 124 and reads 12.4.
    if (tenths % 10 == 0) return fmt::format("{}{}", tenths / 10, unit);
    return fmt::format("{}.{}{}", tenths / 10, tenths % 10, unit);
}

namespace {

/// The width that the count may take across the cell, from its right edge, so that it never runs into its neighbour.
constexpr float kGameItemCountRoom = 74;
/// Between the bound mark and a count that would reach it.
constexpr float kGameItemLockGap = 1;
/// The bound mark's place above a count drawn larger than the cell, from the upper left corner.
constexpr engine::Vec2 kGameItemRaisedLock{3, GameItem::kSize - 3};

/// A count drawn at a full cell's size in a small cell fills the lower edge, and the mark goes up to the upper left
/// corner; but that corner is the badge's (`jb`) where a cell shows one, and the mark then stays at the foot, where
/// the count fits beside it.
bool raisesLock(float countScale, const engine::Node& badge) {
    return countScale > 1 && !badge.isVisible();
}

}  // namespace

void GameItem::fitCount() {
    // A count wider than its room, such as "2000.8万/10000", is drawn smaller until it fits; beside the bound mark its
    // room ends at the mark.
    engine::Text& label = text("number");
    const engine::Node& lock = node("lock");
    const float room = lock.isVisible() && !raisesLock(_countScale, node("jb"))
                           ? label.getPosition().x - lock.getBoundingBox().maxX() - kGameItemLockGap
                           : kGameItemCountRoom;
    // The content size leaves out the label's own scale, so fitting again does not shrink the
    // count further. A text 100 wide at count scale 1.5 would take 150; with a room of 74 it is
    // drawn at 1.5 * 74 / 150 = 0.74.
    const float width = label.getContentSize().width * _countScale;
    label.setScale(width > room ? _countScale * room / width : _countScale);
}

void GameItem::setItemNumber(std::optional<int64_t> count, bool isStock) {
    engine::Text& label = text("number");
    // With no count, or one that is not to be shown, the label is only hidden and keeps its old
    // text.
    label.setVisible(count && (_isShowZero || *count > 1));
    if (label.isVisible()) {
        label.setString(formatCount(*count));
        fitCount();
    }
    // The colour is set even while the label is hidden, and a later count that is no stock leaves
    // it as it is.
    if (isStock && count) label.setTextColor(*count > 0 ? kInStockColor : kOutOfStockColor);
}

// The text is taken as it comes, without `formatCount`, and the next redraw replaces it with the
// item's quantity.
void GameItem::setItemNumberString(std::string_view string) {
    engine::Text& label = text("number");
    label.setString(string);
    label.setVisible(true);
    fitCount();
}

// An open cell's count is refitted at once through `placeLock`; a closed one only keeps the
// factor.
void GameItem::setCountScale(float scale) {
    _countScale = scale;
    placeLock();
}

void GameItem::placeLock() {
    // Beside a count drawn at a full cell's size the mark would leave it too little room to read (`raisesLock`).
    // A closed cell places it as it opens again.
    if (!_lockPlace || !isOpen()) return;
    const bool isRaised = raisesLock(_countScale, node("jb"));
    // Raised, the mark hangs by its upper left corner from (3, 77), so it stays 3 inside both
    // edges whatever its size.
    node("lock").setAnchorPoint(isRaised ? engine::Vec2{0, 1} : _lockPlace->second);
    node("lock").setPosition(isRaised ? kGameItemRaisedLock : _lockPlace->first);
    fitCount();
}

// Showing or hiding the mark changes the room beside it, so a count already drawn has to be fitted
// again.
void GameItem::setLock(bool show) {
    setVisible("lock", show);
    fitCount();
}

// Marks

engine::Node& GameItem::addMark(std::string_view frame, Vec2 position) {
    // Marks are added to the root and are not in the list of `clearAllParts`, which is why they
    // outlast a redraw; only the up flag is switched off there by name.
    auto& mark = root().add<engine::Sprite>(kItemSheet, frame);
    mark.setPosition(position);
    return mark;
}

void GameItem::setStoneLock(bool show) {
    if (show && !_unopen) {
        _unopen = addMark("lock_s.png", kCenter);
        _unopen->setScale(kSlotLockScale);
    }
    // The plus gives way to the lock, and taking the lock off does not bring it back: that needs
    // another `setCanOperate`.
    if (show && _canNotOperate) _canNotOperate->setVisible(false);
    if (_unopen) _unopen->setVisible(show);
}

void GameItem::setCanOperate(bool can, bool showPlus) {
    if (can) {
        // The slot is also the state that `isCanOperate` reads. A glow already playing is kept, so
        // repeated calls do not restart it.
        if (!_canOperate) _canOperate = EffectCtl::playUiEff(kCanOperateEffect, node("empty"), kCenter);
        if (_canNotOperate) _canNotOperate->setVisible(false);
        return;
    }
    _canOperate.reset();
    if (!showPlus) return;
    if (!_canNotOperate) {
        _canNotOperate = addMark("item_plus.png", kCenter);
        util::Tools::setGray(*_canNotOperate);
    }
    _canNotOperate->setVisible(true);
}

void GameItem::setUpFlag(bool show) {
    // Made only when shown, so the `setUpFlag(false)` of each redraw adds nothing to a cell that
    // never had the flag.
    if (show && !_upFlag) _upFlag = addMark("arrow_up.png", kUpFlagPosition);
    if (_upFlag) _upFlag->setVisible(show);
}

void GameItem::setRedPoint(bool show) {
    util::Tools::addRedPoint(root(), show, {.anchor = engine::kAnchorCenter, .offset = {-16, -16}});
}

// Uses the same part as the tier mark, so a call after the redraw replaces or hides that mark.
void GameItem::setSaleFlag(bool show, int kind) {
    show ? showFrame("sale_tag", fmt::format("sale_tag_{}.png", kind)) : setVisible("sale_tag", false);
}

void GameItem::setGray(bool gray) {
    util::Tools::setGray(node("item"), gray);
    util::Tools::setGray(node("bg"), gray);
}

// The compare arrow

void GameItem::setIsShowArrow(bool show, std::optional<ArrowParam> param) {
    // Only remembered here: an open cell gains or loses its arrow at the next redraw, or gains it
    // at once through `showArrow`.
    _isShowArrow = show;
    _arrowParam = param;
}

void GameItem::showArrow(std::optional<ArrowParam> param) {
    setVisible("arrow", false);
    if (!_data) return;
    if (_data->row().group == config::ITEMTYPE_FUWEN) setFuwenArrow(param);
    if (_data->row().group == config::ITEMTYPE_EXTERIOR) setExteriorArrow();
}

bool GameItem::setFuwenArrow(std::optional<ArrowParam> param) {
    if (!_data) return false;
    const BagModel& bag = BagCtrl::instance->model();
    const int type = _data->row().type;
    // The caller's slots win; otherwise the rune's type names both, with equipment slot 0 when it
    // has none.
    const int slot = param ? param->pos : BagModel::getEquipInfoByFuWenType(type).value_or(0);
    const int runeSlot = param && param->index ? *param->index : BagModel::getFuwenIdxByType(type);

    // A rune without attributes, or one whose slot is closed, points down. The equipment is looked
    // up only once the slot is known to be open.
    bool isBetter = !_data->exattr.empty() && bag.isRuneSlotOpen(slot, runeSlot);
    if (isBetter) {
        const auto& runes = bag.getEquipByPos(slot)->fwList;
        // An empty rune slot makes any rune better. Otherwise the first attributes must have
        // strictly more power, so an equal rune points down.
        isBetter =
            !runes.contains(runeSlot) || getAttrPower(_data->exattr.front()) > getAttrPower(runes.at(runeSlot).attr);
    }
    pointArrow(isBetter);
    return isBetter;
}

void GameItem::setExteriorArrow() {
    if (!_data) return;
    const auto worn = BagCtrl::instance->model().findWornExterior(_data->row());
    // With nothing worn the power to beat is 0; equal power points down.
    pointArrow(_data->getRolledPower() > (worn ? worn->getRolledPower() : 0));
}

void GameItem::pointArrow(bool isBetter) {
    showFrame("arrow", isBetter ? "arrow_up.png" : "arrow_down.png");
}

// The tip

void GameItem::itemOnClick() {
    if (!_isShowTips || !_data) return;
    // The last tip is closed first, so repeated taps do not pile tips up.
    if (_tipView) _tipView->clean();
    const GameItemTips* tips = gameItemTips();
    _tipView = tips ? tips->make(*_data) : nullptr;
    // Placing waits for the callback, as the tip has its contents only then.
    if (_tipView) tips->open(*_tipView, *_data, guard(&GameItem::placeTip));
}

void GameItem::placeTip() {
    // Looked up again because this runs later than the tap, and the registration may have ended in
    // between.
    const GameItemTips* tips = gameItemTips();
    if (!tips) return;
    if (_tipPos) {
        tips->centreOn(*_tipView, *_tipPos + _fixPos);
    } else {
        // Only the place beside the cell takes the built-in shift: an offset of (10, 20) becomes
        // (10, -80) here, while a given point moves by (10, 20) alone.
        tips->putBeside(*_tipView, root(), _fixPos + kTipOffset);
    }
    // The sense is reversed: allowing the touch through means that "block" does not swallow it. A
    // tip without that node is left alone.
    if (_tipView->getNodeByName("block")) _tipView->widget("block").setSwallowTouches(!_allowSwallow);
}

}  // namespace game
