#include "game/base/Dialogs.h"

namespace game {
namespace {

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

}  // namespace game
