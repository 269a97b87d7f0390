// The tabs that pay a fixed reward once for something done outside the game: rating the game in its store (tab 8),
// following its fan page (tab 9) and sharing it (tab 10). Each shows a picture, the reward and two buttons: one sends
// the player out, the other claims. The server keeps what was claimed; the client enables a claim once the player has
// gone out (the rating and fan-page claims also at each new state), as long as it is not claimed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/cfg/Records.h"
#include "game/welfare/WelfarePage.h"
#include "util/tools/TapGuard.h"

namespace game {

/// A reward row of one of the three tabs.
struct AssessReward {
    const config::Constant<config::Gains>* gains = nullptr;
    float x = 700;  ///< The row's centre line, from which it stands 45 a cell to the left.
    float y = 240;
};

class WelfareAssessPage : public WelfarePage {
public:
    void show(const WelfareData& data) override;
    /// The reward row anew from the tab's table entry; a missing entry leaves the row as it was.
    void updateItemList();

protected:
    virtual AssessReward reward() const = 0;

    /// The claim stays usable until the server answers; a double tap sends one claim.
    util::TapGuard _taps;
};

/// The rating (id 1) and fan-page (id 2) tabs, one layout.
class WelfareRatingPage : public WelfareAssessPage {
public:
    void show(const WelfareData& data) override;
    void updateBtnStatus() override;

protected:
    struct Look {
        int id = 0;  ///< What the claim sends.
        std::string_view picture;
        int title = 0;
        int go = 0;
    };
    virtual Look look() const = 0;
    /// Where the go button sends the player; none where the platform has no such page.
    virtual std::optional<std::string> page() const = 0;

private:
    void init() override;
    void openViewCallBack() override;
    void onGoClick();
    void onGetClick();
};

class WelfareAssessView final : public WelfareRatingPage {
    Look look() const override;
    std::optional<std::string> page() const override;
    AssessReward reward() const override;
};

class WelfareFbView final : public WelfareRatingPage {
    Look look() const override;
    std::optional<std::string> page() const override;
    AssessReward reward() const override;
};

class WelfareFbShareView final : public WelfareAssessPage {
public:
    void updateBtnStatus() override;

private:
    void init() override;
    void openViewCallBack() override;
    AssessReward reward() const override;
    void onGoClick();
    void onGetClick();
};

}  // namespace game
