/*
 * Flies the players' barrage lines from right to left across the screen. A line arrives by event,
 * is decoded, becomes a child of the "block" node and removes itself at the end of its flight. The
 * barrage switch shows or hides that one node, so it acts on all the lines at once.
 */
#include "game/notice/BarrageView.h"

#include "data/cfg/ChatData.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "game/base/NoticeEvent.h"
#include "game/notice/NoticeCtrl.h"
#include "game/notice/NoticeStrDecode.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr int kLowestLine = 40;

}  // namespace

void BarrageView::init() {
    _uiPath = "src/data/ui/notice/BarrageUI";
    on("onBarrageClick", [] { sys::fire(NoticeEvent::SHOW_PANTAO_DANMU); });
    on("onShieldClick", [] { sys::fire(NoticeEvent::SHOW_PANTAO_PINGBI); });
}

void BarrageView::openViewCallBack() {
    listen(NoticeEvent::BARRAGE_LINE, &BarrageView::insertInfo);
    listen(NoticeEvent::BARRAGE_SWITCH, &BarrageView::updateShield);
    updateShield();
}

void BarrageView::updateShield() {
    const bool isOn = NoticeCtrl::instance->getBarrageSwitch();
    setVisible("shield_img", !isOn);
    setVisible("block", isOn);
}

void BarrageView::insertInfo(std::string_view text) {
    using namespace engine::action;
    const int seconds = config::ChatData.DATA2.at(static_cast<int>(NoticeChannel::BARRAGE_NOTICE)).time;
    const int top = engine::Random::instance->between(kLowestLine, static_cast<int>(engine::kDesignSize.height));

    auto& line = node("block").add<util::RichTextEx>(NoticeStrDecode::decodePlayerText(text).markup);
    line.setAnchorPoint({1, 1});
    line.setPosition({engine::kDesignSize.width + line.getContentSize().width, top});
    line.runAction(sequence(moveTo(seconds, {0, top}), removeSelf()));
}

}  // namespace game
