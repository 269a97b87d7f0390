// The "status" of a server in the web service's server list. The login sheet has a frame "status_N.png" for each.
#pragma once

namespace proto {

enum class ServerStatusType {
    RECOMMENDED = 1,
    SMOOTH = 2,
    BUSY = 3,
    MODIFY = 4,  ///< Under maintenance.
    NOTICE = 5,  ///< Announced, and not open yet.
};

}  // namespace proto
