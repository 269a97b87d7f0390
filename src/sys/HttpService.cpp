/*
 * Hands GET and POST requests to the engine's HTTP client and reduces its response to the status
 * and body that callers take. The client's own id is returned, and `abortRequest` passes it back.
 */
#include "sys/HttpService.h"

#include "engine/base/Clock.h"
#include "sys/Globals.h"

namespace sys {
namespace {

HttpService::RequestId send(engine::HttpRequest request, HttpService::Callback callback) {
    // The closure owns the callback until the reply; an empty one is allowed.
    auto onReply = [callback = std::move(callback)](const engine::HttpResponse& response) {
        if (callback) callback(response.status, response.body);
    };
    return engine::HttpClient::instance->send(std::move(request), std::move(onReply));
}

}  // namespace

int64_t webServerTime() {
    // A device clock at 1000 with a difference of 30 gives 1030.
    return engine::Clock::instance->wallSeconds() + game::globals.webServerDifTime;
}

HttpService::RequestId HttpService::sendGetRequest(std::string url, Callback callback) {
    return send({std::move(url)}, std::move(callback));
}

HttpService::RequestId HttpService::sendPostRequest(std::string url, std::string body, Callback callback) {
    return send({std::move(url), std::move(body)}, std::move(callback));
}

void HttpService::abortRequest(RequestId id) {
    engine::HttpClient::instance->abort(id);
}

}  // namespace sys
