// The hall's activities tab: a column of buttons, one for each activity that the role's level allows, and beside it the
// panel of the activity chosen. The hall's tab data may name the activity to choose ("child"); the buttons carry the
// red dots of the controller's flags of the couple dungeon, the child and the toy.
#pragma once

#include <map>

#include "data/cfg/MarryData.h"
#include "game/base/list/ListView.h"
#include "game/common/DottedTab.h"
#include "game/marry/MarryPage.h"

namespace game {

class MarryActivityBtn final : public DottedTab<config::MarryTables::Activity> {
protected:
    void init() override;
    void onFlush() override;
};

class MarryActivityView final : public MarryPage {
public:
    /// Builds the buttons for the role's level and chooses the activity that the tab data names, else the first.
    void setBtnList();
    void updateBtnList() { setBtnList(); }
    void syncRedPoint();
    /// Shows the panel of the button at `position`, from 1.
    void selecteTab(int position);

    /// The activities shown, in their order.
    const std::vector<config::MarryTables::Activity>& shownRows() const { return _rows; }
    /// The key of the panel shown, or empty.
    const std::string& shownKey() const { return _currentKey; }

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    std::string chosenKey() const;

    util::ListView<MarryActivityBtn> _buttons;
    std::vector<config::MarryTables::Activity> _rows;
    /// Made the first time their key is chosen, and kept while the tab lives.
    std::map<std::string, engine::Owned<UITemplate>, std::less<>> _panels;
    engine::Handle<UITemplate> _current;
    std::string _currentKey;
};

}  // namespace game
