#include "game/scene/livething/HpBar.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"

namespace game {
namespace {

constexpr std::string_view kSheet = "res/newui/main.csprite";
constexpr int kStepMs = 100;
constexpr double kFrontShare = 0.4;
constexpr double kTrailShare = 0.2;

}  // namespace

HpBar::HpBar() : _bg(add<engine::Sprite>()), _tweenBar(addGauge(kTrailShare)), _bar(addGauge(kFrontShare)) {}

HpBar::Gauge HpBar::addGauge(double share) {
    auto& bar = add<engine::LoadingBar>();
    bar.setAnchorPoint(engine::kAnchorCenter);
    return {bar, share};
}

void HpBar::updateType() {
    if (std::exchange(_isRunning, true)) return;
    _bg.loadCSprite(kSheet, "hpbar_bg.png");
    _tweenBar.bar.loadCSprite(kSheet, "hp_bar2_t.png");
    _bar.bar.loadCSprite(kSheet, "hp_bar2.png");

    _running.addTimer(kStepMs, [this] { tweenBar(); }, {.loop = true, .token = "hpBar"});
    addCleanupListener([this] {
        _running.end();
        _isRunning = false;
    });
}

void HpBar::updateVal(int64_t value, int64_t max, bool immediate) {
    _tarVal = static_cast<double>(value);
    _maxVal = static_cast<double>(max);
    if (!immediate) return;
    show(_bar, _tarVal);
    show(_tweenBar, _tarVal);
}

void HpBar::tweenBar() {
    for (Gauge* gauge : {&_bar, &_tweenBar}) {
        const double step = (gauge->shown - _tarVal) * gauge->share;
        show(*gauge, step < 1 ? _tarVal : gauge->shown - step);
    }
}

void HpBar::show(Gauge& gauge, double value) {
    gauge.shown = value;
    gauge.bar.setPercent(_maxVal > 0 ? value / _maxVal * 100 : 0);
}

float HpBar::getPercent() const {
    return _bar.bar.getPercent();
}

float HpBar::getTrailPercent() const {
    return _tweenBar.bar.getPercent();
}

}  // namespace game
