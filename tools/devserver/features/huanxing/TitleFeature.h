// Titles: the server grants them (an item's use here), keeps their stars and the end of their time, lets the role
// wear one it owns, and takes back those whose time is over when the list is asked for. The collection raises a
// title's star through this feature, which keeps it.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/proto/proto_163.h"
#include "data/proto/proto_164.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class TitleFeature final : public GameFeature {
public:
    /// Owned and with time left.
    bool owns(const Session& player, int titleId) const;
    /// None for a title that the role does not own.
    std::optional<int> starOf(const Session& player, int titleId) const;
    /// Does nothing for a title that the role does not own.
    void setStar(Session& player, int titleId, int star);
    /// A title's star request of the collection (group `TITLE` of `P16407`): checked against the title's star steps
    /// and paid for with the step's cost, then told with `U16408`.
    void raiseStar(Session& player, const proto::P16407& request);
    /// Gives the title, or renews it, and tells the client. `seconds` 0 for one that lasts.
    void grant(Session& player, int titleId, int64_t seconds = 0);

private:
    void init() override;
    void onEnterPlay(Session& player) override;
    void onList(Session& player, const proto::P16300&);
    void onWear(Session& player, const proto::P16302& request);
    void onTakeOff(Session& player, const proto::P16304& request);
    /// Takes the titles whose time is over, and the worn mark with them.
    void dropExpired(Session& player);
};

}  // namespace devserver
