/*
 * Builds the player's record from the server's messages and fires an event for each attribute
 * announced. The full message replaces the record, fills it and then enters the scene, whereas the
 * three smaller ones patch the record that exists. The readers work alike: take the old value,
 * write the new one, announce the pair. Listeners therefore run while a message is still being
 * read, and RoleAttrChange tells them when it is finished.
 */
#include "game/scene/RoleInfoMessages.h"

#include "data/cfg/AttrData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "game/GameEvent.h"
#include "game/base/GameState.h"
#include "game/examine/ExamineCtrl.h"
#include "game/network/NetworkEvent.h"
#include "game/network/NetworkTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/SceneGuide.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Globals.h"

namespace game {
namespace {

void reportUnknown(int key) {
    engine::logWarning("不存在的属性!!!!!!!!!!!{}", key);
}

/// A listener that fails does not keep the rest of the message from the record.
template <class Change>
void announce(const sys::Event<Change>& family, const Change& change) {
    // The table lookup stands inside the guard as well, so a failure there is handled like one in
    // a listener.
    engine::guarded([&] { sys::fire(family[config::AttrData.DATA1.at(change.key).label], change); });
}

void readRI32Data(const std::vector<proto::Attr32>& list) {
    MainRoleVo& vo = *MainRoleVo::instance;
    for (const auto& [key, val] : list) {
        const int64_t old = vo.getNumber(key);
        if (!vo.setNumber(key, val)) reportUnknown(key);
        // Compares what the record holds afterwards, not the value sent, so listeners get the
        // stored number even where the record limits it.
        if (const int64_t value = vo.getNumber(key); value != old) {
            announce(RoleInfoEvent::NumberChanged, {value, old, key});
        }
    }
}

void readRIStrData(const std::vector<proto::AttrStr>& list) {
    MainRoleVo& vo = *MainRoleVo::instance;
    for (const auto& [key, val] : list) {
        // A copy, because setText() overwrites the text that listeners are to get as the old one.
        const std::string old = vo.getText(key);
        if (!vo.setText(key, val)) {
            reportUnknown(key);
        } else if (val != old) {
            announce(RoleInfoEvent::TextChanged, {val, old, key});
        }
    }
}

void readRI64Data(const std::vector<proto::Attr64>& list) {
    MainRoleVo& vo = *MainRoleVo::instance;
    for (const auto& [key, val] : list) {
        // A 64-bit list carries both plain numbers and ids, so both old forms are read before
        // setId() overwrites them. isNumber() then picks the event family.
        const int64_t oldNumber = vo.getNumber(key);
        const Int64 oldId = vo.getId(key);
        if (!vo.setId(key, val)) {
            reportUnknown(key);
        } else if (Attributes::isNumber(key)) {
            announce(RoleInfoEvent::NumberChanged, {vo.getNumber(key), oldNumber, key});
        } else {
            announce(RoleInfoEvent::IdChanged, {val, oldId, key});
        }
    }
}

SceneTarget firstSceneOf(const proto::U12011& info) {
    if (globals.IS_EXAMINE && SceneGuide::isCreateRole()) {
        const auto [mapId, pos] = ExamineCtrl::instance->getExCreateRoleMap();
        return {mapId, pos};
    }
    // The numbers go into a temporary record first, so the target map is known before the player's
    // real record is touched.
    Attributes role;
    for (const auto& [key, val] : info.attrs_32) role.setNumber(key, val);
    return {role.map_base_id, {role.x, role.y}};
}

}  // namespace

void RoleInfoMessages::init() {
    registerGameNetCallback(&RoleInfoMessages::onRoInCallback, MessageReach::Scene);
    registerGameNetCallback(&RoleInfoMessages::onRoInChange32Cb);
    registerGameNetCallback(&RoleInfoMessages::onRoInChangeStrCb);
    registerGameNetCallback(&RoleInfoMessages::onRoInChange64Cb);
}

void RoleInfoMessages::onRoInCallback(const proto::U12011& info) {
    const SceneTarget target = firstSceneOf(info);
    // Checked before renew(), so a refused map leaves the old record whole.
    if (!SceneCtl::canEnter(target.map_base_id)) {
        // Later on the role stays where it is, but at the login there is no scene to stay in.
        if (GameState::instance->isIn(GameState::State::LOGIN_SUCCESS)) {
            sys::fire(NetworkEvent::SESSION_ENDED, NetworkTexts::kMapUnusable);
        }
        return;
    }

    // The readers below write through MainRoleVo::instance, so the new record must be in place
    // first. The ids are set before any list is read, and listeners can rely on them from the
    // first announcement on. Numbers are announced before texts and 64-bit values are in, so a
    // listener that needs the complete record should wait for RoleRecordRead.
    MainRoleVo& vo = MainRoleVo::renew();
    vo.id = info.id;
    vo.srv_id = info.srv_id;
    readRI32Data(info.attrs_32);
    readRIStrData(info.attrs_str);
    readRI64Data(info.attrs_64);
    sys::fire(RoleInfoEvent::RoleRecordRead);
    sys::fire(RoleInfoEvent::RoleAttrChange);

    // Comes after the record is filled and its listeners have run, so the scene starts from
    // complete data.
    SceneCtl::instance->enterScene(target.map_base_id, target.pos);
    sys::fire(GameEvent::INIT_ROLE_INFO);
    SceneCtl::instance->requestMergeServerList();
}

void RoleInfoMessages::onRoInChange32Cb(const proto::U12001& change) {
    // Without a record the list is dropped, but the event below still fires, so its listeners
    // cannot take a record for granted. The two handlers that follow do the same.
    if (MainRoleVo::instance) readRI32Data(change.attrs_32);
    sys::fire(RoleInfoEvent::RoleAttrChange);
}

void RoleInfoMessages::onRoInChangeStrCb(const proto::U12002& change) {
    if (MainRoleVo::instance) readRIStrData(change.attrs_str);
    sys::fire(RoleInfoEvent::RoleAttrChange);
}

void RoleInfoMessages::onRoInChange64Cb(const proto::U12003& change) {
    if (MainRoleVo::instance) readRI64Data(change.attrs_64);
    sys::fire(RoleInfoEvent::RoleAttrChange);
}

}  // namespace game
