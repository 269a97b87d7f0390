// Friends, enemies, the blacklist and applications. A friendship is kept on both sides; an application waits on the
// side that must answer. Made-up players and the wandering players accept at once; one made-up player applies to every
// new role, and another has once defeated it, so that its enemies are not empty.
#include <algorithm>

#include "data/proto/proto_151.h"
#include "devserver/features/Friends.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

// The values are the types in the client's messages, the keys of `RelationBook::lists` and the
// places in the table of `onLists`, so all of these must change together.
enum RelationType : uint8_t { kFriend = 1, kEnemy = 2, kBlack = 3, kApply = 4 };
constexpr uint8_t kFirstType = kFriend;
constexpr uint8_t kLastType = kApply;
constexpr size_t kMostFriends = 200;
constexpr uint32_t kEnemyMap = 1001;
constexpr uint32_t kEnemyDeedAgo = 2 * 3600;

// An entry made by `RelationBook::add` has its `rid` alone; the other fields stay 0.
struct Related {
    Int64 rid;
    uint32_t intimacy = 0;
    uint32_t event_map = 0;  ///< Of an enemy: where it last defeated the role.
    uint32_t event_time = 0;
    FIELDS(rid, intimacy, event_map, event_time)
};

// One role's side of its relations. A `rid` stands at most once in a list filled through `add`,
// but may stand in several lists at once, such as enemy and apply.
struct RelationBook {
    static constexpr std::string_view kKey = "relations";

    std::map<int, std::vector<Related>> lists;  ///< By relation type.
    bool greeted = false;                       ///< A made-up player has applied once.
    FIELDS(lists, greeted)

    bool holds(uint8_t type, Int64 rid) const {
        const auto list = lists.find(type);
        return list != lists.end() && std::ranges::count(list->second, rid, &Related::rid) > 0;
    }
    // False means that the entry was already there. Callers rely on this to send news of real
    // changes only.
    bool add(uint8_t type, Int64 rid) {
        if (holds(type, rid)) return false;
        lists[type].push_back({rid});
        return true;
    }
    bool remove(uint8_t type, Int64 rid) {
        // Indexing adds an empty list for a type that had none, which reads the same as a missing
        // one everywhere else. The result tells whether an entry went.
        return std::erase_if(lists[type], [&](const Related& r) { return r.rid == rid; }) > 0;
    }
};

// Each role's book holds its own side alone, so a change to a friendship has to write two books,
// the second through `Role`, which also works while that player is offline. `befriend` and
// `unfriend` do this, and a client hears of a change if its player has a session.
class FriendFeature final : public GameFeature {
    void init() override {
        handle(&FriendFeature::onLists);
        handle(&FriendFeature::onAdd);
        handle(&FriendFeature::onAnswer);
        handle(&FriendFeature::onDelete);
        handle(&FriendFeature::onSearch);
        handle(&FriendFeature::onOnline);
    }

    void onEnterPlay(Session& player) override {
        tellFriendsOf(player);
        RelationBook& book = player.state<RelationBook>();
        // The friends are told at every entry, but what follows happens once per role. With no
        // made-up players the flag stays false, and the next entry tries again.
        if (book.greeted) return;
        const auto& others = madeUp(player);
        if (others.empty()) return;
        book.greeted = true;
        book.add(kApply, others.front().rid);
        if (others.size() > 1) {
            // Pushed directly because `add` could not set the map and the time. It has no check
            // for duplicates, so `greeted` has to keep it from running twice.
            book.lists[kEnemy].push_back(
                {.rid = others[1].rid, .event_map = kEnemyMap, .event_time = server().now() - kEnemyDeedAgo});
        }
    }

    void onLeavePlay(Session& player) override { tellFriendsOf(player); }

    /// The friends in play hear that the player has come or gone, so that their lists show who is online.
    void tellFriendsOf(Session& player) {
        const auto friends = player.state<RelationBook>().lists.find(kFriend);
        if (friends == player.state<RelationBook>().lists.end()) return;
        for (const Related& related : friends->second) {
            Session* other = server().findPlayer(related.rid);
            if (!other) continue;
            // The friend's own entry for the player is looked up, since the record sent must carry
            // the intimacy kept on that side. A friend whose list lacks the player hears nothing.
            const std::vector<Related>& theirs = other->state<RelationBook>().lists[kFriend];
            const auto back = std::ranges::find(theirs, player.role().id, &Related::rid);
            if (back == theirs.end()) continue;
            if (auto record = describe(*other, *back)) {
                other->send(proto::U15111{.type = kFriend, .list = {std::move(*record)}});
            }
        }
    }

    void onLists(Session& player, const proto::P15100&) {
        const RelationBook& book = player.state<RelationBook>();
        proto::U15101 lists;
        // Indexed by relation type; types begin at 1, so place 0 is never used.
        std::vector<proto::RelationRecord>* byType[] = {nullptr, &lists.friend_, &lists.enemy, &lists.black,
                                                        &lists.apply};
        for (uint8_t type = kFirstType; type <= kLastType; ++type) {
            const auto list = book.lists.find(type);
            if (list == book.lists.end()) continue;
            for (const Related& related : list->second) {
                // An entry whose role can no longer be found is left out of the reply but stays in
                // the book.
                if (auto record = describe(player, related)) byType[type]->push_back(std::move(*record));
            }
        }
        player.send(lists);
    }

