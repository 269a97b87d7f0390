/*
 * Reads scores in numbered notation and checks the notes and the samples made from them. `scoreOf`
 * wraps a line of notes in a one-part score at 120 beats a minute, so a beat lasts half a second
 * in all the sums below.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/sound/Synthesiser.h"
#include "engine/base/Error.h"

namespace content {
namespace {

Score scoreOf(std::string_view notes, bool loop = false) {
    return Score::read(engine::Json::parse(fmt::format(
        R"({{"tempo": 120, "peak": 0.5, "echo": 0.5, "loop": {}, "parts": [{{"voice": "flute", "notes": "{}"}}]}})",
        loop, notes)));
}

TEST(Score, NumberedNotationGivesPitchesAndTimes) {
    const Score score = scoreOf("6:2 0 | 6,:.5 6''");
    ASSERT_EQ(score.notes.size(), 3);
    EXPECT_NEAR(score.notes[0].pitch, 440, 0.1);
    EXPECT_NEAR(score.notes[1].pitch, 220, 0.1);
    EXPECT_NEAR(score.notes[2].pitch, 1760, 0.1);
    // Two beats, a rest of one and half a beat come before the last note: 1 + 0.5 + 0.25 = 1.75
    // seconds. The rest takes time but is no entry in `notes`.
    EXPECT_DOUBLE_EQ(score.notes[2].start, 1.75);
    EXPECT_DOUBLE_EQ(score.length, 2.25);
    for (const char* notes : {"8", "1:0", "1:x", ":2", "1#", "0"}) EXPECT_THROW(scoreOf(notes), engine::Error) << notes;
}

TEST(Synthesiser, AnEffectRingsOutAndALoopCarriesItsEchoToItsStart) {
    const auto effect = synthesise(scoreOf("0 6"));
    EXPECT_GT(effect.size(), kSampleRate);
    EXPECT_EQ(effect[100], 0);
    EXPECT_NEAR(effect.back(), 0, 0.001);
    EXPECT_NEAR(std::max(std::ranges::max(effect), -std::ranges::min(effect)), 0.5, 0.001);

    // The same second of rest and note stays exactly one second long as a loop. What rings on past
    // its end is added at its start, where the effect was silent.
    const auto loop = synthesise(scoreOf("0 6", true));
    EXPECT_EQ(loop.size(), kSampleRate);
    EXPECT_GT(*std::max_element(loop.begin(), loop.begin() + 200), 0.1);
    EXPECT_NEAR(loop.front(), loop.back(), 0.06);
}

}  // namespace
}  // namespace content
