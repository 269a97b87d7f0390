// The player's relations as the server last reported them: friends, enemies, the blacklist and the applications that
// wait for an answer. The server decides every relation; this only mirrors its lists and answers questions about them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/proto/proto_151.h"

namespace game {

/// The kinds of relation; also the lists' keys, the friend window's tabs and the messages' `type`.
enum class Relation { None = 0, Friend = 1, Enemy = 2, Blacklist = 3, Apply = 4 };

using RelationRecord = proto::RelationRecord;
using RelationList = std::vector<RelationRecord>;

class FriendModel {
public:
    /// Replaces every list, each sorted online first, then by intimacy and by level, both highest first.
    void setRelationList(const proto::U15101& lists);
    /// In the model's order; empty for a kind that it has no list of.
    const RelationList& getRelationList(Relation type) const;
    const RelationRecord* getFriendData(Int64 rid) const;
    bool isBlackRelation(Int64 rid) const;
    /// The first of friend, enemy and applicant that the role is; the blacklist is not asked.
    Relation getRelation(Int64 rid) const;
    /// The second relation that a row of the list `type` marks.
    Relation getOtherRelation(Relation type, Int64 rid) const;
    /// The friends who are online, in the list's order.
    std::vector<const RelationRecord*> getOnlineFriends() const;
    static std::string getHotChatTitle(int64_t value);

    /// A role new to the list goes first, and is announced; a known one is replaced in its place, silently.
    void addRelation(Relation type, const RelationRecord& record);
    /// Removes the role's first record and announces it; nothing happens when the list does not hold it.
    void removeRelation(Relation type, Int64 rid);
    void clean() { _relationList.clear(); }

private:
    bool holds(Relation type, Int64 rid) const;

    std::map<Relation, RelationList> _relationList;
};

}  // namespace game
