// The row of buttons near the bottom of the main screen, each of which stands for requests or offers that wait.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"
#include "game/effect/EffectSlot.h"
#include "sys/Module.h"

namespace game {

class LayoutOwner;

class NoticeButtons final : public sys::Module {
public:
    /// What a tap does, under the name that the layout calls it by.
    struct Handler {
        std::string_view name;
        void (*run)(NoticeButtons&);
    };
    static std::span<const Handler> handlers();

    explicit NoticeButtons(LayoutOwner& frame) : _frame(frame) {}

    /// Shows the button with this number on its badge, if it has one; 0 hides it.
    void setCount(std::string_view name, int count);

private:
    void init() override;
    void showExpItemButton(bool show);
    void removeExpItemEffects();

    LayoutOwner& _frame;
    std::vector<engine::Handle<engine::Node>> _shown;
    EffectSlot _expHalo;
    EffectSlot _expArrow;
};

}  // namespace game
