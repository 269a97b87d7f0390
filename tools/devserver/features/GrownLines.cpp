/*
 * Decides whether an advancement line is open by turning its attribute kind into a function table
 * key, then testing the role's level or finished tasks; anything it cannot match counts as closed.
 */
#include "devserver/features/GrownLines.h"

#include <string>

#include "data/cfg/FunOpenData.h"
#include "devserver/features/TaskBook.h"

namespace devserver {

bool isGrownLineOpen(std::string_view attrType, int64_t roleLev, const TaskBook& tasks) {
    constexpr std::string_view kKindPrefix = "fc_type_";
    if (!attrType.starts_with(kKindPrefix)) return false;
    // "fc_type_steed" becomes "fun_open_steed_c".
    const std::string atom = "fun_open_" + std::string(attrType.substr(kKindPrefix.size())) + "_c";
    const config::Unlock* unlock = config::FunOpenData.DATA1.find(atom);
    if (!unlock) return false;
    switch (unlock->type) {
        case config::UnlockType::Level: return roleLev >= unlock->value;
        case config::UnlockType::Task: return tasks.isFinished(unlock->value);
        default: return false;
    }
}

}  // namespace devserver
