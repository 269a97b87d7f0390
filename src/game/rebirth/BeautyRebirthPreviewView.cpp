#include "game/rebirth/BeautyRebirthPreviewView.h"

#include <algorithm>

namespace game {
namespace {

/// The last beauty that a step shows.
constexpr int kLastShownId = 10;
/// Above the windows that open it.
constexpr int kOrder = 50;

}  // namespace

const config::BeautyRow* BeautyRebirthPreviewView::getConfig(int id) {
    for (const auto& [key, row] : config::LevStepData.DATA7) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

int BeautyRebirthPreviewView::shownId(int step) {
    return std::min(kLastShownId, step + 1);
}

void BeautyRebirthPreviewView::init() {
    _uiPath = "src/data/ui/rebirth/PreviewPanel";
    _uiOrder = kOrder;
    on("blockTouch", &BeautyRebirthPreviewView::blockTouch);
}

void BeautyRebirthPreviewView::openViewCallBack() {
    // A step that names no beauty leaves only the shade, which closes as ever.
    const config::BeautyRow* beauty = getConfig(shownId(_param));
    if (!beauty) return;
    const int record[] = {Showcase::kBeauty, beauty->id, beauty->offset.x, beauty->offset.y, beauty->scale};
    _model.show(node("showNode"), record);
}

void BeautyRebirthPreviewView::closeViewCallBack() {
    _model.clear();
}

void BeautyRebirthPreviewView::blockTouch(engine::Widget&, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::BEGAN) addFrame(1, [this] { close(); });
}

}  // namespace game
