// The couple dungeon. Only lovers or a married couple enter it, the leader of a team that holds the partner, each with
// an entry left; the leader takes a partner in play in with it. Only a role that is not single buys an entry, and an
// entry bought by either partner counts for both: the other gets it as a gift, which leaves its own buys as they were,
// and is told how many the buyer has left. A role asks its spouse to buy one: a spouse in play is shown the request, a
// made-up or wandering spouse buys at once while it has buys left today. Once the fight is won both are asked one
// question of three choices, with its time to answer; each answers once, with one of its choices, and the pair is right
// when both chose the same (a made-up or wandering spouse picks by the clock). The run's result comes once both have
// answered or the time is up; it tells how the question went and pays the right or the wrong answer's rewards.
#include <map>
#include <memory>
#include <optional>

#include "data/cfg/DungeonData.h"
#include "data/cfg/DungeonMarryData.h"
#include "data/proto/proto_135.h"
#include "devserver/features/DungeonFeature.h"
#include "devserver/features/DungeonKind.h"
#include "devserver/features/DungeonRecords.h"
#include "devserver/features/MadeUpPlayers.h"
#include "devserver/features/Teams.h"
#include "devserver/features/marry/Bonds.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleIds.h"

namespace devserver {
namespace {

constexpr int kRight = 1;
constexpr int kWrong = 2;
constexpr size_t kChoices = 3;
/// How long the pair has to answer: each partner reads the three choices and picks on a client of its own.
constexpr uint32_t kAnswerSeconds = 30;

struct CoupleDungeonDay {
    static constexpr std::string_view kKey = "coupleDungeon";

    int64_t day = -1;
    int madeUpBuys = 0;  ///< What a made-up spouse has bought today.
    FIELDS(day, madeUpBuys)
};

/// The question of one run, which its players share.
struct Question {
    std::vector<uint16_t> choices;
    std::map<Session*, uint16_t> answers;
    std::optional<uint16_t> madeUpAnswer;  ///< Of a made-up spouse, who is not in play.
    bool settled = false;
};

class CoupleDungeonFeature final : public GameFeature {
    void init() override {
        handle(&CoupleDungeonFeature::onAskSpouse);
        handle(&CoupleDungeonFeature::onSpouseBuys);
        handle(&CoupleDungeonFeature::onAnswer);
    }

public:
    /// Why the role may not lead the pair in, or empty.
    std::string refusal(Session& player, const config::DungeonRow& row) const {
        const Bond& bond = player.state<Bond>();
        if (bond.type == Bond::kSingle) return "有了伴侣才能进入情缘副本";
        const std::vector<Int64> team = teamMembersOf(server(), player.role().id);
        if (team.empty() || team.front() != player.role().id) return "需由队长开启情缘副本";
        if (std::ranges::find(team, bond.partner) == team.end()) return "请先与伴侣组队";
        if (entriesLeft(dungeonsOf(server(), player), row) == 0) return "今日挑战次数已用完";
        if (Session* partner = server().findPlayer(bond.partner);
            partner && entriesLeft(dungeonsOf(server(), *partner), row) == 0) {
            return "伴侣今日挑战次数已用完";
        }
        return {};
    }

    std::vector<Session*> partnerOf(Session& leader) const {
        Session* partner = server().findPlayer(leader.state<Bond>().partner);
        return partner ? std::vector<Session*>{partner} : std::vector<Session*>{};
    }

    /// An entry bought by either partner counts for both.
    void bought(Session& player, const config::DungeonRow& row) {
        Role* spouse = spouseRole(player);
        if (!spouse) return;
        addDungeonPurchase(server(), *spouse, row.id);
        // The spouse's couple tab shows how many the buyer may still buy for the pair.
        if (Session* online = server().findPlayer(spouse->id)) onSpouseBuys(*online, {});
    }

    bool waitsForAnswer(Session& player) const {
        const auto question = _questions.find(&player);
        return question != _questions.end() && !question->second->settled;
    }

    /// One question for the whole run, the same to each of its players.
    void ask(Session& player) {
        const auto& rows = config::DungeonMarryData.DATA1;
        std::vector<uint16_t> ids;
        for (const auto& [id, row] : rows) ids.push_back(proto::fit(id));
        if (ids.empty()) return;
        auto question = std::make_shared<Question>();
        const size_t start = server().now() % ids.size();
        proto::U13523 record;
        for (size_t i = 0; i < std::min(kChoices, ids.size()); ++i) {
            question->choices.push_back(ids[(start + i * 5) % ids.size()]);
            record.list.push_back({.id = question->choices.back()});
        }
        const std::vector<Session*> players = dungeonRunPlayers(server(), player);
        // A made-up spouse in the team has no client to answer with: it picks one of the three by the clock.
        if (players.size() == 1 && madeUpSpouse(player))
            question->madeUpAnswer = question->choices[server().now() % question->choices.size()];
        for (Session* each : players) {
            _questions[each] = question;
            each->send(record);
            // A wandering spouse has no client to answer with either.
            if (isWanderer(each->role().id))
                question->answers[each] = question->choices[server().now() % question->choices.size()];
        }
    }

private:
    void onLeavePlay(Session& player) override { forget(player); }

    /// The player is gone from the run; the question is settled once those who are left have answered.
    void forget(Session& player) {
        const auto found = _questions.find(&player);
        if (found == _questions.end()) return;
        const std::shared_ptr<Question> question = found->second;
        _questions.erase(found);
        question->answers.erase(&player);
        for (const auto& [other, shared] : _questions) {
            if (shared == question) return settleIfAnswered(*other, *question);
        }
    }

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

