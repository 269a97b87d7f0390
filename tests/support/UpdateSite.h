// The web as the updater needs it, on the fake web client: a root reply, a package with nothing new in it, and an
// admin service that takes the reports.
#pragma once

#include <map>
#include <string>

#include "engine/io/Json.h"
#include "support/FakeHttpClient.h"

namespace support {

class UpdateSite {
public:
    static constexpr const char* kRootUrl = "https://root.test/?app=quillet";
    static constexpr const char* kAdminUrl = "https://admin.test/";
    static constexpr const char* kPackageUrl = "https://package.test/";

    explicit UpdateSite(FakeHttpClient& http);

    /// Adds to the root reply, or changes it.
    void setRootField(std::string_view name, engine::Json value);
    std::string rootReply() const { return _root.dump(); }
    /// Offers these files, by content path, as a new version.
    void publish(int64_t version, const std::map<std::string, std::string>& files);

private:
    FakeHttpClient& _http;
    engine::Json _root;
};

}  // namespace support
