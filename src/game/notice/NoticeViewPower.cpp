// The notice layer's combat-power counter.
#include "game/notice/NoticeView.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

constexpr float kArrowGap = 5;
constexpr double kRestMs = 1000;

}  // namespace

void NoticeView::zdlChange(int64_t oldPower) {
    if (!MainRoleVo::instance) return;
    // The start is kept while the display runs, so changes add up: 100 to 150 and then to 180
    // before it hides shows 80, not 30.
    if (!_old_value) _old_value = std::clamp<int64_t>(oldPower, 0, uint53::kMax);
    // A hide still pending from the last roll would close the display in the middle of this one.
    removeTimer(&NoticeView::hidePower);
    _numChangerUtil.clean();

    const int64_t change = getPowerChange();
    setVisible("zdl_box", true);
    setVisible("arrow_up", change > 0);
    setVisible("arrow_down", change <= 0);
    showPowerDigits(std::to_string(std::abs(change)));
    _numChangerUtil.start(static_cast<uint64_t>(std::abs(change)),
                          [this](const std::string& digits) { onPowerRolled(digits); });
}

// Needs a start value: `value()` throws while `_old_value` is empty.
int64_t NoticeView::getPowerChange() const {
    return MainRoleVo::instance->role_fc - _old_value.value();
}

void NoticeView::showPowerDigits(std::string_view digits) {
    setText("zdlText", digits);
    const engine::Node& label = node("zdlText");
    for (const char* arrow : {"arrow_up", "arrow_down"}) {
        // The label's width changes with its digits, so both arrows are placed again behind its
        // right edge.
        node(arrow).setPosition(label.getBoundingBox().maxX() + kArrowGap, label.getPosition().y);
    }
}

void NoticeView::onPowerRolled(const std::string& digits) {
    if (!_numChangerUtil.isAtTarget()) return showPowerDigits(digits);
    // The final number is worked out afresh from the role's present power, not taken from the
    // roll.
    showPowerDigits(std::to_string(std::abs(getPowerChange())));
    addTimer(kRestMs, &NoticeView::hidePower);
}

void NoticeView::hidePower() {
    setVisible("zdl_box", false);
    _old_value.reset();
}

}  // namespace game
