/*
 * Places a portrait's frame by its table row and loads the row's sheet into the image. The place
 * is set at once, while the picture follows when the load ends.
 */
#include "util/tools/HeadFrame.h"

#include <limits>

#include "data/cfg/ChatData.h"
#include "engine/sheet/Sheet.h"
#include "engine/ui/ImageView.h"
#include "sys/PathDefine.h"

namespace util {

const config::ChatFrameRow& HeadFrame::rowOf(int64_t frameId) {
    // The range is checked before the id is narrowed: 4294967297 would otherwise turn into 1 and
    // find another frame's row.
    if (frameId > 0 && frameId <= std::numeric_limits<int>::max()) {
        if (const config::ChatFrameRow* row = config::ChatData.DATA3.find(static_cast<int>(frameId))) return *row;
    }
    return config::ChatData.DATA3.at(config::kDefaultHeadFrame);
}

void HeadFrame::show(engine::ImageView& frame, int64_t frameId, engine::Vec2 portrait) {
    clear();
    const config::ChatFrameRow& row = rowOf(frameId);
    // Offsets of -5 and 3 move a portrait place of (50, 60) to (45, 63).
    frame.setPosition(portrait + engine::Vec2{static_cast<float>(row.offx), static_cast<float>(row.offy)});
    const std::optional<std::string> path = sys::PathDefine::getUiAnimPath(row.id);
    if (!path) return;
    _path = *path;
    // Replacing the request withdraws the callback of the last one, so a late sheet never lands on a newer frame.
    _request = sys::CSpriteManager::instance->loadAsset(
        _path, [frame = engine::Handle<engine::ImageView>(frame), path = _path](engine::Sheet* sheet) {
            if (sheet && frame) frame->loadCSprite(path, engine::Sheet::kDefaultFrame);
        });
}

void HeadFrame::clear() {
    _request.unLoad();
    _path.clear();
}

}  // namespace util
