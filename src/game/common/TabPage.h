// A view that fills the container while its tab is chosen. It opens at the tab's first showing, with the parameter of
// `openContainer`; after that it is only hidden and shown, until the container closes.
#pragma once

#include "data/fields/Value.h"
#include "game/base/BaseView.h"

namespace game {

class TabPage : public ViewWith<Value> {
public:
    /// Its tab has been chosen again.
    virtual void showCallback() {}
    /// Another tab has been chosen.
    virtual void hideCallback() {}
    /// A page that shows nothing until its first data has come keeps the container from showing it meanwhile.
    virtual bool waitsForData() const { return false; }
};

}  // namespace game
