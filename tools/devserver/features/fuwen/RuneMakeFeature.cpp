// Rune making: a request names the ordinary or the better recipe of a making entry. The recipe must be one that an
// entry names, and all of its materials must be held; they are consumed whether the making succeeds or not, by the
// recipe's rate, and a success gives the entry's rune, which must find room in the bag first. A seasoned role is
// mailed materials for a few makings, since its bag has no room left for them.
#include "data/cfg/CombineData.h"
#include "data/cfg/ItemData.h"
#include "data/proto/proto_161.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MailFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/game/GameServer.h"

namespace devserver {
namespace {

constexpr uint8_t kMade = 1;
constexpr uint8_t kFailed = 0;
constexpr int kCertain = 1000;  ///< A rate, per mille.
/// Fragments for several ordinary makings and essence for two better ones.
const config::Gains kVeteranMaterials{{4080001, 1, 60}, {4080002, 1, 2}};

struct RuneMakings {
    static constexpr std::string_view kKey = "runeMaking";
    bool seeded = false;
    FIELDS(seeded)
};

/// The rune that a recipe makes: that of the entry whose ordinary or better recipe it is, or none.
const config::CombineTables::RuneEntry* entryOf(int recipe) {
    for (const auto& entry : config::CombineData.fuwenTab) {
        if (entry.low == recipe || entry.high == recipe) return &entry;
    }
    return nullptr;
}

class RuneMakeFeature final : public GameFeature {
    void init() override { handle(&RuneMakeFeature::onMake); }

    void onEnterPlay(Session& player) override {
        if (std::exchange(player.state<RuneMakings>().seeded, true) || !server().options().veteran) return;
        proto::MailRecord mail{.from_name = "系统", .subject = "符文材料", .content = "打造符文的材料已备好，请查收。"};
        for (const config::ItemAmount& gain : kVeteranMaterials) {
            mail.items.push_back(
                {.base_id = gain.base_id, .bind = proto::fit(gain.bind), .quantity = proto::fit(gain.num)});
        }
        server().feature<MailFeature>().deliver(player.role().id, std::move(mail));
    }

    void onMake(Session& player, const proto::P16120& request) {
        const int id = static_cast<int>(request.id);
        const config::CombineTables::RuneRecipe* recipe = config::CombineData.fuwen.find(id);
        const config::CombineTables::RuneEntry* entry = entryOf(id);
        if (!recipe || !entry || recipe->loss.empty() || !config::ItemData.DATA1.contains(entry->icon)) {
            return player.notify("没有这个符文配方");
        }
        const config::Gains made{{entry->icon, 1, 1}};
        if (!bag().has(player, recipe->loss)) return player.notify("材料不足");
        if (!BagFeature::hasRoom(player, made, recipe->loss)) return player.notify(BagFeature::kNoRoom);
        bag().take(player, recipe->loss);
        if (recipe->ratio < kCertain && GameServer::roll(1, kCertain) > recipe->ratio) {
            return player.send(proto::U16121{.res = kFailed});
        }
        bag().give(player, made);
        player.send(proto::U16121{
            .res = kMade,
            .list = {{.base_id = proto::fit(entry->icon), .bind = 1, .quantity = 1, .pos = 0, .lev = 1}}});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
};

const GameFeature::Registration<RuneMakeFeature> kRuneMakeFeatureRegistration;

}  // namespace
}  // namespace devserver
