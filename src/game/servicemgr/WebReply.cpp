/*
 * Turns the bodies of web replies into JSON objects and reads members out of them, whatever form
 * they arrive in. Both decoders go through one parser that drops whatever is not an object, and
 * the readers give none or an empty list for what is absent or of another type.
 */
#include "game/servicemgr/WebReply.h"

#include "data/cfg/Lang.h"
#include "engine/io/HttpClient.h"

namespace game {
namespace {

using engine::Json;

std::optional<Json> parseObject(std::string_view text) {
    auto json = Json::tryParse(text);
    return json && json->isObject() ? json : std::nullopt;
}

}  // namespace

std::optional<Json> decodeWebReply(int status, std::string_view text) {
    return status == engine::HttpResponse::kOk ? parseObject(text) : std::nullopt;
}

std::optional<Json> decodeFirstObject(std::string_view body) {
    const size_t open = body.find('{');
    const size_t close = body.find('}');
    // Without a "{", `open` is npos, the largest value, so the second test covers that too. In
    // `ok{"ref":1}` the braces stand at 2 and 10, so 9 characters are parsed.
    if (close == std::string_view::npos || open > close) return std::nullopt;
    return parseObject(body.substr(open, close - open + 1));
}

bool isAccepted(const Json& reply) {
    const Json* ref = reply.find("ref");
    return ref && ref->isNumber() && ref->asDouble() == 1;
}

std::optional<std::string> findErrorText(const Json& reply) {
    const auto id = webNumber<int>(reply, "error");
    const std::string* text = id ? config::lang.find(*id) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> webText(const Json& object, std::string_view key) {
    const Json* member = object.find(key);
    return member ? member->toText() : std::nullopt;
}

Json::Array webItems(const Json& list) {
    if (list.isArray()) return list.asArray();
    Json::Array items;
    if (list.isObject()) {
        for (const auto& [key, item] : list.asObject()) items.push_back(item);
    }
    return items;
}

}  // namespace game
