// Reading the admin service's replies, which may hold anything and write numbers as texts as they please.
#pragma once

#include "engine/base/Strings.h"
#include "engine/io/Json.h"

namespace game {

/// None unless the status is 200 and the body a JSON object.
std::optional<engine::Json> decodeWebReply(int status, std::string_view text);
/// For the actions that put other text around their object: reads from the first "{" to the first "}".
std::optional<engine::Json> decodeFirstObject(std::string_view body);

/// Whether "ref" is the number 1.
bool isAccepted(const engine::Json& reply);
/// The text whose id is the reply's "error"; none when there is no such text.
std::optional<std::string> findErrorText(const engine::Json& reply);

/// A member that is a text, or a number written out.
std::optional<std::string> webText(const engine::Json& object, std::string_view key);
/// A member that is a number or its text, and fits a `T`.
template <class T>
std::optional<T> webNumber(const engine::Json& object, std::string_view key) {
    return engine::parseNumber<T>(webText(object, key).value_or(""));
}
/// The elements of a list, which may also come as the members of an object. Anything else has none.
engine::Json::Array webItems(const engine::Json& list);

}  // namespace game
