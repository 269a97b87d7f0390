// The voice host: a client uploads a recorded clip under its speech id, signed as the game signs its web requests, and
// any client fetches it back by that id. Clips are kept in the data folder, one file each.
#include <fstream>
#include <regex>

#include "devserver/Server.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

using engine::Json;

constexpr const char* kUploadPath = "/voice/up";
constexpr const char* kDownloadPath = "/voice/down/";
constexpr size_t kMaxClipBytes = 512 * 1024;

/// A speech id names a file here, so it may hold nothing that leads out of the folder.
bool isSpeechId(const std::string& id) {
    static const std::regex kPattern("[A-Za-z0-9_-]{1,64}");
    return std::regex_match(id, kPattern);
}

class VoiceFeature : public Feature {
public:
    explicit VoiceFeature(Server& server) : _server(server) {
        server.web().addPage(kUploadPath, [this](const WebRequest& request) { return upload(request.form); });
        server.web().addPage(kDownloadPath, [this](const WebRequest& request) { return download(request.path); });
    }

private:
    std::filesystem::path clipPath(const std::string& id) const {
        return _server.options().dataDir / "voice" / (id + ".clip");
    }

    WebReply upload(const native::Form& form) const {
        const std::string id = form.get("file_name");
        const std::optional<std::string> clip = engine::decodeBase64(form.get("data"));
        const bool accepted = isSpeechId(id) && clip && !clip->empty() && clip->size() <= kMaxClipBytes &&
                              _server.isSigned(form, {"cid", "rid", "file_name", "time"});
        if (accepted) {
            std::filesystem::create_directories(clipPath(id).parent_path());
            std::ofstream(clipPath(id), std::ios::binary) << *clip;
        }
        return {Json(Json::Members{{"ref", accepted ? 1 : 0}}).dump()};
    }

    WebReply download(const std::string& id) const {
        if (!isSpeechId(id)) return WebReply::notFound();
        std::optional<std::string> clip = engine::readFile(clipPath(id));
        return clip ? WebReply{.body = std::move(*clip), .contentType = "application/octet-stream"}
                    : WebReply::notFound();
    }

    Server& _server;
};

const FeatureRegistration<VoiceFeature> registration;

}  // namespace
}  // namespace devserver
