/*
 * Draws a boss head in one of two states and switches between them when a countdown ends. `show`
 * picks the portrait, stores the callback and compares the return time with the server clock, then
 * either draws the head alive or draws it dead and starts the count. The end of the count draws it
 * alive and calls the holder.
 */
#include "game/common/BossHeadIcon.h"

#include <fmt/format.h>

#include "data/cfg/MonData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutOwner.h"
#include "sys/Time.h"
#include "util/tools/Nodes.h"

namespace game {

bool showMonsterHead(engine::ImageView& image, int monId) {
    const config::MonsterRow* monster = config::MonData.monster.find(monId);
    if (monster) image.loadCSprite(BossHeadIcon::kHeadSheet, fmt::format("{}.png", monster->cid));
    return monster != nullptr;
}

BossHeadIcon::BossHeadIcon(LayoutOwner& owner, BossHeadParts parts)
    : _owner(&owner), _parts(std::move(parts)), _countdown(owner.scope()) {}

void BossHeadIcon::show(int monId, int64_t rebornTs, std::function<void()> onReturn) {
    engine::ImageView& portrait = _owner->image(_parts.portrait);
    // The sheet frame is loaded again only for another monster or while the portrait is hidden, so
    // a repeated bind with the same id is cheap.
    if (monId != _monId || !portrait.isVisible()) {
        _monId = monId;
        portrait.setVisible(showMonsterHead(portrait, monId));
    }
    _onReturn = std::move(onReturn);

    // With a return at 1000 and a server time of 940, 60 seconds are counted; at 1000 or later the
    // head is alive at once and `onReturn` is not called.
    const int64_t left = rebornTs - sys::Time::instance->getServerTime();
    if (left <= 0) {
        _countdown.stop();
        return drawAlive();
    }
    drawDead();
    _countdown.fromSeconds(left, util::Countdown::clockInto(_owner->text(_parts.time), _parts.form),
                           [this] {
                               // Drawn before the callback, because a callback that binds the head
                               // again as dead would otherwise be overwritten.
                               drawAlive();
                               // A copy: the holder may bind the head again from here.
                               if (const std::function<void()> returned = _onReturn) returned();
                           },
                           {.holdsStart = true});
}

void BossHeadIcon::drawDead() {
    util::Tools::setGray(_owner->node(_parts.portrait));
    setShown(_parts.whileAlive, false);
    setShown(_parts.whileDead, true);
    _owner->node(_parts.time).setVisible(true);
}

void BossHeadIcon::drawAlive() {
    util::Tools::delGray(_owner->node(_parts.portrait));
    setShown(_parts.whileDead, false);
    setShown(_parts.whileAlive, true);
    _owner->node(_parts.time).setVisible(false);
}

void BossHeadIcon::setShown(const std::vector<std::string_view>& names, bool shown) const {
    for (const std::string_view name : names) _owner->node(name).setVisible(shown);
}

}  // namespace game
