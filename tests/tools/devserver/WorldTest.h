// The fixture for the development server's features that take place in the world.
#pragma once

#include <algorithm>

#include "GameTest.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {

class WorldTest : public GameTest {
protected:
    RoleFeature& roles() { return server().feature<RoleFeature>(); }
    WorldFeature& world() { return server().feature<WorldFeature>(); }

    /// A client whose scene has started.
    GameClient enter(const std::string& name) {
        GameClient client = play(name);
        client.send(proto::P13002{});
        advance(0.1);
        return client;
    }

    /// Takes the client to the first creature of this row on its map.
    Creature& visit(GameClient& client, int monsterId) {
        auto& creatures = world().landOf(client.session()).creatures();
        const auto found = std::ranges::find(creatures, monsterId, [](const Creature& each) { return each.row->id; });
        if (found == creatures.end()) engine::fail("no monster {} is on this map", monsterId);
        client.send(proto::P13011{toStep(found->position).x, toStep(found->position).y});
        advance(0.1);
        return *found;
    }
};

}  // namespace devserver
