// The PK mode: whom a player fights.
#include "data/cfg/MapData.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// A requested mode is stored as the role's "pk_mod", provided the scene the role stands on has pk
// set to 1.
constexpr int kPeace = 1;
constexpr int kKillAll = 4;

class PkFeature final : public GameFeature {
    void init() override { handle(&PkFeature::onChangeMode); }

    void onChangeMode(Session& player, const proto::P12023& request) {
        auto& roles = server().feature<RoleFeature>();
        const config::SceneRow& map = config::MapData.scene.at(static_cast<int>(roles.get(player, "map_base_id")));
        // Modes 1 to 4 pass; a request for 0 or 5 changes nothing.
        if (map.pk == 1 && request.mod >= kPeace && request.mod <= kKillAll) roles.set(player, "pk_mod", request.mod);
    }
};

const GameFeature::Registration<PkFeature> kRegistration;

}  // namespace
}  // namespace devserver
