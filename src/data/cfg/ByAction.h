// Finds the rows of a sub-table keyed as "101_idle" by their `id` and `act`. Figures look these up all the time, and so
// without making the key's text.
#pragma once

#include <unordered_map>
#include <vector>

#include "data/table/Rows.h"

namespace config {

template <class Row>
class ByAction {
public:
    void index(const Rows<std::string, Row>& rows) {
        _byId.clear();
        for (const auto& [key, row] : rows) _byId[row.id].push_back(row);
    }

    /// The row of this action, else the idle one, else null.
    const Row* find(int id, std::string_view action) const {
        const auto rows = _byId.find(id);
        if (rows == _byId.end()) return nullptr;
        const Row* idle = nullptr;
        for (const Row& row : rows->second) {
            if (row.act == action) return &row;
            if (row.act == "idle") idle = &row;
        }
        return idle;
    }

private:
    std::unordered_map<int, std::vector<Row>> _byId;
};

}  // namespace config
