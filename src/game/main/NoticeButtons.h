// The row of buttons near the bottom of the main screen, each of which stands for requests or offers that wait. The
// features register their buttons (`NoticeButtonRegistration`); the row lines up those that show.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/effect/EffectSlot.h"
#include "sys/Module.h"

namespace game {

class LayoutOwner;

class NoticeButtons final : public sys::Module {
public:
    explicit NoticeButtons(LayoutOwner& frame) : _frame(frame) {}

    /// Shows the button with this number on its badge, if it has one; 0 hides it.
    void setCount(std::string_view name, int count);
    /// Shows the button with the count that each firing of the event carries.
    template <class Count>
    void countFrom(const sys::Event<Count>& event, std::string_view name) {
        scope().listen(event, [this, name](Count count) { setCount(name, static_cast<int>(count)); });
    }
    /// Shows the button in a halo, with an arrow that points at it where `withArrow` says so; or hides it.
    void beckon(std::string_view name, bool show, bool (*withArrow)());
    void stopBeckoning();

private:
    void init() override;

    LayoutOwner& _frame;
    std::vector<engine::Handle<engine::Node>> _shown;
    EffectSlot _halo;
    EffectSlot _arrow;
};

}  // namespace game
