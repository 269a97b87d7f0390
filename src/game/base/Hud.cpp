/*
 * Passes the calls of other features on to the main screen's frame, which it finds through the
 * registry. Nothing is kept between calls: each one looks the frame up again, so a screen that is
 * made, retired or replaced needs no word to its callers. A call made without a frame is dropped,
 * not queued, so a frame that registers later has to be told again.
 */
#include "game/base/Hud.h"

#include "game/base/HudFrame.h"

namespace game {
namespace {

// The newest entry, or null while none is registered. Callers use the pointer within the one call
// and don't store it, since the frame may be gone by the next.
HudFrame* hudFrame() {
    const HudFrameEntry* const frame = sys::Registry<HudFrameEntry>::newest();
    return frame ? frame->frame : nullptr;
}

}  // namespace

void Hud::hideUI(std::initializer_list<HudSlot> slots) {
    if (HudFrame* frame = hudFrame()) frame->hideUI(slots);
}

void Hud::showAllUI() {
    if (HudFrame* frame = hudFrame()) frame->showAllUI();
}

void Hud::onlyShowActivityButton(bool flag) {
    if (HudFrame* frame = hudFrame()) frame->onlyShowActivityButton(flag);
}

void Hud::showSkillPanel() {
    if (HudFrame* frame = hudFrame()) frame->showSkillPanel();
}

void Hud::unfoldButtons() {
    if (HudFrame* frame = hudFrame()) frame->unfoldButtons();
}

void Hud::setLockView(bool visible) {
    if (HudFrame* frame = hudFrame()) frame->setLockView(visible);
}

// A registered frame is not enough, as it stays registered while its screen is closed; the frame
// itself must also say that it is shown.
bool Hud::isOpen() {
    const HudFrame* frame = hudFrame();
    return frame && frame->isShown();
}

engine::Node* Hud::getButton(HudSlot panel, std::string_view atom, bool orMenuButton) {
    const HudFrame* frame = hudFrame();
    return frame ? frame->getButton(panel, atom, orMenuButton) : nullptr;
}

engine::Node* Hud::getActivityOpenButton() {
    const HudFrame* frame = hudFrame();
    return frame ? frame->getActivityOpenButton() : nullptr;
}

engine::Node* Hud::getActBtn(int activityId) {
    const HudFrame* frame = hudFrame();
    return frame ? frame->getActBtn(activityId) : nullptr;
}

// Null passes safely through the `dynamic_cast` in getPanel(), so a missing frame and a panel of
// another class look the same to its caller.
UITemplate* Hud::panelIn(HudSlot slot) {
    const HudFrame* frame = hudFrame();
    return frame ? frame->panelIn(slot) : nullptr;
}

void Hud::setFunOpenButton(std::span<const FuncButtonRow> rows) {
    if (HudFrame* frame = hudFrame()) frame->createFunOpenButton(rows);
}

// The result can be null even for a valid row, so a caller that passes `fly` must check it before
// showing the button.
engine::Node* Hud::addFunOpenButton(const FuncButtonRow& row, bool fly) {
    HudFrame* frame = hudFrame();
    return frame ? frame->addFunOpenButton(row, fly) : nullptr;
}

void Hud::addActivityButton(const ActivityButton& record) {
    if (HudFrame* frame = hudFrame()) frame->addActivityButton(record);
}

void Hud::removeActivityButton(const ActivityButton& record) {
    if (HudFrame* frame = hudFrame()) frame->removeActivityButton(record);
}

void Hud::setIsVisibleMailButton(int mailCount) {
    if (HudFrame* frame = hudFrame()) frame->setIsVisibleMailButton(mailCount);
}

void Hud::setNoticeCount(std::string_view button, int count) {
    if (HudFrame* frame = hudFrame()) frame->setNoticeCount(button, count);
}

void Hud::updateHangEff() {
    if (HudFrame* frame = hudFrame()) frame->updateHangEff();
}

void Hud::showTaskFinishedImg() {
    if (HudFrame* frame = hudFrame()) frame->showTaskFinishedImg();
}

void Hud::showLevelUpLayer() {
    if (HudFrame* frame = hudFrame()) frame->showLevelUpLayer();
}

void Hud::flyBindGold(engine::Node& from, engine::Node& via) {
    if (HudFrame* frame = hudFrame()) frame->flyBindGold(from, via);
}

void Hud::showGatherBar(std::string_view text) {
    if (HudFrame* frame = hudFrame()) frame->showGatherBar(text);
}

// Does not show the bar by itself: showGatherBar() comes first, and a percentage sent while there
// is no frame is lost.
void Hud::setGatherPercent(int percent) {
    if (HudFrame* frame = hudFrame()) frame->setGatherPercent(percent);
}

void Hud::hideGatherBar() {
    if (HudFrame* frame = hudFrame()) frame->hideGatherBar();
}

void Hud::makeRoomForSceneBar() {
    if (HudFrame* frame = hudFrame()) frame->makeRoomForSceneBar();
}

}  // namespace game
