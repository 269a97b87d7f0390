/*
 * Keeps a player's titles as records in the Titles state and answers the requests to list, wear
 * and take them off. Using an item whose effect names a title leads through the bag's use table to
 * grant, which adds or renews a record. The worn title is held apart, as the role's "title"
 * attribute, so an expiry has to clear both places. A record whose time is over stays until onList
 * runs dropExpired, which is why owns compares the end with the clock itself.
 */
#include "devserver/features/huanxing/TitleFeature.h"

#include <algorithm>

#include "data/cfg/ItemData.h"
#include "data/cfg/OutlookData.h"
#include "data/cfg/TitleData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

struct Titles {
    static constexpr std::string_view kKey = "title";

    struct Owned {
        int id = 0;
        // An absolute time on the server's clock, in seconds, not a duration left to run.
        int64_t ends = 0;  ///< 0 for one that lasts.
        int star = 0;
        FIELDS(id, ends, star)
    };

    std::vector<Owned> owned;
    // Set at the first entry into play, veteran or not, so the starting titles are given at most
    // once.
    bool seeded = false;
    FIELDS(owned, seeded)
};

/// What a veteran holds: a lasting title with stars and a timed one, and by mail, since the bag has no room left for
/// them, the items of two more and the stones that raise titles' stars.
constexpr int kVeteranStarredTitle = 21001;
constexpr int kVeteranStars = 3;
constexpr int kVeteranTimed = 20005;
constexpr int64_t kVeteranTimedSeconds = 7 * 24 * 3600;
const config::Gains kVeteranMail{{6020103, 1, 1}, {6020110, 1, 2}, {4089001, 1, 30}};

const GameFeature::Registration<TitleFeature> kRegistration;

// The pointer goes into the owned vector: adding or erasing a record can make it dangle, so use it
// before either happens. Null when there is no record; one whose time is over is still found.
Titles::Owned* titleFeatureFind(Session& player, int titleId) {
    auto& owned = player.state<Titles>().owned;
    const auto found = std::ranges::find(owned, titleId, &Titles::Owned::id);
    return found == owned.end() ? nullptr : &*found;
}

const Titles::Owned* titleFeatureFind(const Session& player, int titleId) {
    const auto& owned = player.state<Titles>().owned;
    const auto found = std::ranges::find(owned, titleId, &Titles::Owned::id);
    return found == owned.end() ? nullptr : &*found;
}

}  // namespace

void TitleFeature::init() {
    handle(&TitleFeature::onList);
    handle(&TitleFeature::onWear);
    handle(&TitleFeature::onTakeOff);

    BagFeature& bag = server().feature<BagFeature>();
    for (const auto& [id, item] : config::ItemData.DATA1) {
        const auto title = item.effect.find("title");
        if (title == item.effect.end()) continue;
        // The use passes no seconds to grant, so a title from an item lasts, and using the item of
        // a timed title already held turns that one into a lasting one.
        bag.uses[id] = [this, titleId = title->second](Session& player, const proto::ItemEntry& copy, int64_t) {
            BagFeature::takeFromCopy(player, copy.id, 1);
            grant(player, titleId);
        };
    }
}

void TitleFeature::onEnterPlay(Session& player) {
    Titles& titles = player.state<Titles>();
    // The exchange stands first so that it runs even when the veteran option is off: a role that
    // entered without the option gets nothing if it is turned on later.
    if (std::exchange(titles.seeded, true) || !server().options().veteran) return;
    titles.owned.push_back({.id = kVeteranStarredTitle, .star = kVeteranStars});
    titles.owned.push_back({.id = kVeteranTimed, .ends = server().now() + kVeteranTimedSeconds});
    server().feature<RoleFeature>().setQuietly(player, "title", kVeteranStarredTitle);

    proto::MailRecord mail{
        .from_name = "系统", .subject = "称号奖励", .content = "少侠声名渐起，另有两枚称号相赠，请查收。"};
    for (const config::ItemAmount& gain : kVeteranMail) {
        mail.items.push_back(
            {.base_id = gain.base_id, .bind = proto::fit(gain.bind), .quantity = proto::fit(gain.num)});
    }
    server().feature<MailFeature>().deliver(player.role().id, std::move(mail));
}

bool TitleFeature::owns(const Session& player, int titleId) const {
    const Titles::Owned* title = titleFeatureFind(player, titleId);
    return title && (title->ends == 0 || title->ends > server().now());
}

