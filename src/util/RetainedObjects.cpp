#include "util/RetainedObjects.h"

#include <algorithm>

namespace util::RetainedObjects {

bool detail::_isRecObjTemp = false;

namespace {

struct Entry {
    engine::Handle<const engine::Object> object;
    std::string label;
};

std::vector<Entry>& _recObjTemp() {
    static std::vector<Entry> kept;
    return kept;
}

}  // namespace

void setRecording(bool on) {
    detail::_isRecObjTemp = on;
}

void detail::add(const engine::Object& object, std::string label) {
    // The gone are swept only when the record has doubled since the last sweep, so that a busy scene stays linear.
    static size_t sweepAt = 64;
    if (_recObjTemp().size() >= sweepAt) {
        std::erase_if(_recObjTemp(), [](const Entry& entry) { return !entry.object; });
        sweepAt = std::max<size_t>(64, _recObjTemp().size() * 2);
    }
    _recObjTemp().push_back({object, std::move(label)});
}

std::vector<std::string> liveLabels() {
    std::erase_if(_recObjTemp(), [](const Entry& entry) { return !entry.object; });
    std::vector<std::string> labels;
    labels.reserve(_recObjTemp().size());
    for (const Entry& entry : _recObjTemp()) labels.push_back(entry.label);
    return labels;
}

}  // namespace util::RetainedObjects
