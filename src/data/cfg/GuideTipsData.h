// The tips that hang under a button of the main screen after a game event.
#pragma once

#include "data/cfg/GuideData.h"

namespace config {

struct GuideTipRow {
    static constexpr int kBubble = 1;
    static constexpr int kEffectCard = 2;
    static constexpr int kBeautyCard = 3;
    static constexpr int kRightward = 1;

    int id = 0;
    int trigger = 0;  ///< A `GuideTriggerType`.
    int trigger_obj = 0;
    int tar = 0;  ///< A `GuideTarType`.
    Value param;  ///< The target's parameter: a function atom or an activity id.
    int otype = kBubble;
    Value desc;         ///< A bubble's text, or the number of a card's text picture.
    std::string bdesc;  ///< The title of a card's button.
    int dir = 0;
    int time = 0;              ///< Seconds; 0 for no limit.
    int close = 0;             ///< 1: touching the target closes the tip.
    int fc = 0;                ///< The combat power on a card; 0 for none.
    std::vector<int> model;    ///< {effect, x, y}, or {beauty, x, y, scale in percent}.
    std::optional<Jump> view;  ///< Where a card's button leads.
    std::vector<int> eff;      ///< {effect, x, y}
    GuideLimits limit;
    FIELDS(id, trigger, trigger_obj, tar, param, otype, desc, bdesc, dir, time, close, fc, model, view, eff, limit)
};

struct GuideTipTrigger {
    int id = 0;
    int trigger = 0;
    int trigger_obj = 0;
    FIELDS(id, trigger, trigger_obj)

    void checkReferences() const;
};

struct GuideTipsTables {
    Rows<int, GuideTipRow> tips;
    /// By trigger code, in the order in which they are tried.
    Rows<int, std::vector<GuideTipTrigger>> trigger;
    FIELDS(tips, trigger)
};

extern const GuideTipsTables& GuideTipsData;

}  // namespace config
