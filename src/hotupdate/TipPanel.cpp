/*
 * Builds the prompt once, hidden, and refills it for each tip. showTip stores the action, and a
 * press of OK looks it up at that moment, so one button serves every tip and clearAction can
 * disarm it while the tip still shows.
 */
#include "hotupdate/TipPanel.h"

#include "data/cfg/Lang.h"
#include "engine/platform/Device.h"
#include "engine/ui/ImageView.h"
#include "hotupdate/Look.h"
#include "hotupdate/UpdateTexts.h"

namespace hotupdate {

using namespace engine;

namespace {

constexpr uint8_t kDimmerOpacity = 130;
constexpr Size kFrameSize{480, 250};
constexpr Size kMessageSize{410, 120};
constexpr Vec2 kMessageOffset{0, 40};
constexpr Size kButtonSize{146, 57};
constexpr Vec2 kButtonRow = kScreenCenter + Vec2{0, -68};
constexpr Vec2 kButtonSpread{100, 0};

}  // namespace

TipPanel::TipPanel() : Panel(kDesignSize) {
    setName("tipPanel");
    setBackGroundColor(kInk.withAlpha(kDimmerOpacity));
    setTouchEnabled(true);
    hideTip();

    auto& frame = add<ImageView>(kCommonSheet, "frame_1.png");
    frame.setScale9Enabled(true);
    frame.setContentSize(kFrameSize);
    frame.setPosition(kScreenCenter);

    _message = add<Label>("", TextStyle{.fontSize = 18, .color = kParchment});
    _message->setName("tipText");
    _message->setDimensions(kMessageSize);
    _message->setTextHorizontalAlignment(TextHAlignment::Center);
    _message->setTextVerticalAlignment(TextVAlignment::Center);
    _message->setLineSpacing(6);
    _message->setPosition(kScreenCenter + kMessageOffset);

    _ok = addButton("okButton", [this] { onOk(); });
    // Unlike OK, Cancel has one fixed action, so a tip can only choose whether to show it.
    _cancel = addButton("cancelButton", [] { Device::instance->requestQuit(); });
    _cancel->setTitleText(config::lang[UpdateTexts::kCancel]);
    _cancel->setPosition(kButtonRow + kButtonSpread);
}

// Replaces the text, action, title and layout together, so nothing of the previous tip remains.
// With Cancel, OK moves 100 to the left of the centre and Cancel sits 100 to the right; alone, OK
// takes the centre.
void TipPanel::showTip(Tip tip) {
    _message->setString(tip.text);
    _yesFunc = std::move(tip.yesFunc);
    _ok->setTitleText(tip.okTitle.empty() ? config::lang[UpdateTexts::kOk] : tip.okTitle);
    _ok->setPosition(tip.hasCancel ? kButtonRow - kButtonSpread : kButtonRow);
    _cancel->setVisible(tip.hasCancel);
    setVisible(true);
}

// Leaves the position to the caller: Cancel is placed once in the constructor, OK by each showTip.
Button& TipPanel::addButton(std::string name, std::function<void()> onClick) {
    auto& button = add<Button>();
    button.setName(std::move(name));
    button.loadCSpriteNormal(kCommonSheet, "button1.png");
    button.setContentSize(kButtonSize);
    button.setTitleFontSize(24);
    button.setTitleColor(kParchment);
    button.addClickEventListener(std::move(onClick));
    return button;
}

void TipPanel::onOk() const {
    // A copy, because the action may show the next tip.
    if (const auto action = _yesFunc) action();
}

}  // namespace hotupdate
