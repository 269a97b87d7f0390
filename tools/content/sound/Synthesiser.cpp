/*
 * Renders a score by adding every note into one growing buffer, as a sum of sine waves plus
 * filtered noise. `synthesise` then adds the echo, folds a loop's tail back to its start, scales
 * to the peak and, unless it loops, trims the quiet end. The echo must come before the folding, or
 * its tail would be lost, and the scaling after both, as they change how loud the loudest sample
 * is.
 */
#include "content/sound/Synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace content {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5;
constexpr double kEchoSeconds = 2;
constexpr float kSilence = 0.0005f;

struct Partial {
    double ratio;  ///< To the note's pitch.
    double gain;
    double decay = 0;  ///< Per second, exponential.
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.004;  ///< Seconds.
    double release = 0.1;   ///< Seconds that it takes to die away after the note's end.
    double vibrato = 0;     ///< As a share of the pitch.
    double breath = 0;      ///< The gain of noise around the pitch.
};

// Gains only matter relative to each other within a score, since the finished sound is scaled to
// its peak. A voice without partials, such as "wind", is noise alone.
const engine::StringMap<Voice> kVoices{
    {"zither",
     {.partials = {{1, 1, 2}, {2, 0.5, 3}, {3.003, 0.28, 4.5}, {4.006, 0.12, 7}, {5.01, 0.08, 10}, {7.03, 0.04, 18}},
      .release = 1.4,
      .vibrato = 0.002}},
    {"flute",
     {.partials = {{1, 1, 0.15}, {2, 0.2, 0.3}, {3, 0.09, 0.4}},
      .attack = 0.09,
      .release = 0.22,
      .vibrato = 0.005,
      .breath = 0.08}},
    {"bell", {.partials = {{1, 1, 5}, {2.76, 0.18, 10}, {5.4, 0.05, 22}}, .attack = 0.002, .release = 0.6}},
    {"pad", {.partials = {{1, 1}, {1.004, 0.5}, {1.5, 0.35}, {2.002, 0.25}}, .attack = 0.9, .release = 1.2}},
    {"block", {.partials = {{1, 1, 38}, {2.4, 0.35, 70}}, .attack = 0.001}},
    {"drum", {.partials = {{1, 1, 9}, {1.6, 0.4, 18}, {2.3, 0.2, 35}}, .attack = 0.002, .release = 0.3}},
    {"wind", {.attack = 0.09, .release = 0.14, .breath = 1}},
};

// Rounds down: 0.0531 seconds are 2341 samples.
size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// Eases from 0 to 1 with a level start and end, so that volume changes have no sharp corners.
// Values outside that range are clamped, which the envelope in `play` relies on.
double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// White noise through a band-pass filter whose centre can move.
class Breath {
public:
    double next(double pitch) {
        constexpr double kDamping = 0.35;
        const double white = 2.0 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        // The cap takes effect above about 7019 Hz and keeps the feedback of the filter from
        // running away.
        const double tuning = std::min(kTurn * pitch / kSampleRate, 1.0);
        // The order matters: `_band` is worked out from the `_low` of this very sample.
        _low += tuning * _band;
        _band += tuning * (white - _low - kDamping * _band);
        return _band;
    }

private:
    // Never seeded, so every note draws the same noise and a score gives the same samples on each
    // run.
    std::minstd_rand _random;
    double _low = 0;
    double _band = 0;
};

void play(const Note& note, Samples& mix) {
    const auto found = kVoices.find(note.voice);
    if (found == kVoices.end()) engine::fail("there is no voice \"{}\"", note.voice);
    const Voice& voice = found->second;
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(note.length + voice.release);
    // Only ever grows the buffer: a short note must not cut off a longer one that is already in
    // it.
    mix.resize(std::max(mix.size(), first + count));

    // A copy, because the gains are worn down below while the voice is shared by all its notes.
    std::vector<Partial> partials = voice.partials;
    Breath breath;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The vibrato fades in over the first half second.
        const double waver = voice.vibrato * smoothStep(time * 2) * std::sin(kTurn * kVibratoRate * time);
        // The glide reaches its full size at the note's end and holds it through the release; a
        // glide of 12 ends an octave up.
        const double pitch = note.pitch * (1 + waver) * std::exp2(note.glide / 12 * std::min(time / note.length, 1.0));
        // The phase is summed step by step because the pitch moves; pitch times time would make
        // the wave jump.
        phase += kTurn * pitch / kSampleRate;

        double value = voice.breath * breath.next(pitch);
        for (Partial& partial : partials) {
            value += partial.gain * std::sin(phase * partial.ratio);
            // Many tiny cuts add up to an exponential: with a decay of 2, about 0.135 of the gain
            // is left after a second.
            partial.gain *= 1 - partial.decay / kSampleRate;
        }
        // The second factor stays at 1 until the note's length is over, then falls to 0 across the
        // release. A note shorter than its attack starts to fall before it is at full volume.
        const double envelope = smoothStep(time / voice.attack) * smoothStep(1 - (time - note.length) / voice.release);
        mix[first + i] += static_cast<float>(value * envelope * note.volume);
    }
}

/// A hall: several echoes of unrelated lengths, each a little duller every time round.
void addEcho(Samples& samples, double amount) {
    constexpr float kFeedback = 0.72f;
    constexpr float kBrightness = 0.35f;
    constexpr std::array kDelays{0.0531, 0.0673, 0.0797, 0.0971, 0.1133, 0.1399};
    // Makes room for the echo to ring on after the last note.
    samples.resize(samples.size() + samplesIn(kEchoSeconds));
    // Each delay line is fed from this copy, so that no line echoes what another has added.
    const Samples dry = samples;
    for (const double delay : kDelays) {
        // A ring: a slot is read just before it is overwritten, so it holds what was stored one
        // delay earlier.
        Samples line(samplesIn(delay));
        float dulled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % line.size()];
            // Moves only part of the way to the new value, which smooths out the high tones.
            dulled += kBrightness * (slot - dulled);
            samples[i] += dulled * static_cast<float>(amount / kDelays.size());
            // Feedback below 1 makes each round weaker than the last.
            slot = dry[i] + dulled * kFeedback;
        }
    }
}

// `length` must not be 0. A long tail may go round more than once: with a length of 100, sample
// 250 is added to sample 50. A sound shorter than `length` is filled up with silence.
void wrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace

Samples synthesise(const Score& score) {
    Samples samples;
    for (const Note& note : score.notes) play(note, samples);
    if (score.echo > 0) addEcho(samples, score.echo);
    if (score.loop) wrapAround(samples, std::max<size_t>(samplesIn(score.length), 1));

    // Starting from a small value instead of 0 avoids dividing by zero when all is silent, and
    // limits how far a faint sound is raised.
    float loudest = kSilence;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= static_cast<float>(score.peak) / loudest;
    while (!score.loop && !samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
    // A loop keeps its exact length, silence included, so that it repeats in time.
    return samples;
}

}  // namespace content
