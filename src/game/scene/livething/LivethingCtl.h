// The registry of every figure in the scene. It owns them, brings them onto the object layer one a frame, runs them,
// and answers what combat asks about them: whom to attack, whom a skill hits, who is selected.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "data/map/GridPos.h"
#include "game/base/BaseCtrl.h"
#include "game/scene/livething/WantedEnemy.h"
#include "util/LivethingType.h"

namespace engine {
class Node;
}

namespace game {

class LivethingObj;
class Obj;

class LivethingCtl final : public BaseCtrl<LivethingCtl> {
public:
    using Figures = std::vector<LivethingObj*>;
    using Ids = std::set<int>;

    /// A skill's hit shape, as it lies on the map.
    struct Cast {
        int skillId = 0;
        engine::Vec2 hitPos;
        engine::Vec2 rangePos;
        int targetObjId = 0;
    };

    LivethingCtl();
    ~LivethingCtl() override;

    // The layer and the frame

    /// Adds the object layer to `parent`, in place of any earlier one.
    engine::Node& createLayer(engine::Node& parent);
    engine::Node& getLayer() const { return *_layer; }
    void loop(float dt, double ct);
    /// Removes every figure and counts object ids from 1 again.
    void clearAll();
    /// Removes every figure but the player's own and its followers.
    void clearOtherObj();

    // Registration. A pointer to a figure is good until the end of the frame; keep a `Handle` for longer.

    template <class T>
    T& addObj(engine::Owned<T> obj) {
        T& added = *obj;
        enrol(std::move(obj));
        return added;
    }
    /// Ends a registered figure and its followers. Does nothing for any other, or for null.
    void removeObj(const Obj* obj);
    void removeObjById(int objId) { removeObj(getObj(objId)); }
    /// Works while the scene loads too.
    void removeObjByRid(Int64 rid) { removeObj(findIndexed(rid)); }

    /// Null when there is none.
    Obj* getObj(int objId) const;
    /// Finds players, monsters, gatherables and doors, and nothing before the scene has started.
    Obj* getObjByRid(Int64 rid) const;
    /// The same two, and null for a figure of another class.
    template <class T>
    T* getObj(int objId) const {
        return dynamic_cast<T*>(getObj(objId));
    }
    template <class T>
    T* getObjByRid(Int64 rid) const {
        return dynamic_cast<T*>(getObjByRid(rid));
    }
    /// Makes the NPCs that are near this point and removes the others. `loop` does it when the player changes cell.
    void checkNpcInView(engine::Vec2 rolePos);
    /// The figure of an NPC near the player; null for one that is far.
    LivethingObj* getNpc(int npcId) const;
    size_t getObjCount() const { return _ltObjList.size(); }
    /// Whether figures still wait to come onto the layer.
    bool isAttaching() const { return !_addList.empty(); }

    // In the order they came. Removing a figure changes these lists.
    const Figures& getRoleList() const { return _roleList; }
    const Figures& getMonsterList() const { return _monsterList; }

    // Counts and searches (LivethingCtlSearch.cpp). A monster counts while it can be attacked; a base id of 0 is none.

    int getMonsterLen(int excludedBaseId = 0) const;
    int getTarMonsterLen(int baseId = 0) const;
    int getNormalMonsterLen() const;
    int getRoleListLen() const { return static_cast<int>(_roleList.size()); }
    int getAllEnemyLen(int excludedBaseId = 0) const { return getMonsterLen(excludedBaseId) + getRoleListLen(); }

    /// Whom the player should attack: a boss where bosses come first, a player where the PK mode allows, or a monster.
    LivethingObj* searchEnemy() const;
    LivethingObj* searchEnemy(const WantedEnemy& wanted, const Ids& skippedObjIds = {}) const;
    LivethingObj* searchMonster(const Ids& wantedBaseIds, const Ids& excludedBaseIds = {}) const;
    /// The object id of a gatherable of this row, or 0.
    int searchGather(int baseId) const;
    static bool needSearchBoss();
    static bool needSearchRole();
    /// Whom a cast hits, each once: its target first, then players, then monsters.
    Figures getInjuedList(const Cast& cast) const;
    /// Whether the player's figure stands wholly inside a boss.
    bool checkMaskInBoss() const;

    // The selection

    /// Null changes nothing. `force` selects the selected figure afresh.
    void setSelectTar(LivethingObj* obj, bool force = false);
    LivethingObj* getSelectTar() const { return _selectTar; }
    void cleanSelectTar();
    /// Selects the next enemy that has not had its turn, and returns it.
    LivethingObj* changeTar();

    /// They follow the player's choice to hide monsters and other players.
    void concealMonster(bool concealed);
    void concealRole(bool concealed);

    /// Where the name plate floats; 0 for a model without a row.
    static int getModelHeight(int modelId, std::string_view action = "idle");
    /// Where the player's figure is on the screen.
    engine::Vec2 getWorldPos() const;

    static bool isPet(util::LivethingType kind);
    static bool isAerobat(util::LivethingType kind);
    static bool isChild(util::LivethingType kind);
    static bool isToy(util::LivethingType kind);
    static bool isFaqi(util::LivethingType kind);
    static bool isBeauty(util::LivethingType kind);

private:
    void init() override;
    void clean() override { clearAll(); }
    void enrol(engine::Owned<Obj> obj);
    void file(LivethingObj& obj);
    void unfile(const Obj& obj);
    void removeFollowersOf(Obj& obj);
    Obj* findIndexed(Int64 rid) const;
    void attachNext();
    void unselect();

    int _objId = 0;
    std::map<int, engine::Owned<Obj>> _ltObjList;
    std::unordered_map<Int64, int> _idList;  ///< Object ids by server id.
    std::map<int, int> _npcIdList;           ///< Object ids by NPC id.
    std::deque<int> _addList;
    Figures _roleList;
    Figures _monsterList;
    Figures _bossList;
    Figures _gatherList;
    std::vector<Obj*> _looping;  // kept between frames for its capacity only

    engine::Handle<engine::Node> _layer;
    config::GridPos _lastGrid;           ///< The player's cell at the last look for NPCs.
    LivethingObj* _selectTar = nullptr;  ///< Always a registered figure.
    Ids _tarLog;                         ///< The figures that have been selected.
};

}  // namespace game