    /// A wandering spouse in play, which buys as a made-up spouse does: it has no client to answer with.
    Session* wanderingSpouse(Session& player) const {
        const Bond& bond = player.state<Bond>();
        return bond.type != Bond::kSingle && isWanderer(bond.partner) ? server().findPlayer(bond.partner) : nullptr;
    }

    /// How many entries the spouse can still buy today.
    int spouseBuysLeft(Session& player) {
        if (Role* spouse = spouseRole(player))
            return std::max(buyMost() - dungeonPurchasesToday(server(), *spouse, dungeonId()), 0);
        if (madeUpSpouse(player) || wanderingSpouse(player)) return std::max(buyMost() - dayOf(player).madeUpBuys, 0);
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
        const MadeUpPlayer* madeUp = madeUpSpouse(player);
        const Session* wandering = wanderingSpouse(player);
        if (!wandering && (!madeUp || !madeUp->online)) return player.notify("对方不在线");
        ++dayOf(player).madeUpBuys;
        addDungeonPurchase(server(), player.role(), dungeonId());
        player.notify(fmt::format("{}为你们购买了一次情缘副本次数", wandering ? wandering->role().name : madeUp->name));
        onSpouseBuys(player, {});
    }

    void tick(double) override {
        for (Session* player : server().players()) {
            if (!isRunningDungeon(server(), *player, dungeonId())) forget(*player);
        }
    }

    void onAnswer(Session& player, const proto::P13524& answer) {
        const auto found = _questions.find(&player);
        if (found == _questions.end()) return player.notify("当前没有题目");
        Question& question = *found->second;
        if (question.answers.contains(&player) || question.settled) return player.notify("已经回答过了");
        if (std::ranges::find(question.choices, answer.id) == question.choices.end())
            return player.notify("无效的选项");
        question.answers[&player] = answer.id;
        settleIfAnswered(player, question);
        if (!question.settled) player.notify("已作答，等待伴侣作答");
    }

    /// Once every player of the run has answered: the pair is right when both picked the same, and a lone answer,
    /// with no partner's to meet, is not.
    void settleIfAnswered(Session& anyPlayer, Question& question) {
        if (question.settled) return;
        const std::vector<Session*> players = dungeonRunPlayers(server(), anyPlayer);
        if (std::ranges::any_of(players, [&](Session* each) { return !question.answers.contains(each); })) return;
        std::vector<uint16_t> picks;
        for (const auto& [each, pick] : question.answers) picks.push_back(pick);
        if (question.madeUpAnswer) picks.push_back(*question.madeUpAnswer);
        const bool right = picks.size() >= 2 && std::ranges::adjacent_find(picks, std::not_equal_to{}) == picks.end();
        question.settled = true;
        setDungeonQuestionResult(server(), anyPlayer, right ? kRight : kWrong);
        for (Session* each : players) each->notify(right ? "心有灵犀，回答正确" : "默契不足，回答错误");
    }

    std::map<Session*, std::shared_ptr<Question>> _questions;
    std::vector<MadeUpPlayer> _madeUp;
};

const GameFeature::Registration<CoupleDungeonFeature> kCoupleDungeonFeatureRegistration;

CoupleDungeonFeature& couples(GameServer& server) {
    return server.feature<CoupleDungeonFeature>();
}

const DungeonKindRegistration kCoupleDungeon({
    .type = config::kCoupleDungeon,
    .refusal = [](GameServer& server, Session& player,
                  const config::DungeonRow& row) { return couples(server).refusal(player, row); },
    .companions = [](GameServer& server, Session& leader,
                     const config::DungeonRow&) { return couples(server).partnerOf(leader); },
    .hold = DungeonResultHold{.seconds = kAnswerSeconds,
                              .countdown = proto::U13503::kQuiz,
                              .start = [](GameServer& server, Session& leader) { couples(server).ask(leader); },
                              .waits = [](GameServer& server,
                                          Session& player) { return couples(server).waitsForAnswer(player); }},
    // It pays what its quiz earned, which its result screen names: the right answer's rewards, or the wrong answer's,
    // which are its pass rewards, for a pair that answered apart or not at all.
    .rewards =
        [](GameServer&, Session&, const DungeonRun& run, const DungeonCounter&) {
            const auto& settings = config::DungeonMarryData.DATA3;
            return run.questionResult == kRight ? settings.right_gain.value : settings.wrong_gain.value;
        },
    // Its result tells how the question went.
    .result =
        [](Session& player, const DungeonRun& run, bool won, std::vector<proto::ItemEntry> paid) {
            player.send(proto::U13530{.id = proto::fit(run.row->id),
                                      .res = proto::fit(won ? 1 : 0),
                                      .ques_res = proto::fit(run.questionResult),
                                      .list = std::move(paid)});
        },
    .purchaseRefusal =
        [](GameServer&, Session& player, const config::DungeonRow&) {
            return player.state<Bond>().type == Bond::kSingle ? std::string("单身玩家无法购买情缘副本次数")
                                                              : std::string();
        },
    // Its buy is asked for in 元宝 alone, on its tab and on the partner's pop-up, and the client counts no bound gold
    // for it.
    .goldAlone = true,
    .bought = [](GameServer& server, Session& player,
                 const config::DungeonRow& row) { couples(server).bought(player, row); },
});

}  // namespace
}  // namespace devserver
