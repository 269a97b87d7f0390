// The voice host of the development server, on its web port: signed uploads of clips and their download by id.
#include "devserver/Server.h"
#include "devserver/features/VoiceClips.h"

namespace devserver {
namespace {

using engine::Json;

constexpr const char* kUploadPath = "/voice/up";
constexpr const char* kDownloadPath = "/voice/down/";

class VoiceFeature : public Feature {
public:
    // The clock refers to the server, which must therefore outlive the clips.
    explicit VoiceFeature(Server& server)
        : _clips(server.options().dataDir / "voice", server.options().settings.get("WebKey"),
                 [&server] { return server.webTime(); }) {
        // Done before the pages are added, so the clip is there for the first download.
        _clips.keepMadeUpPlayersClip();
        // Base64 grows a clip by a third: the largest, 524,288 bytes, arrives as 699,052
        // characters, hence the page's own size limit. Every refusal gives the same `ref` 0,
        // whatever its reason.
        server.web().addPage(
            kUploadPath,
            [this](const WebRequest& request) {
                return WebReply{Json(Json::Members{{"ref", _clips.upload(request.form) ? 1 : 0}}).dump()};
            },
            WebServer::kMaxUploadBytes);
        server.web().addPage(kDownloadPath, [this](const WebRequest& request) {
            std::optional<std::string> clip = _clips.fetch(request.path);
            return clip ? WebReply{.body = std::move(*clip), .contentType = "application/octet-stream"}
                        : WebReply::notFound();
        });
    }

private:
    VoiceClips _clips;
};

const FeatureRegistration<VoiceFeature> kVoiceFeatureRegistration;

}  // namespace
}  // namespace devserver
