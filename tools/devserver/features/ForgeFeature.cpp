// The forge: strengthens a worn piece by the forge table's rate, raises its tier and colour, sets and raises its gems
// and refines it. Every request is checked as the game server would: the piece must be worn, the level must have a
// row that the piece's tier allows, and the cost must be held.
// A changed piece goes out as the bag's update of the worn equipment, and the reply follows.
#include <algorithm>
#include <array>

#include "data/cfg/BagConst.h"
#include "data/cfg/CombineData.h"
#include "data/cfg/EqmSmelterData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/bag/WornPieces.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"

namespace devserver {
namespace {

using proto::ItemAttr;
using proto::ItemEntry;

constexpr uint8_t kRose = 1;
constexpr uint8_t kFailed = 0;
constexpr int kCertain = 1000;  ///< A rate of success, per mille.
/// A piece that was never raised has this colour level.
constexpr int kPlainColor = 3;
constexpr int kFirstGemType = 600;  ///< Gem socket k takes the gems of type 600 + k.
constexpr int kSockets = 3;
constexpr int kTopGemStage = 10;
/// The gem of the next stage has the base id of this one and this much more.
constexpr int kNextGemStep = 1000;
constexpr int kRefineKinds = 3;

/// The first entry of a cost list, which is all that a forge step costs.
config::Losses firstOf(const config::Losses& losses) {
    return {losses.begin(), losses.begin() + std::min<size_t>(1, losses.size())};
}

int tierOf(const ItemEntry& piece) {
    const config::ItemRow* row = config::ItemData.DATA1.find(piece.base_id);
    return row ? row->tier() : 0;
}

class ForgeFeature final : public GameFeature {
    void init() override {
        handle(&ForgeFeature::onStrengthen);
        handle(&ForgeFeature::onRaiseTier);
        handle(&ForgeFeature::onRaiseColor);
        handle(&ForgeFeature::onPutGem);
        handle(&ForgeFeature::onTakeGem);
        handle(&ForgeFeature::onRaiseGem);
        handle(&ForgeFeature::onRefine);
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

    void onRaiseTier(Session& player, const proto::P16102& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        if (!piece) return player.notify("该部位没有装备");
        const auto* raise = config::EqmSmelterData.quality.find(static_cast<int>(piece->base_id));
        if (!raise || !config::ItemData.DATA1.contains(raise->eqm_id)) return player.notify("装备已达最高阶");
        if (tierOf(*piece) < raise->require) return player.notify("装备阶数不足");
        if (!server().feature<BagFeature>().take(player, firstOf(raise->loss))) return player.notify("材料不足");
        piece->base_id = proto::fit(raise->eqm_id);
        sendWorn(player, *piece);
        player.send(proto::U16103{.pos = request.pos});
    }

    void onRaiseColor(Session& player, const proto::P16104& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        if (!piece) return player.notify("该部位没有装备");
        const int64_t held = exattrOf(*piece, config::EXATTR_UPGRADE_LEV);
        const int level = held == 0 ? kPlainColor : static_cast<int>(held);
        const auto* next = config::EqmSmelterData.upgrade.find(fmt::format("{}_{}", request.pos, level + 1));
        if (!next) return player.notify("装备品质已满");
        if (!server().feature<BagFeature>().take(player, firstOf(next->loss))) return player.notify("材料不足");
        setExattr(*piece, {.type = config::EXATTR_UPGRADE_LEV, .value = proto::fit(level + 1)});
        sendWorn(player, *piece);
        player.send(proto::U16105{.pos = request.pos});
    }

    /// The worn piece, when the socket exists and its tier has opened it.
    ItemEntry* openSocket(Session& player, int pos, int socket) {
        ItemEntry* piece = findWorn(player, pos);
        if (!piece || socket < 1 || socket > kSockets) return nullptr;
        const auto* opens = config::CombineData.stone_slot.find(fmt::format("{}_{}", kFirstGemType + socket, socket));
        return opens && opens->lev <= tierOf(*piece) ? piece : nullptr;
    }

    static int gemIn(const ItemEntry& piece, int socket) {
        return static_cast<int>(exattrOf(piece, config::EXATTR_STONE_POS_1 + socket - 1));
    }

    void setGem(Session& player, ItemEntry& piece, int socket, int gem) {
        setExattr(piece, {.type = proto::fit(config::EXATTR_STONE_POS_1 + socket - 1), .value = proto::fit(gem)});
        sendWorn(player, piece);
    }

    void onPutGem(Session& player, const proto::P16110& request) {
        ItemEntry* piece = openSocket(player, request.pos, request.type);
        const ItemEntry* copy = BagFeature::findCopy(player, request.id);
        const config::ItemRow* gem = copy ? config::ItemData.DATA1.find(copy->base_id) : nullptr;
        if (!piece || !gem || gem->type != kFirstGemType + request.type) return player.notify("无法镶嵌该宝石");
        const int gemId = gem->base_id;
        const int old = gemIn(*piece, request.type);
        if (old != 0 && !BagFeature::hasRoom(player, {{old, 0, 1}}, {{gemId, copy->bind, 1}})) {
            return player.notify(BagFeature::kNoRoom);
        }
        BagFeature::takeFromCopy(player, request.id, 1);
        // A gem that was in the socket goes back into the bag.
        if (old != 0) server().feature<BagFeature>().give(player, {{old, 0, 1}});
        setGem(player, *piece, request.type, gemId);
        player.send(proto::U16111{});
    }

    void onTakeGem(Session& player, const proto::P16112& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        const int gem = piece && request.type >= 1 && request.type <= kSockets ? gemIn(*piece, request.type) : 0;
        if (gem == 0) return player.notify("该孔没有宝石");
        if (!BagFeature::hasRoom(player, {{gem, 0, 1}})) return player.notify(BagFeature::kNoRoom);
        server().feature<BagFeature>().give(player, {{gem, 0, 1}});
        setGem(player, *piece, request.type, 0);
        player.send(proto::U16113{});
    }

    /// How many gems of one stage make one of the next: the count that the recipe of `gem` consumes, or 0.
    static int64_t gemsPerStage(int gem) {
        for (const auto& [id, recipe] : config::CombineData.synthetic) {
            if (!recipe.loss.empty() && recipe.loss.front().base_id == gem) return recipe.loss.front().num;
        }
        return 0;
    }

    /// A gem of stage s rises with the worth of `perStage - 1` more of its stage from the bag, a gem of a lower stage
    /// worth its share of one. Takes the highest stages first, so that nothing is lost in change.
    bool payForRaise(Session& player, const config::ItemRow& gem, int64_t perStage) {
        const int stage = gem.stage.value_or(0);
        auto worth = [perStage](int of) {
            int64_t units = 1;
            for (int i = 0; i < of; ++i) units *= perStage;
            return units;
        };
        int64_t owed = worth(stage) * (perStage - 1);
        config::Losses taken;
        auto& bag = server().feature<BagFeature>();
        for (int lower = stage; lower >= 1 && owed > 0; --lower) {
            const int id = gem.base_id - (stage - lower) * kNextGemStep;
            const int64_t count = std::min(bag.count(player, id), owed / worth(lower));
            if (count > 0) taken.push_back({id, 0, count});
            owed -= count * worth(lower);
        }
        return owed == 0 && bag.take(player, taken);
    }

    void onRaiseGem(Session& player, const proto::P16114& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        const int gemId = piece && request.type >= 1 && request.type <= kSockets ? gemIn(*piece, request.type) : 0;
        const config::ItemRow* gem = config::ItemData.DATA1.find(gemId);
        if (!gem) return player.notify("该孔没有宝石");
        const int64_t perStage = gemsPerStage(gemId);
        if (gem->stage.value_or(0) >= kTopGemStage || perStage < 2 ||
            !config::ItemData.DATA1.contains(gemId + kNextGemStep)) {
            return player.notify("宝石已达最高等级");
        }
        if (!payForRaise(player, *gem, perStage)) return player.notify("宝石数量不足");
        setGem(player, *piece, request.type, gemId + kNextGemStep);
        player.send(proto::U16115{});
    }

    void onRefine(Session& player, const proto::P16116& request) {
        ItemEntry* piece = findWorn(player, request.pos);
        const auto* row = piece ? config::EqmSmelterData.DATA5.find(tierOf(*piece)) : nullptr;
        if (!row) return player.notify("该装备无法精炼");
        const std::array<const config::Losses*, kRefineKinds> costs{&row->dmg_loss, &row->def_loss, &row->hp_loss};
        const std::array<int, kRefineKinds> caps{row->dmg_max, row->def_max, row->hp_max};
        auto& bag = server().feature<BagFeature>();
        // The first kind that has room and whose item the bag holds takes one.
        for (int kind = 0; kind < kRefineKinds; ++kind) {
            const int type = config::EXATTR_JL_POS_1 + kind;
            const int64_t used = exattrOf(*piece, type);
            const config::Losses cost = firstOf(*costs[static_cast<size_t>(kind)]);
            if (used >= caps[static_cast<size_t>(kind)] || cost.empty()) continue;
            if (!bag.take(player, {{cost.front().base_id, 0, 1}})) continue;
            setExattr(*piece, {.type = proto::fit(type), .value = proto::fit(used + 1)});
            sendWorn(player, *piece);
            return player.send(proto::U16117{.pos = request.pos});
        }
        player.notify("没有可用的精炼材料");
    }
};

const GameFeature::Registration<ForgeFeature> kForgeFeatureRegistration;

}  // namespace
}  // namespace devserver
