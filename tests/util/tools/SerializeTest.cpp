/*
 * Checks that a map survives being serialized and read back, that scalars pass through unchanged,
 * and that reading a map throws.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "util/tools/Serialize.h"

namespace util::Tools {
namespace {

TEST(Serialize, AFieldThatIsAlreadyAScalarReadsAsItselfAndAMapIsRefused) {
    const Value attention = Value::map({{"123", true}});
    EXPECT_EQ(strUnserialize(strSerialize(attention).value()), attention);
    for (const Value& scalar : {Value(), Value(5), Value(false)}) EXPECT_EQ(strUnserialize(scalar), scalar);
    // The input must be the serialized text; a map that was never serialized is an error, matched
    // by its exact message.
    EXPECT_THAT([&] { strUnserialize(attention); },
                testing::ThrowsMessage<engine::Error>("can not strUnserialize a table type."));
}

}  // namespace
}  // namespace util::Tools
