// Rune inlay: sets a rune from the bag into a rune slot of a worn piece, the rune that was there going back to the bag
// as the copy it was, with its binding, level and rolls. The rune must be the role's own, of the type that the slot
// takes, with a roll to give, and the slot must be open at the role's step; the bag must hold the rune that comes out.
#include <optional>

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

/// The copy that went into a slot, kept whole: the piece shows only the rune's kind and first roll, and the copy must
/// come out as it went in (a bound rune stays bound).
struct InlaidRune {
    int pos = 0;
    int slot = 0;
    ItemEntry copy;
    FIELDS(pos, slot, copy)
};

struct InlaidRunes {
    static constexpr std::string_view kKey = "runeSlots";

    std::vector<InlaidRune> runes;
    FIELDS(runes)

    InlaidRune* find(int pos, int slot) {
        const auto found =
            std::ranges::find_if(runes, [&](const InlaidRune& r) { return r.pos == pos && r.slot == slot; });
        return found == runes.end() ? nullptr : &*found;
    }
};

class RuneInlayFeature final : public GameFeature {
    void init() override { handle(&RuneInlayFeature::onPutRune); }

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
        ItemEntry inlaid = *rune;
        inlaid.quantity = 1;
        const int offset = request.type - 1;
        const auto oldId = static_cast<uint32_t>(exattrOf(*piece, config::EXATTR_FW_ID_1 + offset));
        InlaidRune* kept = player.state<InlaidRunes>().find(request.pos, request.type);
        std::optional<ItemEntry> out;
        if (oldId != 0) out = takenOut(*piece, offset, oldId, kept);
        if (out && !BagFeature::hasRoom(player, {{static_cast<int>(oldId), out->bind, 1}},
                                        {{static_cast<int>(inlaid.base_id), inlaid.bind, 1}})) {
            return player.notify(BagFeature::kNoRoom);
        }
        BagFeature::takeFromCopy(player, request.id, 1);
        // The rune taken out goes into the cell that the new one has left.
        if (out) {
            out->id = ++player.state<Belongings>().lastId;
            BagFeature::putCopy(player, std::move(*out));
        }
        if (kept) {
            kept->copy = inlaid;
        } else {
            player.state<InlaidRunes>().runes.push_back({request.pos, request.type, inlaid});
        }
        setExattr(*piece,
                  {.type = proto::fit(config::EXATTR_FW_POS_1 + offset), .target = attr.target, .value = attr.value});
        setExattr(*piece, {.type = proto::fit(config::EXATTR_FW_ID_1 + offset), .value = inlaid.base_id});
        sendWorn(player, *piece);
        player.send(proto::U16119{.pos = request.pos});
    }

    /// The copy that comes out of the slot: the one kept when it went in, or, for a rune set before copies were kept,
    /// one made from the piece's record of it, bound since nothing says it was not.
    static std::optional<ItemEntry> takenOut(const ItemEntry& piece, int offset, uint32_t baseId,
                                             const InlaidRune* kept) {
        if (kept && kept->copy.base_id == baseId) return kept->copy;
        const auto roll = std::ranges::find(piece.exattr, config::EXATTR_FW_POS_1 + offset, &ItemAttr::type);
        if (roll == piece.exattr.end()) return std::nullopt;
        const config::ItemRow* row = config::ItemData.DATA1.find(static_cast<int>(baseId));
        return ItemEntry{.base_id = baseId,
                         .bind = 1,
                         .quantity = 1,
                         .lev = row ? proto::fit(row->lev) : uint16_t{0},
                         .exattr = {{config::EXATTR_EQUIP_ATTR, roll->target, roll->value}}};
    }
};

const GameFeature::Registration<RuneInlayFeature> kRuneInlayFeatureRegistration;

}  // namespace
}  // namespace devserver
