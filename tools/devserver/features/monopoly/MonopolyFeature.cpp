// The board game. Each throw takes a dice item, moves the piece one to six cells (held at the last cell) along the
// lap's route and pays the rewards of the cell it reaches: by its colour, a monster's on a monster cell, and the
// lap's reward at the last cell, which ends the lap. A reset starts the next lap on the next route, up to the laps
// that the table allows. A throw at the last cell or without a dice item is refused with the notices by which the
// client gives its button back.
#include <algorithm>
#include <array>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/MonopolyData.h"
#include "data/cfg/NoticeData.h"
#include "data/proto/proto_100.h"
#include "data/proto/proto_165.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/game/GameFeature.h"
#include "devserver/world/RoleFeature.h"

namespace devserver {
namespace {

constexpr int kLogLimit = 30;
constexpr int kFaces = 6;
constexpr int kVeteranDice = 20;
/// The bonus that moves every throw one cell further.
constexpr int kFartherBonus = 1;
/// Reward ids of the sample table: two for each colour, the monster's, and the lap's.
constexpr int kMonsterReward = 7;
constexpr int kLapReward = 10;
constexpr int kRedMark = 4;
constexpr std::array<int16_t, 2> kRedRewards{5, 6};
constexpr std::string_view kFunction = "fun_open_monopoly";

struct Board {
    static constexpr std::string_view kKey = "monopoly";

    int cycles = 0;
    int draw = 0;
    int roll = 0;
    int pos = 0;
    int route = 1;
    int c_roll = 0;
    int throws = 0;  ///< Ever, which picks the faces.
    std::vector<proto::U16508::Log> logs;
    FIELDS(cycles, draw, roll, pos, route, c_roll, throws, logs)
};

const config::MonopolyTables::Settings& monopolyFeatureSettings() {
    return config::MonopolyData.monopoly;
}

int8_t small(int value) {
    return static_cast<int8_t>(std::clamp(value, 0, 127));
}

class MonopolyFeature final : public GameFeature {
    void init() override {
        handle(&MonopolyFeature::onBoard);
        handle(&MonopolyFeature::onDraw);
        handle(&MonopolyFeature::onThrow);
        handle(&MonopolyFeature::onReset);
        handle(&MonopolyFeature::onLogs);
        bag().veteranStock.push_back({monopolyFeatureSettings().one_item.value, 1, kVeteranDice});
    }

    void onBoard(Session& player, const proto::P16500&) { sendBoard(player); }

    void onDraw(Session& player, const proto::P16502&) {
        if (!isOpenFor(player)) return player.notify("等级不足");
        Board& board = player.state<Board>();
        if (board.draw == 0) {
            const int bonuses = static_cast<int>(config::MonopolyData.draw.size());
            board.draw = bonuses > 1 ? 1 + (board.cycles + board.throws) % (bonuses - 1) : 0;
        }
        player.send(proto::U16503{.draw = small(board.draw)});
    }

    void onThrow(Session& player, const proto::P16504&) {
        if (!isOpenFor(player)) return player.notify("等级不足");
        Board& board = player.state<Board>();
        const int last = monopolyFeatureSettings().max_cell.value;
        if (board.pos >= last) return refuse(player, "notice_monopoly_max_pos");
        if (!bag().take(player, {{monopolyFeatureSettings().one_item.value, 0, 1}}))
            return refuse(player, "notice_monopoly_not_draw");
        const int face = 1 + (board.throws * 5 + board.cycles + 3) % kFaces;
        ++board.throws;
        ++board.roll;
        ++board.c_roll;
        const int steps = face + (board.draw == kFartherBonus ? 1 : 0);
        board.pos = std::min(board.pos + steps, last);
        const std::vector<proto::MonopolyReward> rewards = rewardsAt(board);
        for (const proto::MonopolyReward& reward : rewards) {
            if (const config::MonopolyRewardRow* row = config::MonopolyData.reward.find(reward.rew_id)) {
                bag().give(player, row->gain);
            }
        }
        if (board.pos == last) ++board.cycles;
        board.logs.push_back({.roll = small(face), .pos = small(board.pos), .rewards = rewards});
        if (board.logs.size() > kLogLimit) board.logs.erase(board.logs.begin());
        player.send(proto::U16505{.roll = small(face), .pos = small(board.pos), .rewards = rewards});
    }

    void onReset(Session& player, const proto::P16506&) {
        if (!isOpenFor(player)) return player.notify("等级不足");
        Board& board = player.state<Board>();
        if (board.pos < monopolyFeatureSettings().max_cell.value) return player.notify("本圈尚未走完");
        if (board.cycles >= monopolyFeatureSettings().max_cycles.value) return player.notify("已完成全部圈数");
        if (monopolyFeatureSettings().reset_need.value > 0 &&
            !bag().take(player, {{1, 0, monopolyFeatureSettings().reset_need.value}})) {  // beside the gold icon
            return player.notify("元宝不足");
        }
        board.pos = 0;
        board.draw = 0;
        const int routes = std::max(static_cast<int>(config::MonopolyData.cell.size()), 1);
        board.route = board.route % routes + 1;
        sendBoard(player);
    }

    void onLogs(Session& player, const proto::P16507&) {
        player.send(proto::U16508{.logs = player.state<Board>().logs});
    }

    /// The function's own level.
    bool isOpenFor(const Session& player) const {
        const auto* unlock = config::FunOpenData.DATA1.find(std::string(kFunction));
        return !unlock || server().feature<RoleFeature>().get(player, "role_lev") >= unlock->value;
    }

    /// The last cell gives the lap's reward first; a monster cell adds the monster's; a red cell pays two rewards,
    /// the red mark being worth more than the others.
    std::vector<proto::MonopolyReward> rewardsAt(const Board& board) const {
        std::vector<proto::MonopolyReward> rewards;
        if (board.pos == monopolyFeatureSettings().max_cell.value) rewards.push_back({.rew_id = kLapReward});
        const config::MonopolyRoute* route = config::MonopolyData.cell.find(board.route);
        const auto found =
            route ? route->find("cell_" + std::to_string(board.pos)) : config::MonopolyRoute::const_iterator{};
        if (!route || found == route->end()) return rewards;
        const Value& mark = found->second;
        const int color = mark.isNumber() ? mark.asInt() : mark[1].isNumber() ? mark[1].asInt() : 0;
        if (color >= 1 && color <= 3)
            rewards.push_back({.rew_id = static_cast<int16_t>(color * 2 - 1 + board.throws % 2)});
        if (color == kRedMark) {
            for (const int16_t reward : kRedRewards) rewards.push_back({.rew_id = reward});
        }
        if (!mark.isNumber()) rewards.push_back({.rew_id = kMonsterReward});
        return rewards;
    }

    void sendBoard(Session& player) {
        const Board& board = player.state<Board>();
        player.send(proto::U16501{.cycles = small(board.cycles),
                                  .draw = small(board.draw),
                                  .roll = small(board.roll),
                                  .pos = small(board.pos),
                                  .route = small(board.route),
                                  .c_roll = small(board.c_roll)});
    }

    void refuse(Session& player, std::string_view type) {
        const auto* row = config::NoticeData.DATA5.find(std::string(type));
        if (row) player.send(proto::U10004{.notice_id = proto::fit(row->id)});
    }

    BagFeature& bag() const { return server().feature<BagFeature>(); }
};

const GameFeature::Registration<MonopolyFeature> kMonopolyFeatureRegistration;

}  // namespace
}  // namespace devserver
