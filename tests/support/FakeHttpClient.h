// A scripted web. A request is answered at the next poll by the newest route that matches its address, and stays
// pending while none does.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/HttpClient.h"

namespace support {

class FakeHttpClient final : public engine::HttpClient {
public:
    using Handler = std::function<engine::HttpResponse(const engine::HttpRequest&)>;

    /// Answers every request whose address contains `urlPart`, those already pending included.
    void route(std::string urlPart, Handler handler);
    void reply(std::string urlPart, std::string body, int status = engine::HttpResponse::kOk);
    /// As if the host could not be reached.
    void refuse(std::string urlPart);
    /// Leaves the requests pending, whatever older routes say.
    void hold(std::string urlPart) { route(std::move(urlPart), nullptr); }

    /// Every request made so far whose address contains `urlPart`, oldest first.
    std::vector<engine::HttpRequest> requests(std::string_view urlPart = {}) const;
    /// For play too long to keep every request.
    void forgetRequests() { _history.clear(); }
    size_t pendingCount() const { return _waiting.size(); }

    /// A reply with a body reports half of it as progress first.
    void poll() override;

private:
    struct Route {
        std::string urlPart;
        Handler handler;
    };

    void begin(Id id, const engine::HttpRequest& request) override;
    void cancel(Id id) override { _waiting.erase(id); }

    std::vector<Route> _routes;
    std::vector<engine::HttpRequest> _history;
    std::map<Id, engine::HttpRequest> _waiting;
};

}  // namespace support
