// A developer's record of the objects that the scene, its effects and its numbers make, each with a label, kept only
// as long as the object lives: what is still listed long after it should have gone is retained by someone.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace util::RetainedObjects {

/// Turns the recording of new objects on or off; off at start, and only the console's command turns it on.
void setRecording(bool on);

namespace detail {
extern bool _isRecObjTemp;
void add(const engine::Object& object, std::string label);
}  // namespace detail

/// Records `object` under the label that `makeLabel` gives while recording is on; costs one test otherwise.
template <class MakeLabel>
void record(const engine::Object& object, MakeLabel&& makeLabel) {
    if (detail::_isRecObjTemp) detail::add(object, makeLabel());
}
/// The labels of the recorded objects that still live, in the order recorded; forgets the others.
std::vector<std::string> liveLabels();

}  // namespace util::RetainedObjects
