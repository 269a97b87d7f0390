// The part of the scene controller that hears how figures come, walk, change, die and go. A message about a figure that
// is not there, or that is not of the class it speaks of, changes nothing.
#pragma once

#include "data/proto/proto_130.h"
#include "game/base/BaseCtrl.h"

namespace game {

class ObjectMessages final : public Controller {
    void init() override;
    /// For a function that needs no controller.
    template <proto::ServerMessage U>
    void handle(void (*handler)(const U&)) {
        registerGameNetCallback<U>(handler);
    }
};

}  // namespace game
