/*
 * Turns a line number into a `GrownLine`, a small value that points into the configuration tables
 * rather than copying them. The lookup goes from the index row to the parts of the line's own
 * table, and the later step searches share one helper.
 */
#include "game/exterior/GrownLines.h"

#include <fmt/format.h>

#include "game/funcOpen/FuncOpenCtrl.h"

namespace game {
namespace {

/// The line key begins after "fc_type_".
constexpr size_t kLineKeyStart = 8;

// Stops at the first match in the container's own order; none when no row passes the test.
template <class Count>
std::optional<int> firstStepWith(const config::GrownSteps& steps, Count count) {
    for (const auto& [step, row] : steps) {
        if (count(row)) return step;
    }
    return std::nullopt;
}

}  // namespace

std::string_view GrownLine::key() const {
    const std::string_view type = row->attr_type;
    // "fc_type_steed" gives "steed". The size test comes first because `substr` throws on a start
    // past the end.
    return type.size() > kLineKeyStart ? type.substr(kLineKeyStart) : std::string_view{};
}

const config::GrownBlessing* GrownLine::blessing(int step) const {
    // The rows lie two levels deep, and the step is the key at both.
    const auto* entry = parts.blessings->find(step);
    return entry ? entry->find(step) : nullptr;
}

std::optional<int> GrownLine::activateStage(int skillId) const {
    return firstStepWith(*parts.steps, [skillId](const config::GrownStep& row) { return row.skill_id == skillId; });
}

std::optional<int> GrownLine::firstZZStep() const {
    return firstStepWith(*parts.steps, [](const config::GrownStep& row) { return row.zz_num > 0; });
}

std::optional<int> GrownLine::firstCZStep() const {
    return firstStepWith(*parts.steps, [](const config::GrownStep& row) { return row.cz_num > 0; });
}

std::optional<GrownLine> findGrownLine(int line) {
    const config::GrownLineRow* row = config::GGrownData.DATA1.find(line);
    if (!row) return std::nullopt;
    const auto parts = config::findGrownLineParts(row->cfg_c_module, row->attr_type, row->skill_grp);
    if (!parts) return std::nullopt;
    return GrownLine{line, row, *parts};
}

bool isGrownLineOpen(int line) {
    const auto found = findGrownLine(line);
    // A line that is not found counts as closed, and the key is not read.
    return found && FuncOpenCtrl::isOpen(fmt::format("fun_open_{}_c", found->key()));
}

}  // namespace game
