// Views that are made for one showing and belong to nobody: a question, a quantity to choose.
#pragma once

#include "game/base/BaseView.h"

namespace game {

/// The drawing order of a dialog that shares the layer of the windows.
inline constexpr int kAboveWindows = 11;

/// Keeps a view that is loading or open until it has closed.
void keepUntilClosed(engine::Owned<BaseView> view);

/// Closes an open view a moment later, so that the touch which closes it is over before its layout goes.
void closeAfterTouch(BaseView& view);

/// Makes a view, opens it with `param` if one is given, and lets go of it once it has closed.
template <std::derived_from<BaseView> T, class... Param>
engine::Handle<T> openDialog(Param&&... param) {
    engine::Owned<T> view = create<T>();
    const engine::Handle<T> opened = *view;
    view->open(std::forward<Param>(param)...);
    keepUntilClosed(std::move(view));
    return opened;
}

}  // namespace game
