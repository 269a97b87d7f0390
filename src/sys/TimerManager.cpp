/*
 * Timers sit in one flat list that each tick walks in order, adding to every running entry's count
 * and calling those that reach their period. Removal only marks an entry dirty, and the next tick
 * erases it before walking. Adding goes through one function, which looks the callback up first,
 * so a timer that is still listed is overwritten in place and keeps its id.
 */
#include "sys/TimerManager.h"

#include <algorithm>

#include "util/ScriptProfiler.h"

namespace sys {
namespace {

/// Frame lengths are single precision; without this, frames that add up to the period exactly could fall just short.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

TimerId TimerManager::addTimer(double ms, Callback<> callback, const TimerOptions& options) {
    return arm(Type::TIME, ms / 1000, std::move(callback), options);
}

TimerId TimerManager::addFrame(int frames, Callback<> callback, const TimerOptions& options) {
    return arm(Type::FRAME, std::max(frames, 1), std::move(callback), options);
}

TimerId TimerManager::arm(Type type, double period, Callback<> callback, const TimerOptions& options) {
    if (!callback) return 0;
    // The search also finds dirty entries, so a timer removed or fired in this tick comes back to
    // life under its old id, with count 0 and not paused.
    const auto listed = std::ranges::find(_entries, callback, &Entry::callFunc);
    Entry armed{.id = listed == _entries.end() ? ++_lastId : listed->id,
                .callFunc = std::move(callback),
                .type = type,
                .period = period,
                .loop = options.loop,
                .token = std::string(options.token),
                .owner = options.owner};
    Entry& entry = listed == _entries.end() ? _entries.emplace_back() : *listed;
    entry = std::move(armed);
    return entry.id;
}

TimerManager::Entry* TimerManager::findLive(TimerId id) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() || found->isDirty ? nullptr : &*found;
}

TimerManager::Entry* TimerManager::findLive(const CallbackId& callback) {
    const auto found =
        std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.callFunc.id() == callback; });
    return found == _entries.end() || found->isDirty ? nullptr : &*found;
}

void TimerManager::setPaused(Entry* entry, bool paused) {
    if (entry) entry->isPause = paused;
}

void TimerManager::removeTimerById(TimerId id) {
    if (Entry* entry = findLive(id)) entry->isDirty = true;
}

void TimerManager::removeTimer(const CallbackId& callback) {
    if (Entry* entry = findLive(callback)) entry->isDirty = true;
}

void TimerManager::removeTimerWithToken(std::string_view token) {
    // Timers added without a token hold an empty one, so an empty argument would otherwise remove
    // them all.
    if (token.empty()) return;
    for (Entry& entry : _entries) entry.isDirty |= entry.token == token;
}

void TimerManager::removeTimersOf(const Scope& owner) {
    for (Entry& entry : _entries) entry.isDirty |= entry.owner == &owner;
}

size_t TimerManager::getLiveCount() const {
    return std::ranges::count(_entries, false, &Entry::isDirty);
}

void TimerManager::loop(float dt) {
    PROFILE_SCOPE();
    std::erase_if(_entries, [](const Entry& entry) { return entry.isDirty; });

    // Walked by index because callbacks can append to the list, and the size is read anew each
    // round.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.isDirty || entry.isPause) continue;
        entry.count += entry.type == Type::FRAME ? 1 : dt;
        // A 100 ms timer at 0.016 s a frame fires on the seventh frame, at 0.112.
        if (entry.count + kRoundingSlack < entry.period) continue;

        // Settled before the call, so that the callback can arm its own timer again.
        entry.count = 0;
        // A one-shot timer already counts as removed while its callback runs; adding it again
        // there clears the mark.
        entry.isDirty = !entry.loop;
        entry.callFunc();
    }
}

}  // namespace sys
