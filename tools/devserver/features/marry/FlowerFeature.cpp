// Flowers: a gift takes the flowers from the giver's bag, raises the receiver's charm and the pair's intimacy by the
// flower's row, writes the gift into both flower histories, tells the receiver (30953) and, for a kind that rains, has
// both clients play it (30954). 30950 answers a role's charm and history. Made-up and wandering players take gifts
// too, and give the cheapest flower back; what they are given is kept until the server stops.
#include "data/cfg/MarryData.h"
#include "data/proto/proto_309.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

enum GiftWay : uint8_t { kGiven = 1, kReceived = 2 };
constexpr size_t kHistoryKept = 50;
constexpr uint32_t kMostAtOnce = 999;
constexpr int kRains = 1;
/// What a veteran holds of each flower, cheapest first.
constexpr int64_t kVeteranFlowers[] = {20, 3, 1};

struct FlowerBook {
    static constexpr std::string_view kKey = "flowers";

    std::vector<proto::U30951::Gift> his;  ///< Newest first.
    uint32_t charm = 0;                    ///< Received while offline, or by a made-up player.
    FIELDS(his, charm)

    void write(proto::U30951::Gift gift) {
        his.insert(his.begin(), std::move(gift));
        if (his.size() > kHistoryKept) his.resize(kHistoryKept);
    }
};

/// Who a gift goes to: a role of this server, online or not, a wandering player or a made-up player.
struct Receiver {
    Int64 rid;
    std::string name;
    uint8_t sex = 0;
    FlowerBook* book = nullptr;
    Session* online = nullptr;
    const MadeUpPlayer* madeUp = nullptr;

    /// Made-up and wandering players have no client to answer with: the server thanks the giver for them.
    bool thanksAtOnce() const { return madeUp || isWanderer(rid); }
};

class FlowerFeature final : public GameFeature {
    void init() override {
        handle(&FlowerFeature::onCharm);
        handle(&FlowerFeature::onGive);
        if (server().options().veteran) stockVeterans();
    }

    void onEnterPlay(Session& player) override {
        // Charm given while the role was away reaches its attribute now.
        FlowerBook& book = player.state<FlowerBook>();
        if (book.charm > 0) roles().add(player, "charm", std::exchange(book.charm, 0));
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }

    void stockVeterans() const {
        std::vector<const config::MarryTables::Flower*> kinds;
        for (const auto& [id, row] : config::MarryData.flower) kinds.push_back(&row);
        std::ranges::sort(kinds, {}, &config::MarryTables::Flower::sort);
        for (size_t i = 0; i < kinds.size() && i < std::size(kVeteranFlowers); ++i) {
            bag().veteranStock.push_back({kinds[i]->id, 1, kVeteranFlowers[i]});
        }
    }

    std::optional<Receiver> find(const Session& asker, Int64 rid) {
        if (Role* role = server().findRole(rid)) {
            return Receiver{rid, role->name, role->sex, &role->state<FlowerBook>(), server().findPlayer(rid)};
        }
        const auto& players = madeUp(asker);
        if (const MadeUpPlayer* made = findMadeUpPlayer(players, rid)) {
            return Receiver{rid, made->name, made->sex, &_madeUpBooks[rid], nullptr, made};
        }
        return std::nullopt;
    }

    /// Charm that waits in the book is the part that has not reached the role's attribute yet.
    uint32_t charmOf(const Receiver& receiver) const {
        int64_t attribute = 0;
        if (receiver.online) {
            attribute = roles().get(*receiver.online, "charm");
        } else if (Role* role = server().store().roles.find(receiver.rid)) {
            attribute = roles().get(*role, "charm");
        }
        return static_cast<uint32_t>(attribute) + receiver.book->charm;
    }

    void onCharm(Session& player, const proto::P30950& request) {
        const auto receiver = find(player, request.rid);
        if (!receiver) return player.notify("该玩家不存在");
        player.send(proto::U30951{.charm = charmOf(*receiver), .his = receiver->book->his});
    }

    void onGive(Session& player, const proto::P30952& request) {
        const auto* row = config::MarryData.flower.find(static_cast<int>(request.flower));
        if (!row) return player.notify("没有这种鲜花");
        if (request.num == 0 || request.num > kMostAtOnce) return player.notify("赠送数量不对");
        if (request.rid == player.role().id) return player.notify("不能给自己送花");
        const auto receiver = find(player, request.rid);
        if (!receiver) return player.notify("该玩家不存在");
        const config::Losses flowers{{row->id, 0, request.num}};
        const Belongings before = player.state<Belongings>();
        if (!bag().take(player, flowers)) return player.notify("鲜花数量不足");
        // The giver's file holds the flowers given before the receiver's file the charm.
        if (!server().store().saveNow(player.role())) {
            bag().giveBack(player, before, flowers);
            return player.notify(Session::kNotSaved);
        }

        const Role& giver = player.role();
        player.state<FlowerBook>().write({.type = kGiven, .name = receiver->name, .id = request.flower});
        receiver->book->write({.type = kReceived, .name = giver.name, .id = request.flower});
        const auto charm = static_cast<int64_t>(row->charm) * request.num;
        if (receiver->online) {
            roles().add(*receiver->online, "charm", charm);
        } else {
            receiver->book->charm += static_cast<uint32_t>(charm);
        }
        addIntimacy(server(), player, request.rid, static_cast<uint32_t>(row->intimacy) * request.num);
        if (receiver->online) {
            receiver->online->send(proto::U30953{.rid = giver.id,
                                                 .name = giver.name,
                                                 .sex = giver.sex,
                                                 .icon = proto::fit(giver.icon),
                                                 .flower = request.flower,
                                                 .num = request.num});
        }
        if (row->play_eff == kRains) {
            const proto::U30954 rain{.flower = request.flower, .num = request.num};
            player.send(rain);
            if (receiver->online) receiver->online->send(rain);
        }
        player.send(proto::U30951{.charm = charmOf(*receiver), .his = receiver->book->his});
        if (receiver->thanksAtOnce()) giveBack(player, *receiver);
    }

    /// A made-up or wandering player thanks the giver with the cheapest flower, so that one client sees flowers
    /// arrive.
    void giveBack(Session& player, const Receiver& made) {
        const config::MarryTables::Flower* cheapest = nullptr;
        for (const auto& [id, row] : config::MarryData.flower) {
            if (!cheapest || row.sort < cheapest->sort) cheapest = &row;
        }
        if (!cheapest) return;
        const auto flower = static_cast<uint32_t>(cheapest->id);
        made.book->write({.type = kGiven, .name = player.role().name, .id = flower});
        player.state<FlowerBook>().write({.type = kReceived, .name = made.name, .id = flower});
        roles().add(player, "charm", cheapest->charm);
        player.send(proto::U30953{.rid = made.rid, .name = made.name, .sex = made.sex, .flower = flower, .num = 1});
    }

    const std::vector<MadeUpPlayer>& madeUp(const Session& player) {
        const uint32_t home = player.role().srvId;
        auto kept = _madeUp.find(home);
        if (kept == _madeUp.end()) kept = _madeUp.emplace(home, madeUpPlayers(server(), home)).first;
        return kept->second;
    }

    std::map<Int64, FlowerBook> _madeUpBooks;
    std::map<uint32_t, std::vector<MadeUpPlayer>> _madeUp;
};

const GameFeature::Registration<FlowerFeature> kRegistration;

}  // namespace
}  // namespace devserver
