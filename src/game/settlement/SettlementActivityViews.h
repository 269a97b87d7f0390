// The result screens of the daily plays and scene events: the escort, treasure-map digging, the god of wealth and the
// board game, and the base of the peach garden's (game/pantao/SettlementPantaoView.h). Each is a frame with a header,
// the experience or the rewards won, one button and a count that closes it by itself; the peach garden's and the god
// of wealth's also leave their event scene, by the button or at the end of the count, never when the close-all shuts
// them.
#pragma once

#include <string>

#include "game/base/BaseView.h"
#include "game/common/CloseCountdown.h"
#include "game/common/SettlementCtrl.h"

namespace game {

/// The experience that the escort's screen shows: the sum alone, or with the privilege card's fifth beside it.
std::string escortExpValue(int64_t exp, int64_t extra, bool hasCard);

class SettlementActivityView : public ViewWith<SettlementRecord> {
public:
    static constexpr int kCloseSeconds = 10;
    static constexpr int kCells = 4;

protected:
    /// Opens the layout, its button calling `onButton` under the name the layout gives it.
    void initLayout(std::string path, std::string_view handler);
    void openViewCallBack() final;

    virtual void fill() = 0;
    /// What the button does before the screen closes.
    virtual void onButton() {}
    /// What the end of the count does before the screen closes.
    virtual void onCountEnd() {}
    virtual int closeSeconds() const { return kCloseSeconds; }

    /// Fills `Panel_1`'s cells from the list, centred in the panel's band; an empty list hides the panel when
    /// `hideWhenEmpty`. Returns the cells shown.
    int showItemRow(const config::Gains& gains, bool hideWhenEmpty);

private:
    CloseCountdown _countdown{scope()};
};

class SettlementConvoyView final : public SettlementActivityView {
public:
    /// Escorts a day.
    static constexpr int kEscortsADay = 3;

private:
    void init() override;
    void fill() override;
    void onButton() override;
};

class SettlementTreasureView final : public SettlementActivityView {
public:
private:
    void init() override;
    void fill() override;
    void onButton() override;
};

class SettlementMonopolyView final : public SettlementActivityView {
public:
    static constexpr int kCloseSeconds = 5;

private:
    void init() override;
    void fill() override;
    int closeSeconds() const override { return kCloseSeconds; }
};

}  // namespace game
