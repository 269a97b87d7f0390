// Passes what a player says on to everyone in play, the speaker included.
#include "data/proto/proto_102.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

class ChatFeature final : public GameFeature {
    void init() override { handle(&ChatFeature::onSay); }

    void onSay(Session& player, const proto::P10201& line) {
        if (line.msg.empty()) return;
        const Role& role = player.role();
        server().broadcast(proto::U10202{.channel = line.channel,
                                         .msg = line.msg,
                                         .rid = role.id,
                                         .name = role.name,
                                         .sex = role.sex,
                                         .icon = proto::fit(role.icon),
                                         .lev = proto::fit(role.level)});
    }
};

const GameFeature::Registration<ChatFeature> kRegistration;

}  // namespace
}  // namespace devserver
