/*
 * Keeps the one function that answers for finished tasks: a registration's constructor stores it,
 * its destructor clears it, and a query returns false while none is set.
 */
#include "game/common/FinishedTasks.h"

namespace game {
namespace {

FinishedTasksRegistration::Check& finishedTasksCheck() {
    static FinishedTasksRegistration::Check check = nullptr;
    return check;
}

}  // namespace

FinishedTasksRegistration::FinishedTasksRegistration(Check check) {
    finishedTasksCheck() = check;
}

FinishedTasksRegistration::~FinishedTasksRegistration() {
    finishedTasksCheck() = nullptr;
}

bool FinishedTasks::isFinished(int taskId) {
    const FinishedTasksRegistration::Check check = finishedTasksCheck();
    return check && check(taskId);
}

}  // namespace game
