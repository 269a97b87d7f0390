/*
 * Scripts the fake web client with the replies an updater asks for, starting from a package at
 * version 1, and lets a test publish a newer one.
 */
#include "support/UpdateSite.h"

#include "engine/base/Clock.h"
#include "native/update/Manifest.h"

namespace support {

UpdateSite::UpdateSite(FakeHttpClient& http) : _http(http) {
    _root.set("adminUrl", kAdminUrl);
    _root.set("packageUrl", kPackageUrl);
    // Goes through the method because that registers the root reply; the two fields set directly
    // above are sent along with it.
    setRootField("time", engine::Clock::instance->wallSeconds());
    _http.reply(kPackageUrl, R"({"version": 1})");
    for (const char* report : {"act_mod=app_open", "act_mod=update_"}) _http.reply(report, R"({"ref": 1})");
}

void UpdateSite::setRootField(std::string_view name, engine::Json value) {
    _root.set(name, std::move(value));
    // The reply is text dumped at this moment, so every change needs a new one.
    _http.reply(kRootUrl, rootReply());
}

void UpdateSite::publish(int64_t version, const std::map<std::string, std::string>& files) {
    native::Manifest manifest{version};
    for (const auto& [path, bytes] : files) {
        manifest.files.emplace(path, native::Asset::of(bytes));
        _http.reply(kPackageUrl + path, bytes);
    }
    _http.reply(std::string(native::kMainPackage.versionFile), manifest.dumpVersionFile());
    _http.reply(std::string(native::kMainPackage.manifestFile), manifest.dump());
}

}  // namespace support
