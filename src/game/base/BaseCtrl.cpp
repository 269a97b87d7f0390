#include "game/base/BaseCtrl.h"

#include <algorithm>
#include <iterator>

#include "game/base/LayoutOwner.h"
#include "game/network/GameNetWork.h"

namespace game {

void Controller::send(proto::MessageRef message) {
    GameNetWork::instance->send(message);
}

void Controller::addHandler(uint16_t id, std::function<void(proto::MessageRef)> handler, MessageReach reach) {
    GameNetWork::instance->registerProtoCallback(id, std::move(handler), reach, this);
    scope().onEnd([id] {
        if (GameNetWork::instance) GameNetWork::instance->removeProtoCallback(id);
    });
}

void Controller::initView(LayoutOwner& view) {
    view.init();
}

engine::Object* Controller::findView(const std::type_info& type) const {
    for (const KeptView& kept : _views) {
        if (*kept.type == type) return kept.view.get();
    }
    return nullptr;
}

void Controller::keepView(const std::type_info& type, engine::Owned<engine::Object> view) {
    // A view that the scope let go of leaves a dead handle, which the new one replaces.
    std::erase_if(_views, [&](const KeptView& kept) { return *kept.type == type; });
    _views.push_back({&type, scope().own(std::move(view))});
}

void Controller::keepShowing(engine::Owned<engine::Object> view, bool (*isClosed)(const engine::Object&)) {
    if (_showingCheck == 0)
        _showingCheck = scope().addFrame(
            1, [this] { letGoOfClosed(); }, sys::kRepeat);
    if (!std::exchange(_endsShowing, true)) {
        scope().onEnd([this] {
            _endsShowing = false;
            _showingCheck = 0;
            // Out of the list first, as a view that ends may open another.
            std::exchange(_showing, {}).clear();
        });
    }
    _showing.push_back({std::move(view), isClosed});
}

void Controller::letGoOfClosed() {
    const auto closed =
        std::ranges::stable_partition(_showing, [](const ShowingView& kept) { return !kept.isClosed(*kept.view); });
    // Out of the list first, as a view that ends may open another.
    std::vector<ShowingView> ended(std::make_move_iterator(closed.begin()), std::make_move_iterator(closed.end()));
    _showing.erase(closed.begin(), closed.end());
    if (_showing.empty()) sys::Scope::removeTimer(std::exchange(_showingCheck, 0));
}

}  // namespace game
