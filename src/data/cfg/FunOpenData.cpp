/*
 * Declares the unlock tables and checks the tasks, tabs and effects that their rows name.
 */
#include "data/cfg/FunOpenData.h"

#include "data/cfg/EffectData.h"
#include "data/cfg/TaskData.h"
#include "data/table/Table.h"

namespace config {

const FunOpenTables& FunOpenData = declareTable<FunOpenTables>("FunOpenData");

void Unlock::checkReferences() const {
    // For the other types `value` is no task id.
    if (type == UnlockType::Task) refer("value", TaskData.DATA1, value);
}

void TabJump::checkReferences() const {
    // This method hides the inherited one, so without the call a jump's task would go unchecked.
    Unlock::checkReferences();
    refer("tab", FunOpenData.DATA4, tab);
}

void ContainerTab::checkReferences() const {
    refer("tab", FunOpenData.DATA4, tab);
}

void FunctionButton::checkReferences() const {
    referIfSet("effect_id", EffectData.effect, effect_id);
}

void FunctionPreview::checkReferences() const {
    referIfSet("task_id", TaskData.DATA1, task_id);
}

}  // namespace config
