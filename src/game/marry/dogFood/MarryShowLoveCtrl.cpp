#include "game/marry/dogFood/MarryShowLoveCtrl.h"

#include <map>

#include "engine/base/Log.h"
#include "game/login/LoginEvent.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/dogFood/DogFoodRedBagView.h"
#include "sys/EventManager.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryShowLoveCtrl> kMarryShowLoveCtrlModule("marryShowLove");

MarryModel& showLoveModel() {
    return MarryCtrl::instance->getModel();
}

}  // namespace

void MarryShowLoveCtrl::init() {
    registerGameNetCallback(&MarryShowLoveCtrl::syncMarryRedBag);
    registerGameNetCallback(&MarryShowLoveCtrl::syncDogFoodNotice);
    registerGameNetCallback(&MarryShowLoveCtrl::syncShowLoveTimes);

    listen(LoginEvent::LoginSuccess, &MarryShowLoveCtrl::requestShowLoveTimes);
}

void MarryShowLoveCtrl::sendDogFood(int type) {
    sendGameNetProto(proto::P30931{.type = proto::fit(type)});
}

void MarryShowLoveCtrl::getMarryRedBag(const std::string& packetId, int type) {
    const auto id = util::Tools::str2id(packetId);
    if (!id || id->isZero() || type < 0 || type > UINT8_MAX) {
        return engine::logInfo("a show-love packet link with the id \"{}\" is ignored", packetId);
    }
    sendGameNetProto(proto::P30932{.id = *id, .packet_type = static_cast<uint8_t>(type)});
}

void MarryShowLoveCtrl::requestDogFoodNotice() {
    sendGameNetProto(proto::P30934{});
}

void MarryShowLoveCtrl::requestShowLoveTimes() {
    sendGameNetProto(proto::P30936{});
}

void MarryShowLoveCtrl::syncMarryRedBag(const proto::U30933& packet) {
    showLoveModel().setRedBagData(packet);
    if (packet.packet_type != proto::U30933::kShowsGrabs) return;
    auto& grabs = view<DogFoodRedBagView>();
    // An open list draws the new record; a closed one opens with it.
    if (grabs.isOpen() || grabs.isLoading()) return sys::fire(MarryEvent::SYNC_RED_BAG);
    grabs.open();
}

void MarryShowLoveCtrl::syncDogFoodNotice(const proto::U30935& notices) {
    std::map<int, int> byKind;
    for (const auto& entry : notices.list) byKind.insert_or_assign(entry.type, entry.id);
    showLoveModel().setDogFoodNotice(std::move(byKind));
    sys::fire(MarryEvent::SYNC_DOG_FOOD_NOTICE);
}

void MarryShowLoveCtrl::syncShowLoveTimes(const proto::U30937& counts) {
    std::map<int, ShowLoveTimes> byKind;
    for (const auto& entry : counts.list) {
        byKind.insert_or_assign(entry.type, ShowLoveTimes{.type = entry.type, .num = entry.num, .max = entry.max});
    }
    showLoveModel().setShowLoveTimeData(std::move(byKind));
    sys::fire(MarryEvent::SYNC_SHOW_LOVE_TIMES);
}

}  // namespace game
