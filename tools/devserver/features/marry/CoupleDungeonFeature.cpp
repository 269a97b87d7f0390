// The couple dungeon. Only lovers or a married couple enter it, the leader of a team that holds the partner; only a
// role that is not single buys an entry, and an entry bought by either partner counts for both: the other gets it as
// a gift, which leaves its own buys as they were, and is told how many the buyer has left. A role asks its spouse to
// buy one: a spouse in play is shown the request, a made-up spouse buys at once while it has buys left today. During
// the fight the pair is asked a question of three choices; an answer to the question asked, with one of its choices,
// gives the reward of a right or a wrong answer by whether the spouse chose the same, and the run's result tells it.
// A pair that wins before answering has its result held until the answer comes, or for a while.
#include <map>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/proto/proto_135.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/Teams.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/game/GameFeature.h"

namespace devserver {
namespace {

constexpr int kRight = 1;
constexpr int kWrong = 2;
constexpr size_t kChoices = 3;
/// Seconds into the fight at which the question comes: at once, as a strong pair clears the dungeon in moments.
constexpr uint32_t kQuestionAfter = 0;

struct CoupleDungeonDay {
    static constexpr std::string_view kKey = "coupleDungeon";

    int64_t day = -1;
    int madeUpBuys = 0;  ///< What a made-up spouse has bought today.
    FIELDS(day, madeUpBuys)
};

struct Question {
    uint32_t seenAt = 0;
    std::vector<uint16_t> choices;
    bool answered = false;
};

class CoupleDungeonFeature final : public GameFeature {
    void init() override {
        handle(&CoupleDungeonFeature::onAskSpouse);
        handle(&CoupleDungeonFeature::onSpouseBuys);
        handle(&CoupleDungeonFeature::onAnswer);
        ruleDungeonKind(server(), config::kCoupleDungeon, [this](Session& player, const config::DungeonRow&) {
            const Bond& bond = player.state<Bond>();
            if (bond.type == Bond::kSingle) return std::string("有了伴侣才能进入情缘副本");
            const std::vector<Int64> team = teamMembersOf(server(), player.role().id);
            if (team.empty() || team.front() != player.role().id) return std::string("需由队长开启情缘副本");
            if (std::ranges::find(team, bond.partner) == team.end()) return std::string("请先与伴侣组队");
            return std::string();
        });
        ruleDungeonPurchase(server(), config::kCoupleDungeon, [](Session& player, const config::DungeonRow&) {
            return player.state<Bond>().type == Bond::kSingle ? std::string("单身玩家无法购买情缘副本次数")
                                                              : std::string();
        });
        holdDungeonResult(server(), config::kCoupleDungeon, [this](Session& player) {
            const auto question = _questions.find(&player);
            return question != _questions.end() && !question->second.choices.empty() && !question->second.answered;
        });
        onDungeonBought(server(), [this](Session& player, const config::DungeonRow& row) {
            if (row.type != config::kCoupleDungeon) return;
            Role* spouse = spouseRole(player);
            if (!spouse) return;
            addDungeonPurchase(server(), *spouse, row.id);
            // The spouse's couple tab shows how many the buyer may still buy for the pair.
            if (Session* online = server().findPlayer(spouse->id)) onSpouseBuys(*online, {});
        });
    }

    void onLeavePlay(Session& player) override { _questions.erase(&player); }

    static int dungeonId() { return config::DungeonMarryData.DATA3.dungeon_id.value; }

    static int buyMost() {
        const auto* limit = config::DungeonData.resetTime.find(dungeonId());
        return limit ? limit->count : 0;
    }

    CoupleDungeonDay& dayOf(Session& player) const {
        CoupleDungeonDay& day = player.state<CoupleDungeonDay>();
        if (day.day != server().today()) day = CoupleDungeonDay{.day = server().today()};
        return day;
    }

    Role* spouseRole(Session& player) const {
        const Bond& bond = player.state<Bond>();
        return bond.type == Bond::kSingle ? nullptr : server().store().roles.find(bond.partner);
    }

