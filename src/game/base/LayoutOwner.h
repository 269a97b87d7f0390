// What views and templates share: a layout, the widgets in it by name, and the handlers that it names.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Strings.h"
#include "engine/ui/Widget.h"
#include "sys/Scoped.h"
#include "util/layout/Roots.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

namespace game {

class LayoutOwner : public sys::Scoped {
public:
    /// Runs once, right after construction: sets `_uiPath` and names the handlers.
    virtual void init() {}
    virtual void close() = 0;

    /// The last component of the layout's path.
    std::string_view getUIName() const;

    // These give null while the layout is not built, or when it has no such widget.
    engine::Node* getRoot() const { return _roots.root.get(); }
    engine::Node* getNodeByName(std::string_view name) const { return _roots.find(name); }
    const util::Roots& getRoots() const { return _roots; }

    // These throw instead.
    engine::Node& root() const { return *_roots.root; }
    engine::Node& node(std::string_view name) const;
    template <class T>
    T& get(std::string_view name) const {
        return engine::checkedCast<T>(node(name));
    }
    engine::Widget& widget(std::string_view name) const { return get<engine::Widget>(name); }
    engine::Text& text(std::string_view name) const;
    engine::Button& button(std::string_view name) const;
    engine::ImageView& image(std::string_view name) const;
    /// The template that the layout nests under this name.
    template <class T>
    T& nested(std::string_view name) const {
        return engine::checkedCast<T>(ownerOf(node(name)));
    }

    /// Sets what a text, a digit label, an input field or a button says.
    void setText(std::string_view name, std::string_view string) const;
    void setVisible(std::string_view name, bool visible) const { node(name).setVisible(visible); }
    /// Makes the button the selected one of its tab group, without calling its handler.
    void selectTab(std::string_view name) const;

    /// The view or template whose root `root` is. Throws when it is nobody's.
    static LayoutOwner& ownerOf(const engine::Node& root);

protected:
    /// Gives the handler that the layout calls `name`. It takes nothing, or `(Widget& sender)`, or the sender and the
    /// `TouchPhase` or `WidgetEvent`. A name that the layout uses and that is neither given nor ignored is reported as
    /// missing when the layout is built, which fails the tests that show it.
    template <class F>
    void on(std::string_view name, F handler) {
        addHandler(name, [call = bind(std::move(handler))](const util::LayoutEvent& event) mutable {
            if constexpr (std::is_invocable_v<decltype(call), engine::Widget&, engine::TouchPhase>) {
                call(event.sender, event.phase);
            } else if constexpr (std::is_invocable_v<decltype(call), engine::Widget&, engine::WidgetEvent>) {
                call(event.sender, event.type.value());
            } else {
                sys::callWithOrWithout(call, event.sender);
            }
        });
    }

    /// Names a handler that the layout calls and that does nothing on purpose.
    void ignore(std::string_view name) { addHandler(name, {}); }

    /// Runs on every show, with a layout built afresh. Listeners and timers started here end with the close.
    virtual void openViewCallBack() {}
    /// Runs on every close of a shown layout, which has just left the screen.
    virtual void closeViewCallBack() {}

    /// Builds the layout, whose clean-up from outside will close this owner.
    engine::Owned<engine::Node> buildLayout();
    void forgetLayout() { _roots = {}; }
    /// The `openCallback` and `closeCallback` of the open parameter, where it has them.
    virtual void runOpenCallback() {}
    virtual std::function<void()> getCloseCallback() const { return {}; }

    /// As in "src/data/ui/notice/BarrageUI".
    std::string _uiPath;

private:
    using Handler = std::function<void(const util::LayoutEvent&)>;

    void addHandler(std::string_view name, Handler handler);

    util::Roots _roots;
    engine::StringMap<Handler> _handlers;
};

/// The view or template behind a layout's root node.
template <class T>
T& getClass(const engine::Node& root) {
    return engine::checkedCast<T>(LayoutOwner::ownerOf(root));
}

/// Adds a typed open parameter to a view or template. If `Param` has the functions `openCallback` and `closeCallback`,
/// they run after the hooks of the same moment.
template <class Base, class Param>
class WithParam : public Base {
public:
    /// While loading or open, this only replaces the parameter.
    void open(Param param = {}) {
        _param = std::move(param);
        Base::open();
    }
    const Param& getParam() const { return _param; }

protected:
    void runOpenCallback() override {
        if constexpr (requires { _param.openCallback; }) {
            if (const auto callback = _param.openCallback) callback();
        }
    }
    std::function<void()> getCloseCallback() const override {
        if constexpr (requires { _param.closeCallback; }) return _param.closeCallback;
        return {};
    }

    Param _param{};
};

/// Constructs a view or a template and runs its `init`.
template <std::derived_from<LayoutOwner> T, class... Args>
engine::Owned<T> create(Args&&... args) {
    auto made = engine::make<T>(std::forward<Args>(args)...);
    static_cast<LayoutOwner&>(*made).init();
    return made;
}

}  // namespace game
