/*
 * Keeps icons sorted by pos and places them again after each add or remove. Each icon is set
 * against the one before it in its row, so one change can shift all that follow.
 */
#include "game/main/IconRows.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kGap = 10;

}  // namespace

void IconRows::add(engine::Node& icon, int pos, float drop) {
    // The upper bound puts an icon after those of equal pos, so equals stand in the order they
    // were added.
    _entries.insert(std::ranges::upper_bound(_entries, pos, {}, &Entry::pos), {icon, pos, drop});
    layOut();
}

void IconRows::remove(std::string_view name) {
    engine::Node* icon = find(name);
    if (!icon) return;
    // The entry goes before the node does, because layOut and find use the icon of every entry
    // left.
    std::erase_if(_entries, [&](const Entry& each) { return each.icon.get() == icon; });
    icon->removeFromParent();
    layOut();
}

engine::Node* IconRows::find(std::string_view name) const {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& each) { return each.icon->getName() == name; });
    return found == _entries.end() ? nullptr : found->icon.get();
}

void IconRows::layOut() {
    const Entry* previous = nullptr;
    for (const Entry& entry : _entries) {
        if (entry.pos > kSecondRowLast) {
            entry.icon->setVisible(false);
            continue;
        }
        const bool isSecond = entry.pos >= kSecondRowFirst;
        engine::Vec2 place = isSecond ? _second : _first;
        if (previous && (previous->pos >= kSecondRowFirst) == isSecond) {
            // After an icon at x 600 that is 80 wide, the next stands at 510. The drop counts from
            // the row's own height, so drops don't add up along the row.
            place = {previous->icon->getPosition().x - previous->icon->getContentSize().width - kGap,
                     place.y - entry.drop};
        }
        entry.icon->setPosition(place);
        previous = &entry;
    }
}

}  // namespace game
