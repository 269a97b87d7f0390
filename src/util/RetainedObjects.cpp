#include "util/RetainedObjects.h"

#include <algorithm>

namespace util::RetainedObjects {

bool detail::recording = false;

namespace {

struct Entry {
    engine::Handle<const engine::Object> object;
    std::string label;
};

std::vector<Entry>& entries() {
    static std::vector<Entry> kept;
    return kept;
}

}  // namespace

bool isRecording() {
    return detail::recording;
}

void setRecording(bool on) {
    detail::recording = on;
}

void detail::add(const engine::Object& object, std::string label) {
    // The gone are swept only when the record has doubled since the last sweep, so that a busy scene stays linear.
    static size_t sweepAt = 64;
    if (entries().size() >= sweepAt) {
        std::erase_if(entries(), [](const Entry& entry) { return !entry.object; });
        sweepAt = std::max<size_t>(64, entries().size() * 2);
    }
    entries().push_back({object, std::move(label)});
}

std::vector<std::string> liveLabels() {
    std::erase_if(entries(), [](const Entry& entry) { return !entry.object; });
    std::vector<std::string> labels;
    labels.reserve(entries().size());
    for (const Entry& entry : entries()) labels.push_back(entry.label);
    return labels;
}

}  // namespace util::RetainedObjects
