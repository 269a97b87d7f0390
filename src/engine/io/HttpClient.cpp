/*
 * Tells what kind of web address a text is, and keeps the callbacks of requests whose transfers a
 * subclass carries out. `send` files them under a new id, and `reportProgress` and `complete` look
 * them up by it, so a report for an id no longer filed is dropped. `HttpSlot` remembers one such
 * id for its owner.
 */
#include "engine/io/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace engine {

bool isWebUrl(std::string_view url) {
    const std::string lowered = toLower(url);
    // The bytes are compared unsigned, so that those of UTF-8 letters, from 128 up, do not count
    // as control characters.
    const bool hasBlankOrControl = std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; });
    return !hasBlankOrControl && (lowered.starts_with("http://") || lowered.starts_with("https://"));
}

namespace {

constexpr uint16_t kMaxOctet = 255;

bool isLoopbackIpv4(std::string_view host) {
    const std::vector<std::string_view> parts = split(host, ".");
    const bool isDotted =
        parts.size() == 4 && std::ranges::all_of(parts, [](std::string_view part) {
            const bool isDigits = std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
            // `all_of` holds for an empty part, hence the second test. A part without a value
            // counts as 256 and fails.
            return isDigits && !part.empty() && parseNumber<uint16_t>(part).value_or(kMaxOctet + 1) <= kMaxOctet;
        });
    return isDotted && parts.front() == "127";
}

}  // namespace

bool isLoopbackUrl(std::string_view url) {
    if (!isWebUrl(url)) return false;
    const std::string lowered = toLower(url);
    std::string_view authority = std::string_view(lowered).substr(lowered.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // What stands before an "@" is a user name, not the host.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An IPv6 address has colons of its own, so it is matched whole and not cut at the first one.
    if (authority.starts_with("[")) return authority == "[::1]" || authority.starts_with("[::1]:");
    const std::string_view host = authority.substr(0, authority.find(':'));
    return host == "localhost" || isLoopbackIpv4(host);
}

HttpClient::Id HttpClient::send(HttpRequest request, Callback callback) {
    const Id id = ++_lastId;
    // The entry is filed after `begin`, which must therefore not call `complete` itself: that
    // would find nothing, and the callback would not run.
    begin(id, request);
    _pending.emplace(id, Callbacks{std::move(callback), std::move(request.onProgress)});
    return id;
}

void HttpClient::abort(Id id) {
    if (_pending.erase(id) != 0) cancel(id);
}

void HttpClient::wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void HttpClient::reportProgress(Id id, size_t bytesReceived) {
    const auto request = _pending.find(id);
    if (request == _pending.end() || !request->second.onProgress) return;
    // A copy, because the callback may abort its own request.
    guarded([bytesReceived, onProgress = request->second.onProgress] { onProgress(bytesReceived); });
}

void HttpClient::complete(Id id, const HttpResponse& response) {
    // Taken out of the map first, so that the callback may send or abort requests while the node
    // keeps it alive.
    const auto request = _pending.extract(id);
    if (request && request.mapped().onComplete) guarded([&] { request.mapped().onComplete(response); });
}

void HttpSlot::send(HttpRequest request, HttpClient::Callback callback) {
    abort();
    _id = HttpClient::instance->send(std::move(request),
                                     [this, callback = std::move(callback)](const HttpResponse& response) {
                                         // Cleared first, so that the callback can send the next
                                         // request from this slot without its new id being lost.
                                         _id = 0;
                                         callback(response);
                                     });
}

void HttpSlot::abort() {
    if (isPending() && HttpClient::instance) HttpClient::instance->abort(_id);
    _id = 0;
}

std::string webOrigin(std::string_view url) {
    if (!isWebUrl(url)) return {};
    const std::string lowered = toLower(url);
    const size_t schemeEnd = lowered.find("://");
    const std::string_view scheme = std::string_view(lowered).substr(0, schemeEnd);
    std::string_view authority = std::string_view(lowered).substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // What stands before an "@" is a user name, not the host.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // Without a closing bracket `find` gives npos, which plus 1 is 0 and is refused below. For
    // "[::1]:8080" the end is 5 and the port "8080".
    const size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : authority.find(':');
    const std::string_view host = authority.substr(0, hostEnd);
    if (hostEnd == 0 || host.empty()) return {};
    std::string_view port = hostEnd < authority.size() ? authority.substr(hostEnd + 1) : "";
    if (port.empty()) port = scheme == "https" ? "443" : "80";
    return fmt::format("{}://{}:{}", scheme, host, port);
}

}  // namespace engine
