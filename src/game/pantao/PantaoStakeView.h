// The peach garden's betting screen: a card for each of the three turns, the current one on top, where the player
// stakes on a side of each turn not yet over and reads the results of those that are; and the rewards of a right and
// of a wrong guess. The server checks every stake; the cards change with the next betting state.
#pragma once

#include <array>
#include <functional>

#include "data/proto/proto_208.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"
#include "game/pantao/PantaoRules.h"
#include "util/tools/Countdown.h"

namespace config {
struct PantaoIdentityRow;
}

namespace util {
class RichTextEx;
}

namespace game {

class PantaoItem;

class PantaoStakeView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initPanel();
    void showRewardList();
    void updatePanel();
    static void gotoStake(int id);

    std::array<engine::Handle<PantaoItem>, pantao::kTurns> _cards;
};

/// A turn's card, opened with its turn.
class PantaoItem final : public TemplateWith<int> {
public:
    using Stake = std::function<void(int id)>;

    void setData(const proto::U20804& state, Stake stake);
    pantao::CardState state() const { return _curState; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void reset();
    void showComing(const proto::U20804& state, bool isCurrent);
    void showResult(const proto::U20804& state);
    void updateAskBtnState();
    void showTime(const std::string& line);
    void stakeOnClick(size_t side);
    void onAskClick(size_t side);
    /// The first or second identity's id; 0 for a turn without that row.
    int identityId(size_t side) const;

    std::vector<const config::PantaoIdentityRow*> _turnArr;
    pantao::CardState _curState = pantao::CardState::NoStart;
    Stake _callBack;
    engine::Handle<util::RichTextEx> _timeLine;
    util::Countdown _countdown{scope()};
};

}  // namespace game
