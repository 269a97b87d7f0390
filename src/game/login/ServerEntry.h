// A game server as the login screens use it, and one tab of the server list.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/web/ServerStatusType.h"
#include "engine/base/Geometry.h"

namespace engine {
class Json;
}

namespace game {

using proto::ServerStatusType;

enum class ServerListType { NORMAL, RECOMMAND, HISTORY };
enum class EnterGameBtnType { LOGIN_VIEW, SERVER_LIST_VIEW };

struct ServerEntry {
    /// None when the web service's item lacks a value, or has a number that is none.
    static std::optional<ServerEntry> fromReply(const engine::Json& item, ServerListType listType);

    int srvId = 0;
    int displayId = 0;  ///< The number that the player sees.
    std::string name;
    std::string host;
    uint16_t port = 0;
    int64_t openTime = 0;
    ServerStatusType status{};  ///< The service may send numbers that have no name here.
    ServerListType listType{};

    // The account's role there; `roleName` is present when the account has played on the server.
    std::string rid;
    std::optional<std::string> roleName;
    int lv = 0;
    int sex = 0;
    int icon = 0;

    // Written by the screens, to come back to the same place.
    EnterGameBtnType enterGameBtnType{};
    int groupIndex = 0;
    bool selected = false;
    engine::Vec2 listPos;
};

/// Shared, because a chosen entry outlives the list that it came from. Each list has its own entry of a server.
using ServerEntryPtr = std::shared_ptr<ServerEntry>;
using ServerList = std::vector<ServerEntryPtr>;

inline constexpr int LAST_SERVER_GROUP_ID = 0;

struct ServerGroup {
    int id = 0;
    std::string title;
    ServerList serverList;  ///< Highest id first. Empty in the recent group, whose tab shows other lists.
};

}  // namespace game
