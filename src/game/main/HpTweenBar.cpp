/*
 * Draws a target's hit points as stacked layers with two tracks, one quick and one slow. initBar
 * picks the layer count and first colour, then snaps both tracks to the current value. After that
 * updateHp mostly just moves the goal, and each call of loop brings the tracks nearer to it. Every
 * change of a track's value goes through updateBarVal, which re-dresses the widgets only when the
 * track crosses into another layer.
 */
#include "game/main/HpTweenBar.h"

#include "data/cfg/MonData.h"
#include "engine/ui/LoadingBar.h"
#include "game/main/HudButtons.h"
#include "game/scene/livething/LivethingObj.h"

namespace game {
namespace {

const TemplateRegistration<HpTweenBar> kTemplate("game/main/HpTweenBar");

constexpr int kColorCount = 5;
constexpr int kEnemyColor = 1;
constexpr int kFriendColor = 3;

}  // namespace

void HpTweenBar::init() {
    _uiPath = "src/data/ui/main/HpTweenBarUI";
}

void HpTweenBar::initBar(const LivethingObj& target) {
    const ObjVo& vo = target.getVo();
    const config::MonsterRow* boss = target.isBoss() ? config::MonData.monster.find(vo.base_id) : nullptr;
    _layerCount = boss && target.isEnemy() ? std::max(boss->bar_num, 1) : 1;
    _firstColor = target.isEnemy() ? kEnemyColor : kFriendColor;
    // Layer 0 never equals a computed layer, which is at least 1, so the update below dresses both
    // tracks anew in this target's colours.
    _trailing.layer = _bright.layer = 0;
    updateHp(vo.hp, vo.hp_max, true);
}

void HpTweenBar::updateHp(int64_t hp, int64_t max, bool immediate) {
    _hp = static_cast<double>(std::max<int64_t>(hp, 0));
    const bool isRescaled = std::exchange(_max, static_cast<double>(max)) != static_cast<double>(max);
    if (!immediate && !isRescaled) return;
    // A new maximum alone redraws each track at the value it had reached, so the easing goes on
    // from there.
    for (Track* track : {&_trailing, &_bright}) updateBarVal(*track, immediate ? _hp : track->value);
    updateBarNum();
}

void HpTweenBar::loop() {
    const int layerBefore = _bright.layer;
    for (Track* track : {&_trailing, &_bright}) {
        if (track->value == _hp) continue;
        const double step = (track->value - _hp) * track->factor;
        // A step under 1 lands on the goal, which ends the easing. A gain in hit points gives a
        // negative step, so it shows at once.
        updateBarVal(*track, step < 1 ? _hp : track->value - step);
    }
    if (_bright.layer != layerBefore) updateBarNum();
}

void HpTweenBar::updateBarVal(Track& track, double value) {
    track.value = value;
    // With 4 layers and a maximum of 1000, 600 points leave 2.4 layers: layer 3 is in use at 40
    // percent. Full health gives 4.0, and the cap keeps it in layer 4 at 100 percent instead of an
    // empty layer 5.
    const double layersLeft = _max > 0 ? std::min(value, _max) * _layerCount / _max : 0;
    const int layer = std::min(static_cast<int>(layersLeft) + 1, _layerCount);
    if (layer != track.layer) dress(track, layer);
    get<engine::LoadingBar>(track.upper).setPercent((layersLeft - (layer - 1)) * 100);
}

void HpTweenBar::dress(Track& track, int layer) {
    track.layer = layer;
    for (const auto& [name, index] : {std::pair{track.upper, layer}, {track.lower, layer - 1}}) {
        auto& bar = get<engine::LoadingBar>(name);
        bar.setVisible(index > 0);
        if (index == 0) continue;
        // Colours run from 1 to 5 and wrap: from first colour 3, layer 1 takes 3, layer 3 takes 5
        // and layer 4 takes 1.
        const int color = (_firstColor + index - 2) % kColorCount + 1;
        bar.loadCSprite(kMainSheet, fmt::format("{}{}.png", track.framePrefix, color));
        // A higher layer covers a lower one, and within a layer the bright bar (odd order) covers
        // the pale one (even order).
        bar.setLocalZOrder(2 * index + track.zOffset);
    }
}

void HpTweenBar::updateBarNum() {
    setVisible("barNum", _bright.layer > 1);
    setText("barNum", fmt::format("X{}", _bright.layer));
    node("barNum").setLocalZOrder(2 * _layerCount + 2);
}

}  // namespace game
