// Each member of a recipe in art/sounds/ is a score, and becomes res/sounds/<its name>.mp3.

#include <memory>
#include <mutex>

#include <lame/lame.h>

#include "content/build/Job.h"
#include "content/sound/Synthesiser.h"

namespace content {
namespace {

constexpr int kKilobitsPerSecond = 96;
constexpr int kEncoderQuality = 5;
constexpr size_t kEncoderSlack = 7200;  // What LAME may need beyond 1.25 bytes a sample.

std::string encodeMp3(const std::vector<float>& samples) {
    // LAME fills tables that all its encoders share.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    lame_set_quality(encoder.get(), kEncoderQuality);
    if (lame_init_params(encoder.get()) < 0) engine::fail("the MP3 encoder cannot start");

    std::vector<unsigned char> bytes(samples.size() * 5 / 4 + 2 * kEncoderSlack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) engine::fail("the MP3 encoder failed with {}", tail);
    // The first frame tells players how much padding to skip, so that music loops without a gap.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

/// A score that is "like" another of its recipe takes from that one whatever it does not give itself.
engine::Json completeScore(const engine::Json& recipe, const engine::Json& score) {
    const engine::Json* like = score.find("like");
    if (!like) return score;
    engine::Json whole = recipe.at(like->asString());
    for (const auto& [key, value] : score.asObject()) whole.set(key, value);
    return whole;
}

std::vector<Job> planSounds(Workspace& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("art/sounds", ".json")) {
        const engine::Json recipe = sources.readJson(path);
        for (const auto& sound : recipe.asObject()) {
            const std::string output = fmt::format("res/sounds/{}.mp3", sound.first);
            const engine::Json score = withContext(path, [&] { return completeScore(recipe, sound.second); });
            jobs.push_back({sound.first, score.dump(), [=](Workspace& workspace) {
                                workspace.write(output, encodeMp3(synthesise(Score::read(score))));
                            }});
        }
    }
    return jobs;
}

[[maybe_unused]] const bool soundsRegistered = registerRecipeKind({.name = "sound", .version = 1, .plan = planSounds});

}  // namespace
}  // namespace content
