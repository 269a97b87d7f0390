/*
 * Turns the root address's JSON text into a RootReply, or into nothing if the package address or
 * the time is unusable. The other fields are optional and fall back to an empty text, no value or
 * false.
 */
#include "hotupdate/RootReply.h"

#include "engine/base/Strings.h"
#include "engine/io/Json.h"

namespace hotupdate {
namespace {

constexpr double kLatestTime = 1e12;  // far enough ahead for any clock, and safe to calculate with

}  // namespace

std::optional<RootReply> RootReply::parse(std::string_view text) {
    using engine::Json;
    using engine::parseNumber;
    // Text that is not JSON becomes an empty document, which then fails the check of the time
    // below.
    const Json document = Json::tryParse(text).value_or(Json());
    const auto field = [&](std::string_view name) { return document.get(name).toText().value_or(""); };

    const auto time = parseNumber<double>(field("time"));
    // The bounds are checked before the cast to int64_t, as converting a double that does not fit
    // is undefined.
    if (!document.get("packageUrl").isString() || !time || *time < 0 || *time > kLatestTime) return std::nullopt;
    return RootReply{
        .adminUrl = field("adminUrl"),
        .packageUrl = field("packageUrl"),
        .appVer = parseNumber<double>(field("appVer")),
        .appDown = field("appDown"),
        .time = static_cast<int64_t>(*time),
        .cid = parseNumber<int>(field("cid")),
        .is_test = document.get("is_test") == Json(1) || document.get("is_test") == Json(true),
        .voice_up = field("voice_up"),
        .voice_down = field("voice_down"),
    };
}

}  // namespace hotupdate
