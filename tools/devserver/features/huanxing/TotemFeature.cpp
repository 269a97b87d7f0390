// The totems. Play lights a totem at level 1, here through the totem items; a lit totem rises a level for the first
// cost of its level's row, up to its table's last row, and the role wears one lit totem, the look of its flying
// follower, whose talent it learns at the levels that the talent's rows ask of the totem. Each request answers with
// the whole list. A veteran starts with two totems lit, one at the top, and the
// stones to raise the other.
#include <algorithm>

#include "data/cfg/FabaoData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_202.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/fight/SkillFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr std::string_view kWorn = "skin_fabao";

struct Lit {
    int skin_id = 0;
    int lev = 0;
    FIELDS(skin_id, lev)
};

struct Totems {
    static constexpr std::string_view kKey = "totems";

    std::vector<Lit> lit;
    bool isStarted = false;
    FIELDS(lit, isStarted)

    Lit* find(int64_t skinId) {
        const auto found = std::ranges::find(lit, skinId, &Lit::skin_id);
        return found == lit.end() ? nullptr : &*found;
    }
};

/// What a veteran starts with: a totem half raised and one at the top, and the stones to raise the other. No totem
/// item: it would stand as a prompt at the first entry.
constexpr Lit kVeteranTotems[] = {{6003, 3}, {6002, 10}};
constexpr config::ItemAmount kVeteranTotemStock[] = {{4020110, 1, 12}};

const std::vector<config::TotemLevel>* levelsOf(int64_t skinId) {
    return config::FabaoData.DATA1.find(static_cast<int>(skinId));
}

class TotemFeature final : public GameFeature {
    void init() override {
        handle(&TotemFeature::onList);
        handle(&TotemFeature::onUpgrade);
        handle(&TotemFeature::onWear);
        for (const auto& [id, item] : config::ItemData.DATA1) {
            const auto totem = item.effect.find("fabao");
            if (totem == item.effect.end()) continue;
            bag().uses[id] = [this, skinId = totem->second](Session& player, const proto::ItemEntry& copy, int64_t) {
                light(player, copy, skinId);
            };
        }
        // The level gift puts a totem on: it is lit then, and the client told, as by its item.
        roles().changed.connect([this](Session& player, std::string_view label, const proto::Attr32&) {
            if (label != kWorn) return;
            Totems& totems = player.state<Totems>();
            const int64_t worn = roles().get(player, kWorn);
            if (worn == 0 || !levelsOf(worn) || totems.find(worn)) return;
            totems.lit.push_back({static_cast<int>(worn), 1});
            sendList(player);
        });
        skills().wornTotemLevel = [this](Session& player) {
            const Lit* worn = totemsOf(player).find(roles().get(player, kWorn));
            return worn ? worn->lev : 0;
        };
        if (!server().options().veteran) return;
        auto& stock = bag().veteranStock;
        stock.insert(stock.end(), std::begin(kVeteranTotemStock), std::end(kVeteranTotemStock));
    }

    void onEnterPlay(Session& player) override {
        Totems& totems = player.state<Totems>();
        if (std::exchange(totems.isStarted, true) || !server().options().veteran) return;
        totems.lit.assign(std::begin(kVeteranTotems), std::end(kVeteranTotems));
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    SkillFeature& skills() const { return server().feature<SkillFeature>(); }

    /// A totem that the role wears without having lit it, as a role that took the level gift before it lit one, counts
    /// as lit.
    Totems& totemsOf(Session& player) const {
        Totems& totems = player.state<Totems>();
        const int64_t worn = roles().get(player, kWorn);
        if (worn != 0 && levelsOf(worn) && !totems.find(worn)) totems.lit.push_back({static_cast<int>(worn), 1});
        return totems;
    }

    /// The page draws the talent's level when the list comes: a change that teaches the talent teaches it first.
    void sendList(Session& player) {
        proto::U20201 list;
        for (const Lit& totem : totemsOf(player).lit) {
            list.list.push_back({proto::fit(totem.skin_id), proto::fit(totem.lev)});
        }
        player.send(list);
    }

    void onList(Session& player, const proto::P20200&) { sendList(player); }

    void onUpgrade(Session& player, const proto::P20202& request) {
        Lit* totem = totemsOf(player).find(request.skin_id);
        if (!totem) return player.notify("图腾尚未激活");
        const std::vector<config::TotemLevel>* levels = levelsOf(request.skin_id);
        if (!levels || totem->lev < 0 || totem->lev + 1 >= std::ssize(*levels))
            return player.notify("图腾已达最高等级");
        // A level with no cost is as far as the totem goes: the page shows it as the top.
        const config::Losses& loss = (*levels)[static_cast<size_t>(totem->lev)].loss;
        if (loss.empty()) return player.notify("图腾已达最高等级");
        if (!bag().take(player, config::Losses{loss.front()})) return player.notify("升级材料不足");
        ++totem->lev;
        skills().relearn(player);
        sendList(player);
    }

    void onWear(Session& player, const proto::P20203& request) {
        if (!totemsOf(player).find(request.skin_id)) return player.notify("图腾尚未激活");
        roles().set(player, kWorn, request.skin_id);
        skills().relearn(player);
        sendList(player);
    }

    void light(Session& player, const proto::ItemEntry& copy, int skinId) {
        Totems& totems = totemsOf(player);
        if (!levelsOf(skinId)) return player.notify("这件物品暂时无法使用");
        if (totems.find(skinId)) return player.notify("该图腾已激活");
        BagFeature::takeFromCopy(player, copy.id, 1);
        totems.lit.push_back({skinId, 1});
        skills().relearn(player);
        sendList(player);
    }
};

const GameFeature::Registration<TotemFeature> kTotemFeatureRegistration;

}  // namespace
}  // namespace devserver
