// The layers of each mount, and the seats of those that carry two.
#pragma once

#include "data/cfg/ByAction.h"
#include "data/cfg/Records.h"

namespace config {

struct MountRow {
    int id = 0;   ///< Also the id of the mount's own model.
    int cid = 0;  ///< The chassis model, drawn under the rider.
    int up = 0;   ///< The model drawn above the rider; 0 for none.
    FIELDS(id, cid, up)
};

/// The driver's (m) and the passenger's (f) offsets: x, y facing down, y facing up.
struct MountSeats {
    enum class Rider { Driver, Passenger };

    int id = 0;
    std::string act;
    int mx = 0, mdy = 0, muy = 0;
    int fx = 0, fdy = 0, fuy = 0;
    FIELDS(id, act, mx, mdy, muy, fx, fdy, fuy)

    Point offset(Rider rider, bool facesLeft, bool facesUp) const;
    void checkReferences() const;
};

struct MountTables {
    Rows<int, MountRow> mount;
    Rows<std::string, MountSeats> double_;  ///< By mount id and action: "2020_idle".
    FIELDS(mount, double_)

    void checkReferences() const;

    /// The seats in this action, else the idle ones; null for a mount that carries one.
    const MountSeats* findSeats(int mountId, std::string_view action = "idle") const;

    ByAction<MountSeats> seatIndex;
    void derive() { seatIndex.index(double_); }
};

extern const MountTables& MountData;

}  // namespace config
