/*
 * Decides which props stand where on a map. Planter places the recipe's own scenery first, then
 * scatters cliffs, trees, undergrowth, waterside plants and meadow growth, each in a pass over a
 * jittered grid that tests the Spot at every point. All passes draw from one Dice seeded by the
 * recipe, so an added, dropped or reordered draw changes everything planted after it.
 */
#include "content/map/Planting.h"

namespace content {

namespace {

class Planter {
public:
    Planter(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme)
        : _recipe(recipe), _terrain(terrain), _theme(theme), _dice(recipe.seed) {}

    std::vector<Placement> plantAll() && {
        for (const auto& [name, foot] : _recipe.scenery) put(name, foot);
        scatter(40, &Planter::cliffs);
        scatter(138, &Planter::trees);
        scatter(62, &Planter::undergrowth);
        scatter(58, &Planter::waterside);
        scatter(70, &Planter::meadow);
        // Within a layer, larger distances come first, so things higher on the map are painted
        // before those in front of them. The stable sort keeps the order of planting for ties.
        std::ranges::stable_sort(_placed, {},
                                 [](const Placement& it) { return std::pair(it.kind->layer, -it.distance); });
        return std::move(_placed);
    }

private:
    /// Offers one random point of every square of this size to `sow`.
    void scatter(int spacing, void (Planter::*sow)(Vec2, const Spot&)) {
        const auto size = static_cast<float>(spacing);
        // Starts one spacing outside the map and ends beyond it, so props rooted outside can still
        // reach in. Rows lie closer than columns: a spacing of 40 gives rows 30 apart.
        for (int y = -spacing; y < _recipe.height + spacing; y += spacing * 3 / 4) {
            for (int x = -spacing; x < _recipe.width + spacing; x += spacing) {
                const Vec2 point = Vec2{x, y} + Vec2{_dice.around(size), _dice.around(size)} * 0.4f;
                const Spot spot = _terrain.at(point);
                if (spot.land < 0) (this->*sow)(point, spot);
            }
        }
    }

    void cliffs(Vec2 point, const Spot& spot) {
        if (spot.land < -62 || spot.land > -14) return;
        // No land 70 pixels further down means that this edge of the land faces the viewer.
        const bool facesViewer = _terrain.at(point - Vec2{0, 70}).land > 0;
        if (spot.water < -10) {
            put("cliff", point + Vec2{0, 10});
            // The negative set-back sorts the waterfall as if it stood 120 pixels nearer, so it is
            // painted over cliffs around it that share its layer.
            if (facesViewer) put("waterfall", point, -120);
        } else {
            put("cliff", point);
        }
        if (facesViewer && _dice.chance(0.16f)) put("mist", point - Vec2{0, _dice.real(250, 400)}, 200);
    }

    void trees(Vec2 point, const Spot& spot) {
        if (spot.land > -30 || spot.water < 40) return;
        const auto grove =
            std::ranges::find_if(_recipe.groves, [&](const auto& it) { return it.shape.distance(point) < 0; });
        // The first grove in the recipe that holds the point wins, and no other kind is tried
        // there, even if the tree turns out not to be clear.
        if (grove != _recipe.groves.end()) {
            putIfClear(grove->trees[_dice.below(grove->trees.size())], point);
        } else if (_dice.chance(0.1f)) {
            putIfClear(_dice.chance(0.6f) ? "boulder" : "crag", point);
        } else if (_dice.chance(0.72f + spot.lushness * 0.5f)) {
            const float stand = 0.5f + noise(point / 700, _recipe.seed) * 0.6f + _dice.around(0.2f);
            // The clamp to 0.99 limits the index to 0 to 4, so the theme needs at least five
            // trees. A stand of 0.5 picks index 2.
            putIfClear(_theme.trees[static_cast<size_t>(std::clamp(stand, 0.f, 0.99f) * 5)], point);
        }
    }

    /// Thickest along the edge of the open ground, to show where walking ends.
    void undergrowth(Vec2 point, const Spot& spot) {
        if (spot.open < 10 || spot.land > -16 || spot.water < 30) return;
        if (!_dice.chance(spot.open < 130 ? 0.72f + spot.mottle * 0.5f : 0.2f)) return;
        // One draw splits three ways: 20% rock, 22% azalea and 58% shrub.
        const float pick = _dice.real();
        putIfClear(pick < 0.2f ? "rock" : pick < 0.42f ? "azalea" : "shrub", point);
    }

