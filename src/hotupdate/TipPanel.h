// The updater's one prompt, for questions and errors. A new tip takes the place of the one that shows.
#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace hotupdate {

struct Tip {
    std::string text;
    std::function<void()> yesFunc;  ///< What OK does. The tip stays unless this hides it.
    std::string okTitle;            ///< Empty for the usual one.
    bool hasCancel = false;         ///< Cancel ends the application.
};

class TipPanel : public engine::Panel {
public:
    TipPanel();

    void showTip(Tip tip);
    void hideTip() { setVisible(false); }
    /// OK does nothing until the next tip.
    void clearAction() { _yesFunc = nullptr; }

private:
    engine::Button& addButton(std::string name, std::function<void()> onClick);
    void onOk() const;

    engine::Handle<engine::Label> _message;
    engine::Handle<engine::Button> _ok;
    engine::Handle<engine::Button> _cancel;
    std::function<void()> _yesFunc;
};

}  // namespace hotupdate
