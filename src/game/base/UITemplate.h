// A reusable piece of screen with a layout of its own: a cell, a row, a label. It builds at once when opened, from
// sheets that the view around it holds, and closes by itself when its root is cleaned up with that view.
#pragma once

#include <source_location>

#include "game/base/LayoutOwner.h"
#include "util/layout/Layout.h"

namespace game {

class UITemplate : public LayoutOwner {
public:
    /// Does nothing when open already. The root has no parent until `setParent`.
    void open();
    void close() override;
    bool isOpen() const { return _isOpen; }

    /// Moves the root, without clean-up, to `parent`; with null, out of the scene.
    void setParent(engine::Node* parent, int zOrder = 0, int tag = 0);

    /// The place in its list, counted from 1.
    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }

    /// Hands an open template to its own root: from now on it lives exactly as long as that node, which is returned.
    static engine::Owned<engine::Node> intoRoot(engine::Owned<UITemplate> self);

protected:
    void onRetire() override;

private:
    engine::Owned<engine::Node> takeRoot();

    engine::Owned<engine::Node> _detachedRoot;
    bool _isOpen = false;
    int _index = 1;
};

template <class Param>
using TemplateWith = WithParam<UITemplate, Param>;

/// Makes a template, opens it with `param` if one is given, and puts it into `parent`, which owns it from then on.
template <std::derived_from<UITemplate> T, class... Param>
T& addTemplate(engine::Node& parent, Param&&... param) {
    engine::Owned<T> made = create<T>();
    T& added = *made;
    added.open(std::forward<Param>(param)...);
    parent.addChild(UITemplate::intoRoot(std::move(made)));
    return added;
}

/// Lets layouts nest a template, from the template's own source file:
///
///     const TemplateRegistration<GameItem> kTemplate("game/common/GameItem");
template <std::derived_from<UITemplate> T>
struct TemplateRegistration : sys::Registration<util::LayoutTemplate> {
    explicit TemplateRegistration(std::string_view name, std::source_location where = std::source_location::current())
        : Registration(where, std::string(name), &make) {}

private:
    static engine::Owned<engine::Node> make() {
        engine::Owned<T> made = create<T>();
        made->open();
        return UITemplate::intoRoot(std::move(made));
    }
};

}  // namespace game
