// Visual effects, and the groups through which skills place and move them.
#pragma once

#include "data/cfg/Frames.h"

namespace config {

/// Where an effect is drawn when its caller names no parent.
enum class EffectLayer { AboveFigure = 0, BelowFigure = 1, SceneUpper = 2, SceneLower = 3, OverHead = 6 };

struct EffectRow {
    struct Scaling {
        int from = 0;  ///< Percent.
        int to = 0;
        int milliseconds = 0;
        FIELDS(from, to, milliseconds)
    };

    int id = 0;
    std::string src;  ///< The name of its sheet.
    int sframe = 0;
    int eframe = 0;
    std::vector<int> list;  ///< Frames to play instead of the range.
    FrameDelays delay;
    int isloop = 0;
    int sdelay = 0;  ///< Frames to wait before it starts.
    int offx = 0;
    int offy = 0;
    int scalex = 0;  ///< See `scaleFactor`.
    int scaley = 0;
    int rotation = 0;
    int flippedX = 0;
    int fadein = 0;  ///< Milliseconds.
    std::optional<Scaling> aniscale;
    EffectLayer layer{};
    FIELDS(id, src, sframe, eframe, list, delay, isloop, sdelay, offx, offy, scalex, scaley, rotation, flippedX, fadein,
           aniscale, layer)

    std::vector<FrameStep> steps() const { return frameSteps(sframe, eframe, list, delay); }
    void checkReferences() const { steps(); }
};

struct EffectGroup {
    std::vector<int> eff;  ///< One effect, or one for each facing of the caster.
    int gtype = 0;         ///< 0 plain, 1 moving, 2 homing, 3 stretched.
    int ptype = 0;         ///< The rule for its start point.
    int offx = 0;
    int offy = 0;
    int rtype = 0;           ///< The rule for its angle.
    std::vector<int> angle;  ///< Degrees: none, one, or one for each facing.
    int mangle = 0;
    int dis = 0;     ///< Pixels.
    int mtime = 0;   ///< Pixels a second.
    int mdelay = 0;  ///< Frames.
    FIELDS(eff, gtype, ptype, offx, offy, rtype, angle, mangle, dis, mtime, mdelay)

    void checkReferences() const;
};

struct EffectTables {
    Rows<int, EffectRow> effect;
    Rows<int, EffectGroup> group;
    FIELDS(effect, group)

    void checkReferences() const;
};

extern const EffectTables& EffectData;

}  // namespace config
