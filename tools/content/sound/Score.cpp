/*
 * Turns a recipe in JSON into timed notes with pitches in hertz. `Score::read` takes the settings
 * of the whole sound, then `addPart` goes through the words of each part and appends what
 * `parseNote` makes of them. Every part starts at time 0, so parts sound together and the notes
 * are grouped by part, not sorted by time.
 */
#include "content/sound/Score.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace content {
namespace {

using engine::Json;

constexpr double kMiddleC = 261.63;
constexpr int kOctave = 12;
constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};

struct WrittenNote {
    std::optional<int> semitones;  ///< Above the key note; none for a rest.
    double steps = 1;
};

WrittenNote parseNote(std::string_view word) {
    const auto pieces = engine::split(word, ":");
    const std::string_view name = pieces[0];
    // Without a length a note lasts one step. Three or more pieces also get 1 here, but are turned
    // down below.
    const auto steps = pieces.size() == 2 ? engine::parseNumber<double>(pieces[1]) : 1;
    // The test for an empty name has to come first, since the next ones read its first character.
    if (name.empty() || name[0] < '0' || name[0] > '7' || name.find_first_not_of("',", 1) != std::string_view::npos ||
        pieces.size() > 2 || !steps || *steps <= 0) {
        engine::fail("\"{}\" is not a note", word);
    }
    if (name[0] == '0') return {.steps = *steps};
    // Marks add up: "5'" is 7 + 12 = 19 semitones above the key note, and "1,," is 24 below it.
    const auto octaves = static_cast<int>(std::ranges::count(name, '\'') - std::ranges::count(name, ','));
    return {kMajorScale[name[0] - '1'] + kOctave * octaves, *steps};
}

void addPart(Score& score, const Json& part, double secondsPerBeat, int key) {
    // A step is counted in beats: at tempo 120 a beat lasts 0.5 seconds, so a "step" of 0.5 makes
    // it 0.25.
    const double secondsPerStep = secondsPerBeat * part.get("step", 1).asDouble();
    const int keyNote = key + kOctave * part.get("octave", 0).asInt();
    double time = 0;
    for (int round = part.get("repeat", 1).asInt(); round > 0; --round) {
        for (const std::string_view word : engine::split(part.at("notes").asString(), " ")) {
            // Two spaces in a row give an empty word.
            if (word.empty() || word == "|") continue;
            const auto [semitones, steps] = parseNote(word);
            if (semitones) {
                // Twelve semitones double the pitch. In key 0 a "6" is 9 semitones up, about 440
                // Hz.
                score.notes.push_back(
                    {.voice = part.at("voice").asString(),
                     .start = time,
                     .length = steps * secondsPerStep,
                     .pitch = kMiddleC * std::exp2(static_cast<double>(keyNote + *semitones) / kOctave),
                     .glide = part.get("glide", 0).asDouble(),
                     .volume = part.get("volume", 1).asDouble()});
            }
            // Rests move the time on too, so one at the end of a part still counts towards the
            // score's length.
            time += steps * secondsPerStep;
        }
    }
    score.length = std::max(score.length, time);
}

}  // namespace

Score Score::read(const Json& recipe) {
    Score score{.loop = recipe.get("loop", false).asBool(),
                .echo = recipe.get("echo", 0).asDouble(),
                .peak = std::clamp(recipe.get("peak", 0.4).asDouble(), 0.0, 1.0)};
    const double tempo = recipe.at("tempo").asDouble();
    // Also keeps the division below away from zero and negative tempos.
    if (tempo < 1) engine::fail("the tempo is in beats a minute");
    for (const Json& part : recipe.at("parts").asArray())
        addPart(score, part, 60 / tempo, recipe.get("key", 0).asInt());
    if (score.notes.empty()) engine::fail("there are no notes");
    return score;
}

}  // namespace content
