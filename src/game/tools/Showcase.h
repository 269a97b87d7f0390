// A showcase as the tables write it: a list whose first number is its kind, then what it shows, where and how large.
//
//     kind 1: {1, beauty id, x, y, scale}    the beauty's skeleton, looping "animation", at (x, y) in the holder
//     kind 2: {2, figure id, x, y, scale}    a window figure; the holder moves to (x, y) and takes the scale
//     kind 3: {3, effect id, x, y, scale}    an interface effect at (x, y) in the holder, unscaled
//     kind 4: {4, man's id, woman's id, x, y, scale}    as kind 2, by the role's sex
//
// Scales are in per cent, and 0 means 100. The holder goes back to its own place for kinds 1 and 3, so that a figure
// stands where its row says whatever was shown before it.
//
//     Showcase _showcase;                          // a member of the view
//     _showcase.show(node("modelNode"), row.model);
//     _showcase.clear();                           // as the view closes
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/EffectSlot.h"
#include "game/tools/BeautyFigure.h"

namespace game {

class Showcase {
public:
    enum Kind { kBeauty = 1, kFigure = 2, kEffect = 3, kFigureBySex = 4 };

    Showcase() = default;
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;
    ~Showcase() { clear(); }

    /// Shows `record` in `holder`. The record shown already changes nothing, so that a figure keeps its animation
    /// through a redraw; an empty record does nothing either. An unknown kind, or an id of 0, shows nothing. A figure
    /// of kinds 2 and 4 takes its art from `figureArt`, the children's art for a child's look.
    void show(engine::Node& holder, std::span<const int> record,
              ShowTemplate::Mode figureArt = ShowTemplate::Mode::Window);
    /// Takes away what shows, every child of the holder with it, and puts the holder back in its place.
    void clear();

    /// The id that shows, chosen by sex for kind 4; 0 for none.
    int shownId() const { return _shownId; }

private:
    /// The record with kind 4 turned into kind 2 for the role's sex.
    static std::vector<int> resolve(std::span<const int> record);
    void showBeauty(engine::Node& holder, int id, engine::Vec2 at, float scale);
    void showFigure(engine::Node& holder, int id, engine::Vec2 at, float scale, ShowTemplate::Mode art);

    engine::Handle<engine::Node> _holder;
    engine::Vec2 _homePosition;
    engine::Vec2 _homeScale{1, 1};
    std::vector<int> _shown;  ///< Resolved; empty while nothing shows.
    ShowTemplate::Mode _figureArt = ShowTemplate::Mode::Window;
    int _shownId = 0;
    engine::Owned<ShowTemplate> _figure;
    EffectSlot _effect;
    BeautyFigure _beauty;
};

}  // namespace game
