// The forge: strengthens a worn piece by the forge table's rate, and sets runes from the bag into a piece's rune slots.
// Every request is checked as the game server would: the piece must be worn, the level must have a row that the
// piece's tier allows, the cost must be held, and a rune must be the role's own, of the slot's type, in an open slot.
// A changed piece goes out as the bag's update of the worn equipment, and the reply follows.
#include <algorithm>

#include "data/cfg/BagConst.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using proto::ItemAttr;
using proto::ItemEntry;

constexpr uint8_t kRose = 1;
constexpr uint8_t kFailed = 0;
constexpr int kCertain = 1000;  ///< A rate of success, per mille.

ItemEntry* findWorn(Session& player, int pos) {
    auto& worn = player.state<Belongings>().worn[0];
    const auto piece = std::ranges::find(worn, pos, &ItemEntry::pos);
    return piece == worn.end() ? nullptr : &*piece;
}

int64_t exattrOf(const ItemEntry& piece, int type) {
    const auto attr = std::ranges::find(piece.exattr, type, &ItemAttr::type);
    return attr == piece.exattr.end() ? 0 : attr->value;
}

void setExattr(ItemEntry& piece, ItemAttr value) {
    const auto attr = std::ranges::find(piece.exattr, value.type, &ItemAttr::type);
    if (attr == piece.exattr.end()) return piece.exattr.push_back(std::move(value));
    *attr = std::move(value);
}

int tierOf(const ItemEntry& piece) {
    const config::ItemRow* row = config::ItemData.DATA1.find(piece.base_id);
    return row ? row->tier() : 0;
}

class ForgeFeature final : public GameFeature {
    void init() override {
        handle(&ForgeFeature::onStrengthen);
        handle(&ForgeFeature::onPutRune);
    }

    void sendWorn(Session& player, const ItemEntry& piece) {
        player.send(proto::U16002{config::STORAGETYPE_EQUIP, {piece}});
    }

    void onStrengthen(Session& player, const proto::P16100& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        if (!piece) return player.notify("该部位没有装备");
        const int level = static_cast<int>(exattrOf(*piece, config::EXATTR_STRENGTH_LEV));
        const auto* next = config::EqmSmelterData.DATA1.find(level + 1);
        if (!next) return player.notify("已强化至最高等级");
        if (tierOf(*piece) < next->require) return player.notify("装备阶数不足");
        auto& bag = server().feature<BagFeature>();
        const config::Losses cost(next->loss.begin(), next->loss.begin() + std::min<size_t>(1, next->loss.size()));
        if (!bag.take(player, cost)) return player.notify("铜币不足");

        const bool rose = next->rate >= kCertain || GameServer::roll(1, kCertain) <= next->rate;
        if (rose) {
            setExattr(*piece, {.type = config::EXATTR_STRENGTH_LEV, .value = proto::fit(level + 1)});
            sendWorn(player, *piece);
        }
        player.send(proto::U16101{.pos = request.pos, .code = rose ? kRose : kFailed});
    }

    void onPutRune(Session& player, const proto::P16118& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        const ItemEntry* rune = BagFeature::findCopy(player, request.id);
        const config::ItemRow* row = rune ? config::ItemData.DATA1.find(rune->base_id) : nullptr;
        const auto* slots = config::EqmSmelterData.DATA6.find(request.pos);
        if (!piece || !row || row->group != config::ITEMTYPE_FUWEN || !slots || request.type < 1 ||
            request.type > std::ssize(slots->item_type)) {
            return player.notify("无法镶嵌该符文");
        }
        const auto slot = static_cast<size_t>(request.type - 1);
        const int step = config::RoleLevData.stepOf(server().feature<RoleFeature>().get(player, "role_lev"));
        if (slots->item_type[slot] != row->type) return player.notify("符文类型不符");
        if (slot >= slots->step.size() || slots->step[slot] > step) return player.notify("该符文孔尚未开启");
        if (rune->exattr.empty()) return player.notify("无法镶嵌该符文");

        const ItemAttr attr = rune->exattr.front();
        const int baseId = rune->base_id;
        const int offset = request.type - 1;
        const auto oldId = static_cast<uint32_t>(exattrOf(*piece, config::EXATTR_FW_ID_1 + offset));
        const auto oldAttr = std::ranges::find(piece->exattr, config::EXATTR_FW_POS_1 + offset, &ItemAttr::type);
        BagFeature::takeFromCopy(player, request.id, 1);
        // The rune taken out keeps its roll, in the cell that the new one has left.
        if (oldId != 0 && oldAttr != piece->exattr.end()) {
            BagFeature::putCopy(player, {.id = ++player.state<Belongings>().lastId,
                                         .base_id = oldId,
                                         .quantity = 1,
                                         .exattr = {{config::EXATTR_EQUIP_ATTR, oldAttr->target, oldAttr->value}}});
        }
        setExattr(*piece,
                  {.type = proto::fit(config::EXATTR_FW_POS_1 + offset), .target = attr.target, .value = attr.value});
        setExattr(*piece, {.type = proto::fit(config::EXATTR_FW_ID_1 + offset), .value = proto::fit(baseId)});
        sendWorn(player, *piece);
        player.send(proto::U16119{.pos = request.pos});
    }
};

const GameFeature::Registration<ForgeFeature> kRegistration;

}  // namespace
}  // namespace devserver
