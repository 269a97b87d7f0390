// A role's tasks: those it holds with their counts, those it has finished, and its daily rings. Features whose
// functions open with a task read here whether it is done.
#pragma once

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "data/proto/proto_150.h"
#include "devserver/game/Session.h"

namespace devserver {

struct TaskBook {
    static constexpr std::string_view kKey = "tasks";

    std::vector<proto::TaskProgress> held;
    std::vector<int> finished;
    std::map<int, int> ringsToday;  ///< By ring type.
    uint32_t ringDay = 0;           ///< The day that `ringsToday` counts.
    bool started = false;
    FIELDS(held, finished, ringsToday, ringDay, started)

    proto::TaskProgress* find(int id) {
        const auto entry = std::ranges::find(held, static_cast<uint32_t>(id), &proto::TaskProgress::id);
        return entry == held.end() ? nullptr : &*entry;
    }
    bool isFinished(int id) const { return std::ranges::count(finished, id) > 0; }
};

}  // namespace devserver
