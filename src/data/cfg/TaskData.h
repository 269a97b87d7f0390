// Every task with its goal, reward and story, and the HUD's level-up hints.
#pragma once

#include "data/cfg/Records.h"

namespace config {

enum class TaskType { Main = 1, Branch, Daily, Guild };

/// The last two count something that another feature keeps.
enum class TaskAim { Talk = 1, Kill, Gather, OpenView, Count };

struct TaskRow {
    /// Where a task is handed in.
    struct EndNpc {
        static constexpr int kByMessage = 0;  ///< At once, with no view.
        static constexpr int kInPlace = 1;    ///< The completion view opens where the player stands.

        int npc_id = kByMessage;
        int map_id = 0;
        int x = 0;
        int y = 0;
        FIELDS(npc_id, map_id, x, y)

        bool isNpc() const { return npc_id > kInPlace; }
        void checkReferences() const;
    };
    struct Plot {
        int chapter = 0;
        int step = 0;
        std::optional<int> part;  ///< The part of the story painting that it opens.
        FIELDS(chapter, step, part)

        void checkReferences() const;
    };
    /// A look lent to the player while this is the current main task.
    struct Look {
        enum class Kind { Wing = 1, Title };

        Kind kind{};
        int id = 0;
        FIELDS(kind, id)
    };

    int id = 0;
    std::string name;
    std::string desc;
    TaskType type{};
    int level = 0;
    int prev_id = 0;
    int next_id = 0;
    TaskAim aim_type{};
    int aim_map = 0;     ///< 0 for any map.
    int aim_target = 0;  ///< The NPC, monster or gatherable.
    int aim_value = 0;
    std::vector<Point> aim_pos;
    std::optional<Jump> aim_jump;  ///< In place of `aim_pos`, for the aims that another feature counts.
    EndNpc end_npc;
    std::vector<int> story;  ///< Lines played before the hand-in, instead of the completion view.
    Gains gains;
    std::optional<Plot> polt;
    int fly = 0;  ///< 1 offers the fly shoes.
    std::vector<Weather> weather;
    std::vector<Look> ex_anim;
    FIELDS(id, name, desc, type, level, prev_id, next_id, aim_type, aim_map, aim_target, aim_value, aim_pos, aim_jump,
           end_npc, story, gains, polt, fly, weather, ex_anim)

    void checkReferences() const;
};

struct StoryLine {
    enum class Speaker { Companion = 1, Player, EndNpc };

    Speaker type{};
    std::string desc;
    std::vector<Weather> weather;
    std::string spine;       ///< The figure's folder under "res/spine/", a companion's `model_id`; "1" is the player.
    std::string spine_key;   ///< Its file name.
    std::string spine_name;  ///< Its animation.
    int scale = 100;
    int spine_sx = 0;  ///< 1 mirrors it.
    int spine_x = 0;
    int spine_y = 0;
    FIELDS(type, desc, weather, spine, spine_key, spine_name, scale, spine_sx, spine_x, spine_y)
};

struct TaskTables {
    struct Chapter {
        std::string name;
        int max = 0;  ///< Its number of steps.
        FIELDS(name, max)
    };
    struct Hint {
        std::string name;
        Jump deply;
        FIELDS(name, deply)
    };

    Rows<int, TaskRow> DATA1;
    Rows<int, StoryLine> DATA3;
    std::vector<Hint> DATA5;
    Rows<int, Chapter> polt;
    FIELDS(DATA1, DATA3, DATA5, polt)
};

extern const TaskTables& TaskData;

}  // namespace config
