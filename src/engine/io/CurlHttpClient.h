// The real web client: libcurl's multi interface, with verified TLS and no protocol but http and https.
#pragma once

#include <map>
#include <memory>

#include "engine/io/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;

    void poll() override;
    void wait(double seconds) override;

private:
    struct Multi;
    class Transfer;

    void begin(Id id, const HttpRequest& request) override;
    void cancel(Id id) override;

    std::unique_ptr<Multi> _multi;
    std::map<Id, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
