/*
 * Takes a gift code from typing or from the clipboard and sends it to the server. The text field
 * holds the code, and the shared input bar mirrors it while the player edits. Pasting takes two
 * steps: the button only asks the platform for the clipboard, and the text comes back later
 * through an event that is listened to from the first showing on.
 */
#include "game/welfare/WelfareActivationPanel.h"

#include "engine/ui/TextField.h"
#include "game/GameEvent.h"
#include "game/main/InputPanelCtrl.h"
#include "game/sdk/EditionPages.h"
#include "game/sdk/SDKManager.h"
#include "game/welfare/WelfareCtrl.h"

namespace game {
namespace {

const WelfarePageRegistration<WelfareActivationPanel> kPage(WelfareTab::kActivation);

/// The paste button stands from this package version on.
constexpr int kPasteVersion = 2;

}  // namespace

void WelfareActivationPanel::init() {
    _uiPath = "src/data/ui/welfare/WelfareActivationPanel";
    on("onInput", &WelfareActivationPanel::onInput);
    on("onPaste", &WelfareActivationPanel::onPaste);
    on("onSureClick", &WelfareActivationPanel::onSureClick);
}

void WelfareActivationPanel::openViewCallBack() {
    // Cleared at each opening, so that the first showing afterwards registers the clipboard
    // listener again.
    _listening = false;
    root().setVisible(false);
    const std::optional<int> version = EditionPages::packageVersion();
    // An unknown version counts as 0 and hides the button.
    setVisible("pasteBtn", version.value_or(0) >= kPasteVersion);
}

void WelfareActivationPanel::hideCallback() {
    InputPanelCtrl::instance->hidePanel();
}

void WelfareActivationPanel::show(const WelfareData&) {
    // The page can be shown many times in one opening; the flag keeps that to one listener, so one
    // clipboard answer is handled once.
    if (!_listening) {
        _listening = true;
        listen(GameEvent::ON_CLIPBOARD_STR_RETURN, &WelfareActivationPanel::onClipboard);
    }
    root().setVisible(true);
}

engine::TextField& WelfareActivationPanel::input() const {
    return get<engine::TextField>("input_txt");
}

void WelfareActivationPanel::onInput(engine::Widget&, engine::WidgetEvent event) {
    InputPanelCtrl& bar = *InputPanelCtrl::instance;
    switch (event) {
        case engine::WidgetEvent::EDITING_BEGAN: return bar.showPanel();
        case engine::WidgetEvent::TEXT_CHANGED: return bar.updateMsg(input().getString());
        default: return bar.hidePanel();
    }
}

void WelfareActivationPanel::onPaste() {
    SDKManager::instance->getClipboardStr();
}

void WelfareActivationPanel::onClipboard(const std::string& text) {
    // The size is in bytes, not characters: 49 bytes pass, 50 are dropped and the field keeps its
    // text.
    if (text.size() >= kLongestPaste) return;
    input().setString(text);
    InputPanelCtrl::instance->updateMsg(input().getString());
}

void WelfareActivationPanel::onSureClick() {
    // The code must be sent before the field is emptied, as it is read from there.
    WelfareCtrl::instance->sendActivation(input().getString());
    input().setString("");
    InputPanelCtrl::instance->updateMsg("");
}

}  // namespace game
