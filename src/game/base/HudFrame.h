// The frame of the main screen as the calls of `Hud` reach it. The screen's own view implements it and registers
// itself for as long as it lives, so that the folders below the screen reach it without knowing its class:
//
//     class MainView final : public BaseView, public HudFrame { ... };
//     std::optional<HudFrameRegistration> _asFrame{std::in_place, this};   // until the view retires
//
// While no frame is registered, each call of `Hud` does nothing and each getter gives null.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "game/base/HudTypes.h"
#include "sys/Registry.h"

namespace engine {
class Node;
}

namespace game {

class UITemplate;

class HudFrame {
public:
    /// Whether the screen is open: nearly every call below does nothing while it is not.
    virtual bool isShown() const = 0;

    virtual void hideUI(std::initializer_list<HudSlot> slots) = 0;
    virtual void showAllUI() = 0;
    virtual void onlyShowActivityButton(bool flag) = 0;
    virtual void showSkillPanel() = 0;
    virtual void unfoldButtons() = 0;
    /// The panel that swallows touches while the scene is locked.
    virtual void setLockView(bool visible) = 0;

    virtual engine::Node* getButton(HudSlot panel, std::string_view atom, bool orMenuButton) const = 0;
    virtual engine::Node* getActivityOpenButton() const = 0;
    virtual engine::Node* getActBtn(int activityId) const = 0;
    virtual UITemplate* panelIn(HudSlot slot) const = 0;

    virtual void createFunOpenButton(std::span<const FuncButtonRow> rows) = 0;
    virtual engine::Node* addFunOpenButton(const FuncButtonRow& row, bool fly) = 0;
    virtual void addActivityButton(const ActivityButton& record) = 0;
    virtual void removeActivityButton(const ActivityButton& record) = 0;
    virtual void setIsVisibleMailButton(int mailCount) = 0;
    virtual void setNoticeCount(std::string_view button, int count) = 0;

    virtual void updateHangEff() = 0;
    virtual void showTaskFinishedImg() = 0;
    virtual void showLevelUpLayer() = 0;
    virtual void flyBindGold(engine::Node& from, engine::Node& via) = 0;

    virtual void showGatherBar(std::string_view text) = 0;
    virtual void setGatherPercent(int percent) = 0;
    virtual void hideGatherBar() = 0;
    /// The target's health plate moves down while a scene's bar takes the top of the screen.
    virtual void makeRoomForSceneBar() = 0;

protected:
    HudFrame() = default;
    ~HudFrame() = default;
    HudFrame(const HudFrame&) = default;
    HudFrame& operator=(const HudFrame&) = default;
};

struct HudFrameEntry {
    HudFrame* frame = nullptr;
};

/// Registers the one frame; there is never more than one main screen.
using HudFrameRegistration = sys::Registration<HudFrameEntry>;

}  // namespace game
