// The artefact screen, the page of the container's tab "Fabao2": the artefacts in a list, the chosen one's model,
// name, step, attributes, power and ladder bonus, and for a claimed one below its top the stars, the experience bar,
// the cost of one feed and the feed, automatic-feed and automatic-purchase controls; for an unclaimed one its
// condition and the button that claims it. Automatic feeding runs a feed step a second, buying the cost first when the
// box is ticked, until a star or step is gained or something stops it.
#pragma once

#include <optional>

#include "data/cfg/FaqiData.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/common/TabPage.h"
#include "game/effect/Effect.h"
#include "game/tools/CostLine.h"
#include "game/tools/UIModel.h"
#include "util/RichTextEx.h"
#include "util/tools/TapGuard.h"

namespace proto {
struct U12104;
}

namespace game {

/// A cell of the list, showing one artefact of the table.
class FabaoItem final : public TemplateWith<config::FaqiRow> {
public:
    void init() override;
    void reset(config::FaqiRow row);
    void itemOnClick();

private:
    void openViewCallBack() override;
    void bind();
    void showChosen();
    void showWorn();
    void showRedPoint();
};

class FabaoView final : public TabPage {
public:
    /// Stops automatic feeding when it runs.
    void resetAutoButton();
    /// The experience bar's ground, over which gained experience rises.
    engine::Node& getBarBg() const { return node("barBg"); }

    int curId() const { return _curId; }
    bool isAuto() const { return _isAuto; }

    void illusionButtonOnClick();
    void startButtonOnClick();
    void autoButtonOnClick();
    /// Claims the shown artefact, which is not activated yet; the server tells whether its condition holds.
    void actButtonOnClick();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onSelect();
    void showModel(const config::FaqiRow& artefact);
    void showAttributes();
    void showStep();
    void showVisibility();
    void showWorn();
    void showStars(int star);
    void showBar(int64_t exp, int64_t rowExp);
    void showCost();
    void showRedPoint();

    void onAutoBuyResult(const proto::U12104& reply);
    void onBuyFail();

    const config::FaqiRow* shown() const;

    engine::Handle<util::RecyclingList<FabaoItem>> _list;
    engine::Handle<util::RichTextEx> _richTxt;
    engine::Handle<Effect> _barEffect;
    CostLine _cost{scope()};
    UIModel _anim;
    int _curId = 0;
    bool _isAuto = false;
    static constexpr double kClaimWait = 5;  ///< Seconds at most that a claim's answer takes.
    /// A second tap before the claim's answer would feed the new artefact; the answer lets the next claim through.
    util::TapGuard _claims{kClaimWait};
    /// The artefact for whose feed this screen's automatic purchase went out, until the shop answers it.
    std::optional<int> _purchaseFor;
    sys::TimerId _timerId = 0;
};

}  // namespace game
