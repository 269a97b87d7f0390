// Changing a role's portrait, name and sex. A portrait unlocks by level, by the days on which the role has logged in,
// or by VIP level; a new name or sex costs its card, and a rename waits out its interval. Each change goes to the
// role's client and to everyone who sees the role.
#include <algorithm>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/RoleChangeData.h"
#include "data/proto/proto_120.h"
#include "data/proto/proto_130.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/huanxing/HuanXingFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleNames.h"
#include "devserver/world/RoleFeature.h"
#include "devserver/world/WorldFeature.h"

namespace devserver {
namespace {

// The three keys pick the change in onChange; the name's key also goes back out as the attribute
// key in rename's packets.
constexpr uint8_t kPortraitKey = 92;
constexpr uint8_t kNameKey = 55;
constexpr uint8_t kSexKey = 46;
// Both bounds count code points, not bytes, so a Chinese character counts as one.
constexpr size_t kShortestName = 2;
constexpr size_t kLongestName = 6;
/// A veteran has logged in on more days than any portrait asks for.
constexpr int kVeteranLoginDays = 30;
constexpr int kVeteranCards = 5;

// Kept per role. The two change times are read from server().now(), and waitFor measures the card
// changes against them.
struct Changes {
    static constexpr std::string_view kKey = "roleChange";
    int loginDays = 0;
    // Compared only for being different from today, so a second entry on the same day adds
    // nothing.
    uint32_t lastLoginDay = 0;
    uint32_t renamedAt = 0;     ///< 0 before the first rename.
    uint32_t sexChangedAt = 0;  ///< 0 before the first change.
    FIELDS(loginDays, lastLoginDay, renamedAt, sexChangedAt)
};

// A card change runs its checks first, takes the card last of them, and only then writes the new
// value and tells the watchers. Portraits skip the card and the wait.
class RoleChangeFeature final : public GameFeature {
    void init() override {
        handle(&RoleChangeFeature::onList);
        handle(&RoleChangeFeature::onChange);
        // First in the stock, so that a bag filled by the other features' stock still has room for them.
        const auto& costs = config::RoleChangeData.role_consume;
        auto& stock = bag().veteranStock;
        for (const config::ItemAmount& card : {costs.name_loss.value, costs.sex_loss.value}) {
            // Each card goes in at the front, so the sex card ends up ahead of the name card.
            stock.insert(stock.begin(), {card.base_id, card.bind, kVeteranCards});
        }
    }

    // Counts distinct days, not a streak: entering twice on day 100 and once on day 103 gives 2.
    void onEnterPlay(Session& player) override {
        Changes& changes = player.state<Changes>();
        const auto today = static_cast<uint32_t>(server().today());
        if (changes.lastLoginDay != today) ++changes.loginDays;
        changes.lastLoginDay = today;
        // Raises the count but never lowers it: 3 days become 30, while 41 stay 41.
        if (server().options().veteran) changes.loginDays = std::max(changes.loginDays, kVeteranLoginDays);
    }

    void onList(Session& player, const proto::P12034&) {
        proto::U12035 answer;
        // Unlocks are worked out afresh from the role's present level, days and VIP level; no
        // record of them is kept.
        for (const auto& [id, row] : config::RoleChangeData.role_head_list) {
            if (isUnlocked(player, row)) {
                answer.owns.push_back({proto::fit(id)});
            } else {
                answer.list.push_back({proto::fit(id)});
            }
        }
        player.send(answer);
    }

    void onChange(Session& player, const proto::P12032& request) {
        switch (request.key) {
            case kPortraitKey: return changePortrait(player, request.value);
            case kNameKey: return rename(player, request.str);
            case kSexKey: return changeSex(player, request.value);
            default: return player.notify("无法修改该项信息");
        }
    }

    // The id comes from the client, so the row must be found before its conditions can be tested.
    void changePortrait(Session& player, int id) {
        const config::RoleHeadRow* row = config::RoleChangeData.role_head_list.find(id);
        if (!row) return player.notify("没有这个头像");
        if (!isUnlocked(player, *row)) return player.notify(row->name + "后可使用该头像");
        if (roles().get(player, "icon") == id) return player.notify("正在使用该头像");
        // The portrait lives both in the role record and among the role's attributes; the check
        // above reads the attribute, so the two have to change together.
        player.role().icon = static_cast<uint32_t>(id);
        roles().set(player, "icon", id);
        tellWatchers(player, "icon", id);
    }

