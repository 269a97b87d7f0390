/*
 * Turns button presses, typed digits and calls from code into one clamped quantity. They meet in
 * `setNum`, which stores the value, shows it and then tells the handler. `setMaxNumOnly` alone
 * moves a limit without going through it.
 */
#include "game/common/NumPanel.h"

#include "data/fields/Int64.h"
#include "engine/ui/TextField.h"
#include "util/tools/NumberText.h"

namespace game {
namespace {

using engine::TouchPhase;

const TemplateRegistration<NumPanel> kNumPanelTemplate("game/common/NumPanel");

}  // namespace

void NumPanel::init() {
    _uiPath = "src/data/ui/common/NumPanelUI";
    on("addButtonTouch", [this](engine::Widget&, TouchPhase phase) { _addRepeat.onTouch(phase); });
    on("subButtonTouch", [this](engine::Widget&, TouchPhase phase) { _subRepeat.onTouch(phase); });
    on("maxButtonOnClick", [this] { setNum(_maxNum); });
    on("inputEvent", &NumPanel::inputEvent);
}

void NumPanel::setNum(int64_t value) {
    // The minimum is applied last, so it wins: 5 with a maximum of 3 and a minimum of 4 gives 4.
    _value = value = std::max(std::min(value, _maxNum), _minNum);
    if (value == 0 && _changeZero) return setText("inputText", *_changeZero);

    setText("inputText", (_changeChinese ? util::Tools::ConvertNumberToText(value) : std::to_string(value)) + _suffix);
    // Called through a copy, so a handler that sets another handler does not destroy the one still
    // running.
    if (const auto callback = _callback) callback(value);
}

void NumPanel::setMaxNum(int64_t value) {
    setMaxNumOnly(value);
    setNum(value);
}

void NumPanel::setMaxNumOnly(int64_t value) {
    _maxNum = std::min(value, uint53::kMax);
}

void NumPanel::setMinNum(int64_t value) {
    _minNum = std::clamp<int64_t>(value, 0, uint53::kMax);
    setNum(_minNum);
}

void NumPanel::setInputWidth(float width) {
    // Taken before the image is resized: going from 100 to 120 moves both buttons right by 20.
    const float growth = width - node("Image_1").getContentSize().width;
    for (engine::Node* part : {&node("Image_1"), &node("inputText")}) {
        part->setContentSize({width, part->getContentSize().height});
    }
    for (engine::Node* part : {&node("addButton"), &node("maxButton")}) {
        part->setPositionX(part->getPosition().x + growth);
    }
}

void NumPanel::step(int direction) {
    // An unset value counts as 1, so the first plus with an interval of 5 gives 6, limits
    // permitting.
    setNum(_value.value_or(1) + int64_t{direction} * _interval);
}

void NumPanel::inputEvent(engine::Widget& field, engine::WidgetEvent event) {
    if (event != engine::WidgetEvent::TEXT_CHANGED) return;
    std::string digits = engine::checkedCast<engine::TextField>(field).getString();
    std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
    if (const auto typed = engine::parseNumber<int64_t>(digits)) setNum(*typed);
}

}  // namespace game
