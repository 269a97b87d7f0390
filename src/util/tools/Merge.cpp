/*
 * Copies one map's entries into another, going down into nested maps when existing entries are
 * kept.
 */
#include "util/tools/Merge.h"

namespace util::Tools {

void merge(Value& destination, const Value& source, bool keepExisting) {
    if (!destination.isMap() || !source.isMap()) return;
    for (const auto& [key, value] : source.entries()) {
        if (keepExisting && value.isMap() && destination[key].isMap()) {
            // The nested map is merged in a copy and then set back under its key as a whole.
            Value merged = destination[key];
            merge(merged, value);
            destination.set(key, std::move(merged));
        } else if (!keepExisting || value.isMap() || destination[key].isAbsent()) {
            destination.set(key, value);
        }
    }
}

}  // namespace util::Tools
