// The controller of the world: it loads, starts and stops the scene that the player is in, makes the figures that the
// server reports, and holds the lock that stops the player's input during scripted moments.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/scene/LoadList.h"

namespace engine {
class Node;
}

namespace proto {
struct MonsterInfo;
struct U12025;
struct U12047;
struct U13001;
struct U13003;
}  // namespace proto

namespace game {

class LivethingObj;
class Obj;
class Role;
class Scene;
struct ObjVo;

class SceneCtl final : public BaseCtrl<SceneCtl> {
public:
    // The life of a scene: none, loaded, started, and none again.

    /// Leaves the present scene, if any, and begins to load this one.
    void enterScene(int mapId, engine::Vec2 pos);
    /// `pos` is where the role will stand, in map pixels. Returns the sheets to warm up. A map without a row is
    /// refused.
    LoadList loadScene(int mapId, engine::Vec2 pos);
    void startScene();
    void stopScene();
    bool isStarted() const { return _isStarted; }
    /// 0 while no scene is loaded.
    int getSceneId() const { return _sceneId; }
    /// The scene shown before; 0 until one has been stopped.
    int getPerSceneId() const { return _preSceneId; }
    /// Whether the map has a row and a walk grid; logs when it has not.
    static bool canEnter(int64_t mapId);

    Scene& getScene() const;
    void setSceneShow(bool visible);
    engine::Node& getUpEffLayer() const;
    engine::Node& getDownEffLayer() const;
    engine::Node& getBloodLayer() const;

    // The lock is one flag: one `unLock` undoes any number of `setLock`.

    void setLock(bool showLockView = true);
    void unLock();
    bool isLock() const { return _lock; }

    // The landing

    /// Whether no landing has been announced since the login.
    bool isFirstEnterScene() const { return _isFirstEnterScene; }
    /// Fires `SceneEvent::ENTER_SCENE`; the entries after this one are not the first.
    void announceEntry();

    // The server

    /// Asks for one attribute of the player again.
    void reqRoleInfo(int key);
    void requestMergeServerList();
    /// Whether the role belongs to the player's server or to one merged with it.
    bool checkSameServerByRid(Int64 rid) const;
    bool isSameServer(int64_t srvId) const;
    /// The player uses this door or gatherable.
    void sendObjId(Int64 id);
    /// Puts the player's figure there, unless it shares a mount.
    void resetRolePos(engine::Vec2 pos);

    // Figures (SceneCtlFigures.cpp). What is made belongs to the registry, `LivethingCtl`.

    /// Gives a player's record its body and shadow.
    static void initRoleRes(ObjVo& vo);
    Role& createRole(std::shared_ptr<ObjVo> vo);
    /// Makes the kind of object that the monster's row asks for; null without a row.
    Obj* onAddOneMstCb(const proto::MonsterInfo& monster);
    Role& createStatue(const ObjVo& player);
    void removeStatue(Obj* statue);
    /// A figure outside the scene, which belongs to the caller.
    static engine::Owned<Role> createRoleByVo(const ObjVo& player);

    // Each makes the follower that the owner's record asks for and tells the owner; null when it asks for none.
    LivethingObj* addPet(Role& owner);
    LivethingObj* addAerobat(Role& owner);
    LivethingObj* addChildSkin(Role& owner);
    LivethingObj* addToy(Role& owner);
    /// The magic artefact that the owner wears; none for none, or for an artefact without a model.
    LivethingObj* addFaqi(Role& owner);
    LivethingObj* addBeauty(Role& owner);
    /// The player's own beauty, for the player's figure only.
    LivethingObj* addCompanion(Role& owner);
    void removeBeauty(Role& owner);
    /// Shows or removes the battle flag, as the figure's record says.
    static void addFlag(Role& figure);

    // Fly shoes (SceneCtlFlyShoes.cpp)

    /// True when the trip is accepted, false when it is refused and the player told why, none when it is ignored.
    std::optional<bool> sendFlyShoes(int mapId, engine::Vec2 pos, std::function<void()> callback = {});
    void sendProFlyShoes(int mapId, engine::Vec2 pos);
    void sendFlyShoesCom();
    /// Runs the pending trip's callback, once.
    void flyComCallback();

private:
    void init() override;
    void clean() override;
    void createMainRole();
    void onChangeSceneCb(const proto::U13001& change);
    void onEntSceneCb(const proto::U13003& entry);
    void onSyncMergeServerList(const proto::U12047& servers);
    void onFlyShoes(const proto::U12025& order);

    engine::Handle<Scene> _scene;
    int _preSceneId = 0;
    int _sceneId = 0;
    bool _isStarted = false;
    bool _lock = false;
    bool _isFirstEnterScene = true;
    std::vector<int64_t> _mergedServers;
    std::function<void()> _flyCallback;
    int _fsType = 0;  ///< The kind of trip that the server has ordered, and its goal.
    engine::Vec2 _fsPos;
};

}  // namespace game
