// A page of the opening events' hall: what the hall shows beside its tabs for one event. A page registers by the
// events it shows from its own source, so that the hall names none of them:
//
//     const OpeningPageRegistration<TotalRechargeActivityView> kPage({ACT_TOTAL_RECHARGE, ACT_EVERY_TOTAL_RECHARGE_1});
//
// The hall makes a page when its tab is chosen and drives it in three steps: `open(id)` builds the layout and runs
// `openViewCallBack`, where the page looks up its widgets, listens to the model and, as a rule, hides its root; the
// hall then puts the root under its own; `show()` fills the page from the model and makes it visible. Choosing
// another tab, or closing the hall, closes the page, and with it what the page started in its scope (listeners and
// the countdown). A page's layout covers the whole design area and places its content beside the tabs.
#pragma once

#include <concepts>
#include <string_view>

#include "game/base/UITemplate.h"
#include "game/common/KindPages.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace game {

class OpenActivityCtrl;
class OpenActivityModel;

class OpeningPage : public TemplateWith<int> {
public:
    /// The event shown, from the opening on.
    int actId() const { return getParam(); }

    /// Fills the page from the model and makes it visible.
    virtual void show() = 0;

    /// The time line as it stands; empty before the count has drawn.
    std::string timeLine() const;

protected:
    static OpenActivityCtrl& ctrl();
    static OpenActivityModel& model();

    /// Puts an empty rich text in the place of the layout's time line, which the count then writes into.
    void prepareTimeLine(std::string_view textName = "time_txt");
    /// Counts down to the end of the event's entry in the open list: text 3001 with the hours (whole days dropped),
    /// minutes and seconds, once a second; at the end it stops with the last line it drew. An event that is not
    /// listed gets no count. Starting it again replaces the last.
    void updateTimeTxt(int eventId);
    bool isCounting() const { return _countdown.isRunning(); }

private:
    engine::Handle<util::RichTextEx> _richTxt;
    util::Countdown _countdown{scope()};
};

/// The pages by event id: `OpeningPages::make(id)` in the hall.
using OpeningPages = KindPages<OpeningPage>;
template <std::derived_from<OpeningPage> Page>
using OpeningPageRegistration = KindPageRegistration<OpeningPage, Page>;

}  // namespace game
