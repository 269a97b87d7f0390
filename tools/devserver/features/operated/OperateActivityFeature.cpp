// The operated events' own requests: how an event shows and its kind's description, the draws of the find-treasure
// events and the turntable with their histories (a kind with draws of its own answers its own), and the limited-time
// maps' countdowns (their maps are in TimeMapKinds.cpp). A draw takes the key items, or else the gold, before it pays;
// every turn of the turntable goes into its record, which every player is sent. A game master can push a shower of
// effects to every player, and open an event during play.
#include <algorithm>
#include <deque>
#include <set>

#include "data/cfg/ItemData.h"
#include "devserver/bag/BagFeature.h"
#include "devserver/features/OpenActivityFeature.h"
#include "devserver/features/operated/DrawKinds.h"
#include "devserver/features/operated/OperatedKinds.h"
#include "devserver/game/GameFeature.h"
#include "engine/base/Log.h"

namespace devserver {
namespace {

constexpr int kTurnTable = 1024;
constexpr size_t kHistoryLines = 20;
constexpr uint32_t kPointsPerDraw = 10;
/// The limited-time maps open every half hour, on the half hour.
constexpr uint32_t kMapEvery = 1800;

class OperateActivityFeature final : public GameFeature {
    void init() override {
        handle(&OperateActivityFeature::onDisplay);
        handle(&OperateActivityFeature::onDescribe);
        handle(&OperateActivityFeature::onHistory);
        handle(&OperateActivityFeature::onDraw);
        handle(&OperateActivityFeature::onMapCountdown);
        server().addGmCommand("rain",
                              [this](Session&, const std::vector<std::string_view>& words) { return rain(words); },
                              {"活动", "全服特效雨", "rain 4000304"});
        server().addGmCommand("opact",
                              [this](Session&, const std::vector<std::string_view>& words) { return open(words); },
                              {"活动", "按配置的天数开启运营活动", "opact 100300"});
    }

    void onDisplay(Session& player, const proto::P30890& ask) {
        const proto::U30891* display = OperatedKinds::findEvent(ask.act_id);
        if (!display) return engine::logWarning("operated event {} is not offered", ask.act_id);
        player.send(*display);
    }

    void onDescribe(Session& player, const proto::P30850& ask) {
        const OperatedKind* kind = OperatedKinds::find(typeOfEvent(ask.act_id));
        if (!kind || !OperatedKinds::findEvent(ask.act_id) || !kind->describe) return;
        kind->describe(server(), player, ask.act_id);
    }

    void onHistory(Session& player, const proto::P30816& ask) {
        proto::U30817 lines{.act_id = ask.act_id};
        for (const Line& line : _history[ask.act_id])
            lines.list.push_back({.time = line.time, .name = line.name, .gain = line.gain, .rank = line.rank});
        player.send(lines);
    }

    void onDraw(Session& player, const proto::P30818& ask) {
        if (const OperatedKind* kind = OperatedKinds::find(typeOfEvent(ask.act_id)); kind && kind->draw) {
            if (!isRunning(ask.act_id)) return player.notify("活动已结束");
            return kind->draw(server(), player, ask);
        }
        const bool once = ask.type == proto::P30818::kOnce;
        if (!once && ask.type != proto::P30818::kTen) return;
        const DrawPrices* prices = drawPricesOf(ask.act_id);
        const std::vector<proto::ActItem>* prizes = drawPrizesOf(ask.act_id);
        if (!prices || !prizes || prizes->empty() || !isRunning(ask.act_id)) return player.notify("活动已结束");
        const int draws = once ? 1 : 10;
        proto::U30819 result{.act_id = ask.act_id};
        std::vector<uint32_t> slots;
        for (int i = 0; i < draws; ++i) {
            const int pick = rollSlot(*prizes, drawWeightsOf(ask.act_id));
            result.gain.push_back((*prizes)[pick]);
            slots.push_back(static_cast<uint32_t>(pick + 1));
        }
        const config::Gains gains = gainsOf(result.gain);
        const std::vector<proto::ActItem>& keys = once ? prices->one_item : prices->ten_item;
        const std::vector<proto::ActItem>& gold = once ? prices->one_loss : prices->ten_loss;
        BagFeature& bag = server().feature<BagFeature>();
        const config::Losses key = gainsOf(keys);
        const config::Losses cost = gainsOf(gold);
        const bool byKey = !key.empty() && bag.has(player, key);
        if (!byKey && cost.empty()) return player.notify("道具不足");
        if (!BagFeature::hasRoom(player, gains, byKey ? key : config::Losses{}))
            return player.notify(BagFeature::kNoRoom);
        if (!(byKey ? bag.take(player, key) : bag.take(player, cost))) return player.notify("元宝不足");
        bag.give(player, gains);
        const bool turntable = typeOfEvent(ask.act_id) == kTurnTable;
        // The turntable's pointer stops at the slot of the last prize; a find-treasure draw earns points.
        result.jifen = turntable ? slots.back() : kPointsPerDraw * draws;
        remember(player, ask.act_id, result.gain, slots);
        // The pool's share is paid before the result, while the turntable holds its notices back until it has spun.
        if (turntable) {
            for (const uint32_t slot : slots) settleTurnTablePool(server(), player, slot);
        }
        player.send(result);
        if (!turntable) return;
        // Every player's window shows the new line of the record.
        server().broadcast(turnTableHistory(ask.act_id));
    }

