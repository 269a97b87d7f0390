// The gift-code tab: the player types or pastes a code and sends it as it stands; the server decides, and only a
// redeemed code is announced. The field and the input bar empty at once on confirm.
#pragma once

#include "game/welfare/WelfarePage.h"

namespace engine {
class TextField;
}

namespace game {

class WelfareActivationPanel final : public WelfarePage {
public:
    /// Pasted texts of this many bytes or more are refused.
    static constexpr size_t kLongestPaste = 50;

    void show(const WelfareData& data) override;
    /// Hides the input bar.
    void hideCallback() override;

private:
    void init() override;
    void openViewCallBack() override;

    void onInput(engine::Widget& field, engine::WidgetEvent event);
    void onPaste();
    void onClipboard(const std::string& text);
    void onSureClick();
    engine::TextField& input() const;

    bool _listening = false;
};

}  // namespace game
