#include "game/tips/TipsLogsView.h"

namespace game {

void TipsLogsView::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoLogsUI";
    on("onClickClose", &TipsLogsView::close);
    // Only the close button closes the records.
    ignore("blockTouch");
}

void TipsLogsView::reset(const LogRecords& records) {
    if (_rows) _rows->cleanItems();
    _rows = records.fill(get<engine::ListView>("listView"));
    _rows->setEmptyHint(node("nothing_img"));
}

}  // namespace game
