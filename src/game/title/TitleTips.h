// The popup that offers newly received titles to be worn, one after the other: the title's picture or effect and a
// question naming its type. Confirm wears the shown title, close passes it by; either shows the next, and the popup
// closes after the last. Opening it again while it shows replaces the queue and leaves the shown title up.
#pragma once

#include <deque>

#include "game/base/BaseView.h"
#include "game/effect/EffectSlot.h"

namespace game {

class TitleTips final : public ViewWith<std::vector<int>> {
public:
    /// -1 before the first and after the last.
    int getCurrent() const { return _current; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// Takes the next queued title that the table has, and closes when none is left.
    void showNext();
    void onClickClose();
    void onClickConfirm();

    int _current = -1;
    EffectSlot _effect;
};

}  // namespace game
