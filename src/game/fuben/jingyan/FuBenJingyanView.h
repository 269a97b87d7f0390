// The experience dungeon's page of the dungeon container: its picture under the role's step, today's entries left
// over those of the day, the wait before it may be challenged again, the purchase of one more entry and the rules.
#pragma once

#include "game/common/TabPage.h"
#include "util/tools/Countdown.h"

namespace proto {
struct U13532;
}

namespace game {

class FuBenBuyView;

class FuBenJingyanView final : public TabPage {
public:
    void init() override;

    /// The challenge button, at which the tutorial points; null while the page is not built.
    engine::Node* getTiaoZhanBtn() const { return getNodeByName("buy1_0"); }

private:
    void openViewCallBack() override;

    /// Entries left, and those of the day.
    std::pair<int, int> counts() const;
    void setData();
    void syncCd(const proto::U13532& record);
    void enterFuben();
    void addBtnClick();
    void showRule();

    util::Countdown _countdown{scope()};
    engine::Handle<FuBenBuyView> _buyView;  ///< The purchase popup while it shows.
};

}  // namespace game
