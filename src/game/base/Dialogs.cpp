#include "game/base/Dialogs.h"

#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr double kTouchSeconds = 0.1;

/// As a node, it also ends with the layers.
class Keeper final : public engine::Node {
public:
    explicit Keeper(engine::Owned<BaseView> view) : _view(std::move(view)) {
        setUpdateEnabled(true);
        addCleanupListener([this] { _view.reset(); });
    }

private:
    void update(float) override {
        if (_view && _view->isClose()) removeFromParent();
    }

    engine::Owned<BaseView> _view;
};

}  // namespace

void keepUntilClosed(engine::Owned<BaseView> view) {
    sys::LayerManager::instance->getLayer(sys::Layer::MAIN).add<Keeper>(std::move(view));
}

void closeAfterTouch(BaseView& view) {
    namespace action = engine::action;
    // The action ends with the root, which never outlives its view.
    if (engine::Node* root = view.getRoot()) {
        root->runAction(action::sequence(action::delay(kTouchSeconds), action::call([&view] { view.close(); })));
    }
}

}  // namespace game
