// The servers that the account service offers. All of them lead to the one game port and the one world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/web/ServerStatusType.h"

namespace devserver {

struct ListedServer {
    uint32_t id = 0;
    std::string name;
    proto::ServerStatusType status{};

    bool isOpen() const {
        return status != proto::ServerStatusType::MODIFY && status != proto::ServerStatusType::NOTICE;
    }
};

/// Enough servers for several tabs, with every status among the newest.
const std::vector<ListedServer>& listedServers();
/// Null for an unknown id.
const ListedServer* findListedServer(uint32_t id);

}  // namespace devserver
