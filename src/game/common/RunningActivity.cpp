#include "game/common/RunningActivity.h"

#include <stdexcept>

namespace game {
namespace {

RunningActivityRegistration::Find& runningActivitySource() {
    static RunningActivityRegistration::Find find = nullptr;
    return find;
}

}  // namespace

RunningActivityRegistration::RunningActivityRegistration(Find find) : _find(find) {
    runningActivitySource() = find;
}

RunningActivityRegistration::~RunningActivityRegistration() {
    if (runningActivitySource() == _find) runningActivitySource() = nullptr;
}

const proto::ActivityStatus* findRunningActivity(int type) {
    const RunningActivityRegistration::Find find = runningActivitySource();
    if (!find) throw std::logic_error("no source of the running activities is registered");
    return find(type);
}

}  // namespace game
