// The hall's pages of the events that take place on a limited-time map: the beast valley's, whose start button sends
// the player onto the event's map, and the snow boss's, which shows the same information under a banner that the
// server chooses and offers no way in. Each shows the event's dates, its picture and up to six of its rewards, read
// from the model as it opens; a description that comes later shows at the next choice of the tab.
#pragma once

#include <vector>

#include "data/proto/proto_308.h"
#include "game/operateActivity/OperatePage.h"

namespace game {

class LimitTimeMapPage : public OperatePage {
public:
    /// The reward cells "item_1" to "item_6".
    static constexpr int kRewardCells = 6;

protected:
    void openViewCallBack() override;
    /// The rewards to preview; null while the event's description has not come.
    virtual const std::vector<proto::ActItem>* rewards() const = 0;
};

class ShenShouValleyView final : public LimitTimeMapPage {
public:
    void init() override;

private:
    const std::vector<proto::ActItem>* rewards() const override;
    void onStartClick();
};

class SnowBossView final : public LimitTimeMapPage {
public:
    /// The sheet of the banner that the server may name.
    static constexpr std::string_view kBannerSheet = "res/newui/operateActivity.csprite";

    void init() override;

private:
    void openViewCallBack() override;
    const std::vector<proto::ActItem>* rewards() const override;
};

}  // namespace game
