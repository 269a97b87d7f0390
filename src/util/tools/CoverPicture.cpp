/*
 * Loads one cover sheet at a time into an image that stays hidden until the sheet arrives. Both
 * ways to show a cover drop the held sheet first, then share one loading step.
 */
#include "util/tools/CoverPicture.h"

#include <fmt/format.h>

#include "engine/sheet/Sheet.h"
#include "engine/ui/ImageView.h"

namespace util {

void CoverPicture::show(engine::ImageView& picture, std::string_view folder, std::optional<int> number) {
    clear();
    picture.setVisible(false);
    if (!number) return;
    load(picture, fmt::format("{}{}.csprite", folder, *number));
}

void CoverPicture::show(engine::ImageView& picture, std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("{}{}.csprite", folder, name);
    // The same cover, loaded or still loading, is left alone, so it is not hidden and fetched
    // again.
    if (path == _path && _request) return;
    clear();
    picture.setVisible(false);
    load(picture, path);
}

void CoverPicture::load(engine::ImageView& picture, std::string path) {
    _path = std::move(path);
    // Replacing the request withdraws the callback of the last one, so a late sheet never lands on a newer cover.
    _request = sys::CSpriteManager::instance->loadAsset(
        _path, [picture = engine::Handle<engine::ImageView>(picture), path = _path](engine::Sheet* sheet) {
            // A failed load leaves the picture hidden, and a picture destroyed meanwhile is not
            // touched.
            if (!sheet || !picture) return;
            picture->loadCSprite(path, engine::Sheet::kDefaultFrame);
            picture->setVisible(true);
        });
}

void CoverPicture::clear() {
    _request.unLoad();
    // With the path empty, the same name loads afresh next time.
    _path.clear();
}

}  // namespace util