    // Checks the target first, then either blacklists it, befriends it at once or leaves an
    // application with it. Enemies and applications cannot be added by request.
    void onAdd(Session& player, const proto::P15102& request) {
        if (request.type != kFriend && request.type != kBlack) return;
        if (request.rid == player.role().id) return player.notify("不能添加自己");
        // The wandering players' server is merged with every other.
        if (serverOf(request.rid) != player.role().srvId && !isWanderer(request.rid))
            return player.notify("不能添加非本服玩家");
        // Made-up players need no `Role`, so `other` may be null for them. Past the next check it
        // is null for nobody else, which the application branch below relies on.
        const bool isMadeUp = findMadeUpPlayer(madeUp(player), request.rid) != nullptr;
        Role* other = server().findRole(request.rid);
        if (!isMadeUp && !other) return player.notify("该玩家不存在");
        RelationBook& book = player.state<RelationBook>();
        player.send(proto::U15103{.rid = request.rid, .type = request.type});

        if (request.type == kBlack) {
            // Blacklisting ends a friendship on both sides: the player's own entry goes here, the
            // other's through `unfriend`. A made-up player has no second side to clear.
            if (book.remove(kFriend, request.rid)) {
                player.send(proto::U15110{.type = kFriend, .rid = request.rid});
                if (other) unfriend(*other, player.role().id);
            }
            if (book.add(kBlack, request.rid)) tell(player, kBlack, request.rid);
            return;
        }
        if (book.holds(kFriend, request.rid)) return player.notify("对方已是你的好友");
        if (book.lists[kFriend].size() >= kMostFriends) return player.notify("好友数量已满");
        // These never answer an application, so the friendship is made at once. Made-up players
        // must leave here, before `other` is dereferenced.
        if (isMadeUp || isWanderer(request.rid)) return befriend(player, request.rid);
        // The applicant gets no notice that it stands on the other's blacklist.
        if (other->state<RelationBook>().holds(kBlack, player.role().id)) return;
        // The application is written into the target's book, online or not; an offline target
        // finds it when it next asks for its lists.
        if (!other->state<RelationBook>().add(kApply, player.role().id)) return player.notify("已发送过申请");
        player.notify("好友申请已发送");
        if (Session* target = server().findPlayer(other->id)) tell(*target, kApply, player.role().id);
    }

    void onAnswer(Session& player, const proto::P15105& answer) {
        RelationBook& book = player.state<RelationBook>();
        // The removal is also the check that there was an application: an answer to one that never
        // came, or a second answer, stops here and cannot make a friendship.
        if (!book.remove(kApply, answer.rid)) return;
        player.send(proto::U15110{.type = kApply, .rid = answer.rid});
        if (answer.res == 1) befriend(player, answer.rid);
    }

    void onDelete(Session& player, const proto::P15109& request) {
        if (!player.state<RelationBook>().remove(request.type, request.rid)) return;
        player.send(proto::U15110{.type = request.type, .rid = request.rid});
        // The other lists are one-sided, so their entries need no change in the other role's book.
        if (request.type != kFriend) return;
        if (Role* other = server().findRole(request.rid)) unfriend(*other, player.role().id);
    }

    // Looks among the made-up players first, then the stored roles, then the wandering players in
    // play, and answers with the first match by exact name. Players who search for themselves are
    // told that nobody was found.
    void onSearch(Session& player, const proto::P15113& request) {
        for (const MadeUpPlayer& other : madeUp(player)) {
            if (other.name == request.name) {
                return player.send(proto::U15114{.rid = other.rid,
                                                 .name = other.name,
                                                 .lev = other.lev,
                                                 .fc = other.fc,
                                                 .sex = other.sex,
                                                 .icon = other.icon,
                                                 .guild_name = guildNameOf(other.rid)});
            }
        }
        Role* other = server().store().roles.findByName(request.name);
        if (!other) other = wandererNamed(request.name);
        if (!other || other->id == player.role().id) return player.notify("找不到该玩家");
        player.send(proto::U15114{.rid = other->id,
                                  .name = other->name,
                                  .lev = proto::fit(other->level),
                                  .fc = server().feature<RoleFeature>().shownPower(*other),
                                  .sex = other->sex,
                                  .icon = proto::fit(other->icon),
                                  .guild_name = guildNameOf(other->id)});
    }

    void onOnline(Session& player, const proto::P15116& request) {
        const MadeUpPlayer* other = findMadeUpPlayer(madeUp(player), request.rid);
        // A made-up player has no session, so its own flag answers for it.
        const bool online = other ? other->online : server().findPlayer(request.rid) != nullptr;
        player.send(proto::U15117{.rid = request.rid, .online = online ? uint8_t{1} : uint8_t{0}});
    }

