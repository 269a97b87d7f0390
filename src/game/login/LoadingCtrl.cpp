/*
 * Loads a list of assets one after another and keeps the count that loadState reports. setLoadList
 * takes the caller's list, adds the permanent and the current map's preloads, and starts loadNext,
 * which each finished asset calls again until the list is through. Permanent paths are gathered
 * once the role's record is read and join the next list that is not empty. The loading screen is
 * opened and closed separately from the loading itself.
 */
#include "game/login/LoadingCtrl.h"

#include "data/cfg/GuideData.h"
#include "engine/base/Log.h"
#include "game/login/LoadingView.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/SceneCtl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/scene/map/MapCtl.h"
#include "sys/CSpriteConst.h"
#include "sys/CSpriteManager.h"
#include "sys/Globals.h"

namespace game {
namespace {

using Preload = config::GuideTables::Preload;

const sys::ModuleRegistration<LoadingCtrl> kModule("loading");

constexpr int kPermanentCacheTime = 999'999;

/// The rows under that key that are for the player's sex.
std::vector<Preload> preloadsOf(int key) {
    const auto* rows = config::GuideData.load.find(key);
    // A copy, so that filtering by sex leaves the shared table whole; an unknown key gives an
    // empty list.
    std::vector<Preload> own = rows ? *rows : std::vector<Preload>();
    std::erase_if(own, [](const Preload& row) {
        return row.sex != Preload::kBothSexes && row.sex != MainRoleVo::instance->role_sex;
    });
    return own;
}

}  // namespace

void LoadingCtrl::init() {
    // The preloads are filtered by the role's sex, which is known only once its record is read.
    listen(RoleInfoEvent::RoleRecordRead, &LoadingCtrl::initPermanentCSprite);
}

void LoadingCtrl::openView(bool playEnter) {
    // A screen that is already up is kept for the next load, and the scene is not hidden again.
    if (LoadingView* open = shown<LoadingView>()) return open->waitForNextLoad();
    SceneCtl::instance->setSceneShow(false);
    view<LoadingView>().open({.playEnter = playEnter});
}

void LoadingCtrl::closeView() {
    // The shown view is asked to close itself, whereas dismissView closes it through its holder.
    if (LoadingView* open = shown<LoadingView>()) open->closeView();
}

void LoadingCtrl::dismissView() {
    view<LoadingView>().close();
}

bool LoadingCtrl::isOpenedView() const {
    return shown<LoadingView>() != nullptr;
}

void LoadingCtrl::initPermanentCSprite() {
    if (!config::GuideData.load.contains(config::GuideTables::kPermanent)) return;
    for (const Preload& row : preloadsOf(config::GuideTables::kPermanent)) {
        sys::CSpriteManager::instance->addPermanent(row.path);
        _permanentLoadList.push_back(row.path);
    }
    engine::logDebug("根据数据初始化常驻内存列表···");
}

void LoadingCtrl::setLoadList(LoadList list) {
    // The old list's requests end before the list and its count are replaced.
    _requests.end();
    _list = std::move(list);
    // An empty list gets no preloads and is finished at once with 0 of 0; the permanent paths wait
    // for a later one.
    if (!_list.empty()) addPreloads();
    // Counted after the preloads are added, so that the total covers them.
    _state = {.total = static_cast<int>(_list.size())};
    loadNext();
}

void LoadingCtrl::addPreloads() {
    // Draining the list makes each permanent path load once, in the reverse of the order gathered.
    for (; !_permanentLoadList.empty(); _permanentLoadList.pop_back()) {
        _list.push_back({.path = _permanentLoadList.back(), .cacheTime = kPermanentCacheTime});
    }
    // The map's id must already be the new one when the list is set.
    for (const Preload& row : preloadsOf(MapCtl::instance->curId())) {
        _list.push_back({.path = row.path, .cacheTime = row.ctime});
    }
}

void LoadingCtrl::loadNext() {
    // With three entries, indexes 0 to 2 are loaded; at 3 the list is finished, and this test
    // keeps the index below from running past its end.
    _state.finished = _state.done == _state.total;
    if (_state.finished) return _requests.end();

    const LoadEntry& entry = _list[static_cast<size_t>(_state.done)];
    _state.currentPath = entry.path;
    // The sheet is not looked at: the call alone moves the count on.
    const auto countAndGoOn = [this](engine::Sheet*) {
        ++_state.done;
        loadNext();
    };
    _requests.loadAsset(entry.path, countAndGoOn,
                        {.cacheTime = entry.cacheTime ? *entry.cacheTime : sys::CacheType::NORMAL,
                         .priority = entry.priority.value_or(sys::Priority::DEFAULT)});
}

LoadState LoadingCtrl::loadState() const {
    // In test mode the load reads as finished, 1 of 1, whatever is still loading.
    return globals.TEST ? LoadState{.finished = true, .done = 1, .total = 1} : _state;
}

}  // namespace game
