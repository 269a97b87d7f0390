// Rune inlay: sets a rune from the bag into a rune slot of a worn piece, the rune that was there going back to the bag
// with its roll. The rune must be the role's own, of the type that the slot takes, with a roll to give, and the slot
// must be open at the role's step; the bag must hold the rune that comes out.
#include "data/cfg/BagConst.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/RoleLevData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/bag/WornPieces.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

using proto::ItemAttr;
using proto::ItemEntry;

constexpr std::string_view kRefused = "无法镶嵌该符文";

class RuneInlayFeature final : public GameFeature {
    void init() override {
        handle(&RuneInlayFeature::onPutRune);
    }

    void onPutRune(Session& player, const proto::P16118& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        const ItemEntry* rune = BagFeature::findCopy(player, request.id);
        const config::ItemRow* row = rune ? config::ItemData.DATA1.find(rune->base_id) : nullptr;
        const auto* slots = config::EqmSmelterData.DATA6.find(request.pos);
        if (!piece || !row || row->group != config::ITEMTYPE_FUWEN || !slots || request.type < 1 ||
            request.type > std::ssize(slots->item_type)) {
            return player.notify(kRefused);
        }
        const auto slot = static_cast<size_t>(request.type - 1);
        const int step = config::RoleLevData.stepOf(server().feature<RoleFeature>().get(player, "role_lev"));
        if (slots->item_type[slot] != row->type) return player.notify("符文类型不符");
        if (slot >= slots->step.size() || slots->step[slot] > step) return player.notify("该符文孔尚未开启");
        if (rune->exattr.empty()) return player.notify(kRefused);

        const ItemAttr attr = rune->exattr.front();
        const int baseId = rune->base_id;
        const int offset = request.type - 1;
        const auto oldId = static_cast<uint32_t>(exattrOf(*piece, config::EXATTR_FW_ID_1 + offset));
        const auto oldAttr = std::ranges::find(piece->exattr, config::EXATTR_FW_POS_1 + offset, &ItemAttr::type);
        if (oldId != 0 && !BagFeature::hasRoom(player, {{static_cast<int>(oldId), 0, 1}}, {{baseId, rune->bind, 1}})) {
            return player.notify(BagFeature::kNoRoom);
        }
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

const GameFeature::Registration<RuneInlayFeature> kRegistration;

}  // namespace
}  // namespace devserver
