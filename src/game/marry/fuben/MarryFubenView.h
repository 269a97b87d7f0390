// The couple dungeon's page of the activities tab: the pass rewards, the entries left, buying an entry, asking the
// partner to buy one, inviting the partner into a team, and starting the dungeon. Everything it shows comes from the
// dungeon framework's present counts, so a purchase on either side shows as soon as the server reports it.
#pragma once

#include <optional>

#include "data/proto/proto_173.h"
#include "game/base/UITemplate.h"

namespace game {

class MarryFubenView final : public UITemplate {
public:
    void setData();
    void updateFubenTimes();
    void setPartnerTimes();
    void onBuyClick();
    void onGivingClick();
    void yaoqingClick();
    void startBtnClick();

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    /// Asks whether the partner is online and calls `then` when so; a single player, or one whose partner is unknown,
    /// gets no further.
    void whenPartnerOnline(std::function<void()> then);

    int _dungeonId = 0;
    std::optional<proto::U17302> _partner;
};

}  // namespace game
