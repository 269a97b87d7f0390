/*
 * Keeps the drifting effects of a map alive only near the screen. checkMapMidObj creates and
 * removes them by range, while follow moves the live ones with the camera; both take the place
 * from parallaxPosition, so they agree on it.
 */
#include "game/scene/map/MiddleLayer.h"

#include "game/conceal/ConcealCtrl.h"
#include "game/effect/Effect.h"

namespace game {

using engine::kDesignSize;
using engine::Vec2;

namespace {

constexpr int kFarthest = 1000;
constexpr float kMargin = 300;
/// Effects reach further above their anchors than below.
constexpr float kDownwardShift = 80;

Vec2 parallaxPosition(const config::MiddleObject& record, Vec2 camPoint) {
    // A far of 0 stays fixed on the map and 1000 stays at the screen's centre. With 500, a record
    // at x 0 and the centre at 400 give 200.
    return lerp(Vec2{record.x, record.y}, camPoint + kDesignSize.center(), static_cast<float>(record.far) / kFarthest);
}

}  // namespace

void MiddleLayer::checkMapMidObj(int mapId, Vec2 camPoint) {
    const auto* records = config::MapMiddleData.objs.find(mapId);
    if (!records || ConcealCtrl::instance->isConcealSceneEff()) return;

    // The shift moves the range down without enlarging it: it reaches 380 below the screen and 220
    // above.
    const engine::Rect range{camPoint - Vec2{kMargin, kMargin + kDownwardShift},
                             {kDesignSize.width + 2 * kMargin, kDesignSize.height + 2 * kMargin}};
    for (const config::MiddleObject& record : *records) {
        const Vec2 position = parallaxPosition(record, camPoint);
        const auto live = _objList.find(record.id);
        if (range.contains(position) && live == _objList.end()) {
            // The farther the object, the lower its order, so nearer ones are drawn over it.
            Effect& effect = addChild(engine::make<Effect>(), kFarthest - record.far);
            effect.playEff(record.eid, {.position = position, .scaleX = record.scale, .scaleY = record.scale});
            _objList.emplace(record.id, Live{record, EffectSlot(effect)});
        } else if (!range.contains(position) && live != _objList.end()) {
            _objList.erase(live);
        }
    }
}

void MiddleLayer::follow(Vec2 camPoint) {
    for (const auto& [id, live] : _objList) {
        // The slot can be empty while its entry remains, and the entry keeps the effect from being
        // made again until the record leaves the range.
        if (live.effect) live.effect->setPosition(parallaxPosition(live.record, camPoint));
    }
}

void MiddleLayer::cleanSceneEff() {
    _objList.clear();
}

}  // namespace game
