// The story's short talks over the world, and what starts them.
#pragma once

#include "data/cfg/GuideData.h"

namespace config {

struct PlotStory {
    static constexpr int kMonsterAdded = 1;

    int id = 0;  ///< Its place in the list, counted from 1.
    int targger = 0;
    int targger_obj = 0;  ///< For a monster, its base id.
    std::optional<GuideLimit> limit;
    int delay = 0;          ///< Milliseconds from the trigger to the talk.
    std::vector<int> plot;  ///< The talk lines, in order.
    FIELDS(id, targger, targger_obj, limit, delay, plot)

    void checkReferences() const;
};

struct PlotTalk {
    static constexpr int kHeadLeft = 1;

    int id = 0;
    std::string name;
    int head = 0;  ///< The frame "<head>.png" of the plot sheet.
    int dir = kHeadLeft;
    std::string desc;
    FIELDS(id, name, head, dir, desc)
};

struct PlotTables {
    std::vector<PlotStory> plot;
    Rows<int, PlotTalk> talk;
    FIELDS(plot, talk)
};

extern const PlotTables& PlotData;

}  // namespace config
