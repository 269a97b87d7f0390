// Draws a draw list in a window, a call to the device for each batch.
#pragma once

#include <memory>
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

private:
    struct Stencil;
    struct GreyRun;

    void drawQuads(const DrawList& list, const DrawList::Command& command);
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
    std::vector<GreyRun> _greyRuns;
    std::vector<Vertex> _greyVertices;
    std::vector<Stencil> _stencils;  ///< One for each level of nesting; kept for their layers.
    size_t _stencilDepth = 0;
};

}  // namespace engine
