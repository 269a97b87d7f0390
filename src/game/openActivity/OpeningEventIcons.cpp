// The opening events' icons on the main screen: one in the second row for each event that runs, counting down to its
// end, and the first charge's function icon, which goes once all of it is bought.
#include "data/cfg/ActSrvData.h"
#include "engine/base/Log.h"
#include "game/base/Hud.h"
#include "game/funcOpen/FuncOpenCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/main/ActivityPanel.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"

namespace game {
namespace {

using namespace OPENACTIVITY;
using namespace OPENACTIVITY_BTN_KEY;

// The atom serves three uses below: asking FuncOpenCtrl whether the icon is open, matching the
// row's eye-drawing event, and removing the button.
constexpr std::string_view kFirstChargeIconAtom = "fun_open_firstCharge";
// Played when an event has no config row or its row leaves `effect_id` at 0.
constexpr int kDefaultOpeningEffect = 30034;

// An empty result means that no effect is played. Both bought-out checks come before the effect is
// chosen, so an event bought out stays quiet even if its row names an effect.
std::optional<int> attentionEffectOf(int eventId) {
    OpenActivityCtrl& events = *OpenActivityCtrl::instance;
    const config::OpeningEventRow* row = config::ActSrvData.DATA1.find(eventId);
    if (row && row->type == config::OpeningEventRow::kCurrencyReturn && events.isBuyAllYBReturn()) return {};
    if (isDailyFirstCharge(eventId) && events.getModel().isBuyAllEveryFirst()) return {};
    return row && row->effect_id != 0 ? row->effect_id : kDefaultOpeningEffect;
}

// The two hall keys share one check of the whole panel. An id that matches none of the cases gets
// no red dot.
bool hasReward(int eventId) {
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    if (eventId == ALL_OPEN_KEY || eventId == ALL_EVERY_KEY) return model.checkOpenAcPanelRedPoint();
    if (eventId == ACT_INVEST_PLAN) return model.checkPlanPop();
    return isDailyFirstCharge(eventId) && model.checkEveryFirstChargeRedPoint();
}

void showOpeningEvent(ActivityItem& item) {
    const int id = item.getParam().id;
    if (const auto effectId = attentionEffectOf(id)) item.playAttention(*effectId);
    // The daily first charge runs under several ids that share one picture, so its id is replaced
    // before the name is built.
    item.showPicture(fmt::format("active_{}", isDailyFirstCharge(id) ? ACT_EVERY_FIRSTCHARGE : id));
    item.setLabelVisible(!isDailyFirstCharge(id) && id != ALL_OPEN_KEY);
    item.startCountdown();
}

void countOpeningEvent(ActivityItem& item, int64_t left) {
    const int id = item.getParam().id;
    item.showTimeLeft(left, id == ALL_EVERY_KEY);
    // At zero the red dot keeps its last state; taking the icon away is left to the `ended` hook.
    if (left > 0) item.setRedPoint(hasReward(id));
}

void tapOpeningEvent(const ActivityIcon& icon) {
    // This id opens its window through the controller. Other icons jump by function, with the
    // event id as the function id.
    if (icon.id == ACT_EVERY_FIRSTCHARGE_TWO) return OpenActivityCtrl::instance->openEveryFirstView();
    sys::JumpManager::jumpToView({.kind = config::Jump::kFunction, .id = icon.id});
}

void showEvents(ActivityPanel& panel, const std::vector<EventTerm>& events, bool isAdded) {
    for (const EventTerm& event : events) {
        // An end time of 0 marks a closed event. Skipping the rest of the loop also keeps it from
        // being announced as new.
        if (event.end_time == 0) {
            panel.removeItemInSecond(event.id);
            continue;
        }
        const ActivityIcon icon{ActivityIcon::Type::OpenAct, event.id, event.end_time};
        // The list can be fired again for events already shown, so the key is looked up first to
        // avoid a second icon. The announcement below depends on `isAdded` alone, not on whether
        // an icon was made here.
        if (!panel.getRowButton(icon.key())) panel.addItemToSecond(icon, isDailyFirstCharge(icon.id));
        if (isAdded) sys::fire(OpenActivityEvent::NEW_ADD_ACTIVITY, event.id);
    }
}

void removeBoughtFirstCharge(ActivityPanel& panel) {
    if (!FuncOpenCtrl::isOpen(kFirstChargeIconAtom)) return;
    const OpenActivityModel& model = OpenActivityCtrl::instance->getModel();
    // Either reason is enough: the event has no entry in the open list, or all of it is bought.
    if (!model.getOpenAcTimeData(ACT_OPEN_FIRSTCHARGE) || model.isBuyAllOpenFirst())
        panel.removeButton(kFirstChargeIconAtom);
}

void followOpeningEvents(ActivityPanel& panel) {
    // The listeners capture the panel by reference, which holds because they live in the panel's
    // own scope.
    sys::Scope& scope = panel.scope();
    scope.listen(OpenActivityEvent::UPDATE_OPEN_FIRST_CHARGE_CLOSE, [&panel] { removeBoughtFirstCharge(panel); });
    // The event comes with the atom of the icon concerned, so other icons are left alone here.
    scope.listen(MainEvent::ROW_ICON_DRAWS_EYE, [&panel](const std::string& atom) {
        if (atom == kFirstChargeIconAtom && OpenActivityCtrl::instance->getModel().isBuyAllOpenFirst())
            panel.stopAttention(atom);
    });
    // This listener has to stand before the list is fired one frame later, or the panel would miss
    // the events already running.
    scope.listen(OpenActivityEvent::OPEN_CLOSE_EVENT,
                 [&panel](const std::vector<EventTerm>& events, bool isAdded) { showEvents(panel, events, isAdded); });
    // By then the function icons are there, some of which the list takes away.
    scope.addFrame(1, [] { OpenActivityCtrl::instance->fireOpenActivityListEvent(); });
}

const ActivityIconRegistration kOpeningEventIcon(
    ActivityIcon::Type::OpenAct,
    {.follow = &followOpeningEvents,
     .show = &showOpeningEvent,
     .tick = &countOpeningEvent,
     .ended = [](ActivityItem& item) { sys::fire(MainEvent::REMOVE_ITEM_IN_SECOND, &item); },
     .tap = &tapOpeningEvent});

}  // namespace
}  // namespace game
