// The head of a boss in a lobby's row: the monster's portrait, in colour while the boss lives, grey while it is dead
// with the time to its return counted down beside it. The count runs down from the seconds left when the head was
// bound, without looking at the clock again: it shows its start twice, and one tick after it reaches 0 it hands the
// return to its holder (which asks for the list anew) and draws the head alive. It belongs to the head's scope, so a
// head that closes stops counting, and binding the head again replaces the count.
//
//     BossHeadIcon _head{*this};  // a member of the head template
//     _head.show(row.mon_id, entry.reborn_ts, [] { RankBossCtrl::instance->getRankBossList(); });
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "util/tools/Countdown.h"

namespace engine {
class ImageView;
}

namespace game {

class LayoutOwner;

/// Puts the portrait of the monster, the frame of its `cid` in the head sheet, on the image. A monster without a row
/// leaves the image as it was and gives false.
bool showMonsterHead(engine::ImageView& image, int monId);

/// The widgets of the head's layout that it draws.
struct BossHeadParts {
    std::string_view portrait = "roleHeadImg";
    std::string_view time = "flushTimeText";
    /// Shown only while the boss is dead: the time's caption, or a node that holds the time and its caption.
    std::vector<std::string_view> whileDead{"flushTimeText_0"};
    /// Shown only while the boss lives, such as its hp bar.
    std::vector<std::string_view> whileAlive;
    util::Tools::CountdownForm form;
};

class BossHeadIcon {
public:
    static constexpr std::string_view kHeadSheet = "res/newui/npcHead.csprite";

    explicit BossHeadIcon(LayoutOwner& owner, BossHeadParts parts = {});
    BossHeadIcon(const BossHeadIcon&) = delete;
    BossHeadIcon& operator=(const BossHeadIcon&) = delete;

    /// Shows the monster's portrait, and counts down to `rebornTs` of the server's clock while that lies ahead.
    /// `onReturn` runs once, when the count ends. A monster without a row shows no portrait.
    void show(int monId, int64_t rebornTs, std::function<void()> onReturn);
    /// Stops the count where it is.
    void stop() { _countdown.stop(); }
    bool isCounting() const { return _countdown.isRunning(); }

private:
    void drawDead();
    void drawAlive();
    void setShown(const std::vector<std::string_view>& names, bool shown) const;

    LayoutOwner* _owner;
    BossHeadParts _parts;
    util::Countdown _countdown;
    std::function<void()> _onReturn;
    int _monId = 0;
};

}  // namespace game
