#include "game/base/Dialogs.h"

#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr double kTouchSeconds = 0.1;

}  // namespace

void closeAfterTouch(BaseView& view) {
    namespace action = engine::action;
    // The action ends with the root, which never outlives its view.
    if (engine::Node* root = view.getRoot()) {
        root->runAction(action::sequence(action::delay(kTouchSeconds), action::call([&view] { view.close(); })));
    }
}

}  // namespace game
