// The appearance collection. Appearances are activated with the first item of their cost, worn one a group, and
// raised star by star with the cost of their star step; the look of what is worn shows in the role's attributes.
// Spare cost items, smelted, raise their group's collection level. Titles come with their own feature, beauties not
// at all: requests for those groups are refused here.
#include "devserver/features/huanxing/HuanXingFeature.h"

#include <algorithm>
#include <set>
#include <utility>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/OutlookData.h"
#include "data/proto/proto_164.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/huanxing/TitleFeature.h"
#include "devserver/features/meiren/MeiRenFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

/// The type of the `extra` entry that holds the expiry, and of the one that holds the star.
constexpr int8_t kExpiryType = 1;
constexpr int8_t kStarType = 17;

/// What a veteran has activated: a fashion with stars, which it wears, and one without any.
constexpr int16_t kVeteranStarred = 1;
constexpr int kVeteranStar = 3;
constexpr int16_t kVeteranStarless = 6;
/// The items that a veteran brings for the collection.
const config::Gains kVeteranStock{
    {.base_id = 4080003, .bind = 1, .num = 1},   // the cost of fashion 3
    {.base_id = 4080201, .bind = 1, .num = 1},   // the cost of mount skin 201
    {.base_id = 4089000, .bind = 1, .num = 30},  // fashion star stones
    {.base_id = 4080006, .bind = 1, .num = 4},   // spares of fashion 6, which has no stars
};

struct OwnedLook {
    int16_t id = 0;
    proto::OutlookExtras extra;
    FIELDS(id, extra)
};

struct GroupLevel {
    uint32_t lev = 0;
    uint32_t exp = 0;
    FIELDS(lev, exp)
};

struct Collection {
    static constexpr std::string_view kKey = "huanxing";

    std::vector<OwnedLook> owned;
    std::map<int, int> worn;  ///< By group.
    std::map<int, GroupLevel> levels;
    bool hasVeteranKit = false;
    FIELDS(owned, worn, levels, hasVeteranKit)
};

/// The attribute that shows what a group wears.
const std::map<int, std::string_view> kLookAttributes{
    {config::OUTLOOK::FASHION, "skin_fashion"},  {config::OUTLOOK::MOUNT, "skin_steed"},
    {config::OUTLOOK::HEADBG, "assets_icon_id"}, {config::OUTLOOK::BUBBLE, "assets_bubble_id"},
    {config::OUTLOOK::WEAPON, "skin_weapon"},    {config::OUTLOOK::WING, "skin_wing"},
    {config::OUTLOOK::PETWING, "skin_pet_wing"}, {config::OUTLOOK::CHILD, "child_skin"},
    {config::OUTLOOK::TOY, "toy_skin"},          {config::OUTLOOK::DRAGONSOUL, "skin_dragon_soul"},
};

/// The groups whose appearances this feature activates, wears and stars.
bool isOwnGroup(int group) {
    return kLookAttributes.contains(group);
}

/// The groups with a collection level: these and the titles, which their own feature keeps.
bool isCollectionGroup(int group) {
    return isOwnGroup(group) || group == config::OUTLOOK::TITLE;
}

bool hasShownRows(int group) {
    return std::ranges::any_of(config::OutlookData.DATA1, [group](const auto& entry) {
        return entry.second.show == 1 && entry.second.group == group;
    });
}

const config::OutlookRow* shownRow(int64_t id) {
    const config::OutlookRow* row = config::OutlookData.DATA1.find(id);
    return row && row->show == 1 ? row : nullptr;
}

int starOf(const OwnedLook& look) {
    const auto star = std::ranges::find(look.extra, kStarType, &proto::OutlookExtra::type);
    return star == look.extra.end() ? 0 : star->value;
}

const config::OutlookRow* ownRow(int64_t id) {
    const config::OutlookRow* row = shownRow(id);
    return row && isOwnGroup(row->group) ? row : nullptr;
}

OwnedLook* findOwned(Collection& collection, int id) {
    const auto look = std::ranges::find(collection.owned, id, &OwnedLook::id);
    return look == collection.owned.end() ? nullptr : &*look;
}

}  // namespace

bool HuanXingFeature::isCollectionCost(int baseId) {
    return std::ranges::any_of(config::OutlookData.DATA1, [baseId](const auto& entry) {
        const config::OutlookRow& row = entry.second;
        return row.show == 1 && isCollectionGroup(row.group) && !row.loss.empty() && row.loss.front().base_id == baseId;
    });
}

bool HuanXingFeature::isSpareCost(const Session& player, int baseId) const {
    bool costs = false;
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (!shownRow(id) || !isCollectionGroup(row.group) || row.loss.empty() || row.loss.front().base_id != baseId) {
            continue;
        }
        costs = true;
        const std::optional<int> star = starOwned(player, row);
        if (!star) return false;
        if (config::OutlookData.starStep.contains(id) && *star < config::OUTLOOK_MAX_STAR) return false;
    }
    return costs;
}

