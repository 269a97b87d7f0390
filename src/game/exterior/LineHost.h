// The window that holds the advancement lines' screen: it opens on a line's tab, takes the line's screen as its page
// and hides with it. That window registers from its own source:
//
//     const LineHostRegistration kLineHost({.openOn = ..., .showPage = ..., .hide = ...});
//
// A registration counts for as long as it lives, the newest first; while none does, the lines' requests of it do
// nothing.
#pragma once

#include "sys/Registry.h"

namespace game {

class BaseView;

struct LineHost {
    /// Opens the window on the tab of a line, 1 to 7.
    void (*openOn)(int line) = nullptr;
    /// Makes the line's screen the window's page.
    void (*showPage)(BaseView& page) = nullptr;
    /// Hides the window with its page.
    void (*hide)() = nullptr;
};

using LineHostRegistration = sys::Registration<LineHost>;

namespace LineHosts {

void openOn(int line);
void showPage(BaseView& page);
void hide();

}  // namespace LineHosts
}  // namespace game
