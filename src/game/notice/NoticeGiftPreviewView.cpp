#include "game/notice/NoticeGiftPreviewView.h"

#include "engine/base/Log.h"

namespace game {

void NoticeGiftPreviewView::open() {
    notBuilt("NoticeGiftPreviewView::open");
}

void NoticeGiftPreviewView::addGift(const Gift&) {
    notBuilt("NoticeGiftPreviewView::addGift");
}

}  // namespace game