std::optional<int> HuanXingFeature::starOwned(const Session& player, const config::OutlookRow& row) const {
    if (row.group == config::OUTLOOK::TITLE) return server().feature<TitleFeature>().starOf(player, row.id);
    const OwnedLook* look = findOwned(player.state<Collection>(), row.id);
    return look ? std::optional(starOf(*look)) : std::nullopt;
}

bool HuanXingFeature::addCollectionExp(Session& player, int baseId, int64_t count) {
    if (count <= 0 || !isSpareCost(player, baseId)) return false;
    const config::ItemRow* item = config::ItemData.DATA1.find(baseId);
    const int64_t each = item && item->smelt ? item->smelt->points : 0;
    int group = 0;
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (shownRow(id) && isCollectionGroup(row.group) && !row.loss.empty() && row.loss.front().base_id == baseId) {
            group = row.group;
        }
    }
    GroupLevel& level = player.state<Collection>().levels[group];
    level.exp = static_cast<uint32_t>(std::min<int64_t>(int64_t{level.exp} + each * count, UINT32_MAX));
    if (const auto* levels = config::OutlookData.starLev.find(group)) {
        // A level without a cost is the top: its experience only gathers.
        while (level.lev + 1 < levels->size()) {
            const config::Losses& cost = (*levels)[level.lev].cost;
            if (cost.empty() || cost.front().num <= 0 || level.exp < cost.front().num) break;
            level.exp -= static_cast<uint32_t>(cost.front().num);
            ++level.lev;
        }
    }
    player.send(proto::U16409{.group = proto::fit(group), .lev = level.lev, .exp = level.exp});
    return true;
}

void HuanXingFeature::init() {
    handle(&HuanXingFeature::onList);
    handle(&HuanXingFeature::onActivate);
    handle(&HuanXingFeature::onWear);
    handle(&HuanXingFeature::onStar);
    handle(&HuanXingFeature::onLevel);
    handle(&HuanXingFeature::onTotalAttr);

    // A whole appearance item, used from the bag, activates its appearance as its cost would.
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (!shownRow(id) || !isOwnGroup(row.group) || row.loss.empty() || !row.desc.empty()) continue;
        const config::ItemRow* item = config::ItemData.DATA1.find(row.loss.front().base_id);
        if (!item || item->group != config::ITEMTYPE_APPEARANCE) continue;
        bag().uses[item->base_id] = [this, id](Session& player, const proto::ItemEntry& copy, int64_t) {
            const config::OutlookRow& look = config::OutlookData.DATA1.at(id);
            if (findOwned(player.state<Collection>(), id)) return player.notify("该外观已激活");
            const int64_t need = std::max<int64_t>(look.loss.front().num, 1);
            if (copy.quantity < need) return player.notify("激活道具不足");
            BagFeature::takeFromCopy(player, copy.id, need);
            activate(player, look);
        };
    }

    // A seasoned role brings what the collection's rules need to be seen: the costs of a fashion to activate and of a
    // mount skin to ride, the stones of its starred fashion, and spares of its starless one to decompose.
    bag().veteranStock.insert(bag().veteranStock.end(), kVeteranStock.begin(), kVeteranStock.end());
}

BagFeature& HuanXingFeature::bag() const {
    return server().feature<BagFeature>();
}

RoleFeature& HuanXingFeature::roles() const {
    return server().feature<RoleFeature>();
}

void HuanXingFeature::onEnterPlay(Session& player) {
    // A look of the table may wear another skin than when the role put it on, and the role's file keeps the skin:
    // what the role wears is drawn as the look is today. The client learns the attributes after this.
    putOnWorn(player, false);
    Collection& collection = player.state<Collection>();
    if (!server().options().veteran || std::exchange(collection.hasVeteranKit, true)) return;
    // A seasoned role has worn its first fashion a while, and has one without stars whose spares it can decompose.
    collection.owned.push_back({.id = kVeteranStarred, .extra = {{kExpiryType, 0}, {kStarType, kVeteranStar}}});
    collection.owned.push_back({.id = kVeteranStarless, .extra = {{kExpiryType, 0}, {kStarType, 0}}});
    collection.worn[config::OUTLOOK::FASHION] = kVeteranStarred;
    const config::OutlookRow& worn = config::OutlookData.DATA1.at(kVeteranStarred);
    roles().setQuietly(player, "skin_fashion", player.role().sex == 0 ? worn.res_xx : worn.res_xy);
}

void HuanXingFeature::onList(Session& player, const proto::P16400&) {
    const Collection& collection = player.state<Collection>();
    proto::U16401 list;
    for (const auto& [group, id] : collection.worn) {
        list.use_list.push_back({.type = proto::fit(group), .value = proto::fit(id)});
    }
    for (const OwnedLook& look : collection.owned) list.list.push_back({.id = look.id, .extra = look.extra});
    player.send(list);
}

bool HuanXingFeature::activate(Session& player, const config::OutlookRow& row) {
    Collection& collection = player.state<Collection>();
    if (findOwned(collection, row.id)) return false;
    const OwnedLook& look = collection.owned.emplace_back(OwnedLook{
        .id = proto::fit(row.id), .extra = {{.type = kExpiryType, .value = 0}, {.type = kStarType, .value = 0}}});
    player.send(proto::U16403{.id = look.id, .extra = look.extra});
    return true;
}

