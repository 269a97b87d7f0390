/*
 * Expired keys go first, so `try_emplace` alone decides; a refused tap does not prolong the wait.
 */
#include "util/tools/TapGuard.h"

#include "sys/Time.h"

namespace util {

bool TapGuard::pass(int64_t key) {
    const double now = sys::Time::instance->getNowTime();
    std::erase_if(_passed, [this, now](const auto& entry) { return now - entry.second >= _seconds; });
    return _passed.try_emplace(key, now).second;
}

}  // namespace util
