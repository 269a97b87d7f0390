/*
 * Connects the tutorial with the guild window: two target codes resolve to its buttons, a guild
 * event sets off a guide trigger, and a limit holds while the window is closed.
 */
#include "game/guild/GuildGuideTargets.h"

#include "game/guide/GuideCtrl.h"
#include "game/guide/GuideRegistration.h"
#include "game/guide/GuideTargetCtrl.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"

namespace game {
namespace {

// Looked up through the open window at each call, so the result is null while it is closed.
const GuideTargetRegistration kQuickJoin(GUILD_REQ_BTN,
                                         [](const Value&) { return GuildCtrl::instance->getNode("applyButton"); });
const GuideTargetRegistration kReturn(GUILD_RETURN_BTN,
                                      [](const Value&) { return GuildCtrl::instance->getReturnBtn(); });

const GuideTriggerRegistration kGuildJoined([](sys::Scope& scope) {
    scope.listen(GuildEvent::GUILD_ADD, [] { GuideCtrl::instance->triggerGuide(GuideTriggerType::ADD_GUILD); });
});
const GuideLimitRegistration kGuildViewClosed(GuideLimitKind::GUILD_VIEW_CLOSED, [](const config::GuideLimit&) {
    return !GuildCtrl::instance->viewIsOpen();
});
}  // namespace
}  // namespace game
