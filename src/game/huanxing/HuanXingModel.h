// What the server has said of the role's appearances: which are activated and with what `extra` list (stars, expiry),
// what each group wears, the groups' total attributes and the lit totems. It also arranges the shown catalogue by
// group and category once, from the table, which stays as it was loaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/cfg/OutlookData.h"
#include "data/proto/proto_164.h"
#include "data/proto/proto_202.h"

namespace game {

/// A category of a group's tree: its caption and the ids of its rows in `sortId` order.
struct OutlookTreeEntry {
    std::string titleName;
    std::vector<int> treeList;
};

/// A group's shown catalogue.
struct OutlookGroup {
    /// By category, from 1; category 1, the overview, is there even when empty.
    std::map<int, std::vector<const config::OutlookRow*>> categories;
    /// Element i is category i + 1. Categories that no row uses have an empty entry.
    std::vector<OutlookTreeEntry> tree;
    /// By the first cost's item, every row that it activates.
    std::map<int, std::vector<const config::OutlookRow*>> costList;
    int otNumList = 0;  ///< Shown rows.
};

class HuanXingModel {
public:
    /// Arranges the shown rows of the table; the caption of each group's overview is `overviewName`.
    explicit HuanXingModel(const std::string& overviewName);

    // The catalogue

    /// Null for a group without shown rows.
    const OutlookGroup* group(int group) const;
    const std::map<int, OutlookGroup>& groups() const { return _groups; }

    // Activated appearances

    /// Stores the list and adds the id once; false, with nothing stored, for an id without a row.
    bool addActive(int id, const proto::OutlookExtras& extra);
    /// Takes the id off the activated list; its `extra` stays for its stars.
    void removeActive(int id);
    bool isActive(int id) const { return _activeSet.contains(id); }
    /// In order of arrival.
    const std::vector<int>& activeOutLookList() const { return _activeOutLookList; }
    /// Null while the server has sent no list for the id.
    const proto::OutlookExtras* extraOf(int id) const;
    /// The type-17 entry's value; 0 without one.
    int starOf(int id) const;
    /// Sets the first type-17 entry, or appends one; false, with nothing stored, for an id without a row.
    bool setStar(int id, int star);

    // Worn appearances

    void setWorn(int group, int id) { _hasOnList[group] = id; }
    /// Absent when the server has named none for the group; 0 when it named none worn.
    std::optional<int> worn(int group) const;

    // Total attributes

    void setTotalAttr(int group, config::Attrs attrs) { _totalAttr[group] = std::move(attrs); }
    /// Null before the group's first report.
    const config::Attrs* totalAttr(int group) const;

    // Totems

    /// The previous list, null before the first.
    const proto::U20201* totems() const { return _totemData ? &*_totemData : nullptr; }
    void setTotems(proto::U20201 list) { _totemData = std::move(list); }
    /// Null when the last list lacks the skin, or before the first.
    const proto::TotemEntry* totem(int skinId) const;

private:
    std::map<int, OutlookGroup> _groups;
    std::vector<int> _activeOutLookList;
    std::unordered_set<int> _activeSet;
    std::unordered_map<int, proto::OutlookExtras> _extra;
    std::map<int, int> _hasOnList;
    std::map<int, config::Attrs> _totalAttr;
    std::optional<proto::U20201> _totemData;
};

}  // namespace game
