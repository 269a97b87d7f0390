// The appearance collection: what each role has activated, wears and has starred, and each group's collection level.
#pragma once

#include <cstdint>
#include <optional>

#include "data/cfg/OutlookData.h"
#include "data/proto/proto_164.h"
#include "devserver/game/GameFeature.h"

namespace devserver {

class BagFeature;
class RoleFeature;

class HuanXingFeature final : public GameFeature {
public:
    /// Whether the item is the first cost of a shown appearance of a group with a collection level.
    static bool isCollectionCost(int baseId);
    /// Whether the item is the first cost of a shown appearance that the role can no longer use it for: every
    /// appearance that it activates is activated, and at the top star or without stars.
    bool isSpareCost(const Session& player, int baseId) const;
    /// Adds what `count` spares of the item yield to their group's collection, raises its level as far as the
    /// experience reaches and tells the client. False, with nothing changed, for an item that is not spare.
    bool addCollectionExp(Session& player, int baseId, int64_t count);
    /// Puts the role's worn appearances on in the looks of its sex, once the sex has changed; the role's client and
    /// those who see the role are told as of any change of looks.
    void wearForSex(Session& player);

private:
    void init() override;
    void onEnterPlay(Session& player) override;

    void onList(Session& player, const proto::P16400&);
    void onActivate(Session& player, const proto::P16402& request);
    void onWear(Session& player, const proto::P16404& request);
    void onStar(Session& player, const proto::P16407& request);
    void onLevel(Session& player, const proto::P16410& request);
    void onTotalAttr(Session& player, const proto::P16411& request);

    /// Gives each worn appearance's attribute the look of the role's sex as the table has it now; `isTold` tells the
    /// role's client and those who see the role, as any change of looks does.
    void putOnWorn(Session& player, bool isTold);
    /// The star of an appearance or title that the role has; none when it has not.
    std::optional<int> starOwned(const Session& player, const config::OutlookRow& row) const;
    /// Adds the appearance at star 0 and tells the client; false when the role has it already.
    bool activate(Session& player, const config::OutlookRow& row);

    BagFeature& bag() const;
    RoleFeature& roles() const;
};

}  // namespace devserver
