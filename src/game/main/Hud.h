// What the rest of the game asks of the main screen, without knowing its frame. A feature hides and shows the screen's
// parts to fit a scene, finds a button to point at or dot, and has the screen show what passes over it; what it tells
// the screen's parts goes through the events of `MainEvent.h`.
//
//     listen(GameEvent::MAIN_UI_IS_OPEN, [] { Hud::hideUI({HudSlot::ActivityPanel, HudSlot::TaskPanel}); });
//     Hud::showAllUI();   // on leaving
//
// While the screen has not been made, each call does nothing and each getter gives null.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/main/HudTypes.h"
#include "game/main/MainEvent.h"

namespace engine {
class Node;
}

namespace game {

class UITemplate;

namespace Hud {

/// Until `showAllUI`.
void hideUI(std::initializer_list<HudSlot> slots);
/// Comes back with the skill bar or the function menu, whichever was in use.
void showAllUI();
/// True hides the icon rows and leaves the button that unfolds them.
void onlyShowActivityButton(bool flag);
/// Folds the function menu away for the skill bar.
void showSkillPanel();
/// Unfolds the icon rows and the function menu, for a button that flies into them.
void unfoldButtons();

/// With `orMenuButton`, a button of the folded function menu gives the button that unfolds it.
engine::Node* getButton(HudSlot panel, std::string_view atom, bool orMenuButton = false);
/// The button that unfolds the icon rows.
engine::Node* getActivityOpenButton();
/// The panel that a feature registered for the slot; null for another class.
UITemplate* panelIn(HudSlot slot);
template <class Panel>
Panel* getPanel(HudSlot slot) {
    return dynamic_cast<Panel*>(panelIn(slot));
}

/// The icon of a group of operated events, in its row.
void addActivityButton(const ActivityButton& record);
void removeActivityButton(const ActivityButton& record);
/// The mail button shows while there is mail.
void setIsVisibleMailButton(int mailCount);
/// Shows the button of the bottom row with this number on its badge, if it has one; 0 hides it.
void setNoticeCount(std::string_view button, int count);

void showTaskFinishedImg();
void showLevelUpLayer();
/// Bound gold flies from one node past another to the head panel.
void flyBindGold(engine::Node& from, engine::Node& via);

}  // namespace Hud
}  // namespace game