std::optional<int> TitleFeature::starOf(const Session& player, int titleId) const {
    const Titles::Owned* title = titleFeatureFind(player, titleId);
    return title ? std::optional(title->star) : std::nullopt;
}

void TitleFeature::setStar(Session& player, int titleId, int star) {
    if (Titles::Owned* title = titleFeatureFind(player, titleId)) title->star = star;
}

// Reads the star steps twice over in one pass: the row of the current star gives the price, and a
// row one star higher must exist. At star 3, the row of lev 3 is paid and the row of lev 4 only
// proves that there is somewhere to go.
void TitleFeature::raiseStar(Session& player, const proto::P16407& request) {
    Titles::Owned* title = owns(player, request.id) ? titleFeatureFind(player, request.id) : nullptr;
    if (!title) return player.notify("尚未拥有该称号");
    const config::OutlookStarStep* step = nullptr;
    bool hasNext = false;
    if (const auto* steps = config::OutlookData.starStep.find(request.id)) {
        for (const config::OutlookStarStep& each : *steps) {
            if (each.lev == title->star) step = &each;
            hasNext = hasNext || each.lev == title->star + 1;
        }
    }
    // A title with no star steps at all leaves step null and gets this same answer.
    if (!step || !hasNext || step->cost.empty() || title->star >= config::OUTLOOK_MAX_STAR) {
        return player.notify("已达到最高星级");
    }
    // Payment comes before the raise, so a failed take leaves the star as it was. Only the first
    // entry of the step's cost is charged.
    if (!server().feature<BagFeature>().take(player, {step->cost.front()})) return player.notify("升星道具不足");
    ++title->star;
    player.send(proto::U16408{.group = request.group, .id = request.id, .lev = proto::fit(title->star)});
}

void TitleFeature::grant(Session& player, int titleId, int64_t seconds) {
    const config::TitleRow* row = config::TitleData.DATA1.find(titleId);
    if (!row) return player.notify("没有这个称号");
    // The time runs from now and is not added to what is left: 3600 seconds granted with 600 still
    // to go end 3600 from now, not 4200.
    const int64_t ends = seconds == 0 ? 0 : server().now() + seconds;
    if (Titles::Owned* title = titleFeatureFind(player, titleId)) {
        // Only the end changes, so a renewed title keeps its stars.
        title->ends = ends;
    } else {
        player.state<Titles>().owned.push_back({.id = titleId, .ends = ends});
    }
    player.send(proto::U16306{.id = proto::fit(titleId), .type = proto::fit(row->type), .ts = proto::fit(ends)});
}

void TitleFeature::onList(Session& player, const proto::P16300&) {
    // Comes first so that the list below holds no title whose time is over; the client hears of
    // each removal before it gets the list.
    dropExpired(player);
    proto::U16301 list;
    for (const Titles::Owned& title : player.state<Titles>().owned) {
        const config::TitleRow* row = config::TitleData.DATA1.find(title.id);
        list.list.push_back({.id = proto::fit(title.id),
                             .type = proto::fit(row ? row->type : 0),
                             .ts = proto::fit(title.ends),
                             .star = proto::fit(title.star)});
    }
    player.send(list);
}

void TitleFeature::dropExpired(Session& player) {
    RoleFeature& roles = server().feature<RoleFeature>();
    std::erase_if(player.state<Titles>().owned, [&](const Titles::Owned& title) {
        // The opposite of the test in owns, and the two must agree: a title whose end equals the
        // present second is already over.
        if (title.ends == 0 || title.ends > server().now()) return false;
        // Clears the worn mark only if it is this title, so another one being worn stays on.
        if (roles.get(player, "title") == title.id) roles.set(player, "title", 0);
        player.send(proto::U16307{.id = proto::fit(title.id)});
        return true;
    });
}

void TitleFeature::onWear(Session& player, const proto::P16302& request) {
    if (!owns(player, request.id)) return player.send(proto::U16303{.id = request.id, .res = 0});
    server().feature<RoleFeature>().set(player, "title", request.id);
    player.send(proto::U16303{.id = request.id, .res = 1});
}

void TitleFeature::onTakeOff(Session& player, const proto::P16304& request) {
    RoleFeature& roles = server().feature<RoleFeature>();
    // 0 is also the attribute's value when nothing is worn, so without the first test a request
    // for 0 would match and be answered as a success.
    if (request.id == 0 || roles.get(player, "title") != request.id) return player.send(proto::U16305{.res = 0});
    roles.set(player, "title", 0);
    player.send(proto::U16305{.res = 1});
}

}  // namespace devserver
