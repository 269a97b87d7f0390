// The arena's main window, the page of the container's tab "BattleArena": the player's rank, power and figure on the
// left; three rivals on three pedestals, the best-ranked in the middle and highest; the challenges left; and a bar
// for buying challenges, drawing new rivals, the records, the rank rewards, the honour shop and the rules. Either the
// player's own rivals or the arena's top three are shown; both are asked for at every opening.
#pragma once

#include <array>

#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "util/RichTextEx.h"
#include "util/tools/Countdown.h"

namespace proto {
struct ArenaRival;
}

namespace game {

class ArenaView final : public TabPage {
public:
    static constexpr int kSlots = 3;
    /// The own rank from which the top three may be challenged.
    static constexpr uint32_t kTopThreeReach = 100;
    /// Seconds between refreshes of the rivals.
    static constexpr int kRefreshSeconds = 6;

    void init() override;
    /// Redraws everything, while open.
    void flush();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onFlush();
    void flushSelf();
    void flushRivals();
    void flushDots();
    void flushListButtons();
    const std::vector<proto::ArenaRival>& shownList() const;
    const proto::ArenaRival* rivalIn(int slot) const;
    bool mayChallenge() const;
    void showWings();

    void startChallenge(int slot);
    void onReturn();
    void onLookTopThree();
    void showList(int type);
    void onAddChallengeNum();
    void onClickChange();
    void startRefreshCountdown(int64_t seconds);
    void onClickHideWing(engine::Widget& box);
    void onClickHideAnim(engine::Widget& box);

    bool _isGuide = false;
    int _curShowRivalType = 1;
    bool _hasArenaInfo = false;  ///< The own line has been drawn in this opening.
    bool _isShowWing = false;
    engine::Handle<util::RichTextEx> _richChallengeNum;
    std::array<engine::Handle<util::RichTextEx>, kSlots> _richRivalNameList;
    engine::Owned<ShowTemplate> _selfAnim;
    std::array<engine::Owned<ShowTemplate>, kSlots> _rivalAnimList;
    util::Countdown _refresh{scope()};
};

}  // namespace game
