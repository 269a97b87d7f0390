/*
 * Covers the base layer: object ownership and handles, singletons, guarded calls, UTF-8 handling
 * and the log. Several of these keep global state, such as the error hook and the log level, so
 * the tests put the former value back before they check results.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/LogValues.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "engine/base/Strings.h"

namespace {

/// A value with a formatter of its own, as the messages have.
struct LoggedReply {
    std::string body;
};

}  // namespace

// A specialisation has to stand outside the unnamed namespace. Deriving from the string_view
// formatter supplies parse().
template <>
struct fmt::formatter<LoggedReply> : fmt::formatter<std::string_view> {
    auto format(const LoggedReply& reply, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({})", reply.body);
    }
};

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

    // Only retires the object: it and its part stay usable until destroyRetired() runs.
    owner.reset();
    EXPECT_TRUE(thing->part);

    destroyRetired();
    // The part went with its owner. A handle to a destroyed object tests false, and dereferencing
    // one throws.
    EXPECT_FALSE(part);
    EXPECT_THROW(*thing, Error);
}

struct Lonely : Singleton<Lonely> {
    Lonely() = default;
};

TEST(Singleton, IsCheckedWhenAbsentAndRefusesASecondObject) {
    {
        Lonely first;
        // The failed second construction must leave the instance pointing at the first, as the
        // next line checks.
        EXPECT_THROW(Lonely{}, Error);
        EXPECT_EQ(Lonely::instance.get(), &first);
    }
    EXPECT_THROW(*Lonely::instance, Error);
}

// Kept out of line so that the function has a frame of its own for the traceback to name.
[[gnu::noinline]] int readPastTheEnd() {
    return std::vector<int>().at(3);
}

TEST(Guard, ReportsWhereTheStandardLibraryThrew) {
    ErrorReport seen;
    const ErrorHook previous = setErrorHook([&](const ErrorReport& report) { seen = report; });
    // guarded() catches the exception, passes a report to the hook and returns false.
    EXPECT_FALSE(guarded([] { readPastTheEnd(); }));
    setErrorHook(previous);

    EXPECT_THAT(seen.message, HasSubstr("range"));
    EXPECT_THAT(seen.traceback, HasSubstr("readPastTheEnd"));
}

TEST(Strings, InvalidBytesBecomeReplacementMarksWithoutEatingTheirNeighbours) {
    // E4 opens a three-byte character, but z cannot continue it. Only the E4 is replaced, and z is
    // kept.
    EXPECT_EQ(toCodePoints("a\xE4z剑\xFF"), U"a\uFFFDz剑\uFFFD");
}

TEST(Strings, OnlyWholeUtf8IsValid) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"青丘 ok", true},
        {"\xF0\x9F\x90\x89\xEF\xBF\xBD", true},  // beyond the first plane, and a replacement mark itself
        {"\xF4\x8F\xBF\xBF", true},              // the last code point
        {"\xC0\xAF", false},                     // overlong forms
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xED\xA0\x80", false},  // surrogates
        {"\xED\xBF\xBF", false},
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xE9\x9D", false},          // truncated, at the end and before more text
        {"\xE9\x9Dx", false},
        {"\x80", false},  // a stray continuation byte
        {"a\xBFz", false},
        {"\xFF", false},
        {"\xFE", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(isValidUtf8(text), valid) << escapeControls(text);
        // Repaired text must be valid whatever went in, and text that was valid must come back
        // unchanged.
        EXPECT_TRUE(isValidUtf8(toValidUtf8(text))) << escapeControls(text);
        if (valid) {
            EXPECT_EQ(toValidUtf8(text), text);
        }
    }
}

TEST(Log, WritesTheControlCharactersOfWhatItQuotesEscaped) {
    const LogLevel before = setLogLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    // C2 9B is valid UTF-8 for a control character, so it must be escaped although the 剑 before it
    // is kept. The literal is split there because the 1 would otherwise be read as part of the hex
    // escape.
    logInfo("reply: {}",
            "\x1b]0;title\x07\x1b[2Jok\r\n\tnext 剑\xFF\x7F\xC2\x9B"
            "1m");
    // A line break in a value cannot start a line that looks like the log's own; the format's and a traceback's can.
    const std::string forged = "ok\n12:00:00.000 E forged";
    logError("{} {} {:.1f} {}\n{}", std::string_view("name\n"), forged, 2.0, LoggedReply{"a\tb"}, 'x');
    // The message's line break is escaped, but the traceback keeps its own.
    logErrorWithTraceback("failed\nforged", "at a\nat b");
    const std::string written = testing::internal::GetCapturedStderr();
    setLogLevel(before);
    EXPECT_THAT(written,
                HasSubstr("reply: \\x1b]0;title\\x07\\x1b[2Jok\\x0d\\x0a\\x09next 剑\\xff\\x7f\\xc2\\x9b1m\n"));
    EXPECT_THAT(written, HasSubstr("failed\\x0aforged\nat a\nat b\n"));
    EXPECT_THAT(written, HasSubstr("name\\x0a ok\\x0a12:00:00.000 E forged 2.0 (a\\x09b)\nx\n"));
}

}  // namespace
}  // namespace engine
