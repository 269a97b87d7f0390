/*
 * Follows labels recorded for engine objects through the switch that turns recording on and the
 * objects' destruction.
 */
#include <gmock/gmock.h>

#include "util/RetainedObjects.h"

namespace util {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RetainedObjects, OnlyWhileRecordingAndOnlyAsLongAsTheObjectLives) {
    auto early = engine::make<engine::Object>();
    bool asked = false;
    // The label comes from a callable, so `asked` shows whether it was ever built.
    RetainedObjects::record(*early, [&] { return asked = true, std::string("early"); });
    EXPECT_FALSE(asked) << "no label is made while off";

    RetainedObjects::setRecording(true);
    auto kept = engine::make<engine::Object>();
    auto gone = engine::make<engine::Object>();
    RetainedObjects::record(*kept, [] { return std::string("obj1"); });
    RetainedObjects::record(*gone, [] { return std::string("effect2"); });
    EXPECT_THAT(RetainedObjects::liveLabels(), ElementsAre("obj1", "effect2"));
    gone.reset();
    // A reset alone is not relied on: the retired object is destroyed before the labels are read
    // again.
    engine::destroyRetired();
    EXPECT_THAT(RetainedObjects::liveLabels(), ElementsAre("obj1"));
    kept.reset();
    engine::destroyRetired();
    // The switch is shared by the whole process, so it is turned off for whatever runs next.
    RetainedObjects::setRecording(false);
    EXPECT_THAT(RetainedObjects::liveLabels(), IsEmpty());
}

}  // namespace
}  // namespace util
