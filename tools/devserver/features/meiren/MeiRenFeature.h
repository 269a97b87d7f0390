// The beauties: her token's use activates a beauty, level-ups and breakthroughs are paid for with her growth line's
// costs, a breakthrough succeeds by its chance, and the collection raises her star through this feature, which keeps
// it.
#pragma once

#include "data/proto/proto_164.h"
#include "data/proto/proto_207.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class MeiRenFeature final : public GameFeature {
public:
    /// A beauty's star request of the collection (group `MEIREN` of `P16407`, id 1100 + the beauty's): checked against
    /// her star steps, paid for with the step's cost, then told with `U16408`.
    void raiseStar(Session& player, const proto::P16407& request);

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void onList(Session& player, const proto::P20720&);
    void onUpgrade(Session& player, const proto::P20723& request);
    /// Uses one token: activates its beauty and sends the whole list again.
    void activate(Session& player, const proto::ItemEntry& token, int beautyId);
    void sendList(Session& player);
};

}  // namespace devserver
