/*
 * Shows a list of keyed commands as a column of buttons and reports the key of the one clicked.
 * Each opening sizes the panel to the list and refills the buttons from the top; buttons are made
 * on demand and kept for later openings. A click on a button runs the callback and then hides the
 * menu, while a click on the blocker just hides it.
 */
#include "util/Menu.h"

#include "engine/base/Error.h"

namespace util {

namespace {

constexpr std::string_view kSheet = "res/newui/common.csprite";
constexpr float kRowHeight = 68;
constexpr float kPadding = 10;
constexpr float kFontSize = 24;
constexpr engine::Color kTitleColor{255, 239, 184};

}  // namespace

Menu::Menu() {
    loadBackGroundCSprite(kSheet, "frame_9.png");
    setScale9Enabled(true);
    close();

    // A screen's size to every side, so that it covers the screen wherever the menu stands.
    auto& blocker = add<engine::Panel>(engine::kDesignSize * 2);
    blocker.setAnchorPoint(engine::kAnchorCenter);
    blocker.setTouchEnabled(true);
    blocker.addClickEventListener([this] { close(); });
}

void Menu::open(std::optional<Commands> textList, std::optional<engine::Vec2> position) {
    if (textList) _textList = std::move(textList);
    if (!_textList) return;
    if (position) setPosition(*position);

    const float height = kRowHeight * static_cast<float>(_textList->size()) + 2 * kPadding;
    setContentSize({Width, height});
    setVisible(true);

    size_t row = 0;
    for (const auto& [key, text] : *_textList) {
        engine::Button& button = buttonAt(row);
        // Rows are placed by their centres, from the top down: three commands make a height of
        // 224, with rows at 180, 112 and 44.
        button.setPosition(Width / 2, height - kPadding - kRowHeight * (static_cast<float>(row++) + 0.5f));
        button.setTitleText(text);
        button.setVisible(true);
        button.addClickEventListener([this, chosen = key] { choose(chosen); });
    }
    // Buttons left over from a longer list are hidden, not destroyed.
    for (; row < _btnList.size(); ++row) _btnList[row]->setVisible(false);
}

engine::Button& Menu::buttonAt(size_t row) {
    if (row < _btnList.size()) return *_btnList[row];

    auto& button = *_btnList.emplace_back(add<engine::Button>());
    button.loadCSpriteNormal(kSheet, "button1.png");
    button.setTitleFontSize(kFontSize);
    button.setTitleColor(kTitleColor);
    return button;
}

void Menu::choose(int key) {
    // Runs on a copy, so the callback may set another one meanwhile.
    if (const auto callback = _callback) engine::guarded([&] { callback(key); });
    close();
}

}  // namespace util
