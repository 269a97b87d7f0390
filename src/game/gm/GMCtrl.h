// The game master's console: the commands that the server offers a trusted account, and sending them.
#pragma once

#include "data/proto/proto_101.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GMCtrl final : public BaseCtrl<GMCtrl> {
public:
    /// Asks the server for its commands; the console opens on the answer, which only a trusted account gets.
    void requestShowAllCommand();
    /// Sends one command line, as the console would.
    void callGM(std::string_view command) { sendGameNetProto(proto::P10102{.cmd = std::string(command)}); }
};

}  // namespace game
