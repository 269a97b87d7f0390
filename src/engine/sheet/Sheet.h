// A picture with named frames, as the sheet loader holds it.
#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/base/Strings.h"
#include "engine/render/Animation.h"

namespace engine {

class Sheet final : public Object {
public:
    /// No limit to the density of a sheet's pixels.
    static constexpr float kAnyDensity = std::numeric_limits<float>::infinity();
    /// The name of the frame of a one-picture sheet.
    static constexpr std::string_view kDefaultFrame = "default";

    struct Contents {
        TexturePtr texture;
        StringMap<SpriteFrame> frames;
        float density = 1;  ///< The texture's pixels per design unit.
        int reduction = 1;  ///< What the file's density was divided by.

        /// Reads a ".csprite" file, or a plain picture file as a one-picture sheet. Throws when it is corrupt. A sheet
        /// of a higher density than the display can show, `mostPixelsPerUnit`, is brought down towards it.
        static Contents decode(std::string_view path, std::string_view bytes, bool withPixels,
                               float mostPixelsPerUnit = kAnyDensity);
    };

    explicit Sheet(std::string path) : _path(std::move(path)) {}

    const std::string& getPath() const { return _path; }
    bool isDone() const { return _contents.texture != nullptr; }
    /// Null when there is no such frame, or not yet.
    const SpriteFrame* getSpriteFrame(std::string_view name) const;
    /// The frame "`number`.png".
    const SpriteFrame* getNumberedFrame(int number) const;
    /// The numbered frames from `first` to `last`, less those that the sheet lacks. `name` is for the log.
    Animation createAnimate(std::string_view name, int first, int last, float secondsPerFrame) const;

private:
    friend class SheetLoader;

    /// Whether anything but the sheet itself holds its texture.
    bool isShown() const { return _contents.texture.use_count() > 1 + std::ssize(_contents.frames); }

    std::string _path;
    Contents _contents;
};

}  // namespace engine
