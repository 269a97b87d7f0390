// The frame around a role's portrait: a sheet of its own, named by the frame's row of the chat's frame table, whose
// frame "default" shows once it has loaded. A role without a frame, or with one that the table lacks, wears the default
// frame. It holds one sheet at a time: showing another gives the last one back, and so does `clear`, which its holder
// calls as it closes, or the holder's end. A load that ends after either changes nothing.
//
//     util::HeadFrame _headFrame;  // a member of the panel
//     _headFrame.show(image("HeadPicBg"), frameId, node("HeadImg").getPosition());
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "sys/CSpriteManager.h"

namespace engine {
class ImageView;
}

namespace config {
struct ChatFrameRow;
}

namespace util {

class HeadFrame {
public:
    /// The row of a frame id, or the default frame's for 0 and for an id without a row.
    static const config::ChatFrameRow& rowOf(int64_t frameId);

    /// Shows the frame in `frame`, which stands at `portrait` (the portrait's place) moved by the row's offsets.
    void show(engine::ImageView& frame, int64_t frameId, engine::Vec2 portrait);
    void clear();

    /// The sheet held; empty for none.
    const std::string& path() const { return _path; }

private:
    sys::SheetRequest _request;
    std::string _path;
};

}  // namespace util
