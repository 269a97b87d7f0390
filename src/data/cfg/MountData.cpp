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

const MountSeats* MountTables::findSeats(int mountId, std::string_view action) const {
    return seatIndex.find(mountId, action);
}

}  // namespace config
