// The become-stronger guide: where the role's combat power lags behind what is recommended for its level, and what
// else it can do today, each with the way to the feature that helps. It opens from its function entry and from the
// rebirth panel's go button, and shows the role as it stands at the moment it opens.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/BaseCtrl.h"

namespace config {
struct StrongerRow;
}

namespace game {

class StrongerCtrl final : public BaseCtrl<StrongerCtrl> {
public:
    static constexpr int kFirstGroup = 1;

    /// The entries shown, by group, in the table's order.
    using CfgList = std::map<int, std::vector<const config::StrongerRow*>>;
    /// A group's tab: its title, and no child tabs.
    struct GroupTitle {
        std::string titleName;
        std::vector<std::string> treeList;
    };

    struct Recommended {
        int64_t power = 0;
        std::optional<int> rowLev;  ///< None when no recommendation applies to the role's level.
    };
    /// What the recommendation for the role's level asks of the feature of that jump id, or in all without one. None
    /// when the recommendation names no such feature.
    std::optional<Recommended> getFightByFuncId(std::optional<int> funcId = {}) const;

    /// Picks the entries whose targets the role has unlocked.
    void initCFG();
    const CfgList& getCfgList() const { return _cfgList; }
    const std::map<int, GroupTitle>& getNameList() const { return _nameList; }

    /// Opens the guide on that group, the first without one. An open guide only takes the group for its next opening.
    void showView(std::optional<int> group = {});
    void closeView();

private:
    void init() override;
    void clean() override;

    CfgList _cfgList;
    std::map<int, GroupTitle> _nameList;
};

}  // namespace game
