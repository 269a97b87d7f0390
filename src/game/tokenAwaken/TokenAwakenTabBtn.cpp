/*
 * Draws one group's tab from its config row and hands a finished tap to the view. The selected
 * look and the dot are read back from the view at each bind, so the view has to update both before
 * it redraws its tabs.
 */
#include "game/tokenAwaken/TokenAwakenTabBtn.h"

#include "data/cfg/AchievementData.h"
#include "game/base/Notices.h"
#include "game/tokenAwaken/TokenAwakenCtrl.h"
#include "game/tokenAwaken/TokenAwakenTexts.h"
#include "game/tokenAwaken/TokenAwakenView.h"

namespace game {
namespace {

constexpr std::string_view kHiddenName = "????";

}  // namespace

void TokenAwakenTabBtn::init() {
    _uiPath = "src/data/ui/tokenAwaken/TokenAwakenTabBtnUI";
    on("tabOnTouch", [this](engine::Widget&, engine::TouchPhase phase) { tabOnTouch(phase); });
}

// A null row is stored as well, so getGroup then answers 0, while the texts and looks stay as they
// were.
void TokenAwakenTabBtn::setData(const config::TokenGroupRow* row) {
    _param = row;
    if (!row) return;
    _isAct = TokenAwakenCtrl::instance->isGroupOpen(*row);
    const std::string_view name = _isAct ? std::string_view(row->gName) : kHiddenName;
    setText("tabText_n", name);
    setText("tabText_s", name);
    setSelect(_owner && _owner->selectedTab() == row->group);
    setRedPoint(_owner && _owner->isDotted(row->group));
}

int TokenAwakenTabBtn::getGroup() const {
    return _param ? _param->group : 0;
}

void TokenAwakenTabBtn::setSelect(bool flag) {
    _isSelect = flag;
    setVisible("tab_s", flag);
    setVisible("tab_n", !flag);
}

void TokenAwakenTabBtn::setRedPoint(bool flag) {
    setVisible("red_point", flag);
}

void TokenAwakenTabBtn::tabOnTouch(engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::ENDED) return;
    // Uses the state found at the last bind. A locked tab answers with a notice and the view never
    // hears of the tap.
    if (!_isAct) return showNotice(TokenAwakenTexts::kLockedGroup);
    if (_owner) _owner->tabBtnClick(*this);
}

}  // namespace game
