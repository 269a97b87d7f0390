/*
 * Finds a kind's hooks in the registry and returns a pointer into its entry.
 */
#include "game/operateActivity/OperateEventKinds.h"

namespace game {

const OperateKindHooks* OperateKinds::find(int kind) {
    const OperateKind* registered = sys::Registry<OperateKind>::findLatest(kind);
    return registered ? &registered->hooks : nullptr;
}

}  // namespace game
