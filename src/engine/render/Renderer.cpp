/*
 * Turns a draw list into few calls to the device. `draw` clears the window, measures the box and
 * has `regroup` sort the quads into batches, then walks the batches in order: quads go to
 * `drawQuads`, and stencil commands to the methods that move the device's target between the
 * window and layers as big as the box. `_stencilDepth` tells how many levels are open, and so
 * where drawing goes. The device keeps its target, viewport and clip from call to call, so much of
 * the order here is about putting them back. The vectors are members, so their memory serves again
 * in the next frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's corners must run
// around its edge.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kQuadCorners = std::tuple_size_v<DrawList::Quad>;
constexpr float kCellPixels = 16;  ///< The side of a cell of the grid by which the regrouping tells overlaps.
constexpr uint32_t kNoBatch = std::numeric_limits<uint32_t>::max();

/// The cells of the grid that the quad's bounds touch, from the first column and row to the last, both included.
struct CellSpan {
    int left = 0;
    int top = 0;
    // Right lies before left and bottom before top, so a span that is not filled in covers no
    // cells.
    int right = -1;
    int bottom = -1;
};

// Takes the bounds of the corners, so a turned quad may count cells that it does not really touch.
// That only costs a batch; a missed cell would let quads be painted in the wrong order. Bounds
// from x = 10 to x = 40 touch columns 0 to 2.
CellSpan cellsUnder(const DrawList::Quad& quad, int columns, int rows) {
    float left = quad[0].position.x;
    float right = left;
    float top = quad[0].position.y;
    float bottom = top;
    for (const Vertex& corner : quad) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const auto cell = [](float pixel, int count) {
        const float at = std::floor(pixel / kCellPixels);
        // Places off the grid count as its edge cells, so the result is a valid index as long as
        // `count` is at least 1. The limit is applied before the cast, as a float too large for an
        // int has no defined conversion.
        return at > 0 ? static_cast<int>(std::min(at, static_cast<float>(count - 1))) : 0;
    };
    return {cell(left, columns), cell(top, rows), cell(right, columns), cell(bottom, rows)};
}

SDL_BlendMode toBlendMode(BlendFunc blend) {
    // The casts below need both enumerations to list the factors in the same order; this checks
    // that their ends still line up.
    static_assert(SDL_BLENDFACTOR_ZERO + static_cast<int>(BlendFactor::OneMinusDstAlpha) ==
                  SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA);
    const auto src = static_cast<SDL_BlendFactor>(SDL_BLENDFACTOR_ZERO + static_cast<int>(blend.src));
    const auto dst = static_cast<SDL_BlendFactor>(SDL_BLENDFACTOR_ZERO + static_cast<int>(blend.dst));
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

/// SDL's software device knows only the stock blends; with the nearest of them the game is still playable.
void setBlend(SDL_Renderer* device, SDL_Texture* texture, BlendFunc blend) {
    // Without a texture, geometry takes the blend of the device's draw state, so the mode has to
    // be set there instead.
    const auto set = [&](SDL_BlendMode mode) {
        return (texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(device, mode)) == 0;
    };
    if (set(toBlendMode(blend))) return;
    // With a source factor of Zero the blend adds nothing and only scales what is there, which
    // multiplying comes nearest to.
    if (blend.src == BlendFactor::Zero) {
        set(SDL_BLENDMODE_MOD);
    } else {
        set(blend.dst == BlendFactor::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
}

// Leaves `target` as the device's target, which `beginStencil` and `beginStencilled` rely on. The
// clear ignores viewport and clip, so with a null target it blackens the whole window, bars
// included.
void clear(SDL_Renderer* device, SDL_Texture* target, uint8_t alpha) {
    SDL_SetRenderTarget(device, target);
    SDL_SetRenderDrawColor(device, 0, 0, 0, alpha);
    SDL_RenderClear(device);
}

/// The texture's pixels under the quad's corners, rounded out to whole pixels.
Rect texelsUnder(const DrawList::Quad& quad, Size size) {
    Vec2 low = quad[0].uv;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y)};
        high = {std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y)};
    }
    constexpr float kSlack = 0.01f;  // of a pixel, for the rounding of the fractions
    // Without the slack, an edge meant for pixel 128 that comes out as 128.00001 would round up to
    // 129 and take in a strip of the neighbouring frame.
    const Vec2 first{std::floor(low.x * size.width + kSlack), std::floor(low.y * size.height + kSlack)};
    const Vec2 last{std::ceil(high.x * size.width - kSlack), std::ceil(high.y * size.height - kSlack)};
    // At least one pixel each way, as a quad may take its colour from a single point of the
    // texture.
    return {first, {std::max(last.x - first.x, 1.f), std::max(last.y - first.y, 1.f)}};
}

Rect boundsOf(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY())};
    const Vec2 high{std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY())};
    return {low, {high.x - low.x, high.y - low.y}};
}

float rectArea(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

// Covers the whole viewport of the current target, so the clip that the last batch left has to go
// first.
void overlay(SDL_Renderer* device, SDL_Texture* layer, BlendFunc blend) {
    SDL_RenderSetClipRect(device, nullptr);
    setBlend(device, layer, blend);
    SDL_RenderCopy(device, layer, nullptr, nullptr);
}

}  // namespace

// Mixes in the fields that `BatchKey` compares, so equal keys hash alike. The multiplication makes
// the order count: swapping the two blend factors gives another hash.
size_t Renderer::BatchKeyHash::operator()(const BatchKey& key) const {
    size_t hash = std::hash<const Texture*>()(key.texture);
    const auto mix = [&](auto value) { hash = hash * 31 + std::hash<decltype(value)>()(value); };
    mix(static_cast<int>(key.blend.src));
    mix(static_cast<int>(key.blend.dst));
    mix(key.clip.origin.x);
    mix(key.clip.origin.y);
    mix(key.clip.size.width);
    mix(key.clip.size.height);
    return hash;
}

/// Neighbouring quads of a grey batch, drawn from one grey patch.
struct Renderer::GreyRun {
    size_t first = 0;
    size_t count = 0;
    Rect texels;
    DeviceTexture::GreyPatch patch;
};

/// The stencil and what shows through it are drawn into a layer each; the first then erases the second.
struct Renderer::Stencil {
    DeviceTexture mask;
    DeviceTexture content;
    StencilRule rule;
    bool drawingMask = false;
};

Renderer::Renderer(const Window::Options& options) : _window(std::make_shared<Window>(options)) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(_window->getDevice(), &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) logWarning("no OpenGL driver: drawing will be slow and less exact");
}

// Defined here because the header only declares `Stencil` and `GreyRun`, and the vectors need them
// complete to destroy them.
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) {
    clear(_window->getDevice(), nullptr, 255);
    // Measured before `resumeDrawing`, which sets the viewport from it, and before the stencils,
    // whose layers take its size.
    _box = _window->getOutputBox();
    resumeDrawing();

    regroup(list);
    // The batches point into `list` and stay after the return, when only their number is still
    // asked for.
    for (const Batch& batch : _batches) {
        const DrawList::Command& command = *batch.command;
        using enum DrawList::Command::Kind;
        switch (command.kind) {
            case Quads:
                drawQuads(list, command,
                          batch.gathered ? std::span<const DrawList::Quad>(_regrouped).subspan(batch.first, batch.count)
                                         : list.getQuads().subspan(command.firstQuad, command.quadCount));
                break;
            case BeginStencil: beginStencil(command.stencil); break;
            case BeginStencilled: beginStencilled(); break;
            case EndStencil: endStencil(); break;
        }
    }
    // An error while the list was being made may have cut it short.
    while (_stencilDepth > 0) endStencil();
}

Image Renderer::readPixels() const {
    const SDL_Rect area = toSdl(_box.area);
    Image image{area.w, area.h, std::vector<Color>(static_cast<size_t>(area.w) * static_cast<size_t>(area.h))};
    // With no rectangle given, SDL reads the viewport, which `draw` leaves on the box, so what
    // comes back matches the size of `image`.
    SDL_RenderReadPixels(_window->getDevice(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitchOf(area.w));
    // Blending may leave any alpha in the window, but what is seen there is opaque.
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Renderer::present() {
    SDL_RenderPresent(_window->getDevice());
    // SDL reports fingers relative to the viewport, and they are wanted relative to the window.
    SDL_RenderSetViewport(_window->getDevice(), nullptr);
}

// Works in two passes. The first gives each quad that is not grey a batch, using the grid to tell
// what was drawn beneath it; the second copies the quads into `_regrouped`, batch after batch. Say
// A and B are two kinds, and A, B, A are drawn. If the last A touches no cell of B, it joins batch
// 0 and there are two batches; if it does, it opens batch 2.
void Renderer::regroup(const DrawList& list) {
    _batches.clear();
    _latestBatch.clear();
    const std::span<const DrawList::Quad> quads = list.getQuads();
    // Quads of grey commands keep `kNoBatch`, as they are drawn straight from the list.
    _batchOfQuad.assign(quads.size(), kNoBatch);
    const float pixelsPerUnit = list.getPixelsPerUnit();
    const int columns = std::max(static_cast<int>(std::ceil(kDesignSize.width * pixelsPerUnit / kCellPixels)), 1);
    const int rows = std::max(static_cast<int>(std::ceil(kDesignSize.height * pixelsPerUnit / kCellPixels)), 1);
    _cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);

    // The latest batch to touch any cell under the quad, plus one; 0 when none has.
    const auto lastUnder = [&](const CellSpan& span) {
        uint32_t last = 0;
        for (int row = span.top; row <= span.bottom; ++row) {
            const auto* cell = &_cells[static_cast<size_t>(row) * static_cast<size_t>(columns)];
            for (int column = span.left; column <= span.right; ++column) last = std::max(last, cell[column]);
        }
        return last;
    };
    const auto mark = [&](const CellSpan& span, uint32_t batch) {
        for (int row = span.top; row <= span.bottom; ++row) {
            auto* cell = &_cells[static_cast<size_t>(row) * static_cast<size_t>(columns)];
            // Overwriting never lowers a cell: a quad joins a batch only when no later one has
            // marked its cells, and a new batch has the highest number so far.
            std::fill(cell + span.left, cell + span.right + 1, batch + 1);
        }
    };

    for (const DrawList::Command& command : list.getCommands()) {
        const auto batch = static_cast<uint32_t>(_batches.size());
        if (command.kind != DrawList::Command::Kind::Quads || command.grey) {
            _batches.push_back({.command = &command});
            // Nothing is gathered across the start or end of a stencil, whose layers change where quads go.
            if (command.kind != DrawList::Command::Kind::Quads) _latestBatch.clear();
            // Grey quads mark the grid too, so that a later quad on top of one cannot slip into a
            // batch drawn before it.
            for (const DrawList::Quad& quad : quads.subspan(command.firstQuad, command.quadCount))
                mark(cellsUnder(quad, columns, rows), batch);
            continue;
        }
        // A kind not met since the last clear starts at `kNoBatch`, so its first quad opens a
        // batch; otherwise the entry is kept. As a reference, it lets the loop below update the
        // map in place.
        uint32_t& latest =
            _latestBatch.try_emplace({command.texture, command.blend, command.clip}, kNoBatch).first->second;
        for (size_t index = command.firstQuad; index < command.firstQuad + command.quadCount; ++index) {
            const CellSpan span = cellsUnder(quads[index], columns, rows);
            // Cells hold a batch's number plus one, hence the `+ 1`. With `latest` at 3, a cell of
            // 4 is the batch itself, and the quad may join since order is kept within a batch; a
            // cell of 5 means batch 4 has drawn there since, and a new batch is needed.
            if (latest == kNoBatch || lastUnder(span) > latest + 1) {
                latest = static_cast<uint32_t>(_batches.size());
                _batches.push_back({.command = &command, .gathered = true});
            }
            ++_batches[latest].count;
            _batchOfQuad[index] = latest;
            mark(span, latest);
        }
    }

    size_t placed = 0;
    for (Batch& batch : _batches) {
        batch.first = placed;
        // Turns counts into starting places and sets the counts back to 0, to serve as write
        // positions below. Counts of 3, 0 and 2 give starts of 0, 3 and 3, and 5 quads in all.
        placed += std::exchange(batch.count, 0);
    }
    _regrouped.resize(placed);
    // Goes through the quads in the list's order, which is thereby also their order within each
    // batch.
    for (size_t index = 0; index < quads.size(); ++index) {
        if (_batchOfQuad[index] == kNoBatch) continue;
        Batch& batch = _batches[_batchOfQuad[index]];
        _regrouped[batch.first + batch.count++] = quads[index];
    }
}

// While a stencil's mask is being drawn only coverage matters, so the texture gives way to its
// mask for the threshold and grey is ignored. From a threshold of 1 on, no texture is used and the
// whole quad counts.
void Renderer::drawQuads(const DrawList& list, const DrawList::Command& command,
                         std::span<const DrawList::Quad> quads) {
    const Stencil* stencil = getStencilInProgress();
    SDL_Texture* texture = nullptr;
    if (command.texture && !(stencil && stencil->rule.alphaThreshold >= 1)) {
        DeviceTexture& copy = DeviceTexture::of(*command.texture, _window);
        if (command.grey && !stencil) return drawGreyQuads(list, command, copy);
        texture = stencil ? copy.getMask(stencil->rule.alphaThreshold) : copy.get();
        // Going on with a null texture would paint the quads as plain blocks of colour.
        if (!texture) return;
    }
    if (!setClipAndBlend(list, command, texture)) return;
    if (!quads.empty()) drawGeometry(texture, &quads.front().front(), quads.size());
}

void Renderer::drawGreyQuads(const DrawList& list, const DrawList::Command& command, DeviceTexture& copy) {
    // The quads of one frame, as the nine of a nine-slice, make one run, and so do frames that touch in the sheet;
    // frames apart do not.
    constexpr float kRunSlack = 1.25f;
    const Size size = copy.getSize();
    const std::span<const DrawList::Quad> quads = list.getQuads().subspan(command.firstQuad, command.quadCount);
    _greyRuns.clear();
    float runTexels = 0;
    for (size_t index = 0; index < quads.size(); ++index) {
        const Rect texels = texelsUnder(quads[index], size);
        if (!_greyRuns.empty()) {
            GreyRun& run = _greyRuns.back();
            const Rect joined = boundsOf(run.texels, texels);
            // Joins when the common bounds waste little. Two 10 x 10 frames side by side have
            // bounds of 200 pixels, within 1.25 x 200, and share a run; with a gap of 30 between
            // them the bounds are 500, and the second starts a run of its own.
            if (rectArea(joined) <= kRunSlack * (runTexels + rectArea(texels))) {
                run.texels = joined;
                ++run.count;
                runTexels += rectArea(texels);
                continue;
            }
        }
        _greyRuns.push_back({.first = index, .count = 1, .texels = texels});
        runTexels = rectArea(texels);
    }

    // Every patch is made before anything is drawn, as making one moves the device's target and clip.
    for (GreyRun& run : _greyRuns) run.patch = copy.getGrey(run.texels);
    // Sets the clip for all the runs; each patch is a texture of its own and gets its blend in the
    // loop.
    if (!setClipAndBlend(list, command, nullptr)) return;
    for (const auto& [first, count, texels, patch] : _greyRuns) {
        if (!patch.texture) continue;
        setBlend(_window->getDevice(), patch.texture.get(), command.blend);
        _greyVertices.clear();
        for (const DrawList::Quad& quad : quads.subspan(first, count)) {
            for (Vertex vertex : quad) {
                // From a fraction of the whole texture to a fraction of the patch. In a texture
                // 256 wide, with a patch 32 wide that starts at 64, u = 0.3125 is pixel 80 and
                // becomes (80 - 64) / 32 = 0.5. The vertex is a copy, so the list stays as it is.
                vertex.uv = {(vertex.uv.x * size.width - patch.area.minX()) / patch.area.size.width,
                             (vertex.uv.y * size.height - patch.area.minY()) / patch.area.size.height};
                _greyVertices.push_back(vertex);
            }
        }
        drawGeometry(patch.texture.get(), _greyVertices.data(), count);
    }
    _greyRuns.clear();  // lets go of the patches, which the texture holds for as long as they are wanted
}

bool Renderer::setClipAndBlend(const DrawList& list, const DrawList::Command& command, SDL_Texture* texture) {
    // The box's origin is left at zero because SDL counts the clip from the viewport, which
    // already starts at the box; the layers have no bars at all.
    const Letterbox output{.pixelsPerUnit = list.getPixelsPerUnit()};
    const SDL_Rect clip = toSdl(output.toPixels(command.clip));
    if (SDL_RectEmpty(&clip)) return false;
    SDL_Renderer* device = _window->getDevice();
    SDL_RenderSetClipRect(device, &clip);
    setBlend(device, texture, command.blend);
    return true;
}

// `first` must lead to four vertices in a row for each quad. The indices depend only on a quad's
// place in the call, so `_indices` only ever grows and every call uses its beginning; the second
// quad has 4, 5, 6, 4, 6, 7.
void Renderer::drawGeometry(SDL_Texture* texture, const Vertex* first, size_t quadCount) {
    const size_t indexCount = quadCount * kQuadIndices.size();
    while (_indices.size() < indexCount) {
        const int firstCorner = static_cast<int>(_indices.size() / kQuadIndices.size()) * kQuadCorners;
        for (int corner : kQuadIndices) _indices.push_back(firstCorner + corner);
    }
    constexpr int kStride = sizeof(Vertex);
    SDL_RenderGeometryRaw(_window->getDevice(), texture, &first->position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->uv.x, kStride,
                          static_cast<int>(quadCount) * kQuadCorners, _indices.data(), static_cast<int>(indexCount),
                          sizeof(int));
}

void Renderer::beginStencil(StencilRule rule) {
    // After a resize the layers no longer match the box. They are made at one size, so looking at
    // the first is enough. This relies on no level being open: `draw` closes them all before it
    // returns and measures the box only at its start.
    if (!_stencils.empty() && _stencils.front().mask.getSize() != _box.area.size) _stencils.clear();
    if (_stencilDepth == _stencils.size()) {
        _stencils.push_back(
            {DeviceTexture::layer(_window, _box.area.size), DeviceTexture::layer(_window, _box.area.size)});
    }
    // Taken after the `push_back`, which may move the elements.
    Stencil& stencil = _stencils[_stencilDepth++];
    stencil.rule = rule;
    stencil.drawingMask = true;
    clear(_window->getDevice(), stencil.mask.get(), 0);
}

void Renderer::beginStencilled() {
    if (_stencilDepth == 0) return;
    Stencil& stencil = _stencils[_stencilDepth - 1];
    stencil.drawingMask = false;
    clear(_window->getDevice(), stencil.content.get(), 0);
}

// The mask is laid over the content first, while the content is still the target, and only its
// alpha has an effect. Then the target goes back to the enclosing level, and what is left of the
// content is drawn there.
void Renderer::endStencil() {
    if (_stencilDepth == 0) return;
    const Stencil& stencil = _stencils[--_stencilDepth];
    // Where the mask's alpha is 0.25, a quarter of the content stays, or three quarters when the
    // rule is inverted.
    const BlendFactor kept = stencil.rule.inverted ? BlendFactor::OneMinusSrcAlpha : BlendFactor::SrcAlpha;
    overlay(_window->getDevice(), stencil.mask.get(), {BlendFactor::Zero, kept});
    resumeDrawing();
    overlay(_window->getDevice(), stencil.content.get(), {});
}

// Returns to the innermost open level, in whichever of its layers was being drawn, or else to the
// window. The viewport belongs to the current target, so it is set after the target.
void Renderer::resumeDrawing() {
    SDL_Renderer* device = _window->getDevice();
    if (_stencilDepth > 0) {
        const Stencil& outer = _stencils[_stencilDepth - 1];
        SDL_SetRenderTarget(device, (outer.drawingMask ? outer.mask : outer.content).get());
    } else {
        const SDL_Rect area = toSdl(_box.area);
        SDL_SetRenderTarget(device, nullptr);
        SDL_RenderSetViewport(device, &area);
    }
}

// Only the innermost level counts: content drawn inside it is ordinary drawing, even when the
// level around it is still drawing its mask.
const Renderer::Stencil* Renderer::getStencilInProgress() const {
    return _stencilDepth > 0 && _stencils[_stencilDepth - 1].drawingMask ? &_stencils[_stencilDepth - 1] : nullptr;
}

}  // namespace engine
