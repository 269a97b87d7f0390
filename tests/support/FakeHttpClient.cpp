/*
 * Keeps requests in a waiting list until `poll` finds a route for them. `begin` also stores each
 * in a history, which answering or cancelling leaves alone.
 */
#include "support/FakeHttpClient.h"

#include <algorithm>

namespace support {

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr int kCouldNotConnect = 7;

bool matches(const HttpRequest& request, std::string_view urlPart) {
    return request.url.find(urlPart) != std::string::npos;
}

}  // namespace

void FakeHttpClient::route(std::string urlPart, Handler handler) {
    // The newest goes first, because `poll` takes the first match.
    _routes.insert(_routes.begin(), {std::move(urlPart), std::move(handler)});
}

void FakeHttpClient::reply(std::string urlPart, std::string body, int status) {
    route(std::move(urlPart), [response = HttpResponse{status, std::move(body)}](const auto&) { return response; });
}

void FakeHttpClient::refuse(std::string urlPart) {
    route(std::move(urlPart), [](const auto&) { return HttpResponse{.transferError = kCouldNotConnect}; });
}

std::vector<HttpRequest> FakeHttpClient::requests(std::string_view urlPart) const {
    std::vector<HttpRequest> matching = _history;
    std::erase_if(matching, [&](const HttpRequest& request) { return !matches(request, urlPart); });
    return matching;
}

void FakeHttpClient::begin(Id id, const HttpRequest& request) {
    // What the request asks, without its owner's callback.
    _history.push_back(request);
    _history.back().onProgress = nullptr;
    _waiting.emplace(id, _history.back());
}

void FakeHttpClient::poll() {
    // Walks a copy, since handlers and callbacks may begin or cancel requests; a new one waits for
    // the next poll.
    for (const auto& waiting : std::map(_waiting)) {
        const auto route =
            std::ranges::find_if(_routes, [&](const Route& each) { return matches(waiting.second, each.urlPart); });
        // The erase comes last, so a held request stays waiting; it gives 0 when an earlier answer
        // in this poll cancelled this one.
        if (route == _routes.end() || !route->handler || _waiting.erase(waiting.first) == 0) continue;
        // Calls a copy, as the handler may add a route and so move the stored one.
        const HttpResponse response = Handler(route->handler)(waiting.second);
        if (!response.body.empty()) reportProgress(waiting.first, response.body.size() / 2);
        complete(waiting.first, response);
    }
}

}  // namespace support
