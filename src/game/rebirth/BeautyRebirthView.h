// The beauty rebirth tab: a beauty beside the line's attributes and power, the hearts of the levels within the step,
// what the next level costs or the role level that the next step asks, the four point milestones with their rewards,
// the strip of lucky tasks that earn the points, and the retrieval of missed points. The step-up that the player asked
// for shows what it granted in a popup.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Geometry.h"
#include "game/common/TabPage.h"
#include "game/tools/CostLine.h"
#include "game/tools/Showcase.h"

namespace proto {
struct RebirthMilestone;
struct U20701;
struct U20707;
}  // namespace proto

namespace game {

class BeautyRebirthView final : public TabPage {
public:
    /// Whether the latest move of the touch on the strip lay more than 30 units from where it began; the cards run
    /// nothing while it does.
    bool touchMoved() const { return _touchMove; }

    /// Asks for the lucky tasks again and hides the strip until they come, each time the tab is chosen.
    void showCallback() override;

    void reincarnationButtonOnClick();
    void findButtonOnClick();
    void onDrawClick();

private:
    /// What a milestone cell does when tapped, by the status of its milestone.
    struct Milestone {
        uint32_t target = 0;
        uint8_t status = 0;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateInfo(const proto::U20701& info);
    void updateLucky(const proto::U20707& lucky);
    void stepUp(const proto::U20701& info);
    void updateNum();

    void showModel();
    void showMilestones(std::span<const proto::RebirthMilestone> milestones, int64_t value);
    void showHearts(int stepLev);
    /// Null before the line's state has come.
    void showAttributes(const proto::U20701* info);
    void watchStripTouches();
    void tapMilestone(size_t slot);
    /// The upgrade button, enabled with its dot or disabled without.
    void setUpgradable(bool can);

    int _maxStep = 0;
    Showcase _model;
    CostLine _cost{scope()};
    std::array<Milestone, 4> _milestones{};
    std::string _countTemplate;
    std::string _condTemplate;
    engine::Vec2 _touchPos;
    bool _touchMove = false;
};

}  // namespace game
