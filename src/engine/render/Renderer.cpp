#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/DeviceTexture.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kQuadCorners = std::tuple_size_v<DrawList::Quad>;

SDL_BlendMode toBlendMode(BlendFunc blend) {
    static_assert(SDL_BLENDFACTOR_ZERO + static_cast<int>(BlendFactor::OneMinusDstAlpha) ==
                  SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA);
    const auto src = static_cast<SDL_BlendFactor>(SDL_BLENDFACTOR_ZERO + static_cast<int>(blend.src));
    const auto dst = static_cast<SDL_BlendFactor>(SDL_BLENDFACTOR_ZERO + static_cast<int>(blend.dst));
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}

/// SDL's software device knows only the stock blends; with the nearest of them the game is still playable.
void setBlend(SDL_Renderer* device, SDL_Texture* texture, BlendFunc blend) {
    const auto set = [&](SDL_BlendMode mode) {
        return (texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(device, mode)) == 0;
    };
    if (set(toBlendMode(blend))) return;
    if (blend.src == BlendFactor::Zero) {
        set(SDL_BLENDMODE_MOD);
    } else {
        set(blend.dst == BlendFactor::One ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
}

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
    const Vec2 first{std::floor(low.x * size.width + kSlack), std::floor(low.y * size.height + kSlack)};
    const Vec2 last{std::ceil(high.x * size.width - kSlack), std::ceil(high.y * size.height - kSlack)};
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

void overlay(SDL_Renderer* device, SDL_Texture* layer, BlendFunc blend) {
    SDL_RenderSetClipRect(device, nullptr);
    setBlend(device, layer, blend);
    SDL_RenderCopy(device, layer, nullptr, nullptr);
}

}  // namespace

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

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) {
    clear(_window->getDevice(), nullptr, 255);
    _box = _window->getOutputBox();
    resumeDrawing();

    for (const DrawList::Command& command : list.getCommands()) {
        using enum DrawList::Command::Kind;
        switch (command.kind) {
            case Quads: drawQuads(list, command); break;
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
    SDL_RenderReadPixels(_window->getDevice(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitchOf(area.w));
    for (Color& pixel : image.pixels) pixel.a = 255;
    return image;
}

void Renderer::present() {
    SDL_RenderPresent(_window->getDevice());
    // SDL reports fingers relative to the viewport, and they are wanted relative to the window.
    SDL_RenderSetViewport(_window->getDevice(), nullptr);
}

void Renderer::drawQuads(const DrawList& list, const DrawList::Command& command) {
    const Stencil* stencil = getStencilInProgress();
    SDL_Texture* texture = nullptr;
    if (command.texture && !(stencil && stencil->rule.alphaThreshold >= 1)) {
        DeviceTexture& copy = DeviceTexture::of(*command.texture, _window);
        if (command.grey && !stencil) return drawGreyQuads(list, command, copy);
        texture = stencil ? copy.getMask(stencil->rule.alphaThreshold) : copy.get();
        if (!texture) return;
    }
    if (!setClipAndBlend(list, command, texture)) return;
    drawGeometry(texture, &list.getQuads()[command.firstQuad].front(), command.quadCount);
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
    if (!setClipAndBlend(list, command, nullptr)) return;
    for (const auto& [first, count, texels, patch] : _greyRuns) {
        if (!patch.texture) continue;
        setBlend(_window->getDevice(), patch.texture.get(), command.blend);
        _greyVertices.clear();
        for (const DrawList::Quad& quad : quads.subspan(first, count)) {
            for (Vertex vertex : quad) {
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
    const Letterbox output{.pixelsPerUnit = list.getPixelsPerUnit()};
    const SDL_Rect clip = toSdl(output.toPixels(command.clip));
    if (SDL_RectEmpty(&clip)) return false;
    SDL_Renderer* device = _window->getDevice();
    SDL_RenderSetClipRect(device, &clip);
    setBlend(device, texture, command.blend);
    return true;
}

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
    if (!_stencils.empty() && _stencils.front().mask.getSize() != _box.area.size) _stencils.clear();
    if (_stencilDepth == _stencils.size()) {
        _stencils.push_back(
            {DeviceTexture::layer(_window, _box.area.size), DeviceTexture::layer(_window, _box.area.size)});
    }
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

void Renderer::endStencil() {
    if (_stencilDepth == 0) return;
    const Stencil& stencil = _stencils[--_stencilDepth];
    const BlendFactor kept = stencil.rule.inverted ? BlendFactor::OneMinusSrcAlpha : BlendFactor::SrcAlpha;
    overlay(_window->getDevice(), stencil.mask.get(), {BlendFactor::Zero, kept});
    resumeDrawing();
    overlay(_window->getDevice(), stencil.content.get(), {});
}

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

const Renderer::Stencil* Renderer::getStencilInProgress() const {
    return _stencilDepth > 0 && _stencils[_stencilDepth - 1].drawingMask ? &_stencils[_stencilDepth - 1] : nullptr;
}

}  // namespace engine
