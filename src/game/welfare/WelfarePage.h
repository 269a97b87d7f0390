// A page of the welfare hall: what the hall shows beside its tab column for one tab. A page registers by its tab from
// its own source, so that the hall names none of them:
//
//     const WelfarePageRegistration<SignPanel> kPage(WelfareTab::kSign);
//
// The hall makes a page the first time its tab is chosen and keeps it until the controller ends. Each choice of the tab
// runs `open()` (which builds the layout the first time; the page's `openViewCallBack` looks up its widgets, listens to
// the model and hides its root), puts the root above the hall's others, then calls `show(data)`, where the page fills
// itself from the model's data and makes its root visible. Choosing another tab hides the page's root; closing the hall
// takes it out of the scene, open still, until its next choice, and the controller's end closes it. A page's layout
// covers the whole design area; its content stands right of the tab column, in x 290 to 1150 and y 50 to 630.
#pragma once

#include <concepts>

#include "game/base/UITemplate.h"
#include "game/common/KindPages.h"
#include "game/welfare/WelfareRows.h"

namespace game {

class WelfareCtrl;
class WelfareModel;

class WelfarePage : public UITemplate {
public:
    /// Fills the page from the data and makes it visible.
    virtual void show(const WelfareData& data) = 0;
    /// Another tab has been chosen, or the hall is closing.
    virtual void hideCallback() {}
    /// The rating states have come: the rating and fan-page pages redraw their claim buttons.
    virtual void updateBtnStatus() {}

protected:
    static WelfareCtrl& ctrl();
    static WelfareModel& model();
};

/// The pages by tab: `WelfarePages::make(tab)` in the hall.
using WelfarePages = KindPages<WelfarePage>;
template <std::derived_from<WelfarePage> Page>
using WelfarePageRegistration = KindPageRegistration<WelfarePage, Page>;

}  // namespace game
