// The ladder's reward window over the lobby: the season's dates, the rank reward brackets of the player's zone, and
// the daily box of the player's zone and grade with its claim. Everything but the claim is taken as it opens; the
// lobby redraws the claim as each new ladder record arrives.
#pragma once

#include "data/cfg/LadderData.h"
#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"

namespace proto {
struct U32501;
}

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

/// One bracket: its rank range and up to four rewards.
class LadderRewardItem final : public TemplateWith<config::LadderRankReward> {
public:
    static constexpr int kCells = 4;

    void reset(config::LadderRankReward bracket);

private:
    void init() override;
    void openViewCallBack() override;
};

class LadderRewardView final : public BaseView {
public:
    /// The claim button while a reward waits, else the claimed stamp.
    void setRewardStatus();
    void getReward();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void setData();
    void showBox(const proto::U32501& self, const config::LadderGrade& grade);

    engine::Handle<util::RecyclingList<LadderRewardItem>> _brackets;
};

}  // namespace game
