#include "game/selectGift/SelectGiftCtrl.h"

#include "game/selectGift/SelectGiftView.h"
#include "sys/Time.h"

namespace game {
namespace {

const sys::ModuleRegistration<SelectGiftCtrl> kModule("selectGift");

double now() {
    return sys::Time::instance->getNowTime();
}

}  // namespace

void SelectGiftCtrl::init() {
    registerGameNetCallback(&SelectGiftCtrl::on16021);
}

void SelectGiftCtrl::openView(int baseId) {
    SelectGiftView& window = view<SelectGiftView>();
    if (window.isOpen()) window.close();
    _chosenAt.reset();
    window.open(baseId);
}

void SelectGiftCtrl::closeView() {
    view<SelectGiftView>().close();
}

bool SelectGiftCtrl::isChoosing() const {
    return _chosenAt && now() - *_chosenAt < kAnswerSeconds;
}

void SelectGiftCtrl::reqUse(uint32_t bagId, int index) {
    if (isChoosing()) return;
    _chosenAt = now();
    sendGameNetProto(proto::P16020{.id = bagId, .index = proto::fit(index)});
}

void SelectGiftCtrl::on16021(const proto::U16021&) {
    _chosenAt.reset();
    closeView();
}

}  // namespace game
