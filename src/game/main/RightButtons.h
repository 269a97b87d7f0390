// The function buttons that come and go in a row left of the bag's: mail, digging, red packets.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "sys/Module.h"

namespace game {

class RightButtons final : public sys::Module {
public:
    explicit RightButtons(engine::Node& bagButton) : _bagButton(bagButton) {}

    /// A button is made when it is first shown, and kept from then on.
    void setShown(std::string_view atom, bool shown);
    engine::Node* find(std::string_view atom) const;

    /// The dig button shows on an ordinary map while the bag holds a treasure map.
    void checkDigButton();
    /// Hides it, or shows it on any map if the bag holds one.
    void allowDigButton(bool allowed);

private:
    void init() override;
    void addRightFuncButton(std::string_view atom);
    void layOut();

    engine::Node& _bagButton;
    std::vector<engine::Handle<engine::Node>> _buttons;
};

}  // namespace game
