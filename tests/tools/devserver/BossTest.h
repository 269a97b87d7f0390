// The fixture for the development server's boss kinds: the fights, the bag, and a role's way onto a boss map.
#pragma once

#include "WorldTest.h"
#include "data/proto/proto_130.h"
#include "data/proto/proto_140.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/BossFights.h"

namespace devserver {

class BossTest : public WorldTest {
protected:
    static constexpr int kFieldMap = 1001;
    static constexpr uint32_t kFirstStroke = 2;

    BossFights& fights() { return server().feature<BossFights>(); }
    BagFeature& bag() { return server().feature<BagFeature>(); }
    int mapOf(GameClient& client) { return world().landOf(client.session()).id(); }

    /// A client in play at the level.
    GameClient at(const std::string& name, int level) {
        GameClient client = enter(name);
        roles().setLevel(client.session(), level);
        return client;
    }
    /// Sends the request that takes the role onto a boss map, then starts the scene there, as the client does once
    /// the map has loaded.
    void into(GameClient& client, proto::MessageRef request) {
        client.send(request);
        advance(0.1);
        client.send(proto::P13002{});
        advance(0.1);
    }
    /// One stroke at the creature, as hard as the role's damage is set.
    void strike(GameClient& client, Int64 creature, int64_t damage) {
        roles().set(client.session(), "dmg", damage);
        client.send(proto::P14000{.skill_id = kFirstStroke, .targets = {{creature}}});
    }
};

/// The same on a server that takes the game master's commands, started before the players that a fixture makes.
class GmBossTest : public BossTest {
protected:
    GmBossTest() { restart(0, false, true); }
};

}  // namespace devserver
