// The frame of the main screen, which stands over the world for the whole of play. It mounts a panel in each slot of
// its layout, and is where other features hide and show those parts and find their buttons: it is the `HudFrame` that
// the calls of `Hud` reach, from the moment it is made until it retires.
//
// While it is not open its operations do nothing and its getters give null, so fit it to a scene on
// `GameEvent::MAIN_UI_IS_OPEN`.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/base/Singleton.h"
#include "game/base/BaseView.h"
#include "game/base/HudFrame.h"
#include "game/base/HudTypes.h"
#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace proto {
struct U16099;
}

namespace game {

class ActivityPanel;
class BasicPanel;
class GatherBar;
class MapPanel;
class MenuSwitch;
class NewPanel;
class NoticeButtons;
class RightButtons;
class RolePanel;
class SkillPanel;

class MainView final : public BaseView, public HudFrame, public engine::Singleton<MainView> {
public:
    bool isShown() const override { return isOpen(); }

    // The parts

    /// Until `showAllUI`.
    void hideUI(std::initializer_list<HudSlot> slots) override;
    /// Comes back with the skill bar or the function menu, whichever was in use.
    void showAllUI() override;
    /// True hides the icon rows.
    void onlyShowActivityButton(bool flag) override;
    void setLockView(bool visible) override;
    void setBattleStateButtonClose(bool enabled);

    RolePanel* getRolePanel() const { return _panels.role.get(); }
    ActivityPanel* getActivityPanel() const { return _panels.activity.get(); }
    SkillPanel* getSkillPanel() const { return _panels.skill.get(); }
    GatherBar* getGatherBar() const { return _panels.gather.get(); }
    /// The panel that a feature registered for the slot; null while the screen is not open, or for another class.
    template <class Panel>
    Panel* getPanel(HudSlot slot) const {
        return dynamic_cast<Panel*>(panelIn(slot));
    }
    UITemplate* panelIn(HudSlot slot) const override;

    // The bar that fills while the player gathers, and the target's health plate

    void showGatherBar(std::string_view text) override;
    void setGatherPercent(int percent) override;
    void hideGatherBar() override;
    void makeRoomForSceneBar() override;

    // The corner that the skill bar and the function menu share

    /// Folds the menu away.
    void showSkillPanel() override;
    /// Unfolds the icon rows and the menu.
    void unfoldButtons() override;
    /// Unfolds the menu: for a minute when the player asked for it, else for ten seconds.
    void basicOpenButtonOnClick(bool byPlayer = false);
    /// Starts that time again.
    void checkAuto(bool isLong = false);

    // Buttons (MainViewButtons.cpp)

    void createFunOpenButton(std::span<const FuncButtonRow> rows) override;
    /// A fixed button is only looked up; any other is made, and stays hidden with `fly`.
    engine::Node* addFunOpenButton(const FuncButtonRow& row, bool fly) override;
    /// With `orMenuButton`, a button of the folded function menu gives the button that unfolds it.
    engine::Node* getButton(HudSlot panel, std::string_view atom, bool orMenuButton = false) const override;
    /// The button that unfolds the icon rows.
    engine::Node* getActivityOpenButton() const override {
        return getButton(HudSlot::ActivityPanel, "activityOpenButton");
    }
    /// The icon of a running activity in the icon rows.
    engine::Node* getActBtn(int activityId) const override;
    void activityOpenButtonOnClick();
    void addActivityButton(const ActivityButton& record) override;
    void removeActivityButton(const ActivityButton& record) override;
    void setIsVisibleMailButton(int mailCount) override;
    /// Shows the button of the bottom row with this number on its badge, if it has one; 0 hides it.
    void setNoticeCount(std::string_view button, int count) override;

    // What passes over the screen

    void updateMapInfo(int mapId);
    void updateHangEff() override;
    void showTaskFinishedImg() override;
    void showLevelUpLayer() override;
    void closeLevelUpLayer();
    /// Bound gold flies from one node past another to the head panel.
    void flyBindGold(engine::Node& from, engine::Node& via) override;
    void dropItems(const proto::U16099& drop);

private:
    struct Panels {
        engine::Handle<RolePanel> role;
        engine::Handle<MapPanel> map;
        engine::Handle<ActivityPanel> activity;
        engine::Handle<NewPanel> preview;
        engine::Handle<SkillPanel> skill;
        engine::Handle<BasicPanel> menu;
        engine::Handle<GatherBar> gather;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onRetire() override;

    void fillSlots();
    /// Null while the screen is not open.
    GatherBar* openGatherBar() const;
    void addRocker();
    engine::Node* findSlot(HudSlot slot) const;
    void setSlotVisible(HudSlot slot, bool visible);
    void setStrongerVisible(bool visible);
    void syncOperateIconRedPoint(int group, bool show);
    void placeHangEff();

    Panels _panels;
    /// By slot tag.
    std::array<engine::Handle<UITemplate>, static_cast<int>(HudSlot::GuideTaskPanel) + 1> _slotPanels;
    engine::Handle<MenuSwitch> _menuSwitch;
    engine::Handle<RightButtons> _rightButtons;
    engine::Handle<NoticeButtons> _noticeButtons;
    EffectSlot _hangEff;
    bool _hadStrongerButton = false;
    bool _hasLevelUpRows = false;
    std::optional<HudFrameRegistration> _asFrame{std::in_place, this};
};

}  // namespace game
