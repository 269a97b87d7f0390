// A picture with named frames, as the sheet loader holds it.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

    /// A page of a sheet in pages. Its frames are in the sheet while it is.
    struct Page {
        size_t offset = 0;  ///< Its bytes in the file.
        size_t length = 0;
        std::vector<std::string> frames;
        TexturePtr texture;  ///< Null while it is not in.
        bool isLoading = false;
        bool hasFailed = false;
        uint64_t lastShown = 0;  ///< The loader's count of updates when it was last seen on show.

        /// Whether anything but the sheet holds its texture.
        bool isShown() const { return texture.use_count() > 1 + std::ssize(frames); }
    };

    struct Contents {
        TexturePtr texture;  ///< Null for a sheet in pages.
        StringMap<SpriteFrame> frames;
        float density = 1;  ///< The texture's pixels per design unit.
        int reduction = 1;  ///< What the file's density was divided by.
        std::vector<Page> pages;
        StringMap<size_t> pageOfFrame;

        /// Reads a ".csprite" file, or a plain picture file as a one-picture sheet. Throws when it is corrupt. A sheet
        /// of a higher density than the display can show, `mostPixelsPerUnit`, is brought down towards it. Of a sheet
        /// in pages, it reads the index only: a page is read as a sheet of its own.
        static Contents decode(std::string_view path, std::string_view bytes, bool withPixels,
                               float mostPixelsPerUnit = kAnyDensity);
    };

    explicit Sheet(std::string path) : _path(std::move(path)) {}

    const std::string& getPath() const { return _path; }
    bool isDone() const { return _contents.texture != nullptr || !_contents.pages.empty(); }
    /// Whether its frames are in pages, which load when they are asked for and go when nothing shows them.
    bool isInPages() const { return !_contents.pages.empty(); }
    /// Whether the pages that hold these frames are in, or could not be read. Always, for a sheet of one picture.
    bool hasPagesOf(std::span<const std::string> frames) const;
    /// Null when there is no such frame, or not yet: also while the page that holds it is not in.
    const SpriteFrame* getSpriteFrame(std::string_view name) const;
    /// The frame "`number`.png".
    const SpriteFrame* getNumberedFrame(int number) const;
    /// The numbered frames from `first` to `last`, less those that the sheet lacks. `name` is for the log.
    Animation createAnimate(std::string_view name, int first, int last, float secondsPerFrame) const;

private:
    friend class SheetLoader;

    /// Whether anything but the sheet itself holds its texture, or one of its pages' textures.
    bool isShown() const;

    std::string _path;
    Contents _contents;
};

}  // namespace engine
