// A cover picture that is a sheet of its own, "res/newui/fuben/chapter_img/3.csprite" with the one frame "default",
// shown in an image of a layout once it has loaded. It holds one sheet at a time: showing another gives the last one
// back, and so does `clear`, which its holder calls as it closes. A load that ends after either changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "sys/CSpriteManager.h"

namespace engine {
class ImageView;
}

namespace util {

class CoverPicture {
public:
    /// The advancement and VIP dungeons' cards.
    static constexpr std::string_view kChapterCovers = "res/newui/fuben/chapter_img/";
    /// The story chapters and the beauty dungeons.
    static constexpr std::string_view kBeautyCovers = "res/newui/meirenImg/";

    /// Shows cover `number` of the folder in `picture`, which stays hidden until it has loaded; none hides it.
    void show(engine::ImageView& picture, std::string_view folder, std::optional<int> number);
    /// The same for a cover with a name, which must be a plain one: a sheet of the folder and no other file. The
    /// cover that it holds already is kept as it stands.
    void show(engine::ImageView& picture, std::string_view folder, std::string_view name);
    void clear();

    /// The sheet held; empty for none.
    const std::string& path() const { return _path; }

private:
    void load(engine::ImageView& picture, std::string path);

    sys::SheetRequest _request;
    std::string _path;
};

}  // namespace util
