#include "game/operateActivity/OperateEventKinds.h"

#include <map>

namespace game {
namespace {

std::map<int, OperateKindHooks>& registeredKinds() {
    static std::map<int, OperateKindHooks> kinds;
    return kinds;
}

}  // namespace

OperateKindRegistration::OperateKindRegistration(int kind, const OperateKindHooks& hooks) : _kind(kind) {
    registeredKinds().insert_or_assign(kind, hooks);
}

OperateKindRegistration::~OperateKindRegistration() {
    registeredKinds().erase(_kind);
}

const OperateKindHooks* OperateKinds::find(int kind) {
    const auto found = registeredKinds().find(kind);
    return found == registeredKinds().end() ? nullptr : &found->second;
}

}  // namespace game
