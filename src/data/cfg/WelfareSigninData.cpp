/*
 * Declares the sign-in table and checks the numbering of its day rows.
 */
#include "data/cfg/WelfareSigninData.h"

#include "data/table/Table.h"

namespace config {

const WelfareSigninTables& WelfareSigninData = declareTable<WelfareSigninTables>("WelfareSigninData");

void WelfareSigninTables::checkReferences() const {
    for (size_t i = 0; i < DATA1.size(); ++i) {
        // A row is picked by place but claimed by `days`, so index 0 must say 1.
        if (DATA1[i].days != static_cast<int>(i) + 1)
            detail::throwBadKey("WelfareSigninData.DATA1", static_cast<int64_t>(i) + 1,
                                "has \"days\" other than its place");
    }
}

}  // namespace config
