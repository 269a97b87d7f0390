/*
 * Connects widgets to named handlers by way of a dispatcher, and makes buttons work as tabs. A
 * click handler is also attached to its widget, because `setTabGroup` installs a listener of its
 * own that selects the tab and then calls the attached handler. For that reason `setClickEvent`
 * has to come before `setTabGroup` on the same button.
 */
#include "util/layout/LayoutHelper.h"

#include "engine/base/Error.h"
#include "engine/text/Lettering.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"

namespace util::LayoutHelper {
namespace {

using engine::Widget;

/// Kept with a widget so that a tab group, which takes over its clicks, can pass them on.
struct ClickHandler {
    Widget::ClickCallback onClickEventListener;
};

// The selected tab is disabled, so it cannot be clicked again. The looks are swapped only if the
// tab has both; otherwise just the enabling changes.
void showSelected(Widget& tab, bool selected) {
    tab.setEnabled(!selected);
    engine::Node* selectedLook = tab.findChild("tab_s");
    engine::Node* normalLook = tab.findChild("tab_n");
    if (!selectedLook || !normalLook) return;
    selectedLook->setVisible(selected);
    normalLook->setVisible(!selected);
}

}  // namespace

void setClickEvent(Widget& widget, const Dispatcher& dispatcher, const std::string& handler) {
    // The lambda holds copies of the dispatcher and the handler's name, so neither argument has to
    // outlive this call.
    const auto& click = widget.attach(ClickHandler{[=](Widget& sender) { dispatcher(handler, {sender}); }});
    widget.setTouchEnabled(true);
    widget.addClickEventListener(click.onClickEventListener);
}

void setTouchEvent(Widget& widget, const Dispatcher& dispatcher, const std::string& handler) {
    widget.setTouchEnabled(true);
    widget.addTouchEventListener([=](Widget& sender, engine::TouchPhase phase) {
        dispatcher(handler, {sender, phase});
    });
}

void setEventListener(Widget& widget, const Dispatcher& dispatcher, const std::string& handler) {
    widget.addEventListener(
        [=](Widget& sender, engine::WidgetEvent type) { dispatcher(handler, {.sender = sender, .type = type}); });
}

void setTabGroup(const std::shared_ptr<TabGroup>& group, Widget& button) {
    // The group holds mere handles while each button shares ownership of the group, so the two do
    // not keep each other alive.
    group->emplace_back(button);
    button.attach(group);
    button.addClickEventListener([](Widget& sender) {
        // The tab is selected first, so the handler already finds the new state.
        selectTab(sender);
        if (const auto* click = sender.findAttachment<ClickHandler>()) click->onClickEventListener(sender);
    });
}

void selectTab(Widget& button) {
    const auto* group = button.findAttachment<std::shared_ptr<TabGroup>>();
    if (!group) engine::fail("\"{}\" is in no tab group", button.getName());
    for (const auto& tab : **group) {
        // A handle whose widget is gone is empty and is passed over.
        if (tab) showSelected(*tab, tab == &button);
    }
}

void setText(engine::Node& node, std::string_view text) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) return button->setTitleText(text);
    if (auto* digits = dynamic_cast<engine::TextAtlas*>(&node)) return digits->setString(text);
    engine::checkedCast<engine::Lettering>(node).setString(text);
}

}  // namespace util::LayoutHelper
