// What the updater talks to: the root reply, the package folder's manifests and files, and the three reports, which are
// kept in "reports.log".
#include <fstream>

#include "devserver/Server.h"
#include "engine/io/Files.h"
#include "native/update/Manifest.h"

namespace devserver {
namespace {

using engine::Json;

constexpr const char* kPackagePath = "/package/";

class Updates : public Feature {
public:
    // The handlers capture `this`, so the feature must stay at the same address for as long as the
    // web server can call them. Each action also captures `name` by value: it points to a string
    // literal, which outlives the loop.
    explicit Updates(Server& server) : _server(server) {
        server.web().addPage(Server::kRootPath, [this](const WebRequest&) { return root(); });
        server.web().addPage(kPackagePath, [this](const WebRequest& request) { return packageFile(request.path); });
        for (const char* name : {"app_open", "update_begin", "update_success"}) {
            server.web().addAction(name,
                                   [this, name](const WebRequest& request) { return report(name, request.form); });
        }
    }

private:
    // Builds the addresses with the server's own `url`, and the package one from the same constant
    // that the page is registered under, so the two can't drift apart. `is_test` is true only when
    // the setting reads exactly "true"; other text gives false.
    WebReply root() const {
        const WebServer& web = _server.web();
        const native::Settings& settings = _server.options().settings;
        const Json reply = Json::Members{
            {"adminUrl", web.url("/admin")},
            {"packageUrl", web.url(kPackagePath)},
            {"appVer", settings.get("AppVersion")},
            {"appDown", settings.get("AppDownloadURL")},
            {"time", _server.webTime()},
            {"is_test", settings.get("ReviewMode") == "true"},
            {"voice_up", web.url("/voice/up")},
            {"voice_down", web.url("/voice/down/")},
        };
        return {reply.dump()};
    }

    /// The package folder may be a whole checkout, so nothing is served from it but manifests and content.
    WebReply packageFile(const std::string& path) const {
        const std::filesystem::path& folder = _server.options().packageDir;
        constexpr const char* kType = "application/octet-stream";
        // A manifest is asked for by its bare name but lies in the manifest folder, so its name is
        // tested first; an updatable path is taken relative to the package folder itself.
        if (native::isManifestName(path)) return WebReply::ofFile(folder / native::kManifestFolder / path, kType);
        if (native::isUpdatablePath(path)) return WebReply::ofFile(folder / path, kType);
        return WebReply::notFound();
    }

    Json report(std::string_view name, const native::Form& form) const {
        // The two update reports are signed over both version fields as well, so each name must be
        // checked against its own list of fields.
        const bool isSigned =
            name == "app_open" ? _server.isSigned(form, {"cid", "device", "os", "mac", "time"})
                               : _server.isSigned(form, {"cid", "device", "os", "mac", "old_ver", "new_ver", "time"});
        if (isSigned) {
            // Append mode keeps the reports of earlier runs. Each one takes a line, its name and
            // then the encoded form, and an unsigned one leaves no line and is answered with `ref`
            // 0.
            std::ofstream log(_server.options().dataDir / "reports.log", std::ios::app);
            log << name << ' ' << form.encode() << '\n';
        }
        return Json::Members{{"ref", isSigned ? 1 : 0}};
    }

    Server& _server;
};

const FeatureRegistration<Updates> registration;

}  // namespace
}  // namespace devserver
