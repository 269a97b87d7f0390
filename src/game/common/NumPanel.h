// The quantity stepper: a number field between a minus and a plus button, which repeat while held, and a button for
// the maximum. Layouts nest it as "game/common/NumPanel".
#pragma once

#include "game/base/UITemplate.h"
#include "util/tools/HoldRepeat.h"

namespace game {

class NumPanel final : public UITemplate {
public:
    /// Hears of every value that is shown as a number.
    void setEventHandler(std::function<void(int64_t)> callback) { _callback = std::move(callback); }

    /// Kept within the limits; of two that contradict each other, the minimum holds.
    void setNum(int64_t value);
    /// None until a value has been set, though the field shows 1.
    std::optional<int64_t> getNum() const { return _value; }
    // Each of these two also shows the limit that it sets.
    void setMaxNum(int64_t value);
    void setMinNum(int64_t value);
    /// Changes the maximum and leaves the value as it is.
    void setMaxNumOnly(int64_t value);
    void setInterval(int step) { _interval = step; }

    void hideSubButton() { setVisible("subButton", false); }
    void hideaddButton() { setVisible("addButton", false); }
    void hideMaxButton() { setVisible("maxButton", false); }
    void setInputWidth(float width);

    // How values are shown from now on.
    void setSuffix(std::string suffix) { _suffix = std::move(suffix); }
    void setChangeChinese(bool asNumeral) { _changeChinese = asNumeral; }
    /// 0 shows as this text, and the handler does not hear of it.
    void setChangeZero(std::optional<std::string> zeroText) { _changeZero = std::move(zeroText); }

private:
    void init() override;
    void step(int direction);
    void inputEvent(engine::Widget& field, engine::WidgetEvent event);

    int64_t _maxNum = 999;
    int64_t _minNum = 1;
    int _interval = 1;
    std::string _suffix;
    bool _changeChinese = false;
    std::optional<std::string> _changeZero;
    std::optional<int64_t> _value;
    std::function<void(int64_t)> _callback;
    util::HoldRepeat _addRepeat{scope(), [this] { step(1); }};
    util::HoldRepeat _subRepeat{scope(), [this] { step(-1); }};
};

}  // namespace game
