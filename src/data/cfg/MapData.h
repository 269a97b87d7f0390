// Every map's kind, look and furnishings, by map id. Positions are in map pixels; the walk grid is in data/map.
#pragma once

#include "data/cfg/Records.h"

namespace config {

enum class SceneType {
    NORMAL = 1,
    DUNGEON = 2,
    TOWER = 3,
    ARENA = 4,
    RANK_BOSS = 5,
    SHARE_BOSS = 6,
    WORLD_BOSS = 7,
    PANTAO = 8,
    GUILD_MAP = 9,
    GUILD_BATTLE = 10,
    GUILD_WAR = 11,
    MAMMON = 12,
    GUIDE_RANK_BOSS = 13,
    MULTI_FUBEN_BOSS = 14,
    MIJING_BOSS = 15,
    MOJING_BOSS = 16,
    LIMIT_TIME_MAP = 17,
    JINDI_BOSS = 18,
    HUANJING_BOSS = 19,
    CROSS_TOWER = 20,
    CROSS_FEAST = 21,
    LADDER = 22,
};

struct TransferPoint {
    int map_id = 0;  ///< Where it leads.
    int x = 0;
    int y = 0;
    FIELDS(map_id, x, y)

    void checkReferences() const;
};

struct SceneRow {
    int id = 0;
    std::string name;
    SceneType type{};
    int resid = 0;  ///< The set of ground tiles.
    int bid = 0;    ///< The set of backdrop pictures, and its size.
    int bwidth = 0;
    int bheight = 0;
    std::optional<Area> area;  ///< The part that the camera may show; without one, all of it.
    std::string music;
    std::string def_music;  ///< Played when `music` has no file.
    int fly = 0;            ///< 0 forbids the fly shoes, from here and to here.
    int send_pos = 0;       ///< 1 refuses sharing one's position in chat.
    Point revive;           ///< Also the default arrival point.
    std::vector<TransferPoint> transfer_point;
    std::vector<Weather> weather;
    int lev = 0, limit = 0, pk = 0, pk_val = 0;  ///< The server's.
    FIELDS(id, name, type, resid, bid, bwidth, bheight, area, music, def_music, fly, send_pos, revive, transfer_point,
           weather, lev, limit, pk, pk_val)
};

struct SmallMapRow {
    struct Mark {
        int id = 0;
        int x = 0;
        int y = 0;
        FIELDS(id, x, y)
    };

    int lev = 0;  ///< Needed to travel there from the world map.
    int id = 0;
    std::string name;
    int resid = 0;  ///< The small picture: that of the map's ground, an eighth of its size.
    int bwidth = 0;
    int bheight = 0;
    std::optional<Point> icon_pos;  ///< On the world-map picture; without one the entry is not shown.
    std::vector<Mark> npc;
    std::vector<Mark> monster_point;
    FIELDS(lev, id, name, resid, bwidth, bheight, icon_pos, npc, monster_point)

    void checkReferences() const;
};

struct NpcPlacement {
    int npc_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(npc_id, x, y)

    void checkReferences() const;
};

struct SceneEffect {
    int id = 0;
    int eff_id = 0;
    int x = 0;
    int y = 0;
    FIELDS(id, eff_id, x, y)

    void checkReferences() const;
};

/// A jump between (fx, fy) and (tx, ty), usable in both directions.
struct JumpLink {
    int id = 0;
    int map_id = 0;
    int fx = 0, fy = 0, tx = 0, ty = 0;
    int action = 0;  ///< The kind of movement, 1 to 4; 4 goes through `mid`.
    std::vector<Point> mid;
    int model = 0;  ///< The effect shown at both ends; 0 for none.
    FIELDS(id, map_id, fx, fy, tx, ty, action, mid, model)

    void checkReferences() const;
};

struct MapTables {
    Rows<int, SceneRow> scene;
    Rows<int, SmallMapRow> smallMap;  ///< A map without a row has no world-map or mini-map view.
    Rows<int, std::vector<NpcPlacement>> npc;
    Rows<int, std::vector<SceneEffect>> effect;
    Rows<int, std::vector<JumpLink>> jumppos;
    FIELDS(scene, smallMap, npc, effect, jumppos)

    void checkReferences() const;
};

extern const MapTables& MapData;

}  // namespace config
