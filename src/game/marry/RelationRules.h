// What the relation screens work out from the server's records: the certificate's day count, dates and number, the
// consult button's state, and the pictures and texts of the wedding grades.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game::relation_rules {

/// Days of the relation, the first started day counting 1: a relation begun a second ago, or exactly a day ago, is
/// in its first day; one begun a day and a second ago in its second. A start in the future counts 1 too.
int64_t relationDays(int64_t now, int64_t beginTime);

/// The start or wedding date in the device's time zone, "2026-03-05".
std::string relationDate(int64_t beginTime);

/// "J" and the month, day, hour, minute and second of the wedding in the device's time zone, each without leading
/// zeros: 5 March at 08:07:09 gives "J35879".
std::string certificateNumber(int64_t beginTime);

/// A consulted divorce may be asked from `divorceTime` on.
inline bool canConsultDivorce(int64_t now, int64_t divorceTime) {
    return now >= divorceTime;
}

/// The amount of option 1 or 2 of a two-option cost such as `divorce_cost`; 0 for an option the list lacks.
int amountOfOption(const std::vector<int>& amounts, int option);

/// Half of a grade's cost in its shortest decimal form: 260 for 520, 49.5 for 99.
std::string halfCost(int64_t cost);

/// The two pictures of a grade's row by its `type`, in "marry/hunli".
struct GradeFrames {
    const char* typeImage;
    const char* titleImage;
};
GradeFrames gradeFrames(int64_t type);

}  // namespace game::relation_rules
