// A frame and the way it is shown: what a sprite, and each state of a widget, keeps in order to draw itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Paint.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class DrawList;

class Picture {
public:
    /// Shows a sheet's frame. One that is not there is reported once and shows nothing; so does, silently, an empty
    /// name. Returns whether there is something to show.
    bool load(std::string_view sheet, std::string_view frameName);
    void setFrame(SpriteFrame frame);
    void clear() { setFrame({}); }

    const SpriteFrame& getFrame() const { return _frame; }
    /// What `load` was last asked for; empty after `setFrame`.
    const std::string& getSheetPath() const { return _sheetPath; }
    const std::string& getFrameName() const { return _frameName; }
    /// The frame's own size.
    Size getSize() const { return _frame.size; }
    bool empty() const { return _frame.empty(); }

    /// Fills `rect` with the picture. `color` is its tint and opacity.
    void draw(DrawList& list, const Rect& rect, const Affine& transform, Color color) const;

    /// Keeps the borders at their size: `insets`, else the frame's own, else a third of it on every side.
    bool nineSlice = false;
    std::optional<Insets> insets;
    bool flippedX = false;
    bool flippedY = false;
    bool grey = false;
    BlendFunc blend;

private:
    Insets borders() const;

    SpriteFrame _frame;
    std::string _sheetPath;
    std::string _frameName;
};

}  // namespace engine
