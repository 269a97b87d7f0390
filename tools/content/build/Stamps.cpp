/*
 * Turns the map of stamps into one JSON record below the root and back. Saving and loading share
 * the keys "key", "inputs" and "outputs", so the two functions must change together.
 */
#include "content/build/Stamps.h"

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace content {
namespace {

using engine::Json;

constexpr std::string_view kStampsPath = "res/.stamps";

}  // namespace

std::string contentHash(std::string_view bytes) {
    // Padded with zeros to sixteen hex digits: a hash of 255 becomes 00000000000000ff.
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

Stamps loadStamps(const std::filesystem::path& root) {
    try {
        const Json record = Json::parse(engine::readFile(root / kStampsPath).value_or("{}"));
        Stamps stamps;
        for (const auto& [job, entry] : record.asObject()) {
            Stamp& stamp = stamps[job];
            stamp.key = entry.at("key").asString();
            for (const auto& [path, hash] : entry.at("inputs").asObject()) stamp.inputs[path] = hash.asString();
            for (const Json& path : entry.at("outputs").asArray()) stamp.outputs.insert(path.asString());
        }
        return stamps;
    } catch (const engine::Error&) {
        // An engine::Error in one entry discards the whole record, including the stamps that were
        // already read.
        return {};
    }
}

void saveStamps(const std::filesystem::path& root, const Stamps& stamps) {
    Json::Members record;
    for (const auto& [job, stamp] : stamps) {
        // The map and the set iterate in sorted order, so equal stamps are written in the same
        // order.
        record.emplace_back(job, Json::Members{{"key", stamp.key},
                                               {"inputs", Json::Members(stamp.inputs.begin(), stamp.inputs.end())},
                                               {"outputs", Json::Array(stamp.outputs.begin(), stamp.outputs.end())}});
    }
    engine::writeFileAtomically(root / kStampsPath, Json(std::move(record)).dump());
}

}  // namespace content
