#include "game/base/list/ItemList.h"

namespace util {

void ItemList::adopt(engine::ScrollView& widget) {
    clean();
    clearRows();
    _widget = widget;

    // The widget may outlive this list, or the list may move on to the widget of a reopened view.
    const auto current = [self = engine::Handle<ItemList>(*this), adopted = &widget] {
        return self && self->_widget == adopted ? self.get() : nullptr;
    };
    widget.addEventListener([current](engine::Widget&, engine::WidgetEvent event) {
        if (ItemList* list = current()) list->onWidgetEvent(event);
    });
    widget.addCleanupListener([current] {
        if (ItemList* list = current()) list->clean();
    });
}

void ItemList::showRow(game::ItemTemplate& item, int row) {
    item.setIndex(row);
    giveRecord(item, row);
}

}  // namespace util
