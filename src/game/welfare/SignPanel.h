// The hall's page of the month's sign-in: the month, the sign-ins counted so far, a calendar cell for each sign-in of
// the month, and five tiers of sign-ins counted, each with a box to claim once reached.
#pragma once

#include <array>
#include <vector>

#include "game/effect/EffectSlot.h"
#include "game/welfare/SignItem.h"
#include "game/welfare/SignRules.h"
#include "game/welfare/WelfarePage.h"
#include "util/tools/TapGuard.h"

namespace game {

class SignPanel final : public WelfarePage {
public:
    /// Reads the model; the hall's data is not needed.
    void show(const WelfareData& data) override;

private:
    static constexpr int kTiers = 5;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    /// Shows the cells of the month, and today's cell past it; `redraw` binds every one shown, else only those that
    /// appear.
    void showCells(bool redraw);
    void drawTiers();
    void addSingBtn(engine::Widget& button);

    std::vector<engine::Handle<SignItem>> _cells;
    /// The length of the device's month at the last showing.
    int _monthDays = sign_rules::kMostCells;
    std::array<EffectSlot, kTiers> _tierGlows;
    /// Nothing is disabled while a claim is out: a double tap sends one.
    util::TapGuard _taps;
};

}  // namespace game
