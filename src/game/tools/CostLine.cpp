/*
 * Draws an owned count against a needed one, either into a text with a colour or through a
 * callback. Both show() overloads store the cost and output, register for changes and end in
 * refresh(), which bag events, currency events and the frame timer reach later. Each refresh
 * counts through owned() again, so the stored cost and watch flags decide what is compared.
 */
#include "game/tools/CostLine.h"

#include <fmt/format.h>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "game/bag/BagChange.h"
#include "game/bag/BagCtrl.h"
#include "game/common/GameItem.h"
#include "game/scene/RoleInfoEvent.h"
#include "sys/Scope.h"

namespace game {

void CostLine::show(engine::Text& text, const config::ItemAmount& cost, CostLineStyle style) {
    _text = text;
    _cost = cost;
    _draw = {};
    _watch = {};
    if (style.cell) style.cell->setData(ItemInfo(cost.base_id));
    if (const config::ItemRow* row = config::ItemData.DATA1.find(cost.base_id); row && style.icon) {
        style.icon->loadCSprite(kItemSheet, getIconFrame(*row));
        const float drawn = style.icon->getContentSize().width;
        // The width guard avoids a division by zero. A 72-wide icon with an iconSize of 36 gets
        // scale 0.5.
        if (drawn > 0) style.icon->setScale(style.iconSize / drawn);
    }
    // The raw pointers are needed only above; _style outlives this call, so keeping them could
    // leave them dangling.
    style.cell = nullptr;
    style.icon = nullptr;
    _style = std::move(style);
    listenToChanges();
    refresh();
}

void CostLine::show(const config::ItemAmount& cost, Draw draw, CostLineWatch watch) {
    _text = nullptr;
    _cost = cost;
    _style = {};
    _draw = std::move(draw);
    _watch = watch;
    listenToChanges();
    const sys::CallbackId pollId(this, &CostLine::poll);
    // Dropped first, so a new interval replaces the old one and an everyFrames of 0 ends polling.
    sys::Scope::removeTimer(pollId);
    if (_watch.everyFrames > 0) _scope->addFrame(_watch.everyFrames, {[this] { poll(); }, pollId}, sys::kRepeat);
    refresh();
}

CostLine::Draw CostLine::countOn(GameItem& cell) {
    // The callback may outlive the cell, hence the handle, tested at each draw.
    return [cell = engine::Handle<GameItem>(cell)](int64_t owned, int64_t needed, bool) {
        // Large counts in ten-thousands, as a cell writes them, so that they stay within the cell.
        if (cell)
            cell->setItemNumberString(
                fmt::format("{}/{}", GameItem::formatCount(owned), GameItem::formatCount(needed)));
    };
}

int64_t CostLine::owned() const {
    const BagCtrl& bag = *BagCtrl::instance;
    // When several flags are set, permanentOnly wins over boundOnly, and that over validOnly.
    if (_watch.permanentOnly) return bag.model().getForeverItemNum(_cost.base_id);
    if (_watch.boundOnly) return bag.getItemNum(_cost.base_id, 1);
    return _watch.validOnly ? bag.model().getValidItemNum(_cost.base_id) : bag.getItemNum(_cost.base_id);
}

void CostLine::poll() {
    if (owned() != _drawnOwned) refresh();
}

void CostLine::refresh() {
    const int64_t have = owned();
    // Stored before drawing: if the callback shows another cost, the nested refresh leaves its own
    // count here and nothing overwrites it afterwards.
    _drawnOwned = have;
    if (const Draw draw = _draw) return draw(have, _cost.num, have >= _cost.num);  // a copy: it may show another
    if (!_text) return;
    _text->setString(fmt::format(fmt::runtime(_style.format), have, _cost.num));
    _text->setTextColor(have >= _cost.num ? _style.covered : _style.shortColor);
}

// The change listeners stay registered; when they fire, refresh() finds neither callback nor text
// and draws nothing.
void CostLine::clear() {
    _text = nullptr;
    _draw = {};
    _cost = {};
    _watch = {};
    sys::Scope::removeTimer(sys::CallbackId(this, &CostLine::poll));
}

void CostLine::listenToChanges() {
    // One identity for all of them, so that showing another cost adds no second listener.
    const sys::CallbackId id(this);
    const auto redraw = [this] { refresh(); };
    listenToBag(*_scope, redraw, {.id = id});
    // An ordinary item has no currency row and relies on the bag listener alone.
    if (const config::AttrTables::Currency* currency = config::AttrData.DATA3.find(_cost.base_id)) {
        _scope->listen(RoleInfoEvent::NumberChanged[currency->label], redraw, id);
    }
}

}  // namespace game
