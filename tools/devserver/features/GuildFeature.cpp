// The guild, as far as this server keeps one: no role here belongs to a guild, so the way to a guild's map is refused.
#include "data/proto/proto_154.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

class GuildFeature final : public GameFeature {
    void init() override { handle(&GuildFeature::onEnterMap); }

    void onEnterMap(Session& player, const proto::P15443&) { player.notify("你还没有加入宗门"); }
};

const GameFeature::Registration<GuildFeature> kRegistration;

}  // namespace
}  // namespace devserver
