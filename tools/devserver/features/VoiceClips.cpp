#include "devserver/features/VoiceClips.h"

#include <fstream>
#include <regex>

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

constexpr size_t kMaxClipBytes = 512 * 1024;

}  // namespace

bool VoiceClips::isSpeechId(std::string_view id) {
    static const std::regex kPattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id.begin(), id.end(), kPattern);
}

bool VoiceClips::upload(const native::Form& form) const {
    const std::string id = form.get("file_name");
    const std::optional<std::string> clip = engine::decodeBase64(form.get("data"));
    const bool isSigned = form.get("sign") == form.select({"cid", "rid", "file_name", "time"}).signature(_webKey);
    if (!isSpeechId(id) || !clip || clip->empty() || clip->size() > kMaxClipBytes || !isSigned) return false;
    std::filesystem::create_directories(_folder);
    engine::writeFileAtomically(pathOf(id), *clip);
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
