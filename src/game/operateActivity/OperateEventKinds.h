// What an operated event kind whose screens live in another feature's folder does with the events' messages and the
// hall's requests, registered from that folder by the kind:
//
//     const OperateKindRegistration kTurnEggKind(OperateActivityType::ACT_TURN_EGG,
//                                                {.onRecord = ..., .onDraw = ..., .openWindow = ...});
//
// The events' controller hands a kind's messages to what it registered, in the place where it would have handled
// them itself. A registration counts for as long as it lives; of two for one kind, the newest answers.
#pragma once

#include <source_location>

#include "data/proto/proto_308.h"
#include "sys/Registry.h"

namespace game {

struct OperateKindHooks {
    /// An entry of the operated events' open list is of the kind.
    void (*onListed)(const proto::ActTerm& entry) = nullptr;
    /// An event of the kind has sent its record.
    void (*onRecord)(const proto::U30804& record) = nullptr;
    /// A draw of an event of the kind has come.
    void (*onDraw)(const proto::U30819& result) = nullptr;
    /// A points claim of an event of the kind has come.
    void (*onIntegral)(const proto::U30821& claim) = nullptr;
    /// Opens the kind's own window.
    void (*openWindow)() = nullptr;
    /// A group of the kind opens that window in place of the hall.
    bool replacesHall = false;
    /// With it, an event of the kind counts for its group's button only while this holds, and makes the button only
    /// where its row asks for a tab and a button.
    bool (*countsNow)() = nullptr;
};

struct OperateKind {
    int key;
    OperateKindHooks hooks;
};

struct OperateKindRegistration : sys::Registration<OperateKind> {
    OperateKindRegistration(int kind, const OperateKindHooks& hooks,
                            std::source_location where = std::source_location::current())
        : Registration(OperateKind{kind, hooks}, where) {}
};

namespace OperateKinds {

/// Null for a kind that no other feature registered.
const OperateKindHooks* find(int kind);

}  // namespace OperateKinds
}  // namespace game
