#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Thing : Object {
    Owned<Thing> part;
};

TEST(Ownership, AnObjectOutlivesItsOwnerUntilTheFrameEndsAndThenItsHandlesThrow) {
    auto owner = make<Thing>();
    owner->part = make<Thing>();
    const Handle<Thing> thing = *owner;
    const Handle<Object> part = *owner->part;

    owner.reset();
    EXPECT_TRUE(thing->part);

    destroyRetired();
    EXPECT_FALSE(part);
    EXPECT_THROW(*thing, Error);
}

struct Lonely : Singleton<Lonely> {
    Lonely() = default;
};

TEST(Singleton, IsCheckedWhenAbsentAndRefusesASecondObject) {
    {
        Lonely first;
        EXPECT_THROW(Lonely{}, Error);
        EXPECT_EQ(Lonely::instance.get(), &first);
    }
    EXPECT_THROW(*Lonely::instance, Error);
}

[[gnu::noinline]] int readPastTheEnd() {
    return std::vector<int>().at(3);
}

TEST(Guard, ReportsWhereTheStandardLibraryThrew) {
    ErrorReport seen;
    const ErrorHook previous = setErrorHook([&](const ErrorReport& report) { seen = report; });
    EXPECT_FALSE(guarded([] { readPastTheEnd(); }));
    setErrorHook(previous);

    EXPECT_THAT(seen.message, HasSubstr("range"));
    EXPECT_THAT(seen.traceback, HasSubstr("readPastTheEnd"));
}

TEST(Strings, InvalidBytesBecomeReplacementMarksWithoutEatingTheirNeighbours) {
    EXPECT_EQ(toCodePoints("a\xE4z剑\xFF"), U"a\uFFFDz剑\uFFFD");
}

TEST(Log, WritesTheControlCharactersOfWhatItQuotesEscaped) {
    const LogLevel before = setLogLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    logInfo("reply: {}",
            "\x1b]0;title\x07\x1b[2Jok\r\n\tnext 剑\xFF\x7F\xC2\x9B"
            "1m");
    const std::string written = testing::internal::GetCapturedStderr();
    setLogLevel(before);
    EXPECT_THAT(written, HasSubstr("reply: \\x1b]0;title\\x07\\x1b[2Jok\\x0d\n\tnext 剑\\xff\\x7f\\xc2\\x9b1m\n"));
}

}  // namespace
}  // namespace engine
