// The container: the one full-screen window whose tabs hold the pages of many features (see `TabHost.h`). The tabs of
// one function show together, and their red dots add up to that of the function's button.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "data/fields/Value.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct ContainerTab;
}
namespace engine {
class Node;
}

namespace game {

class CommonCtrl final : public BaseCtrl<CommonCtrl> {
public:
    /// Shows the tab or, while that is locked, the first unlocked one of its function. `param` goes to the next page
    /// that is built.
    void openContainer(std::string_view tab, const Value& param = {}, bool noticeIfNone = false);
    /// Closes the window and every page.
    void cleanView();

    /// Whether the tab is unlocked.
    static bool isOpen(std::string_view tab);
    /// Asks each unlocked tab of the function for its red dot, and tells the main screen whether any has one.
    void updatePop(std::string_view atom);

    /// Null while the window is not open.
    engine::Node* getCommonCloseBtn() const;

private:
    static std::vector<config::ContainerTab> getUnlockedTabs(std::string_view atom);

    std::string _curOpenModules;
    std::map<std::string, std::set<std::string>, std::less<>> _popList;  ///< By atom, the tabs that last had a dot.
};

}  // namespace game
