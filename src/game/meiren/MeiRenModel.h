// What the server has said of the role's beauties, and the rules of their growth that the window and the red dots
// share. A beauty climbs the levels 0 to 10 of a stage and then breaks through into the next stage; her growth line
// in the table has eleven rows a stage, keyed "stage_level".
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "data/cfg/LevStepData.h"
#include "data/proto/proto_207.h"

namespace game {

/// The list that the window shows: every beauty the server has reported, and the one that the window is to select.
struct MeiRenList {
    std::vector<proto::MeiRenEntry> list;
    int id = 0;  ///< 0 for none asked for.
};

namespace meiren {

/// The top level of a stage.
inline constexpr int kTopLevel = 10;
/// Rows of a stage in a growth line.
inline constexpr int kRowsPerStage = kTopLevel + 1;
/// Each group of the appearance collection numbers its rows from its group number times 100; the beauties' group is
/// 11, so beauty 3 keeps her stars on the collection's row 1103.
inline constexpr int kOutlookIdBase = 1100;

constexpr int outlookId(int beautyId) {
    return kOutlookIdBase + beautyId;
}

/// Null for a beauty without a growth line.
const config::GrowthLine* growthLine(const config::BeautyRow& beauty);
/// The stages of a line: its rows over eleven, rounded up.
int stageCount(const config::GrowthLine& line);
/// Row (stage, level) of a line; null when the line has none.
const config::GrowthLevel* growthRow(const config::GrowthLine& line, int stage, int level);

/// What the next step of a beauty at (stage, level) is.
struct NextStep {
    enum Kind {
        kLevel,    ///< a level-up, paid with the first cost of `row`
        kBreak,    ///< a breakthrough into the next stage, paid with the first cost of `row`, whose ratio is its chance
        kTop,      ///< the last level of the last stage
        kMissing,  ///< the line has no row for the next level
    };
    Kind kind = kMissing;
    const config::GrowthLevel* row = nullptr;  ///< Of the level or the stage that the step reaches.

    /// The first cost of `row`; null without one.
    const config::ItemAmount* cost() const { return row && !row->loss.empty() ? &row->loss.front() : nullptr; }
};

NextStep nextStep(const config::GrowthLine& line, int stage, int level);

}  // namespace meiren

class MeiRenModel {
public:
    /// Sorts the catalogue, which stays as the tables were loaded.
    MeiRenModel();

    /// The beauties in the order of display.
    const std::vector<const config::BeautyRow*>& catalogue() const { return _catalogue; }
    /// Null for an id that the catalogue lacks.
    const config::BeautyRow* beauty(int id) const;

    /// Empty until the first full list, and kept through the updates of one beauty.
    const MeiRenList& list() const { return _list; }
    void setWanted(int id) { _list.id = id; }
    /// Whether a full list has arrived since the start.
    bool hasFullList() const { return _hasFullList; }
    /// Her record in the kept list; null when she has none.
    const proto::MeiRenEntry* record(int id) const;
    /// Her record among the owned beauties, which only full lists fill; null when she is not among them.
    const proto::MeiRenEntry* owned(int id) const;

    /// Keeps a full list. Returns the first of its beauties that the kept list lacked, unless it is the first list.
    std::optional<proto::MeiRenEntry> setFullList(const std::vector<proto::MeiRenEntry>& list);
    /// Replaces the beauty's record in the kept list, or appends one, keeping her star.
    void setOne(const proto::U20722& update);

    /// The beauty who goes along with the role: the one of the highest stage and level in the kept list, the first in
    /// the order of display among equals; 0 for none.
    int companion() const;
    /// The power of the level rows of the kept list's beauties; beauties without a catalogue or growth row add none.
    int64_t power() const;

private:
    std::vector<const config::BeautyRow*> _catalogue;
    MeiRenList _list;
    std::unordered_map<int, proto::MeiRenEntry> _actDic;
    bool _hasFullList = false;
};

}  // namespace game
