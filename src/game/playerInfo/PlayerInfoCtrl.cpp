/*
 * Asks the server about players and hands each answer to the callbacks waiting for it. The four
 * kinds of answer have a table each, keyed by request type and then by role id. A get method
 * stores its callback before it sends, so the answer finds it however soon it comes. An entry
 * stays until its answer arrives.
 */
#include "game/playerInfo/PlayerInfoCtrl.h"

#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<PlayerInfoCtrl> kModule("playerInfo");

}  // namespace

template <class Answer>
void PlayerInfoCtrl::Waiting<Answer>::add(int type, Int64 rid, Callback<Answer> callback) {
    if (util::Tools::idIsZero(rid)) return;
    // Callbacks for the same type and role share one entry, and the first answer serves them all;
    // a later answer finds no entry and is dropped. The entry is made even for an empty callback,
    // so count includes that request.
    std::vector<Callback<Answer>>& callbacks = byType[type][rid];
    if (callback) callbacks.push_back(std::move(callback));
}

template <class Answer>
void PlayerInfoCtrl::Waiting<Answer>::dispatch(int type, const Answer& answer) {
    const auto ofType = byType.find(type);
    if (ofType == byType.end()) return;
    const auto entry = std::ranges::find_if(
        ofType->second, [&](const auto& waiting) { return util::Tools::compareId(answer.rid, waiting.first); });
    if (entry == ofType->second.end()) return;
    // Taken out first, so that a callback that asks again waits for the next answer.
    const std::vector<Callback<Answer>> callbacks = std::move(entry->second);
    ofType->second.erase(entry);
    for (const Callback<Answer>& callback : callbacks) callback(answer);
}

// Counts roles per type, not callbacks: two callbacks for one role count 1, while one role waiting
// under two types counts 2.
template <class Answer>
size_t PlayerInfoCtrl::Waiting<Answer>::count() const {
    size_t waiting = 0;
    for (const auto& [type, byRole] : byType) waiting += byRole.size();
    return waiting;
}

void PlayerInfoCtrl::init() {
    registerGameNetCallback<proto::U17304>(
        [this](const proto::U17304& answer) { _short.dispatch(PlayerInfoType::kShort, answer); });
    registerGameNetCallback<proto::U17301>(
        [this](const proto::U17301& answer) { _openLists.dispatch(PlayerInfoType::kOpenList, answer); });
    registerGameNetCallback<proto::U17302>(
        [this](const proto::U17302& answer) { _full.dispatch(PlayerInfoType::kFull, answer); });
    // The answer names the line; the request named the line + 2.
    registerGameNetCallback<proto::U17303>(
        [this](const proto::U17303& answer) { _lines.dispatch(PlayerInfoType::exterior(answer.type), answer); });
}

void PlayerInfoCtrl::sendPlayerInfo(Int64 rid, int type) {
    sendGameNetProto(proto::P17300{.rid = rid, .type = proto::fit(type)});
}

void PlayerInfoCtrl::getShortInfo(Int64 rid, Callback<proto::U17304> callback) {
    _short.add(PlayerInfoType::kShort, rid, std::move(callback));
    sendPlayerInfo(rid, PlayerInfoType::kShort);
}

void PlayerInfoCtrl::getOpenFuncList(Int64 rid, Callback<proto::U17301> callback) {
    _openLists.add(PlayerInfoType::kOpenList, rid, std::move(callback));
    sendPlayerInfo(rid, PlayerInfoType::kOpenList);
}

void PlayerInfoCtrl::getPlayerInfo(Int64 rid, Callback<proto::U17302> callback) {
    _full.add(PlayerInfoType::kFull, rid, std::move(callback));
    sendPlayerInfo(rid, PlayerInfoType::kFull);
}

void PlayerInfoCtrl::getExteriorInfo(Int64 rid, int line, Callback<proto::U17303> callback) {
    _lines.add(PlayerInfoType::exterior(line), rid, std::move(callback));
    sendPlayerInfo(rid, PlayerInfoType::exterior(line));
}

size_t PlayerInfoCtrl::waitingCount() const {
    return _short.count() + _openLists.count() + _full.count() + _lines.count();
}

}  // namespace game
