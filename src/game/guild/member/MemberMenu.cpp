/*
 * Turns a member's post, the player's rights and a touch into what the member menus show and do.
 * It works by plain functions on their arguments; the one thing built beforehand is the tally of
 * posts, which the full menu's buttons are checked against.
 */
#include "game/guild/member/MemberMenu.h"

#include <algorithm>

namespace game::member {
namespace {

constexpr float kFullMenuLowest = 450;
constexpr float kFullMenuHighest = 650;
constexpr float kShortMenuLowest = 250;

}  // namespace

Menu menuFor(bool mayAppoint, bool isChief, bool isSelf) {
    if (isSelf) return Menu::None;
    return mayAppoint && !isChief ? Menu::Full : Menu::Short;
}

PostCounts::PostCounts(std::span<const proto::GuildMember> members) {
    for (const proto::GuildMember& member : members) {
        if (member.job >= 1 && member.job < _counts.size()) ++_counts[member.job];
    }
}

FullMenuButtons fullMenuButtons(const proto::GuildMember& member, const PostCounts& counts,
                                const config::GuildLevelRow* caps, bool playerIsChief) {
    const int job = member.job;
    const int deputyCap = caps ? caps->deputy : 0;
    const int elderCap = caps ? caps->elder : 0;
    return {
        .stepAside = playerIsChief,
        .deputy = counts.of(2) < deputyCap && job != 2,
        .elder = counts.of(3) < elderCap && job != 3,
        .baby = member.sex == 0 && counts.of(6) == 0,
        .member = job != 5 && job != 1,
        .expel = job != 1,
    };
}

MenuAction actionOfTag(int tag) {
    tag = std::max(tag, 0);
    if (tag == 7) return {MenuAction::Info};
    if (tag == 8) return {MenuAction::Friend};
    int job = tag + 1;
    // Tag 1 gives post 2, while tag 3 gives 4 and so post 6. Tag 6 gives 7, which expels.
    if (job == 4) job = 6;
    if (job == 7) return {MenuAction::Expel};
    if (job == 1) return {MenuAction::StepAside};
    return {MenuAction::Appoint, job};
}

engine::Vec2 menuTop(engine::Vec2 touch, engine::Size size, Menu menu) {
    float centre = touch.x + size.width / 2;
    // The test adds a whole width to the centre, so the menu flips while its right edge is still
    // half a width inside the screen.
    if (centre + size.width > engine::kDesignSize.width) centre = touch.x - size.width / 2;
    const float top = menu == Menu::Full ? std::clamp(touch.y, kFullMenuLowest, kFullMenuHighest)
                                         : std::max(touch.y, kShortMenuLowest);
    return {centre, top};
}

}  // namespace game::member
