/*
 * Prepares the pictures and positions of a map's props once, then composes squares of the map from
 * them. The constructor plants the props, paints each distinct look in parallel and sorts the
 * placements into three layers. paint() only reads these, stamping the lowest layer, then the
 * ground with its flat props and shadows, then everything that stands above it.
 */
#include "content/map/MapPainter.h"

#include "content/build/Parallel.h"
#include "content/map/Planting.h"

namespace content {

namespace {

constexpr int kShadowVariant = -1;

}  // namespace

MapPainter::Stamping::Stamping(const PropPicture& picture, Vec2 foot) : canvas(&picture.canvas) {
    place.size = {canvas->width(), canvas->height()};
    // picture.foot.y counts down from the canvas top, while map y points up. With a height of 100,
    // a foot at 90 and a map foot at y = 500, the bottom edge lands at 490.
    place.origin = {std::round(foot.x - picture.foot.x), std::round(foot.y + picture.foot.y - place.size.height)};
}

MapPainter::MapPainter(const MapRecipe& recipe, const Terrain& terrain, const Theme& theme)
    : _ground(recipe, terrain, theme) {
    const std::vector<Placement> placements = plant(recipe, terrain, theme);

    using Look = std::pair<const PropKind*, int>;
    std::vector<Look> looks;
    for (const Placement& it : placements) {
        looks.emplace_back(it.kind, it.variant);
        if (it.kind->shadow > 0) looks.emplace_back(it.kind, kShadowVariant);
    }
    std::ranges::sort(looks);
    looks.erase(std::unique(looks.begin(), looks.end()), looks.end());
    // Sized beforehand so that each task writes only its own slot. Pictures keep the order of
    // looks, which lets pictureOf() find them by binary search.
    _pictures.resize(looks.size());
    parallelFor(looks.size(), [&](size_t i) {
        const auto [kind, variant] = looks[i];
        _pictures[i] = variant == kShadowVariant ? PropPicture::paintShadow(*kind, theme)
                                                 : PropPicture::paint(*kind, variant, theme);
    });
    const auto pictureOf = [&](Look look) -> const PropPicture& {
        return _pictures[static_cast<size_t>(std::ranges::lower_bound(looks, look) - looks.begin())];
    };

    // Stampings point into _pictures, and a deque leaves its elements in place when it grows at
    // the end. Bridges enter the layer first, so standing props are drawn over them.
    for (const auto& [from, to] : recipe.bridges) {
        _aboveGround.emplace_back(_pictures.emplace_back(PropPicture::paintBridge(to - from, theme)), from);
    }
    for (const auto& [kind, variant, foot, distance] : placements) {
        auto& layer = kind->layer == PropLayer::Abyss  ? _belowGround
                      : kind->layer == PropLayer::Flat ? _onGround
                                                       : _aboveGround;
        layer.emplace_back(pictureOf({kind, variant}), foot);
        if (kind->shadow > 0) _onGround.emplace_back(pictureOf({kind, kShadowVariant}), foot);
    }
}

Canvas MapPainter::paint(int left, int bottom, int size) const {
    const engine::Rect square{{left, bottom}, {size, size}};
    const auto stamp = [&](const std::vector<Stamping>& layer, Canvas& canvas) {
        for (const auto& [picture, place] : layer) {
            if (!place.intersects(square)) continue;
            // Canvas rows count from the top: a square ending at y = 512 and a picture ending at
            // 500 give an offset of 12 rows.
            canvas.draw(*picture,
                        engine::Affine::translation({place.minX() - square.minX(), square.maxY() - place.maxY()}));
        }
    };

    const Canvas land = _ground.paint(left, bottom, size);
    Canvas ground = land;
    stamp(_onGround, ground);
    // Shadows and fallen leaves end where the land does.
    for (int y = 0; y < size; ++y) {
        std::ranges::transform(land.row(y), ground.row(y), ground.row(y).begin(),
                               [](uint32_t bare, uint32_t covered) { return bare >> 24 == 0xff ? covered : bare; });
    }

    Canvas canvas(size, size);
    stamp(_belowGround, canvas);
    canvas.draw(ground);
    stamp(_aboveGround, canvas);
    return canvas;
}

}  // namespace content
