// The escort window at the start NPC: the four paintings, only the current one moving and telling its experience; the
// target colour of an upgrade with its cost in escort tokens; the start, with the day's escorts left.
#pragma once

#include <array>
#include <memory>

#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"

namespace config {
struct EscortUpgrade;
}

namespace game {

class AnimBase;

/// One painting card: the painting's figure and what it yields.
class ConvoyNPCItemView final : public UITemplate {
public:
    ConvoyNPCItemView();
    ~ConvoyNPCItemView() override;

    /// Works out the colour's experience and plays the painting's figure.
    void setData(int color);
    void shoExp(bool visible);

private:
    void init() override;
    void closeViewCallBack() override;
    void showMonster(int modelId);

    engine::Owned<AnimBase> _anim;
};

class ConvoyMainView final : public BaseView {
public:
    /// The paintings' colours, one a card from the left.
    static constexpr std::array kColors{3, 4, 5, 6};

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void setItemNum();
    void setHasItemNum();
    void resetBtn();
    void toPrev();
    void toNext();
    void upColorGrade();
    void onBagChange();
    void startConvoy();
    void checkConvoy();
    void beginConvoy();
    void showRule();

    int _curColor = 0;
    int _toColor = 0;
    const config::EscortUpgrade* _lossData = nullptr;
    bool _buyWaiting = false;  ///< Tokens were bought for the upgrade, which runs again once they are in the bag.
    /// The still pictures' model sheets, held from one redraw to the next; a sheet that comes late draws nothing.
    std::unique_ptr<sys::Scope> _stills;
};

}  // namespace game
