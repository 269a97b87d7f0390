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

#include "game/guide/GuideConst.h"

class Value;

namespace config {
struct GuideLimit;
}
namespace sys {
class Scope;
}

namespace game {

struct GuideTriggerRegistration {
    /// Listens, in the tutorial controller's scope, to what raises its triggers and tips.
    using Follow = void (*)(sys::Scope& scope);

    explicit GuideTriggerRegistration(Follow follow);
    ~GuideTriggerRegistration();
    GuideTriggerRegistration(const GuideTriggerRegistration&) = delete;
    GuideTriggerRegistration& operator=(const GuideTriggerRegistration&) = delete;

    /// Each registration's, in the order of registration.
    static void followAll(sys::Scope& scope);
};

struct GuideOperationRegistration {
    /// Carries out a step's operation; `obj` is the step's `operate_obj`.
    using Run = void (*)(const Value& obj);

    GuideOperationRegistration(GuideOperateType type, Run run);
    ~GuideOperationRegistration();
    GuideOperationRegistration(const GuideOperationRegistration&) = delete;
    GuideOperationRegistration& operator=(const GuideOperationRegistration&) = delete;

    /// Null for an operation that no feature carries out.
    static Run find(GuideOperateType type);

private:
    GuideOperateType _type;
};

struct GuideLimitRegistration {
    /// Whether the limit blocks the step or tip now.
    using Blocks = bool (*)(const config::GuideLimit& limit);

    GuideLimitRegistration(GuideLimitKind kind, Blocks blocks);
    ~GuideLimitRegistration();
    GuideLimitRegistration(const GuideLimitRegistration&) = delete;
    GuideLimitRegistration& operator=(const GuideLimitRegistration&) = delete;

    /// Null for a kind that no feature decides.
    static Blocks find(GuideLimitKind kind);

private:
    GuideLimitKind _kind;
};

}  // namespace game
