// The icons in the top right corner: two rows that fold away, the few of them that stay while they are folded, and a
// third row of timed events. ActivityPanel.cpp has the function icons and the folding; ActivityPanelEvents.cpp keeps
// the icons of events, which the features behind them put up and take away (`ActivityIconRegistration`).
#pragma once

#include <map>
#include <optional>

#include "game/base/HudTypes.h"
#include "game/base/UITemplate.h"
#include "game/main/ActivityItem.h"
#include "game/main/IconRows.h"

namespace game {

class ActivityPanel final : public UITemplate {
public:
    // An atom that has its icon already adds nothing, and gives null.
    void addButton(const FuncButtonRow& row) { addIcon(row.atom, row.pos); }
    /// With `fly`, the new icon stays hidden until the caller shows it.
    engine::Node* addButtonByMove(const FuncButtonRow& row, bool fly);
    void removeButton(std::string_view atom);

    /// In the rows that show now, folded or not. The timed row is not searched.
    engine::Node* getButton(std::string_view atom) const;
    engine::Node* getButton(int id) const { return getButton(std::to_string(id)); }
    engine::Node* getSmallPanelButton(std::string_view atom) const { return _foldedRows.find(atom); }
    /// In the full rows, even while they are folded.
    engine::Node* getRowButton(std::string_view atom) const { return _rows.find(atom); }

    void addActivityButton(const ActivityButton& record);
    void removeActivityButton(const ActivityButton& record);
    void syncOperateIconRedPoint(std::string_view atom, bool show);

    /// Unfolds the rows.
    void activityOpenButtonOnClick();
    void activityCloseButtonOnClick();
    /// Stops drawing the eye to a function's icon.
    void stopAttention(std::string_view atom);

    // The icons of events, for the features behind them

    /// In the second row, after the function icons; `alsoFolded` puts a copy among the folded icons.
    void addItemToSecond(const ActivityIcon& icon, bool alsoFolded);
    void removeItemInSecond(int id);
    /// In the timed row.
    ActivityItem* findTimed(std::string_view key) const;
    void createThirdOperateBtn(const ActivityIcon& icon);
    void removeThirdOperateBtn(std::string_view key);
    /// Adds the icon while its event runs, and removes it otherwise.
    void syncTimed(const ActivityIcon& icon, bool isRunning);

private:
    void init() override;
    void openViewCallBack() override;

    engine::Node* addIcon(const std::string& atom, int pos, std::optional<int> group = {});
    engine::Node& createButton(const std::string& atom, std::optional<int> group, engine::Node& parent);
    void ButtonOnClick(const std::string& atom, std::optional<int> group);
    void showToggle(bool isFolded);

    void followEvents();
    void sortActItemPosition();

    IconRows _rows;
    IconRows _foldedRows;
    std::multimap<std::string, EffectSlot> _effectBtnArr;    ///< By atom.
    int _curIndex2 = 0;                                      ///< How many opening events stand in the second row.
    std::vector<engine::Handle<ActivityItem>> _actItemList;  ///< The timed row, from the right.
};

}  // namespace game
