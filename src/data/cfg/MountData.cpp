#include "data/cfg/MountData.h"

#include "data/table/Table.h"

namespace config {

const MountTables& MountData = declareTable<MountTables>("MountData");

Point MountSeats::offset(Rider rider, bool facesLeft, bool facesUp) const {
    const Point seat = rider == Rider::Driver ? Point{mx, facesUp ? muy : mdy} : Point{fx, facesUp ? fuy : fdy};
    return {facesLeft ? -seat.x : seat.x, seat.y};
}

void MountSeats::checkReferences() const {
    refer("id", MountData.mount, id);
}

void MountTables::checkReferences() const {
    keysAre(mount, "id", &MountRow::id);
    // The seats are found by `id` and `act`, so a key that disagrees would hide a row from anyone who uses the key.
    keysAre(double_, "id_act", [](const MountSeats& seats) { return fmt::format("{}_{}", seats.id, seats.act); });
}

const MountSeats* MountTables::findSeats(int mountId, std::string_view action) const {
    return seatIndex.find(mountId, action);
}

}  // namespace config
