// A page of the events' hall: what the hall shows below its tabs for one event. Each kind of event has its page, which
// registers from its own source, so that the hall names none of them:
//
//     const OperatePageRegistration<LoginGiftView> kPage(OperateActivityType::ACT_LOGIN_GIFT);
//
// The hall makes a page of each tab as it opens, which builds nothing; opens it with the event's id when its tab is
// chosen and puts its root over the hall's; and closes it when another tab is chosen, or with the hall, whose next
// opening makes new pages. A page's layout covers the whole design area and places its widgets beside and below the
// tabs. It reads everything of its event from the controller's model by the id and redraws on the model's events,
// never on a word from the hall. What it starts in its scope (listeners, timers, the countdown) ends as it closes, and
// so does its showcase, which gives its sheet back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "data/proto/proto_308.h"
#include "game/bag/ItemRecord.h"
#include "game/base/UITemplate.h"
#include "game/common/KindPages.h"
#include "game/operateActivity/OperateShowcase.h"
#include "util/tools/Countdown.h"

namespace game {

class OperateActivityCtrl;
class OperateActivityModel;

class OperatePage : public TemplateWith<uint32_t> {
public:
    /// The event shown, from the opening on.
    uint32_t actId() const { return getParam(); }

    void close() override;

    const OperateShowcase& showcase() const { return _showcase; }

protected:
    static OperateActivityCtrl& ctrl();
    static const OperateActivityModel& model();

    /// The page countdown: the event's time left in `actTimeText` (or the text named), redrawn every second and
    /// stopped at nothing left. Starting it again replaces the last.
    void setActTime(std::string_view textName = "actTimeText");
    void removeTimer() { _countdown.stop(); }

    /// The advertisement form of the showcase, with the event's `res_id`.
    void showAd();
    /// The full form, from the event's `res_id` and `res_id2`.
    void fillShowcase(OperateShowcase::FillOptions options = {});
    OperateShowcase& showcase() { return _showcase; }

private:
    OperateShowcase _showcase;
    util::Countdown _countdown{scope()};
};

/// The pages by kind of event: `OperatePages::make(type)` in the hall.
using OperatePages = KindPages<OperatePage>;
template <std::derived_from<OperatePage> Page>
using OperatePageRegistration = KindPageRegistration<OperatePage, Page>;

/// An event's items, for the item cells: `showItemCells(*this, itemsOf(row.gain))`.
std::vector<ItemInfo> itemsOf(std::span<const proto::ActItem> items);

}  // namespace game
