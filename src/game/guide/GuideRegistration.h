// How a feature takes part in the tutorial from its own folder: what of it raises a trigger or a tip, the operations
// of the steps that it carries out, and the limits that its state decides.
//
//     const GuideTriggerRegistration kGuildJoined([](sys::Scope& scope) {
//         scope.listen(GuildEvent::GUILD_ADD, [] { GuideCtrl::instance->triggerGuide(GuideTriggerType::ADD_GUILD); });
//     });
//     const GuideOperationRegistration kEnterDungeon(GuideOperateType::ENTER_DUG, [](const Value& obj) { ... });
//     const GuideLimitRegistration kGuildViewClosed(GuideLimitKind::GUILD_VIEW_CLOSED,
//                                                   [](const config::GuideLimit&) { return !isGuildViewOpen(); });
//
// A registration counts for as long as it lives.
#pragma once

#include <source_location>

#include "game/guide/GuideConst.h"
#include "sys/Registry.h"

class Value;

namespace config {
struct GuideLimit;
}
namespace sys {
class Scope;
}

namespace game {

struct GuideTriggerFollower {
    /// Listens, in the tutorial controller's scope, to what raises its triggers and tips.
    void (*follow)(sys::Scope& scope);
};

struct GuideTriggerRegistration : sys::Registration<GuideTriggerFollower> {
    using Follow = void (*)(sys::Scope& scope);

    explicit GuideTriggerRegistration(Follow follow) : Registration(follow) {}

    /// Each registration's, in the order of registration.
    static void followAll(sys::Scope& scope);
};

struct GuideOperationRunner {
    GuideOperateType key;
    /// Carries out a step's operation; `obj` is the step's `operate_obj`.
    void (*run)(const Value& obj);
};

struct GuideOperationRegistration : sys::Registration<GuideOperationRunner> {
    using Run = void (*)(const Value& obj);

    GuideOperationRegistration(GuideOperateType type, Run run,
                               std::source_location where = std::source_location::current())
        : Registration(where, type, run) {}

    /// The newest registration's; null for an operation that no feature carries out.
    static Run find(GuideOperateType type);
};

struct GuideLimitDecider {
    GuideLimitKind key;
    /// Whether the limit blocks the step or tip now.
    bool (*blocks)(const config::GuideLimit& limit);
};

struct GuideLimitRegistration : sys::Registration<GuideLimitDecider> {
    using Blocks = bool (*)(const config::GuideLimit& limit);

    GuideLimitRegistration(GuideLimitKind kind, Blocks blocks,
                           std::source_location where = std::source_location::current())
        : Registration(where, kind, blocks) {}

    /// The newest registration's; null for a kind that no feature decides.
    static Blocks find(GuideLimitKind kind);
};

}  // namespace game
