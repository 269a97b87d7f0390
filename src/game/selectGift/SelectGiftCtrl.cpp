/*
 * Opens the window for a choose-one gift, sends the choice made there and closes the window on the
 * server's answer. `_choice` is taken by reqUse() and given back by the answer or a new opening.
 */
#include "game/selectGift/SelectGiftCtrl.h"

#include "game/notice/NoticeHooks.h"
#include "game/selectGift/SelectGiftView.h"

namespace game {
namespace {

const sys::ModuleRegistration<SelectGiftCtrl> kModule("selectGift");
const GiftOpenerRegistration kChooseOneGift(GiftType::ChooseOne, [](int64_t baseId) {
    SelectGiftCtrl::instance->openView(static_cast<int>(baseId));
});

}  // namespace

void SelectGiftCtrl::init() {
    registerGameNetCallback(&SelectGiftCtrl::on16021);
}

void SelectGiftCtrl::openView(int baseId) {
    SelectGiftView& window = view<SelectGiftView>();
    if (window.isOpen()) window.close();
    // Without this, a wait left by an earlier gift could swallow the first tap here.
    _choice.release();
    window.open(baseId);
}

void SelectGiftCtrl::closeView() {
    view<SelectGiftView>().close();
}

void SelectGiftCtrl::reqUse(uint32_t bagId, int index) {
    if (!_choice.pass()) return;
    sendGameNetProto(proto::P16020{.id = bagId, .index = proto::fit(index)});
}

void SelectGiftCtrl::on16021(const proto::U16021&) {
    _choice.release();
    closeView();
}

}  // namespace game
