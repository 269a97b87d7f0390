/*
 * Stores voice clips as single files and keeps running totals of their number and size. The
 * constructor counts the files already in the folder, and each accepted upload then adds to both
 * the overall total and that of the role it names. An upload passes every check before anything is
 * written, and a fetch tests the id before a path is built from it.
 */
#include "devserver/features/VoiceClips.h"

#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "native/Secrets.h"

namespace devserver {

VoiceClips::VoiceClips(std::filesystem::path folder, std::string webKey, Clock clock, Limits limits)
    : _folder(std::move(folder)), _webKey(std::move(webKey)), _clock(std::move(clock)), _limits(limits) {
    // With the error code, a folder that does not exist yet gives an empty loop and totals of zero
    // instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".clip") continue;
        ++_all.clips;
        _all.bytes += static_cast<size_t>(entry.file_size(error));
    }
}

bool VoiceClips::isSpeechId(std::string_view id) {
    // The whole id must match, so a dot, a slash or an empty id is refused.
    static const std::regex kPattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id.begin(), id.end(), kPattern);
}

bool VoiceClips::upload(const native::Form& form) {
    const std::string id = form.get("file_name");
    const std::optional<std::string> clip = engine::decodeBase64(form.get("data"));
    const bool isSigned =
        native::equalSecrets(form.get("sign"), form.select({"cid", "rid", "file_name", "time"}).signature(_webKey));
    const std::optional<int64_t> time = engine::parseNumber<int64_t>(form.get("time"));
    // A time that is not a number fails here. With the clock at 10000, times from 9400 to 10600
    // pass.
    const bool isTimely = time && std::abs(*time - _clock()) <= kMostClockSkew;
    if (!isSpeechId(id) || !clip || clip->empty() || clip->size() > kMaxClipBytes || !isSigned || !isTimely) {
        return false;
    }
    if (std::filesystem::exists(pathOf(id))) return false;
    Held& role = _byRole[form.get("rid")];
    // Tests the totals as they would be with this clip: at a limit of 200, a role holding 199
    // clips may add one, while the bytes may reach their limit exactly.
    const auto fits = [&](const Held& held, size_t clips, size_t bytes) {
        return held.clips < clips && held.bytes + clip->size() <= bytes;
    };
    if (!fits(role, _limits.clipsPerRole, _limits.bytesPerRole) || !fits(_all, _limits.clips, _limits.bytes)) {
        return false;
    }
    std::filesystem::create_directories(_folder);
    engine::writeFileAtomically(pathOf(id), *clip);
    // Counted after the write, so an exception from it leaves the totals unchanged.
    for (Held* held : {&role, &_all}) {
        ++held->clips;
        held->bytes += clip->size();
    }
    return true;
}

std::optional<std::string> VoiceClips::fetch(std::string_view id) const {
    if (!isSpeechId(id)) return std::nullopt;
    return engine::readFile(pathOf(id));
}

void VoiceClips::keepMadeUpPlayersClip() const {
    if (std::filesystem::exists(pathOf(kMadeUpPlayersClip))) return;
    std::filesystem::create_directories(_folder);
    engine::writeFileAtomically(pathOf(kMadeUpPlayersClip), "quillet-voice-clip:" + std::string(kMadeUpPlayersClip));
}

}  // namespace devserver
