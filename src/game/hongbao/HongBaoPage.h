// A tab's page of the red-packet window. The window makes it the first time its tab is chosen in an opening, which
// opens it and sends its request; choosing another tab hides it, and it stops following the model until it shows
// again, when it listens again and draws what the model holds by then.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "sys/Listener.h"

namespace game {

class HongBaoPage : public UITemplate {
public:
    /// Shown again after another tab: follows the model again and redraws from it.
    virtual void onShown() = 0;
    /// Another tab has been chosen.
    void onHidden();

protected:
    /// Follows the model's event that the page draws from, once.
    template <class Event, class F>
    void follow(const Event& event, F redraw) {
        if (!_following) _following = listen(event, redraw);
    }

private:
    std::optional<sys::EventData> _following;
};

}  // namespace game
