#include "game/funcOpen/FuncOpenView.h"

#include "engine/base/Log.h"
#include "game/main/MainCtrl.h"

namespace game {

void FuncOpenView::open() {
    notBuilt("FuncOpenView::open");
}

void FuncOpenView::addToList(FuncOpenRecord record) {
    _queue.push_back(std::move(record));
    if (MainCtrl::instance->isMainViewOpen()) showFrame();
}

void FuncOpenView::showFrame() {
    notBuilt("FuncOpenView::showFrame");
}

}  // namespace game
