#include "game/base/BaseCtrl.h"

#include "game/network/GameNetWork.h"

namespace game {

void Controller::send(proto::MessageRef message) {
    GameNetWork::instance->send(message);
}

void Controller::addHandler(uint16_t id, std::function<void(proto::MessageRef)> handler) {
    GameNetWork::instance->registerProtoCallback(id, std::move(handler));
    scope().onEnd([id] {
        if (GameNetWork::instance) GameNetWork::instance->removeProtoCallback(id);
    });
}

}  // namespace game
