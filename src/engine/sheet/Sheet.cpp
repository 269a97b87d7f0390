/*
 * Turns the bytes of a plain picture, a single sheet or a sheet in pages into contents, and looks
 * up frames in what is held. The first two get their texture and frames at once; a sheet in pages
 * gets a map from frame name to page number, and SheetLoader puts textures and frames in as pages
 * arrive. Whether a sheet is on show is read from the reference counts of its textures, so the
 * frames stored must match the references they hold.
 */
#include "engine/sheet/Sheet.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/sheet/SheetFile.h"
#include "engine/sheet/SheetReduction.h"

namespace engine {

namespace {

Image decodePicture(std::string_view bytes, bool withPixels) {
    std::optional<Image> image = withPixels ? Image::decode(bytes) : Image::decodeSize(bytes);
    if (!image) fail("the picture does not decode");
    return std::move(*image);
}

}  // namespace

Sheet::Contents Sheet::Contents::decode(std::string_view path, std::string_view bytes, bool withPixels,
                                        float mostPixelsPerUnit) {
    Contents contents;
    if (path.ends_with(".png") || path.ends_with(".jpg")) {
        contents.texture = std::make_shared<Texture>(decodePicture(bytes, withPixels));
        // A plain picture keeps the default density and reduction of 1, so mostPixelsPerUnit has
        // no effect on it.
        contents.frames.emplace(kDefaultFrame, SpriteFrame::cut(contents.texture, {{}, contents.texture->getSize()}));
        return contents;
    }

    if (SheetBook::isBook(bytes)) {
        for (SheetBook::Page& page : SheetBook::index(bytes)) {
            // The size before the push is the number of the page being added, so the first page
            // gets 0. The names are copied because the next line moves them out.
            for (const std::string& frame : page.frames) contents.pageOfFrame.emplace(frame, contents.pages.size());
            contents.pages.push_back({.offset = page.offset, .length = page.length, .frames = std::move(page.frames)});
        }
        // Sheet::isDone looks for a texture or a page, so contents with neither would leave the
        // sheet loading for good.
        if (contents.pages.empty()) fail("the sheet has no pages");
        return contents;
    }

    SheetFile file = SheetFile::decode(bytes);
    Image image = decodePicture(file.picture, withPixels);
    // The frames were checked against the size in the index, so with a smaller picture some could
    // reach past its edge.
    if (image.width != file.width || image.height != file.height) fail("the picture is not the size the index gives");
    contents.reduction = reductionFor(file.density, mostPixelsPerUnit);
    reduceSheet(file, image, contents.reduction);
    contents.texture = std::make_shared<Texture>(std::move(image));
    contents.density = file.density;
    contents.frames.reserve(file.frames.size());
    for (SheetFrame& frame : file.frames) {
        const Rect source{{frame.rect.x, frame.rect.y}, {frame.rect.width, frame.rect.height}};
        // At a density of 2, a rectangle of 200 by 100 pixels covers 100 by 50 design units.
        const Rect content{frame.offset, source.size * (1 / file.density)};
        contents.frames.emplace(std::move(frame.name),
                                SpriteFrame{contents.texture, source, frame.sourceSize, content, frame.insets});
    }
    return contents;
}

bool Sheet::hasPagesOf(std::span<const std::string> frames) const {
    return std::ranges::all_of(frames, [&](const std::string& frame) {
        const auto page = _contents.pageOfFrame.find(frame);
        if (page == _contents.pageOfFrame.end()) return true;
        const Page& held = _contents.pages[page->second];
        return held.texture || held.hasFailed;
    });
}

bool Sheet::isShown() const {
    // The contents hold the texture once and so does each stored frame: with 3 frames the count
    // rests at 4, and a fifth holder is something outside. A null texture counts 0, which leaves
    // the answer to the pages.
    if (_contents.texture.use_count() > 1 + std::ssize(_contents.frames)) return true;
    return std::ranges::any_of(_contents.pages, &Page::isShown);
}

const SpriteFrame* Sheet::getSpriteFrame(std::string_view name) const {
    const auto found = _contents.frames.find(name);
    return found == _contents.frames.end() ? nullptr : &found->second;
}

const SpriteFrame* Sheet::getNumberedFrame(int number) const {
    return getSpriteFrame(fmt::format("{}.png", number));
}

Animation Sheet::createAnimate(std::string_view name, int first, int last, float secondsPerFrame) const {
    Animation animation;
    // The counter is wider than int so that the loop still ends when `last` is the greatest int.
    for (int64_t number = first; number <= last; ++number) {
        if (const SpriteFrame* frame = getNumberedFrame(static_cast<int>(number))) {
            // The step takes a copy, which holds the texture, so the animation keeps its pixels
            // after the sheet has let go of the frame.
            animation.steps.push_back({*frame, secondsPerFrame});
        }
    }
    if (animation.steps.empty()) reportMissing("animation", fmt::format("{} in {}", name, _path));
    return animation;
}

}  // namespace engine
