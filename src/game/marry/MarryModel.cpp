/*
 * Stores what the server sends in maps keyed by id or rank and in queues by order of arrival.
 * Setters that fire events do so after storing, so a listener that reads the model back finds the
 * new record. Lists are merged into what is held, and entries they leave out stay.
 */
#include "game/marry/MarryModel.h"

#include <algorithm>

#include "game/marry/MarryEvent.h"
#include "sys/EventManager.h"

namespace game {
namespace {

// The pointer leads into the map itself: it survives later inserts and shows a record replaced in
// place, but not `clean`, which drops the entries.
const proto::MarryLevel* findLevel(const std::map<int, proto::MarryLevel>& levels, int id) {
    const auto held = levels.find(id);
    return held == levels.end() ? nullptr : &held->second;
}

}  // namespace

void MarryModel::setDeclarationList(const proto::U30902& page) {
    for (const auto& entry : page.list) _declarations.insert_or_assign(entry.rank, entry);
}

void MarryModel::addExpressReceiveInfo(const proto::U30907& confession) {
    _confessions.push_back(confession);
    sys::fire(MarryEvent::EXPRESS_RECEIVE_INFO, static_cast<int>(_confessions.size()));
}

const proto::U30907* MarryModel::getExpressReceiveInfo() const {
    // Points into the vector, so a confession added or removed afterwards can leave it dangling.
    return _confessions.empty() ? nullptr : &_confessions.front();
}

void MarryModel::removeExpressReceiveInfo(Int64 rid) {
    // Takes out only the first match: with rids 5, 7, 5 waiting, removing 5 leaves 7, 5. An
    // unknown rid changes nothing.
    const auto answered = std::ranges::find(_confessions, rid, &proto::U30907::rid);
    if (answered != _confessions.end()) _confessions.erase(answered);
}

void MarryModel::addGlamourReceiveInfo(const proto::U30953& gift) {
    _receivedFlowers.push_back(gift);
    sys::fire(MarryEvent::RECEIVE_GLAMOUR_INFO, static_cast<int>(_receivedFlowers.size()));
}

void MarryModel::clearGlamourReceiveInfo() {
    _receivedFlowers.clear();
    sys::fire(MarryEvent::RECEIVE_GLAMOUR_INFO, 0);
}

void MarryModel::setChildrenList(const proto::U31401& children) {
    // The skin goes first, so its listeners still see the children as they were before this list;
    // `SYNC_CHILDREN_LIST` fires once both are in place.
    setChildrenShowSkin(static_cast<int>(children.child_skin));
    for (const auto& child : children.list) _children.insert_or_assign(child.id, child);
    sys::fire(MarryEvent::SYNC_CHILDREN_LIST);
}

const proto::MarryLevel* MarryModel::getChildData(int id) const {
    return findLevel(_children, id);
}

void MarryModel::setChildrenData(const proto::MarryLevel& child) {
    _children.insert_or_assign(child.id, child);
    sys::fire(MarryEvent::SYNC_CHILD_DATA, child);
}

void MarryModel::setChildrenShowSkin(int skin) {
    _childSkin = skin;
    sys::fire(MarryEvent::SYNC_CHILDREN_SKIN, skin);
}

void MarryModel::setChildCondData(const proto::MarryLevel& condition) {
    _conditions.insert_or_assign(condition.id, condition);
    sys::fire(MarryEvent::SYNC_CHILD_COND_DATA, condition);
    // Children and toys read the same condition levels, so one stored record has to wake the
    // listeners of both.
    sys::fire(MarryEvent::SYNC_TOY_COND_DATA, condition);
}

const proto::MarryLevel* MarryModel::getChildCondData(int id) const {
    return findLevel(_conditions, id);
}

void MarryModel::setToysList(const proto::U31801& toys) {
    // The same order as for the children: skin and its event, then the toys, then the list's
    // event.
    setToysShowSkin(static_cast<int>(toys.toy_skin));
    for (const auto& toy : toys.list) _toys.insert_or_assign(toy.id, toy);
    sys::fire(MarryEvent::SYNC_TOYS_LIST);
}

const proto::MarryLevel* MarryModel::getToyData(int id) const {
    return findLevel(_toys, id);
}

void MarryModel::setToysData(const proto::MarryLevel& toy) {
    _toys.insert_or_assign(toy.id, toy);
    sys::fire(MarryEvent::SYNC_TOY_DATA, toy);
}

void MarryModel::setToysShowSkin(int skin) {
    _toySkin = skin;
    sys::fire(MarryEvent::SYNC_TOYS_SKIN, skin);
}

}  // namespace game
