/*
 * Keeps one list of records per kind of relation in a map and answers every question from those
 * lists. A full report replaces and sorts all of them at once; addRelation and removeRelation then
 * change a single list without sorting again. Each change is made before its event fires, so
 * listeners that ask the model back see the new state. The queries go through getRelationList,
 * which also answers for a kind that has no list.
 */
#include "game/friend/FriendModel.h"

#include <algorithm>

#include "data/cfg/FriendData.h"
#include "game/friend/FriendEvent.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

// getRelationList returns a reference, so its empty answer must be an object that outlives the
// call.
const RelationList kNoRelations;
constexpr std::string_view kNeverChatted = "从来没聊过";

// A logout of 0 means online; any other value is the time at which the role left.
bool isOnline(const RelationRecord& record) {
    return record.logout == 0;
}

// An offline friend of intimacy 900 stands after an online one of intimacy 10. Records equal in
// all three keys come in no fixed order, as the sort is not stable.
void sortRelations(RelationList& list) {
    std::ranges::sort(list, [](const RelationRecord& a, const RelationRecord& b) {
        if (isOnline(a) != isOnline(b)) return isOnline(a);
        if (a.intimacy != b.intimacy) return a.intimacy > b.intimacy;
        return a.lev > b.lev;
    });
}

auto findRole(const RelationList& list, Int64 rid) {
    return std::ranges::find_if(
        list, [rid](const RelationRecord& record) { return util::Tools::compareId(record.rid, rid); });
}

}  // namespace

// The whole map is replaced, so every pointer and reference into the old lists ends here.
void FriendModel::setRelationList(const proto::U15101& lists) {
    _relationList = {{Relation::Friend, lists.friend_},
                     {Relation::Enemy, lists.enemy},
                     {Relation::Blacklist, lists.black},
                     {Relation::Apply, lists.apply}};
    for (auto& [type, list] : _relationList) sortRelations(list);
    sys::fire(FriendEvent::FRIEND_BASEINFO_RETURN);
}

const RelationList& FriendModel::getRelationList(Relation type) const {
    const auto list = _relationList.find(type);
    return list == _relationList.end() ? kNoRelations : list->second;
}

bool FriendModel::holds(Relation type, Int64 rid) const {
    const RelationList& list = getRelationList(type);
    return findRole(list, rid) != list.end();
}

// The pointer leads into the list itself: do not keep it across an addition, a removal or a new
// report.
const RelationRecord* FriendModel::getFriendData(Int64 rid) const {
    const RelationList& friends = getRelationList(Relation::Friend);
    const auto found = findRole(friends, rid);
    return found == friends.end() ? nullptr : &*found;
}

bool FriendModel::isBlackRelation(Int64 rid) const {
    return holds(Relation::Blacklist, rid);
}

Relation FriendModel::getRelation(Int64 rid) const {
    for (const Relation type : {Relation::Friend, Relation::Enemy, Relation::Apply}) {
        if (holds(type, rid)) return type;
    }
    return Relation::None;
}

// The order of the tests decides when several hold: an enemy who is both friend and blacklisted is
// marked as a friend. The pairs are not symmetric: a blacklist row can mark a friend, but a friend
// row looks for enemies alone.
Relation FriendModel::getOtherRelation(Relation type, Int64 rid) const {
    switch (type) {
        case Relation::Friend: return holds(Relation::Enemy, rid) ? Relation::Enemy : Relation::None;
        case Relation::Enemy:
            if (holds(Relation::Friend, rid)) return Relation::Friend;
            return holds(Relation::Blacklist, rid) ? Relation::Blacklist : Relation::None;
        case Relation::Blacklist: return holds(Relation::Friend, rid) ? Relation::Friend : Relation::None;
        case Relation::Apply:
            if (holds(Relation::Enemy, rid)) return Relation::Enemy;
            return holds(Relation::Blacklist, rid) ? Relation::Blacklist : Relation::None;
        default: return Relation::None;
    }
}

std::vector<const RelationRecord*> FriendModel::getOnlineFriends() const {
    std::vector<const RelationRecord*> online;
    for (const RelationRecord& record : getRelationList(Relation::Friend)) {
        if (isOnline(record)) online.push_back(&record);
    }
    return online;
}

std::string FriendModel::getHotChatTitle(int64_t value) {
    // The rows ascend by day: the last whose day the value reaches holds.
    const config::HotChatRow* reached = nullptr;
    // With days 1, 3 and 7, a value of 5 ends on the row of day 3; a value of 0 reaches none and
    // gives the fixed text.
    for (const auto& [id, row] : config::FriendData.DATA2) {
        if (row.day <= value) reached = &row;
    }
    return reached ? reached->desc : std::string(kNeverChatted);
}

void FriendModel::addRelation(Relation type, const RelationRecord& record) {
    // Indexing creates the list when the kind has none yet, so a record may come before the first
    // full report.
    RelationList& list = _relationList[type];
    if (const auto known = std::ranges::find_if(
            list, [&](const RelationRecord& held) { return util::Tools::compareId(held.rid, record.rid); });
        known != list.end()) {
        *known = record;
        return;
    }
    // A new role goes to the front whatever its intimacy or level; the sorted order returns with
    // the next full report. RelationListView puts its row first to match.
    list.insert(list.begin(), record);
    sys::fire(FriendEvent::ADD_RELATION_RETURN, type, record);
}

void FriendModel::removeRelation(Relation type, Int64 rid) {
    const auto list = _relationList.find(type);
    if (list == _relationList.end()) return;
    const auto found = findRole(list->second, rid);
    if (found == list->second.end()) return;
    list->second.erase(found);
    sys::fire(FriendEvent::REMOVE_RELATION_RETURN, type, rid);
}

}  // namespace game
