// The rules of the members tab's two action menus: which menu a tapped member gets, which buttons of the full menu
// the player may press, what each button does and where a menu opens. The server judges every request again.
#pragma once

#include <array>
#include <span>

#include "data/cfg/GuildData.h"
#include "data/proto/proto_154.h"
#include "engine/base/Geometry.h"

namespace game::member {

enum class Menu {
    None,   ///< The player's own row.
    Full,   ///< The posts, the hand-over and expelling, besides the two below.
    Short,  ///< The member's information and a friendship.
};

/// The full menu only for a post that may appoint, and never on the chief or the player.
Menu menuFor(bool mayAppoint, bool isChief, bool isSelf);

/// How many members hold each post, 1 to 6; other posts are not counted.
class PostCounts {
public:
    PostCounts() = default;
    explicit PostCounts(std::span<const proto::GuildMember> members);
    int of(int job) const { return job >= 1 && job < static_cast<int>(_counts.size()) ? _counts[job] : 0; }

private:
    std::array<int, 7> _counts{};
};

/// Which buttons of the full menu are enabled for `member`; information and friendship always are.
struct FullMenuButtons {
    bool stepAside = false;
    bool deputy = false;
    bool elder = false;
    bool baby = false;
    bool member = false;
    bool expel = false;
};

/// `caps` is the guild level's row, null for a level without one (no post has room then).
FullMenuButtons fullMenuButtons(const proto::GuildMember& member, const PostCounts& counts,
                                const config::GuildLevelRow* caps, bool playerIsChief);

struct MenuAction {
    enum Kind { Info, Friend, StepAside, Expel, Appoint };
    Kind kind = Info;
    int job = 0;  ///< The post sent, for `Appoint`.
    bool operator==(const MenuAction&) const = default;
};

/// A button's tag: 7 information, 8 friendship, otherwise the post one above it, where 4 is the baby's post, 7 expels
/// and 1 hands the chief's post over. A missing or negative tag counts as 0.
MenuAction actionOfTag(int tag);

/// The top centre of a menu `size` for a touch that ended at `touch`: its left edge at the touch, or its right edge
/// near the screen's right side; the full menu's top between 450 and 650, the short one's at 250 or higher.
engine::Vec2 menuTop(engine::Vec2 touch, engine::Size size, Menu menu);

}  // namespace game::member
