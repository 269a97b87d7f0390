#include "game/guild/GuildGuideTargets.h"

#include "game/guide/GuideTargetCtrl.h"
#include "game/guild/GuildCtrl.h"

namespace game {
namespace {

const GuideTargetRegistration kQuickJoin(GUILD_REQ_BTN,
                                         [](const Value&) { return GuildCtrl::instance->getNode("applyButton"); });
const GuideTargetRegistration kReturn(GUILD_RETURN_BTN,
                                      [](const Value&) { return GuildCtrl::instance->getReturnBtn(); });

}  // namespace
}  // namespace game
