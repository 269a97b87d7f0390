/*
 * Builds the layout of an owner and ties the two together. Widget events reach a handler by its
 * name, looked up when the event fires, and the root carries a handle back to its owner. The
 * lookups by name read the roots of the last build, so the throwing ones work only between
 * `buildLayout` and `forgetLayout`.
 */
#include "game/base/LayoutOwner.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "util/layout/Layout.h"
#include "util/layout/LayoutHelper.h"

namespace game {

std::string_view LayoutOwner::getUIName() const {
    // "src/data/ui/notice/BarrageUI" gives "BarrageUI". Without a slash the whole path comes back,
    // because `npos + 1` wraps to 0.
    return std::string_view(_uiPath).substr(_uiPath.rfind('/') + 1);
}

engine::Node& LayoutOwner::node(std::string_view name) const {
    if (engine::Node* found = getNodeByName(name)) return *found;
    if (!getRoot()) engine::fail("{} is not open, so it has no \"{}\"", _uiPath, name);
    engine::fail("{} has no \"{}\"", _uiPath, name);
}

engine::Text& LayoutOwner::text(std::string_view name) const {
    return get<engine::Text>(name);
}

engine::Button& LayoutOwner::button(std::string_view name) const {
    return get<engine::Button>(name);
}

engine::ImageView& LayoutOwner::image(std::string_view name) const {
    return get<engine::ImageView>(name);
}

void LayoutOwner::setText(std::string_view name, std::string_view string) const {
    util::LayoutHelper::setText(node(name), string);
}

void LayoutOwner::selectTab(std::string_view name) const {
    util::LayoutHelper::selectTab(widget(name));
}

LayoutOwner& LayoutOwner::ownerOf(const engine::Node& root) {
    if (const auto* instance = root.findAttachment<engine::Handle<LayoutOwner>>()) return **instance;
    engine::fail("\"{}\" is not the root of a layout", root.getName());
}

void LayoutOwner::addHandler(std::string_view name, Handler handler) {
    _handlers.insert_or_assign(std::string(name), std::move(handler));
}

engine::Owned<engine::Node> LayoutOwner::buildLayout() {
    const engine::Handle<LayoutOwner> instance = *this;
    const auto dispatch = [instance](std::string_view name, const util::LayoutEvent& event) {
        // A widget of an earlier layout can still report until the frame ends.
        if (!instance || !instance->getRoot()) return;
        const auto found = instance->_handlers.find(name);
        // Runs a copy, so a handler may replace its own entry or end the owner while it runs. What
        // it changes in its own captured values is lost after the call.
        if (found != instance->_handlers.end() && found->second) Handler(found->second)(event);
    };

    util::Roots roots;
    const util::Layout& layout = util::Layouts::instance->get(_uiPath);
    for (const std::string& name : layout.getHandlerNames()) {
        // An ignored name has an entry with an empty handler, so it passes here and the dispatch
        // skips it.
        if (!_handlers.contains(name)) engine::reportMissing("handler", fmt::format("{} in {}", name, _uiPath));
    }
    engine::Owned<engine::Node> built = layout.create(dispatch, roots);
    _roots = std::move(roots);
    built->attach(instance);
    built->addCleanupListener([instance, root = built.get()] {
        // Compares roots so that the late clean-up of an earlier layout does not close a newer
        // one.
        if (instance && instance->getRoot() == root) instance->close();
    });
    return built;
}

}  // namespace game