    void rename(Session& player, const std::string& name) {
        const size_t length = engine::countCodePoints(name);
        if (length < kShortestName || length > kLongestName || !hasOnlyNameCharacters(name)) {
            return player.notify("角色名须为2至6位汉字、英文、数字或字符");
        }
        // Has to come before isTaken, which goes through the online players, this one included,
        // and would report the role's own name as used by another.
        if (name == player.role().name) return player.notify("新名字与原名相同");
        if (isTaken(player, name)) return player.notify("该角色名已被使用");
        Changes& changes = player.state<Changes>();
        if (const std::string wait = waitFor(changes.renamedAt, config::RoleChangeData.role_consume.name_sec.value);
            !wait.empty()) {
            return player.notify(wait);
        }
        // Last of the checks because it takes the card: a refusal after this point would cost the
        // role a card for nothing.
        if (!pay(player, config::RoleChangeData.role_consume.name_loss.value)) return;

        changes.renamedAt = server().now();
        player.role().name = name;
        // One attribute serves both packets: the role's own client gets it bare, the watchers get
        // it with the role's id.
        const proto::AttrStr changed{kNameKey, name};
        player.send(proto::U12002{{changed}});
        world().tellWatchers(player.role().id, proto::U13044{player.role().id, {changed}});
    }

    void changeSex(Session& player, int sex) {
        // Lets only 0 and 1 through, so the narrowing to uint8_t below loses nothing.
        if (sex != 0 && sex != 1) return player.notify("没有这个性别");
        if (roles().get(player, "role_sex") == sex) return player.notify("性别未改变");
        Changes& changes = player.state<Changes>();
        if (const std::string wait = waitFor(changes.sexChangedAt, config::RoleChangeData.role_consume.sex_sec.value);
            !wait.empty()) {
            return player.notify(wait);
        }
        if (!pay(player, config::RoleChangeData.role_consume.sex_loss.value)) return;

        changes.sexChangedAt = server().now();
        // Record and attribute both hold the new sex before wearForSex runs, since that call is
        // handed only the player.
        player.role().sex = static_cast<uint8_t>(sex);
        roles().set(player, "role_sex", sex);
        tellWatchers(player, "role_sex", sex);
        // The fashion and the other worn looks have a body for each sex.
        server().feature<HuanXingFeature>().wearForSex(player);
    }

    // Every condition of the row must hold. A row without conditions is open to all, and a label
    // not known here keeps the portrait locked.
    bool isUnlocked(const Session& player, const config::RoleHeadRow& row) const {
        return std::ranges::all_of(row.cond, [&](const config::Condition& condition) {
            if (condition.label == "lev") return roles().get(player, "role_lev") >= condition.target_value;
            if (condition.label == "login_day") return player.state<Changes>().loginDays >= condition.target_value;
            if (condition.label == "vip") return roles().get(player, "vip_lev") >= condition.target_value;
            return false;
        });
    }

    /// By a stored role, a wandering one or a made-up one.
    bool isTaken(const Session& player, const std::string& name) const {
        if (server().store().roles.findByName(name)) return true;
        for (const Session* other : server().players()) {
            if (other->role().name == name) return true;
        }
        // The made-up players are looked up for the role's own srvId.
        const auto madeUp = madeUpPlayers(server(), player.role().srvId);
        return std::ranges::any_of(madeUp, [&](const MadeUpPlayer& other) { return other.name == name; });
    }

    /// Empty once the interval since the last change has passed.
    std::string waitFor(uint32_t since, int interval) const {
        // A zero time or an interval of zero or less means no wait. Past this line the end of the
        // wait lies ahead of now, so the unsigned subtraction below can't wrap.
        if (since == 0 || interval <= 0 || server().now() >= since + static_cast<uint32_t>(interval)) return {};
        const uint32_t left = since + static_cast<uint32_t>(interval) - server().now();
        // With 7384 seconds left this shows 2 hours and 3 minutes; the odd 4 seconds are dropped.
        return fmt::format("还需等待{}小时{}分钟才能再次修改", left / 3600, left % 3600 / 60);
    }

    // Notifies the player itself on failure, so callers just return. An item without a table row
    // is named by a general word.
    bool pay(Session& player, const config::ItemAmount& cost) {
        if (bag().take(player, {cost})) return true;
        const config::ItemRow* item = config::ItemData.DATA1.find(cost.base_id);
        player.notify(fmt::format("{}不足", item ? item->name : "道具"));
        return false;
    }

    // The label must be in the attribute mapping, which turns it into the number that clients
    // receive.
    void tellWatchers(Session& player, std::string_view label, int value) {
        const proto::Attr32 changed{proto::fit(config::AttrData.mapping.at(label).number), proto::fit(value)};
        world().tellWatchers(player.role().id, proto::U13043{player.role().id, {changed}});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
    RoleFeature& roles() const { return server().feature<RoleFeature>(); }
    WorldFeature& world() const { return server().feature<WorldFeature>(); }
};

// Registers the class with the game's features; nothing else here creates or names an instance.
const GameFeature::Registration<RoleChangeFeature> kRoleChangeFeatureRegistration;

}  // namespace
}  // namespace devserver
