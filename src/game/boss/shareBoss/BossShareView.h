// The share boss's page of the boss window: the player's own share boss (its grade, figure, health and the time
// before it runs away) or, with none alive, the summons; the rewards at stake, the log of hits, and the one button
// that fits: challenge while the boss is whole, call the guild for help once it is hurt, summon while there is none.
#pragma once

#include <optional>

#include "data/proto/proto_203.h"
#include "game/boss/BossLobbyPage.h"
#include "game/common/ShowTemplate.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class BossShareHisTextItem;

class BossShareView final : public BossLobbyPage {
public:
    /// Seconds between two calls for help.
    static constexpr int64_t kHelpRest = 10;
    /// Rows of the hit log in view at once.
    static constexpr int kLogRows = 7;

    void init() override;

    /// Draws the stored record; nothing while the tab is put aside.
    void setData();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void requestList() override;

    void showRewards(const proto::U20301& record);
    void showBoss(const proto::U20301& record);
    void showEmpty();
    /// The count line over the summon button, and the button's dot.
    void showItem();
    void removeCountLine();
    void disposeModel();
    void onItemUpdateCallback();
    /// The help button's rest after the last accepted call.
    void setBenCD();

    void callBoss();
    void showBuyItem();
    void toChallenge();
    void callHelp();
    void showRule();

    /// Server seconds of the last accepted call for help; 0 until the first record. Kept across openings.
    int64_t _helpCdTime = 0;
    std::optional<std::pair<uint32_t, uint8_t>> _shownBoss;  ///< Id and quality of the figure shown.
    engine::Owned<ShowTemplate> _model;
    engine::Handle<util::RichTextEx> _countLine;
    util::RecyclingList<BossShareHisTextItem>* _log = nullptr;
    util::Countdown _escape{scope()};
    util::Countdown _helpRest{scope()};
};

}  // namespace game
