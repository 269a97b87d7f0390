// The boss scenes and the limited-time map, each stood on for a moment with the panels that its kind opens.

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

void Soak::browseBossScenes() {
    constexpr int kShareBossMap = 1121;
    constexpr int kBossMaps[] = {kShareBossMap, 1104, 1105, 1107, 2501};
    auto& world = server.game().feature<devserver::WorldFeature>();
    const Vec2 back = MainRole::instance->getPixelPos();
    for (const int map : kBossMaps) {
        world.changeScene(*server.session(), map, config::MapData.scene.at(map).revive);
        finishLoading();
        runUntil([] { return isOpen("FubenSceneView"); });
        if (map == kShareBossMap) {
            server.session()->send(
                proto::U20305{.type = 1,
                              .dmg_per = 100,
                              .list = {{.base_id = static_cast<uint32_t>(config::MiscData.DATA1.fly_shoes_id.value),
                                        .quantity = 1}}});
            runUntil([] { return isOpen("SettlementShareBossView"); });
        }
        settle();
        world.changeScene(*server.session(), kFirstMap, back);
        finishLoading();
        runUntil([] { return !isOpen("FubenSceneView"); });
        closeOpenedWindows();
        settle();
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
