#include "game/notice/NoticeGiftOpenView.h"

#include "engine/base/Log.h"

namespace game {

void NoticeGiftOpenView::open(std::optional<config::Gains>) {
    notBuilt("NoticeGiftOpenView::open");
}

bool NoticeGiftOpenView::isOpen() const {
    notBuilt("NoticeGiftOpenView::isOpen");
    return false;
}

void NoticeGiftOpenView::clean() {
    notBuilt("NoticeGiftOpenView::clean");
}

void NoticeGiftOpenView::addGift(const Gift&) {
    notBuilt("NoticeGiftOpenView::addGift");
}

void NoticeGiftOpenView::showResult(const config::Gains&) {
    notBuilt("NoticeGiftOpenView::showResult");
}

void NoticeGiftOpenView::showNextGift() {
    notBuilt("NoticeGiftOpenView::showNextGift");
}

}  // namespace game
