/*
 * Fills a sliding panel with the top three damage dealers, their share of the monster's full hp
 * and the place rewards, plus the player's own line. A ranking is looked up in the table given at
 * construction, and accepting it stores the monster's full hp. The player's own share is worked
 * out from that stored value, so it appears only once a ranking has been accepted.
 */
#include "game/boss/info/BossHurtRankView.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "data/cfg/Lang.h"
#include "data/cfg/MonData.h"
#include "engine/ui/Text.h"
#include "game/common/GameItem.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

inline constexpr int kNobody = 1122;
inline constexpr int kRankTitle = 1472;
inline constexpr int kOwnTitle = 1482;
/// The own place before the server has told it.
inline constexpr std::string_view kFarDown = "10+";
inline constexpr std::string_view kOffTheBoard = "4+";

std::string placeName(std::string_view prefix, int place) {
    return fmt::format("{}{}", prefix, place);
}

}  // namespace

// Damage below 1 returns before the division. Otherwise hpMax must be positive, which setHurtList
// checks before it stores the value. 123 of 10000 gives "1.23%".
std::string BossHurtRankView::shareText(int64_t hurt, int64_t hpMax) {
    if (hurt < 1) return "<1%";
    return fmt::sprintf("%0.2f%%", static_cast<double>(hurt) / static_cast<double>(hpMax) * 100);
}

void BossHurtRankView::init() {
    _uiPath = "src/data/ui/boss/RankBossSceneInfoUI";
    on("showInfo", &BossHurtRankView::showInfo);
    on("hideInfo", &BossHurtRankView::hideInfo);
}

void BossHurtRankView::openViewCallBack() {
    // The size is read before attaching because the hidden position lies one full panel width to
    // the left.
    _size = root().getContentSize();
    _slide.attach(root(), {.seconds = kSlideSeconds,
                           .shownAt = {0, 0},
                           .hiddenAt = engine::Vec2{-_size.width, 0},
                           .showButton = node("showBtn"),
                           .hideButton = node("hideBtn")});
    setText("selfRankIndex", kFarDown);
    setText("rankText", config::lang[kRankTitle]);
    setText("myText", config::lang[kOwnTitle]);
    setText("name4", MainRoleVo::instance ? MainRoleVo::instance->name : "");
    for (int place = 1; place <= kPlaces; ++place) {
        setText(placeName("name", place), config::lang[kNobody]);
        setText(placeName("hurt", place), "");
    }
}

void BossHurtRankView::setHurtList(const proto::U13047& record) {
    const std::optional<BossRankRow> row = _table.find(record.f_id);
    if (!row) return;
    // Shares are of the monster's full hp; without one there is nothing to share it out by.
    const config::MonsterRow* monster = config::MonData.monster.find(row->mon_id);
    if (!monster || monster->hp_max <= 0) return;
    _mon_data = monster->hp_max;

    // Places count from 1, list entries from 0. With two entries, places 1 and 2 are written and
    // place 3 keeps the text it has.
    const int shown = std::min(kPlaces, static_cast<int>(record.list.size()));
    for (int place = 1; place <= shown; ++place) {
        const proto::BossHurt& entry = record.list[static_cast<size_t>(place - 1)];
        setText(placeName("name", place), entry.name);
        setText(placeName("hurt", place), shareText(entry.hurt, *_mon_data));
    }
    // The rewards and the slide-in belong to the first accepted ranking of an opening; closing
    // clears the flag. Later rankings change only names and shares, so a panel the player has
    // hidden stays hidden.
    if (_isSetData) return;
    _isSetData = true;
    for (int place = 1; place <= kPlaces; ++place) {
        GameItem& cell = nested<GameItem>(placeName("item", place));
        if (place <= static_cast<int>(row->rank_gain.size())) {
            cell.setData(row->rank_gain[static_cast<size_t>(place - 1)]);
        } else {
            cell.setData(std::nullopt);
        }
    }
    showInfo();
}

void BossHurtRankView::setMyHurt(const proto::U13048& record) {
    // The rank is written even before a ranking has come, but the share has to wait for the full
    // hp.
    setText("selfRankIndex", record.rank < 4 ? std::to_string(record.rank) : std::string(kOffTheBoard));
    if (_mon_data) setText("hurt4", shareText(record.hurt, *_mon_data));
}

void BossHurtRankView::showInfo() {
    _slide.slideIn();
}

void BossHurtRankView::hideInfo() {
    _slide.slideOut();
}

}  // namespace game
