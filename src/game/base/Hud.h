// What the rest of the game asks of the main screen, and tells it, without knowing its frame. A feature hides and shows
// the screen's parts to fit a scene, finds a button to point at or dot, and has the screen show what passes over it;
// what it tells the screen's parts goes through the events of `MainEvent`, below.
//
//     listen(GameEvent::MAIN_UI_IS_OPEN, [] { Hud::hideUI({HudSlot::ActivityPanel, HudSlot::TaskPanel}); });
//     Hud::showAllUI();   // on leaving
//
// While the screen has not been made, each call does nothing and each getter gives null (see `HudFrame`).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "data/fields/Value.h"
#include "engine/base/Object.h"
#include "game/base/HudTypes.h"
#include "sys/Event.h"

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
/// The panel that swallows touches while the scene is locked.
void setLockView(bool visible);
/// Whether the screen is open; false while it has not been made.
bool isOpen();

/// With `orMenuButton`, a button of the folded function menu gives the button that unfolds it.
engine::Node* getButton(HudSlot panel, std::string_view atom, bool orMenuButton = false);
/// The button that unfolds the icon rows.
engine::Node* getActivityOpenButton();
/// The icon of a running activity in the icon rows.
engine::Node* getActBtn(int activityId);
/// The panel that a feature registered for the slot; null for another class.
UITemplate* panelIn(HudSlot slot);
template <class Panel>
Panel* getPanel(HudSlot slot) {
    return dynamic_cast<Panel*>(panelIn(slot));
}

/// The buttons of the functions that are unlocked, in their places.
void setFunOpenButton(std::span<const FuncButtonRow> rows);
/// A button for a function that has just unlocked; with `fly`, it stays hidden until the caller shows it.
engine::Node* addFunOpenButton(const FuncButtonRow& row, bool fly);
/// The icon of a group of operated events, in its row.
void addActivityButton(const ActivityButton& record);
void removeActivityButton(const ActivityButton& record);
/// The mail button shows while there is mail.
void setIsVisibleMailButton(int mailCount);
/// Shows the button of the bottom row with this number on its badge, if it has one; 0 hides it.
void setNoticeCount(std::string_view button, int count);

/// Shows over the player whether automatic battle or way finding runs.
void updateHangEff();
void showTaskFinishedImg();
void showLevelUpLayer();
/// Bound gold flies from one node past another to the head panel.
void flyBindGold(engine::Node& from, engine::Node& via);

/// The bar that fills while the player gathers: shown empty with its text, filled in percent, and hidden.
void showGatherBar(std::string_view text);
void setGatherPercent(int percent);
void hideGatherBar();
/// The target's health plate moves down while a scene's bar takes the top of the screen.
void makeRoomForSceneBar();

}  // namespace Hud
}  // namespace game

namespace proto {
struct U13046;
}

namespace game {

/// A boss's health and shield, as the server reports it.
using BossHpData = proto::U13046;

/// A window that has just opened, as the jump that would lead to it.
struct OpenedView {
    int kind = 0;
    Value id;  ///< A number, or a word such as "taskCom".
};

/// An improvement that the player can make now.
struct StrongEntry {
    std::string type;     ///< Mostly the container tab where it is made.
    Value value;          ///< Tells entries of one type apart: a line, a page or a word.
    bool showBtn = true;  ///< False takes the entry off the list.
    int status = 0;       ///< 1 when something can be activated, 2 when it can be raised.
    bool achievement = false;
};

namespace MainEvent {

inline constexpr sys::Event<OpenedView> OPEN_VIEW;
/// The main screen is opening and has made its function buttons; its panels have not yet been told.
inline constexpr sys::Event<> BUTTONS_MADE;
/// (atom, show): as `CHECK_RED_POINT`, and a button in the function menu dots the menu's open button too.
inline constexpr sys::Event<std::string, bool> MAIN_BUTTON_RED_POINT;
/// (advancement line, show)
inline constexpr sys::Event<int, bool> EXTERIOR_RED_POINT;
/// (atom, show): draws or clears the dot of a function's button.
inline constexpr sys::Event<std::string, bool> CHECK_RED_POINT;
inline constexpr sys::Event<StrongEntry> SET_STRONG_LIST;
/// (atom, show): adds or removes a button left of the bag's.
inline constexpr sys::Event<std::string, bool> SHOW_MAIN_BUTTON;
/// The server's figure for the experience box.
inline constexpr sys::Event<int64_t> UPDATE_EXP_TEXT;
/// The shield of the selected boss.
inline constexpr sys::Event<BossHpData> SYNC_BOSS_HP_DATA;
/// (group, whether its icon has a red dot): a group of operated events.
inline constexpr sys::Event<int, bool> SYNC_OPERATE_ICON_RED;
/// (atom) A function's icon in the icon rows draws the eye, until tapped.
inline constexpr sys::Event<std::string> ROW_ICON_DRAWS_EYE;

}  // namespace MainEvent
}  // namespace game
