// A map of every kind of scene, and the limited-time map, each stood on for a moment with the panels that its kind
// opens.

#include <map>

#include "data/cfg/MapData.h"
#include "data/cfg/MiscData.h"
#include "data/proto/proto_203.h"
#include "devserver/fight/BossFights.h"
#include "devserver/world/WorldFeature.h"
#include "game/base/BaseView.h"
#include "game/scene/livething/MainRole.h"
#include "game/scene/map/MapCtl.h"
#include "game/soak/Soak.h"
#include "sys/ModuleManager.h"

namespace game::soak {

using config::SceneType;

void Soak::stayOn(int map, const std::function<void()>& meanwhile) {
    auto& world = server.game().feature<devserver::WorldFeature>();
    const int from = MapCtl::instance->curId();
    const Vec2 back = MainRole::instance->getPixelPos();
    world.changeScene(*server.session(), map, config::MapData.scene.at(map).revive);
    runUntil([map] { return MapCtl::instance->curId() == map; });
    finishLoading();
    runUntil(noneLoading);
    if (meanwhile) meanwhile();
    settle();
    world.changeScene(*server.session(), from, back);
    runUntil([from] { return MapCtl::instance->curId() == from; });
    finishLoading();
    runUntil(noneLoading);
    closeOpenedWindows();
    settle();
}

void Soak::browseSceneKinds() {
    // The field is where the round fights, a dungeon is played through to its result and the limited-time map has a
    // way in and out of its own.
    constexpr SceneType kElsewhere[] = {SceneType::NORMAL, SceneType::DUNGEON, SceneType::LIMIT_TIME_MAP};
    std::map<SceneType, int> firstOfKind;
    for (const auto& [id, scene] : config::MapData.scene) {
        if (std::ranges::find(kElsewhere, scene.type) != std::end(kElsewhere)) continue;
        if (const auto known = firstOfKind.find(scene.type); known == firstOfKind.end() || id < known->second)
            firstOfKind[scene.type] = id;
    }
    for (const auto& [kind, map] : firstOfKind) {
        stayOn(map, [this, kind] {
            if (kind != SceneType::SHARE_BOSS) return;
            server.session()->send(
                proto::U20305{.type = 1,
                              .dmg_per = 100,
                              .list = {{.base_id = static_cast<uint32_t>(config::MiscData.DATA1.fly_shoes_id.value),
                                        .quantity = 1}}});
            runUntil([] { return isOpen("SettlementShareBossView"); });
        });
    }
}

void Soak::browseTimeMap() {
    constexpr int kValleyMap = 1400;
    server.game().feature<devserver::BossFights>().enter(*server.session(), kValleyMap,
                                                         config::MapData.scene.at(kValleyMap).revive);
    runUntil([] { return MapCtl::instance->curId() == kValleyMap; });
    finishLoading();
    runUntil([] { return !isOpen("LoadingUI"); });
    waitFor("OperateMapSceneView/exitBtn");
    tap("OperateMapSceneView/exitBtn");
    runUntil([] { return MapCtl::instance->curId() == kFirstMap; });
    finishLoading();
    closeOpenedWindows();
    settle();
}

}  // namespace game::soak
