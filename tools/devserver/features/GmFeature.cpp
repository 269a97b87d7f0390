// The game master's console: lists the commands that the features add and runs them, for the accounts that the server
// trusts only.
#include "data/proto/proto_101.h"
#include "devserver/game/GameFeature.h"
#include "engine/base/Strings.h"

namespace devserver {
namespace {

class GmFeature final : public GameFeature {
    void init() override {
        handle(&GmFeature::onCommands);
        handle(&GmFeature::onCommand);
    }

    void onCommands(Session& player, const proto::P10100&) {
        if (!server().options().gm) return;
        proto::U10101 list;
        for (const auto& [word, listing] : server().gmListings()) {
            list.cmds.push_back({listing.group, word, listing.desc, listing.example});
        }
        player.send(list);
    }

    void onCommand(Session& player, const proto::P10102& command) {
        if (!server().options().gm) return;
        const auto words = engine::split(engine::trim(command.cmd), " ");
        const GameServer::GmCommand* run = words.empty() ? nullptr : server().findGmCommand(words.front());
        player.send(proto::U10103{.result = run ? (*run)(player, words) : "未知命令"});
    }
};

const GameFeature::Registration<GmFeature> kRegistration;

}  // namespace
}  // namespace devserver
