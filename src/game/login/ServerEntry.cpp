/*
 * Turns one server item of the web service's reply into a `ServerEntry`. An item without one of
 * the basic values gives none, while missing role details fall back to empty text or 0.
 */
#include "game/login/ServerEntry.h"

#include "game/servicemgr/WebReply.h"

namespace game {
namespace {

// The player sees the id modulo this: server 20012 is displayed as 12.
constexpr int kDisplayIdRange = 10000;

}  // namespace

std::optional<ServerEntry> ServerEntry::fromReply(const engine::Json& item, ServerListType listType) {
    const auto srvId = webNumber<int>(item, "srv_id");
    const auto name = webText(item, "name");
    const auto host = webText(item, "host");
    const auto port = webNumber<uint16_t>(item, "port");
    const auto openTime = webNumber<uint32_t>(item, "open_time");
    const auto status = webNumber<int>(item, "status");
    // Refusing negative ids also keeps `displayId` from being negative, since `%` takes the sign
    // of its left side.
    if (!srvId || *srvId < 0 || !name || !host || !port || !openTime || !status) return std::nullopt;

    ServerEntry entry{.srvId = *srvId,
                      .displayId = *srvId % kDisplayIdRange,
                      .name = *name,
                      .host = *host,
                      .port = *port,
                      .openTime = *openTime,
                      .status = static_cast<ServerStatusType>(*status),
                      .listType = listType};
    if (listType == ServerListType::HISTORY) {
        entry.rid = webText(item, "rid").value_or("");
        // Set even when the reply has no name, because the presence of `roleName` is what marks a
        // server as played on.
        entry.roleName = webText(item, "role_name").value_or("");
        entry.lv = webNumber<int>(item, "lv").value_or(0);
        entry.sex = webNumber<int>(item, "sex").value_or(0);
        entry.icon = webNumber<int>(item, "icon").value_or(0);
    }
    return entry;
}

}  // namespace game
