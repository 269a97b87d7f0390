// The links of chat lines and notices: each url is a kind and its fields, parted by commas, as the notice decoder
// wrote them. This is the one place that runs them.
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Strings.h"
#include "game/bag/ItemRecord.h"
#include "game/base/Notices.h"
#include "game/boss/shareBoss/ShareBossCtrl.h"
#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatTexts.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/friend/FriendCtrl.h"
#include "game/guild/box/GuildBoxCtrl.h"
#include "game/jump/JumpManager.h"
#include "game/marry/dogFood/MarryShowLoveCtrl.h"
#include "game/multiFuben/MultiFubenCtrl.h"
#include "game/notice/NoticeLinks.h"
#include "game/operate/OperateCtl.h"
#include "game/operateActivity/timeMap/OperateTimeMapCtrl.h"
#include "game/scene/map/MapCtl.h"
#include "game/sellMarket/SellMarketCtrl.h"
#include "util/MathUtil.h"
#include "util/tools/Ids.h"

namespace game {
namespace {

using Fields = std::vector<std::string_view>;

/// The serial that stands for a base item of a link, which the server has not shown.
constexpr uint32_t kLinkSerial = 2;
/// The red packets of a declaration of love.
constexpr int kLovePacket = 2;

// A short link reads as having empty fields, so callers may ask for any index without checking the
// count first.
std::string_view field(const Fields& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string_view();
}

// Spaces around the number are trimmed before parsing. The result stays optional so that each
// caller chooses between giving up and a default such as 0.
template <class T = int>
std::optional<T> number(const Fields& fields, size_t index) {
    return engine::parseNumber<T>(engine::trim(field(fields, index)));
}

void refuse() {
    showNotice(config::lang[ChatTexts::kPlaceOutOfReach]);
}

void walkTo(int mapId, engine::Vec2 pos, OperateCtl::TravelOptions options = {}) {
    OperateCtl::instance->doFindWayToScenePos(mapId, pos, std::move(options));
}

// Reads "map,role id,map id,x,y,activity id", where the last field matters only to the
// limited-time map. An unknown map or an unreadable coordinate ends the call without a notice; a
// place that the role may not enter from here gets the refusal notice instead.
void openMap(const Fields& fields) {
    const auto mapId = number(fields, 2);
    const config::SceneRow* scene = mapId ? MapCtl::instance->getMapData(*mapId) : nullptr;
    const auto x = number<double>(fields, 3);
    const auto y = number<double>(fields, 4);
    if (!scene || !x || !y) return;
    // The link carries grid cells, and fractions are dropped before the conversion: "12.7" counts
    // as cell 12. Everything below works with the pixel position.
    const engine::Vec2 pos =
        util::MathUtil::changeToPixelPos(config::GridPos{static_cast<int>(*x), static_cast<int>(*y)});

    using enum SceneType;
    // The type of the target scene picks the way there; where the role stands now is checked
    // inside the branches that depend on it.
    switch (scene->type) {
        case WORLD_BOSS:
        case MIJING_BOSS:
        case MOJING_BOSS:
        case HUANJING_BOSS:
            // Boss maps go through the sender's role id, so a link without a readable one does
            // nothing here.
            if (const auto id = util::Tools::str2id(field(fields, 1)))
                ChatCtrl::instance->clickRolePos(*id, static_cast<int>(pos.x), static_cast<int>(pos.y));
            return;
        case LIMIT_TIME_MAP: {
            // A missing activity id becomes 0 and then has to pass the same two checks as any
            // other.
            const int actId = number(fields, 5).value_or(0);
            // When that activity is already the current one the role just walks; entering is for
            // those still outside.
            if (OperateTimeMapCtrl::instance->getCurTimeMapActId() == actId) return walkTo(*mapId, pos);
            // The id comes from another player: only a beast valley that runs now may take the role in.
            if (!OperateTimeMapCtrl::instance->isOpenTimeMap(actId)) return refuse();
            return OperateTimeMapCtrl::instance->enterTimeMap(actId);
        }
        case CROSS_FEAST:
            // No travel between maps here: the link works only for a role already on that very
            // map.
            if (MapCtl::instance->curId() == *mapId) return walkTo(*mapId, pos);
            return refuse();
        default:
            // Both ends must be normal maps, the one the role stands on and the target. This is
            // also the only branch of openMap that lets the role use the fly shoes.
            if (!MapCtl::instance->isMapType(NORMAL) || scene->type != NORMAL) return refuse();
            return walkTo(*mapId, pos, {.useFlyShoes = true});
    }
}

// Field 1 names the action and its arguments start at field 2. A branch whose arguments can't be
// read skips its action but still reaches the event at the end, as does a type that no branch
// knows; only the escort blessing returns before it.
void runHandler(std::string_view url, const Fields& fields) {
    const std::string_view type = field(fields, 1);
    if (type == "handle_market") {
        // The market reads its links itself, as strictly as those of a notice.
        SellMarketCtrl::instance->openMarketLink(url);
    } else if (type == "handle_escort") {
        if (const auto rid = util::Tools::str2id(field(fields, 2))) ConvoyCtrl::instance->sendBless(*rid);
        return;  // the chat stays open for more blessings
    } else if (type == "handle_dig") {
        // Here and in handle_pick_box x and y go to walkTo as they stand, without the grid
        // conversion that openMap makes. The callback handed over with the walk calls doHang.
        const auto mapId = number(fields, 2);
        const auto x = number<float>(fields, 3), y = number<float>(fields, 4);
        if (mapId && x && y)
            walkTo(*mapId, {*x, *y}, {.useFlyShoes = true, .callback = [] { OperateCtl::instance->doHang(); }});
    } else if (type == "handle_dun_hall") {
        const auto team = number<uint32_t>(fields, 2);
        if (team && MultiFubenCtrl::instance) MultiFubenCtrl::instance->joinTeam(*team);
    } else if (type == "handle_share_boss") {
        // Only the role id is required. Field 3 is passed on as text, empty when missing, and an
        // unreadable field 4 counts as 0.
        if (const auto rid = util::Tools::str2id(field(fields, 2)))
            ShareBossCtrl::instance->helpShareBoss(*rid, std::string(field(fields, 3)), number(fields, 4).value_or(0));
    } else if (type == "handle_guild_box") {
        const auto x = number(fields, 2), y = number(fields, 3);
        if (x && y) GuildBoxCtrl::instance->enterSceneMap(*x, *y);
    } else if (type == "handle_pick_box") {
        const auto mapId = number(fields, 2);
        const auto x = number<float>(fields, 3), y = number<float>(fields, 4);
        if (mapId && x && y) walkTo(*mapId, {*x, *y}, {.useFlyShoes = true});
    } else if (type == "handle_marry_dog") {
        // The id stays a string and is checked only for being present; it is copied because the
        // field is just a view into the url.
        if (!field(fields, 2).empty())
            MarryShowLoveCtrl::instance->getMarryRedBag(std::string(field(fields, 2)), kLovePacket);
    } else if (type == "handle_friends") {
        if (const auto rid = util::Tools::str2id(field(fields, 2)))
            FriendCtrl::instance->sendAddRelation(*rid, Relation::Friend);
    }
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{});
}

// The two escort types need no further fields and return before the event. Any other type jumps by
// the numbers in fields 2 and 3, so "open,x,3,12" gives kind 3 and id 12; field 4 is optional and
// stays unset when absent. The event fires even when no jump was made.
void openJump(const Fields& fields) {
    const std::string_view type = field(fields, 1);
    if (type == "open_escort" || type == "open_escort1") return ConvoyCtrl::instance->finConvoyStartWay();
    const auto kind = number(fields, 2), id = number(fields, 3);
    if (kind && id) sys::JumpManager::jumpToView(config::Jump{.kind = *kind, .id = *id, .arg = number(fields, 4)});
    sys::fire(ChatEvent::SHOW_OR_HEAD_CHAT, ChatShow{});
}

// Built during static initialisation, so the lambda looks up ChatCtrl::instance only when a link
// is run. The kinds listed here have to match the branches of decodeChatUrl: one added here alone
// would arrive there and do nothing.
const NoticeLinkRegistration kChatLinks({"item_show", "item", "map", "handle", "open"},
                                        [](std::string_view url) { ChatCtrl::instance->decodeChatUrl(url); });

}  // namespace

// The fields are views into url, so they must not outlive this call; handlers that need a string
// make their own copy. A kind without a branch is ignored.
void ChatCtrl::decodeChatUrl(std::string_view url) {
    const Fields fields = engine::split(url, ",");
    const std::string_view kind = field(fields, 0);
    if (kind == "item_show") {
        // This link names an item by serial, which is looked up through getShowItemData; the
        // "item" link below carries enough to build the item on the spot.
        if (const auto serial = number<uint32_t>(fields, 1)) getShowItemData(*serial);
    } else if (kind == "item") {
        // Unreadable numbers become 0 here rather than ending the call. The serial is set after
        // construction, and all items built from links share it.
        ItemInfo item(number<int64_t>(fields, 1).value_or(0), number<int64_t>(fields, 2).value_or(0));
        item.id = kLinkSerial;
        recevieShowItem(item);
    } else if (kind == "map") {
        openMap(fields);
    } else if (kind == "handle") {
        runHandler(url, fields);
    } else if (kind == "open") {
        openJump(fields);
    }
}

}  // namespace game
