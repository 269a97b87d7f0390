// Any body, as a reply of the admin service: it is refused, or read as an object whose members, lists and server
// entries answer with a value or with none.
#include "game/servicemgr/WebReply.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "game/login/ServerEntry.h"
#include "support/ShippedTables.h"

namespace {

using engine::Json;

void require(bool condition) {
    if (!condition) std::abort();
}

void readServers(const Json& list) {
    for (const Json& item : game::webItems(list)) {
        for (const auto type : {game::ServerListType::NORMAL, game::ServerListType::HISTORY}) {
            if (const auto entry = game::ServerEntry::fromReply(item, type))
                require(entry->srvId >= 0 && entry->displayId >= 0 && entry->displayId < 10'000);
        }
        static_cast<void>(game::webNumber<int>(item, "type"));
        static_cast<void>(game::webText(item, "content"));
    }
}

void read(const Json& reply) {
    require(reply.isObject());
    static_cast<void>(game::isAccepted(reply));
    static_cast<void>(game::findErrorText(reply));
    static_cast<void>(game::webNumber<int64_t>(reply, "version"));
    for (const auto& [key, member] : reply.asObject()) {
        static_cast<void>(game::webText(reply, key));
        static_cast<void>(game::webNumber<double>(reply, key));
        readServers(member);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    support::loadShippedTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    require(!game::decodeWebReply(404, body));
    if (const auto reply = game::decodeWebReply(200, body)) read(*reply);
    if (const auto reply = game::decodeFirstObject(body)) read(*reply);
    // A short run would seldom spell a list of servers.
    if (const auto reply = game::decodeWebReply(200, R"({"all": [{"srv_id": 1, "name": "a", )" + std::string(body)))
        read(*reply);
    return 0;
}