    void waterside(Vec2 point, const Spot& spot) {
        if (spot.land > -50) return;
        if (spot.water < -50 && spot.water > -190 && _dice.chance(spot.lushness * 0.6f + 0.06f)) {
            putIfClear("lotus", point);
        } else if (std::abs(spot.water) < 16 && _dice.chance(0.5f)) {
            putIfClear(spot.lushness + spot.mottle > 0 ? "reeds" : "rock", point);
        }
    }

    void meadow(Vec2 point, const Spot& spot) {
        if (spot.land > -30 || spot.water < 40 || std::min(spot.court, spot.flagstones) < 40) return;
        // The size of flowers stands in for all three kinds below. They go through put() directly,
        // so unlike trees they may grow on open ground.
        if (crowdsScenery(PropKind::named("flowers"), point)) return;
        if (spot.earth < 20) {
            if (_dice.chance(0.13f)) put("pebbles", point);
        } else if (_dice.chance(noise(point / 260, _recipe.seed + 7) * 0.6f + 0.05f)) {
            put("flowers", point);
        } else if (_dice.chance(0.22f + spot.lushness * 0.3f)) {
            put("tuft", point);
        }
    }

    void putIfClear(std::string_view name, Vec2 foot) {
        const PropKind& kind = PropKind::named(name);
        if (!hidesOpenGround(kind, foot) && !crowdsScenery(kind, foot)) put(name, foot);
    }

    bool hidesOpenGround(const PropKind& kind, Vec2 foot) const {
        // Points from the foot up to 0.88 of the height, as shares of the prop's size. One of them
        // within 8 pixels of walkable ground is enough to refuse the spot.
        constexpr Vec2 kOutline[] = {{0, 0}, {0, 0.3}, {-0.36, 0.55}, {0.36, 0.55}, {0, 0.6}, {0, 0.88}};
        return std::ranges::any_of(kOutline,
                                   [&](Vec2 share) { return _terrain.at(foot + kind.size.at(share)).walkable() < 8; });
    }

    bool crowdsScenery(const PropKind& kind, Vec2 foot) const {
        const auto crowds = [&](const MapRecipe::Scenery& scenery) {
            const engine::Size size = PropKind::named(scenery.kind).size;
            // A plant below the scenery could cover it, so the margin there grows with the plant:
            // one 100 pixels high must stay 100 * 0.8 + 20 = 100 pixels below. Above, half the
            // scenery's own height is enough.
            const Vec2 offset = foot - scenery.at;
            return std::abs(offset.x) < size.width / 2 + kind.size.width / 4 &&
                   offset.y > -kind.size.height * 0.8f - 20 && offset.y < size.height / 2;
        };
        const auto isOn = [&](const MapRecipe::Span& bridge) {
            return distanceToSegment(foot + kind.size.at({0, 0.4}), bridge.from, bridge.to) <
                   kBridgeReach + kind.size.height * 0.7f;
        };
        return std::ranges::any_of(_recipe.scenery, crowds) || std::ranges::any_of(_recipe.bridges, isOn);
    }

    // setBack changes only the painting order, not the position. A kind with litter places that
    // too, at the same foot, but only more than 170 pixels inside the land.
    void put(std::string_view name, Vec2 foot, float setBack = 0) {
        const PropKind& kind = PropKind::named(name);
        const auto variant = static_cast<int>(_dice.below(static_cast<size_t>(kind.variants)));
        _placed.push_back({&kind, variant, foot, foot.y + setBack});
        if (!kind.litter.empty() && _terrain.at(foot).land < -170) put(kind.litter, foot);
    }

    const MapRecipe& _recipe;
    const Terrain& _terrain;
    const Theme& _theme;
    Dice _dice;
    std::vector<Placement> _placed;
};

}  // namespace

std::vector<Placement> plant(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme) {
    return Planter(recipe, terrain, theme).plantAll();
}

}  // namespace content
