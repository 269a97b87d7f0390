// Draws a draw list in a window, a call to the device for each batch.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"

struct SDL_Texture;

namespace engine {

class DeviceTexture;

class Renderer {
public:
    explicit Renderer(const Window::Options& options);
    ~Renderer();

    const Window& getWindow() const { return *_window; }

    /// `list` must have been made for the window's present pixels per unit.
    void draw(const DrawList& list);
    /// What `draw` has drawn, without the black bars. Call it before `present`.
    Image readPixels() const;
    void present();
    /// The batches that the last `draw` sent to the device.
    size_t getBatchCount() const { return _batches.size(); }

private:
    struct Stencil;
    struct GreyRun;
    /// A call to the device: quads gathered from the list, or a command of the list as it stands.
    struct Batch {
        const DrawList::Command* command = nullptr;  ///< Also gives the texture, blend and clip of gathered quads.
        bool gathered = false;
        size_t first = 0;  ///< In `_regrouped`.
        size_t count = 0;
    };
    struct BatchKey {
        const Texture* texture;
        BlendFunc blend;
        Rect clip;

        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        size_t operator()(const BatchKey& key) const;
    };

    /// Gathers the quads that share a texture, a blend and a clip into as few batches as what they overlap allows: a
    /// quad joins an earlier batch of its kind unless something drawn since touches its place, so that every pixel is
    /// painted in the same order as the list gives. Grey batches and stencils are drawn as the list gives them. Each
    /// change of texture costs the device: a software renderer keeps some 30 KB of state for each until the frame is
    /// shown, and a crowd's figures, names and titles take turns a thousand times a frame.
    void regroup(const DrawList& list);
    void drawQuads(const DrawList& list, const DrawList::Command& command, std::span<const DrawList::Quad> quads);
    /// Each run of neighbouring quads from a grey copy of just the part of the texture that it shows.
    void drawGreyQuads(const DrawList& list, const DrawList::Command& command, DeviceTexture& copy);
    /// False when nothing of the batch can show.
    bool setClipAndBlend(const DrawList& list, const DrawList::Command& command, SDL_Texture* texture);
    void drawGeometry(SDL_Texture* texture, const Vertex* first, size_t quadCount);
    void beginStencil(StencilRule rule);
    void beginStencilled();
    void endStencil();
    void resumeDrawing();
    /// The stencil that is being drawn, as opposed to drawn through, if any.
    const Stencil* getStencilInProgress() const;

    /// Shared with the textures, whose copies on the device must be freed before the device.
    std::shared_ptr<Window> _window;
    Letterbox _box;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
    std::vector<uint32_t> _batchOfQuad;
    std::vector<uint32_t> _cells;  ///< Of a grid over the output: one more than the last batch that drew there.
    std::vector<DrawList::Quad> _regrouped;
    std::unordered_map<BatchKey, uint32_t, BatchKeyHash> _latestBatch;
    std::vector<GreyRun> _greyRuns;
    std::vector<Vertex> _greyVertices;
    std::vector<Stencil> _stencils;  ///< One for each level of nesting; kept for their layers.
    size_t _stencilDepth = 0;
};

}  // namespace engine