    /// A prize's index, by the weights where the draw has them.
    static int rollSlot(const std::vector<proto::ActItem>& prizes, const std::vector<int>* weights) {
        if (!weights || weights->size() != prizes.size())
            return GameServer::roll(0, static_cast<int>(prizes.size()) - 1);
        return static_cast<int>(rollByWeight(*weights));
    }

    proto::U30826 turnTableHistory(uint32_t actId) {
        proto::U30826 lines{.act_id = actId};
        for (const Line& line : _history[actId])
            lines.list.push_back({.time = line.time, .name = line.name, .gain = line.gain, .rank = line.rank});
        return lines;
    }

    void onMapCountdown(Session& player, const proto::P30811& ask) {
        if (!isRunning(ask.act_id)) return;
        _countingDown[player.role().id].insert(ask.act_id);
        player.send(mapCountdown(ask.act_id));
    }

    /// The next opening of the map; none once the event is over, which takes the player's button away.
    proto::U30810 mapCountdown(uint32_t actId) const {
        if (!isRunning(actId)) return {.act_id = actId, .time = 0};
        return {.act_id = actId, .time = (server().now() / kMapEvery + 1) * kMapEvery};
    }

    /// As a map opens, whoever counts down to it is given the next opening, else the button would stay at nought.
    void tick(double) override {
        const uint32_t opening = server().now() / kMapEvery;
        if (opening == _lastOpening) return;
        _lastOpening = opening;
        for (Session* player : server().players()) {
            const auto counting = _countingDown.find(player->role().id);
            if (counting == _countingDown.end()) continue;
            for (const uint32_t actId : counting->second) player->send(mapCountdown(actId));
        }
    }

    /// Offered by a kind, and on its days or opened by a game master.
    bool isRunning(uint32_t actId) const {
        return OperatedKinds::findEvent(actId) && server().feature<OpenActivityFeature>().isRunning(actId);
    }

    std::string rain(const std::vector<std::string_view>& words) {
        const auto eff = GameServer::gmNumber(words, 1);
        if (!eff || *eff <= 0 || *eff > UINT32_MAX) return "用法: rain 特效编号";
        server().broadcast(proto::U30825{.eff = static_cast<uint32_t>(*eff)});
        return "特效雨已发送";
    }

    std::string open(const std::vector<std::string_view>& words) {
        const auto id = GameServer::gmNumber(words, 1);
        if (!id || *id <= 0 || *id > UINT32_MAX || !OperatedKinds::findEvent(static_cast<uint32_t>(*id)))
            return "没有这个运营活动";
        server().feature<OpenActivityFeature>().openOperatedNow(static_cast<uint32_t>(*id));
        return "运营活动已开启";
    }

    struct Line {
        uint32_t time = 0;
        std::string name;
        std::vector<proto::ActItem> gain;
        uint16_t rank = 0;
    };

    /// Each prize with the slot that it came from, newest first.
    void remember(Session& player, uint32_t actId, const std::vector<proto::ActItem>& gains,
                  const std::vector<uint32_t>& slots) {
        std::deque<Line>& lines = _history[actId];
        for (size_t i = 0; i < gains.size(); ++i) {
            lines.push_front(
                {.time = server().now(), .name = player.role().name, .gain = {gains[i]}, .rank = proto::fit(slots[i])});
            if (lines.size() > kHistoryLines) lines.pop_back();
        }
    }

    std::map<uint32_t, std::deque<Line>> _history;
    /// The maps whose countdown each role has asked for.
    std::map<Int64, std::set<uint32_t>> _countingDown;
    uint32_t _lastOpening = 0;
};

const GameFeature::Registration<OperateActivityFeature> kOperateActivityFeatureRegistration;

}  // namespace
}  // namespace devserver