    /// Both become friends; whoever is online hears it.
    void befriend(Session& player, Int64 rid) {
        // Each side is added on its own, so a friendship held on one side is completed without a
        // second message to the side that had it.
        RelationBook& book = player.state<RelationBook>();
        if (book.add(kFriend, rid)) tell(player, kFriend, rid);
        Role* other = server().findRole(rid);
        if (!other) return;
        // Two players may have applied to each other. When one accepts, `onAnswer` takes the
        // application out of that player's book, and this takes the opposite one out of the
        // other's.
        other->state<RelationBook>().remove(kApply, player.role().id);
        if (!other->state<RelationBook>().add(kFriend, player.role().id)) return;
        if (Session* target = server().findPlayer(rid)) tell(*target, kFriend, player.role().id);
    }

    // Clears the side of `other` alone; callers remove their own entry and tell their own client.
    void unfriend(Role& other, Int64 rid) {
        if (!other.state<RelationBook>().remove(kFriend, rid)) return;
        if (Session* target = server().findPlayer(other.id)) target->send(proto::U15110{.type = kFriend, .rid = rid});
    }

    // Describes a bare `rid`, so intimacy and the enemy fields go out as 0. That fits an entry
    // just added, but would show wrong values for an older one.
    void tell(Session& player, uint8_t type, Int64 rid) {
        if (auto record = describe(player, {rid}))
            player.send(proto::U15111{.type = type, .list = {std::move(*record)}});
    }

    // Builds the row from the viewpoint of `player`, whose server decides which made-up players
    // are known. No value means that no such role exists, and callers then skip the row.
    std::optional<proto::RelationRecord> describe(Session& player, const Related& related) const {
        if (const MadeUpPlayer* other = findMadeUpPlayer(madeUp(player), related.rid)) {
            return proto::RelationRecord{.rid = other->rid,
                                         .name = other->name,
                                         .lev = other->lev,
                                         .sex = other->sex,
                                         .fc = other->fc,
                                         .icon = other->icon,
                                         .guild_name = guildNameOf(other->rid),
                                         .logout = other->online ? 0 : server().now() - 3600,
                                         .intimacy = related.intimacy,
                                         .event_map = related.event_map,
                                         .event_time = related.event_time};
        }
        Role* other = server().findRole(related.rid);
        if (!other) return std::nullopt;
        const Session* online = server().findPlayer(other->id);
        // A `logout` of 0 stands for online, so an offline role with no login time is sent as 1.
        // The level comes from the live attributes while the role is online, else from the stored
        // role.
        return proto::RelationRecord{
            .rid = other->id,
            .name = other->name,
            .lev = proto::fit(online ? server().feature<RoleFeature>().get(*online, "role_lev") : other->level),
            .sex = other->sex,
            .fc = server().feature<RoleFeature>().shownPower(*other),
            .icon = proto::fit(other->icon),
            .guild_name = guildNameOf(other->id),
            .logout = online ? 0 : std::max(other->lastLoginTime, uint32_t{1}),
            .intimacy = related.intimacy,
            .event_map = related.event_map,
            .event_time = related.event_time};
    }

    // Goes through the sessions in play, so a wandering player is found by name only while it has
    // one.
    Role* wandererNamed(std::string_view name) const {
        for (Session* other : server().players()) {
            if (isWanderer(other->role().id) && other->role().name == name) return &other->role();
        }
        return nullptr;
    }

    /// The rows name the guild as it is now: the lists are asked for again at every opening of the window.
    std::string guildNameOf(Int64 rid) const {
        const Guild* guild = guildOf(server(), rid);
        return guild ? guild->name : std::string();
    }

    // The list is made at the first request for a server and kept as it was then. Later additions
    // to the map do not move it, so the returned reference and pointers into it stay good.
    const std::vector<MadeUpPlayer>& madeUp(const Session& player) const {
        const uint32_t home = player.role().srvId;
        auto kept = _madeUp.find(home);
        if (kept == _madeUp.end()) kept = _madeUp.emplace(home, madeUpPlayers(server(), home)).first;
        return kept->second;
    }

    // Mutable because `describe` and `madeUp` are const but may be the first to need a server's
    // list.
    mutable std::map<uint32_t, std::vector<MadeUpPlayer>> _madeUp;  ///< By the players' server.
};

const GameFeature::Registration<FriendFeature> kFriendFeatureRegistration;

}  // namespace

bool isFriendOf(Role& role, Int64 rid) {
    return role.state<RelationBook>().holds(kFriend, rid);
}

// Asks about one direction: whether `role` has blacklisted `rid`, not the reverse.
bool hasBlacklisted(Role& role, Int64 rid) {
    return role.state<RelationBook>().holds(kBlack, rid);
}

// Adds to the book of `role` alone and sends nothing; the caller has to add the other side and
// tell the clients. False when they were friends already.
bool addFriendQuietly(Role& role, Int64 rid) {
    return role.state<RelationBook>().add(kFriend, rid);
}

}  // namespace devserver