    const MadeUpPlayer* madeUpSpouse(Session& player) {
        const Bond& bond = player.state<Bond>();
        if (bond.type == Bond::kSingle) return nullptr;
        _madeUp = madeUpPlayers(server(), player.role().srvId);
        return findMadeUpPlayer(_madeUp, bond.partner);
    }

    /// How many entries the spouse can still buy today.
    int spouseBuysLeft(Session& player) {
        if (Role* spouse = spouseRole(player))
            return std::max(buyMost() - dungeonPurchasesToday(server(), *spouse, dungeonId()), 0);
        if (madeUpSpouse(player)) return std::max(buyMost() - dayOf(player).madeUpBuys, 0);
        return 0;
    }

    void onSpouseBuys(Session& player, const proto::P13527&) {
        player.send(proto::U13528{.num = proto::fit(std::min(spouseBuysLeft(player), 255))});
    }

    void onAskSpouse(Session& player, const proto::P13525&) {
        if (player.state<Bond>().type == Bond::kSingle) return player.notify("你还没有伴侣");
        if (spouseBuysLeft(player) == 0) return player.notify("伴侣今日已无法购买");
        if (Role* spouse = spouseRole(player)) {
            Session* online = server().findPlayer(spouse->id);
            if (!online) return player.notify("对方不在线");
            return online->send(proto::U13526{});
        }
        const MadeUpPlayer* spouse = madeUpSpouse(player);
        if (!spouse || !spouse->online) return player.notify("对方不在线");
        ++dayOf(player).madeUpBuys;
        addDungeonPurchase(server(), player.role(), dungeonId());
        player.notify(fmt::format("{}为你们购买了一次情缘副本次数", spouse->name));
        onSpouseBuys(player, {});
    }

    void tick(double) override {
        for (Session* player : server().players()) {
            if (!isRunningDungeon(server(), *player, dungeonId())) {
                _questions.erase(player);
                continue;
            }
            Question& question = _questions[player];
            if (question.seenAt == 0) question.seenAt = server().now();
            if (!question.choices.empty() || server().now() < question.seenAt + kQuestionAfter) continue;
            ask(*player, question);
        }
    }

    void ask(Session& player, Question& question) {
        const auto& rows = config::DungeonMarryData.DATA1;
        std::vector<uint16_t> ids;
        for (const auto& [id, row] : rows) ids.push_back(proto::fit(id));
        if (ids.empty()) return;
        const size_t start = server().now() % ids.size();
        proto::U13523 record;
        for (size_t i = 0; i < std::min(kChoices, ids.size()); ++i) {
            question.choices.push_back(ids[(start + i * 5) % ids.size()]);
            record.list.push_back({.id = question.choices.back()});
        }
        player.send(record);
    }

    void onAnswer(Session& player, const proto::P13524& answer) {
        const auto found = _questions.find(&player);
        if (found == _questions.end() || found->second.choices.empty()) return player.notify("当前没有题目");
        Question& question = found->second;
        if (question.answered) return player.notify("已经回答过了");
        if (std::ranges::find(question.choices, answer.id) == question.choices.end())
            return player.notify("无效的选项");
        question.answered = true;
        // The spouse picks one of the three by the clock; the same pick is the right answer.
        const uint16_t spouses = question.choices[server().now() % question.choices.size()];
        const bool right = spouses == answer.id;
        const auto& settings = config::DungeonMarryData.DATA3;
        server().feature<BagFeature>().give(player, right ? settings.right_gain.value : settings.wrong_gain.value);
        setDungeonQuestionResult(server(), player, right ? kRight : kWrong);
        player.notify(right ? "心有灵犀，回答正确" : "默契不足，回答错误");
    }

    std::map<Session*, Question> _questions;
    std::vector<MadeUpPlayer> _madeUp;
};

const GameFeature::Registration<CoupleDungeonFeature> kCoupleDungeonFeatureRegistration;

}  // namespace
}  // namespace devserver
