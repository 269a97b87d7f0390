// The player's red packets, by list kind (0 the general ones, or an operated red-packet event's id), the last grab
// history that the server sent, and the packet as the last grab left it. Lists only grow: a packet that comes again
// takes its old place, and one that the server no longer lists stays until a restart.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/proto/proto_154.h"

namespace game {

using RedPacketRecord = proto::RedPacketRecord;

/// The packet that a grab answer describes, which names no id.
RedPacketRecord recordOf(const proto::U15451& grabbed);

/// The order of the own-packets page, stable: packets still to hand out that have not expired at `now`, soonest
/// expiry first; then those to hand out that have expired; then the rest.
void sortForSending(std::vector<RedPacketRecord>& packets, int64_t now);

class HongBaoDataModel {
public:
    /// Null before the first list of that kind.
    const std::vector<RedPacketRecord>* getMyList(uint32_t type = 0) const;
    /// The held list itself, which a page may put in its own order.
    std::vector<RedPacketRecord>* getMyList(uint32_t type = 0);
    /// A packet of a known id replaces the held one in its place; a new one is added at the end. An empty answer
    /// still makes the kind's list.
    void setMyList(const proto::U15447& record);

    void setMyHisList(proto::U15449 record) { _myHisList = std::move(record); }
    /// Empty until the first answer.
    const proto::U15449& getMyHisList() const { return _myHisList; }

    void setResultList(proto::U15451 record) { _openResultData = std::move(record); }
    /// None until the first grab.
    const std::optional<proto::U15451>& getResultList() const { return _openResultData; }

    /// Whether the main screen's button is wanted: a general packet not yet handed out and not yet expired at `now`.
    /// None before the first general list.
    std::optional<bool> hasPacketToSend(int64_t now) const;

private:
    std::map<uint32_t, std::vector<RedPacketRecord>> _myList;
    proto::U15449 _myHisList;
    std::optional<proto::U15451> _openResultData;
};

}  // namespace game
