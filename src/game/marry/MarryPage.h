// A page of the marriage hall: a tab's panel or the overview's divorce panel. The hall opens it with its tab data (a
// sub-tab key, or nothing) in its panel holder each time its tab is chosen, calls `showPage`, and closes it when the
// tab is left or the hall closes. Pages register from their own sources with `MarryTabRegistration`.
#pragma once

#include "game/common/TabPage.h"

namespace game {

class MarryPage : public TabPage {
public:
    /// Its tab has been chosen: what the page asks each time it shows, such as the overview's request.
    virtual void showPage() {}
    /// Shows or hides the page, also one still loading.
    void setPageVisible(bool visible);
    bool isPageVisible() const { return _visible; }

private:
    bool _visible = true;
};

}  // namespace game