void HuanXingFeature::onActivate(Session& player, const proto::P16402& request) {
    const config::OutlookRow* row = ownRow(request.id);
    if (!row) return player.notify("没有这个外观");
    if (!row->desc.empty() || row->loss.empty()) return player.notify("该外观不能用道具激活");
    if (findOwned(player.state<Collection>(), row->id)) return player.notify("该外观已激活");
    const config::Losses cost{row->loss.front()};
    if (!bag().take(player, cost)) return player.notify("激活道具不足");
    activate(player, *row);
}

void HuanXingFeature::onWear(Session& player, const proto::P16404& request) {
    const config::OutlookRow* row = ownRow(request.id);
    if (!row) return player.notify("没有这个外观");
    Collection& collection = player.state<Collection>();
    if (!findOwned(collection, row->id)) return player.notify("该外观尚未激活");
    collection.worn[row->group] = row->id;
    const int look = player.role().sex == 0 ? row->res_xx : row->res_xy;
    roles().set(player, kLookAttributes.at(row->group), look);
    player.send(proto::U16405{.group = proto::fit(row->group), .id = proto::fit(row->id)});
}

void HuanXingFeature::wearForSex(Session& player) {
    putOnWorn(player, true);
}

void HuanXingFeature::putOnWorn(Session& player, bool isTold) {
    for (const auto& [group, id] : player.state<Collection>().worn) {
        const config::OutlookRow* row = ownRow(id);
        if (!row || !kLookAttributes.contains(group)) continue;
        const int look = player.role().sex == 0 ? row->res_xx : row->res_xy;
        const std::string_view label = kLookAttributes.at(group);
        if (roles().get(player, label) == look) continue;
        isTold ? roles().set(player, label, look) : roles().setQuietly(player, label, look);
    }
}

void HuanXingFeature::onStar(Session& player, const proto::P16407& request) {
    if (request.group == config::OUTLOOK::TITLE) return server().feature<TitleFeature>().raiseStar(player, request);
    if (request.group == config::OUTLOOK::MEIREN) return server().feature<MeiRenFeature>().raiseStar(player, request);
    const config::OutlookRow* row = ownRow(request.id);
    if (!row || row->group != request.group) return player.notify("没有这个外观");
    OwnedLook* look = findOwned(player.state<Collection>(), row->id);
    if (!look) return player.notify("该外观尚未激活");
    const int star = starOf(*look);
    const config::OutlookStarStep* step = nullptr;
    bool hasNext = false;
    if (const auto* steps = config::OutlookData.starStep.find(row->id)) {
        for (const config::OutlookStarStep& each : *steps) {
            if (each.lev == star) step = &each;
            if (each.lev == star + 1) hasNext = true;
        }
    }
    if (!step || !hasNext || star >= config::OUTLOOK_MAX_STAR || step->cost.empty()) {
        return player.notify("已达到最高星级");
    }
    if (!bag().take(player, {step->cost.front()})) return player.notify("升星道具不足");
    const auto entry = std::ranges::find(look->extra, kStarType, &proto::OutlookExtra::type);
    if (entry == look->extra.end()) {
        look->extra.push_back({.type = kStarType, .value = star + 1});
    } else {
        entry->value = star + 1;
    }
    player.send(proto::U16408{.group = request.group, .id = request.id, .lev = proto::fit(star + 1)});
}

void HuanXingFeature::onLevel(Session& player, const proto::P16410& request) {
    if (!isCollectionGroup(request.group) || !hasShownRows(request.group)) return player.notify("没有这个外观系列");
    const auto& levels = player.state<Collection>().levels;
    const auto held = levels.find(request.group);
    const GroupLevel level = held == levels.end() ? GroupLevel{} : held->second;
    player.send(proto::U16409{.group = request.group, .lev = level.lev, .exp = level.exp});
}

void HuanXingFeature::onTotalAttr(Session& player, const proto::P16411& request) {
    if (!isCollectionGroup(request.group) || !hasShownRows(request.group)) return player.notify("没有这个外观系列");
    std::map<std::string, int64_t, std::less<>> sums;
    for (const auto& [id, row] : config::OutlookData.DATA1) {
        if (row.show != 1 || row.group != request.group) continue;
        const std::optional<int> star = starOwned(player, row);
        if (!star) continue;
        for (const auto& [label, value] : row.attr) sums[label] += value;
        if (const auto* steps = config::OutlookData.starStep.find(id)) {
            const auto step = std::ranges::find(*steps, *star, &config::OutlookStarStep::lev);
            if (step != steps->end()) {
                for (const auto& [label, value] : step->attr) sums[label] += value;
            }
        }
    }
    proto::U16412 total{.group = request.group};
    for (const auto& [label, value] : sums) {
        const auto* number = config::AttrData.mapping.find(label);
        if (!number || value <= 0) continue;
        total.attr.push_back({.type = proto::fit(number->number), .value = proto::fit(value)});
    }
    player.send(total);
}

const GameFeature::Registration<HuanXingFeature> kRegistration;

}  // namespace devserver
