// Redrawing what shows the bag's counts after every change of the bag, in place of a listener for each of its events:
//
//     listenToBag(scope(), [this] { drawCost(); });
//     listenToBag(*this, &GodBookView::refresh);   // a method: listening again adds no second listener
//     listenToBagItem(scope(), [] { return kFeedItem; }, [this] { drawFeedCount(); });
//
// The listeners belong to the scope, as those of `listen` do.
#pragma once

#include <concepts>
#include <optional>

#include "game/bag/BagEvent.h"
#include "sys/Scope.h"

namespace game {

struct BagChangeOptions {
    /// Gives the listeners one identity, so that listening again adds none.
    sys::CallbackId id;
    /// A whole bag arriving counts as a change; without it, only the changes of single copies do.
    bool wholeBag = true;
};

/// Calls `redraw` after each change of the bag: a whole bag arriving (as at login and after sorting), a copy added or
/// taken away, a stack grown or shrunk.
template <std::invocable F>
void listenToBag(sys::Scope& scope, F redraw, const BagChangeOptions& options = {}) {
    const sys::CallbackId& id = options.id;
    if (options.wholeBag) scope.listen(BagEvent::ITEM_INITED, redraw, id);
    scope.listen(BagEvent::ADD_ITEM, redraw, id);
    scope.listen(BagEvent::UPDATE_ITEM, redraw, id);
    scope.listen(BagEvent::REMOVE_ITEM, redraw, id);
}

/// The same with a method of the listening object, which is one listener however often it is named.
template <class C>
void listenToBag(C& owner, void (C::*method)()) {
    const auto redraw = [&owner, method] { (owner.*method)(); };
    listenToBag(owner.scope(), redraw, {.id = sys::CallbackId(&owner, method)});
}

/// Calls `recount` after each change of the copies of one item, whose base id `baseId()` gives at the time of the
/// change (none while there is no item to count), and after a whole bag has arrived.
template <std::invocable BaseId, std::invocable F>
void listenToBagItem(sys::Scope& scope, BaseId baseId, F recount) {
    const auto ofItem = [baseId, recount](const ItemInfo& item) mutable {
        const std::optional<int64_t> counted = baseId();
        if (counted && *counted == static_cast<int64_t>(item.base_id)) recount();
    };
    scope.listen(BagEvent::ITEM_INITED, recount);
    scope.listen(BagEvent::ADD_ITEM, ofItem);
    scope.listen(BagEvent::UPDATE_ITEM, ofItem);
    scope.listen(BagEvent::REMOVE_ITEM, ofItem);
}

}  // namespace game
