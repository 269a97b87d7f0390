// How a feature brings its gains to the pop-ups from its own folder: what of it queues a pop-up, and for a new look on
// the pedestal, the attributes that it gives and the answers to its buttons.
//
//     const FuncShowcaseRegistration kBeautyShowcase(FuncOpenRecord::kBeauty, {
//         .follow = [](sys::Scope& scope) {
//             scope.listen(MeiRenEvent::ACTIVATE, [](int id) {
//             FuncOpenCtrl::instance->showcase(FuncOpenRecord::kBeauty, id); });
//         },
//         .check = [](int id) { MeiRenCtrl::instance->openView(id); }});
//
// A registration counts for as long as it lives.
#pragma once

#include <source_location>

#include "data/cfg/Records.h"
#include "game/funcOpen/FuncOpenView.h"
#include "sys/Registry.h"

namespace sys {
class Scope;
}

namespace game {

struct FuncShowcaseHooks {
    /// Listens, in the pop-ups' controller's scope, to what queues the pop-ups of the kind.
    void (*follow)(sys::Scope& scope) = nullptr;
    /// The attributes that the look gives; without it, none.
    config::Attrs (*attrs)(int target) = nullptr;
    /// The answer to the button that puts the look on.
    void (*putOn)(int target) = nullptr;
    /// The answer to the button that opens the look's own window.
    void (*check)(int target) = nullptr;
};

struct FuncShowcase {
    FuncOpenRecord::Model key;
    FuncShowcaseHooks hooks;
};

struct FuncShowcaseRegistration : sys::Registration<FuncShowcase> {
    FuncShowcaseRegistration(FuncOpenRecord::Model model, FuncShowcaseHooks hooks,
                             std::source_location where = std::source_location::current())
        : Registration(where, model, hooks) {}

    /// The newest registration's; null for a kind that no feature has registered.
    static const FuncShowcaseHooks* find(FuncOpenRecord::Model model);
    /// Each registration's `follow`, in the order of the kinds.
    static void followAll(sys::Scope& scope);
};

}  // namespace game
