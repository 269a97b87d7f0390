// The events' hall. With the hall open on a page, an idle frame must add at most 0.3 ms to the logic and the draw list
// (`added_ms`); and every page must open within 5 ms once the hall holds its sheets (`slowest_open_ms`, with the
// kind in the label). Each kind whose page has registered gets an event with eight rows of four items, its data and a
// long countdown, so that every page fills its list, cells and texts.
#include <algorithm>
#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/cfg/ActSrvYunData.h"
#include "data/proto/proto_308.h"
#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "game/operateActivity/OperateActivityCtrl.h"
#include "game/operateActivity/OperateActivityHallView.h"
#include "game/operateActivity/OperateActivityTypes.h"
#include "game/operateActivity/OperatePage.h"
#include "support/TestClient.h"
#include "sys/Time.h"

namespace {

constexpr int kGroup = 1;
constexpr int kRows = 8;
constexpr int kOperateHallFrames = 1000;
constexpr int kOpenRounds = 15;
constexpr uint32_t kOperateHallReward = 4110101;

double operateHallMedianMs(int rounds, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

uint32_t eventOf(int type) {
    return static_cast<uint32_t>(type * 100 + 1);
}

/// What the kinds whose pages take a record of their own are sent besides their rows: the points event's tiers and
/// tasks, where the role's guild stands on the guild targets and the palace's lines, the draw's sixteen prizes and a
/// full history, and the limited-time maps' six rewards.
void describeOwnRecords(support::TestClient& client, uint32_t id) {
    using namespace game::OperateActivityType;
    switch (typeOf(id)) {
        case ACT_INTEGRAL_TASK: {
            proto::U30854 points{.act_id = id};
            for (uint32_t n = 1; n <= kRows; ++n) {
                points.gain_list.push_back(
                    {.id = n, .jifen = 100 * n, .gain = std::vector(4, proto::ActItem{kOperateHallReward, 1, n})});
                points.act_list.push_back({.id = 100 + n,
                                           .type = static_cast<uint16_t>(n),
                                           .count = 5,
                                           .jifen = 20,
                                           .icon = fmt::format("integral_task_{}", n)});
            }
            return client.receive(points);
        }
        case ACT_GUILD_TASK: {
            proto::U30822 targets{.act_id = id};
            for (uint32_t n = 1; n <= kRows; ++n)
                targets.list.push_back(
                    {.id = id * 10000 + n, .type = static_cast<uint8_t>(n % 4 + 1), .num = n, .is_alredy = 1});
            return client.receive(targets);
        }
        case ACT_XIANGONG: {
            proto::U30823 palace{.id = id, .guild_id = {1, 5}};
            for (uint32_t n = 1; n <= kRows; ++n)
                palace.list.push_back(
                    {.lib = id * 10000 + n, .type = static_cast<uint8_t>((n - 1) % 3 + 1), .is_attend = 1});
            return client.receive(palace);
        }
        case ACT_TREASURE: {
            proto::U30853 draw{.act_id = id,
                               .one_item = {{4000603, 0, 1}},
                               .ten_item = {{4000603, 0, 10}},
                               .one_loss = {{1, 0, 20}},
                               .ten_loss = {{1, 0, 180}}};
            proto::U30817 history{.act_id = id};
            for (uint32_t n = 1; n <= 16; ++n) draw.libs.push_back({.lib_id = n, .gain = {{kOperateHallReward, 0, n}}});
            for (uint32_t n = 1; n <= 20; ++n)
                history.list.push_back(
                    {.time = 1'700'000'000 + n, .name = "逍遥子", .gain = {{kOperateHallReward, 0, n}}});
            client.receive(draw);
            return client.receive(history);
        }
        case ACT_SHENSHOU_VALLEY:
            return client.receive(
                proto::U30852{.act_id = id, .show_gain = std::vector(6, proto::ActItem{kOperateHallReward, 0, 2})});
        case ACT_ALL_VIEW:
            return client.receive(
                proto::U30857{.act_id = id, .show_gain = std::vector(6, proto::ActItem{kOperateHallReward, 0, 2})});
        default: return;
    }
}

/// One running event of each kind that has a page, in the order of their kinds, with rows, data and a display.
void runEvents(support::TestClient& client) {
    auto& rows = config::edit(config::ActSrvYunData).DATA1;
    const auto now = static_cast<uint32_t>(sys::Time::instance->getServerTime());
    proto::U30802 list{.type = proto::P30801::kOperated};
    int sort = 0;
    for (const int type : game::OperatePages::kinds()) {
        const uint32_t id = eventOf(type);
        rows[static_cast<int>(id)] = {.id = static_cast<int>(id), .type = type, .sort = ++sort};
        list.list.push_back({.id = id, .start_time = now - 3600, .end_time = now + 5 * 86400});
    }
    client.receive(list);
    for (const proto::ActTerm& term : list.list) {
        const uint32_t id = term.id;
        client.receive(proto::U30891{.act_id = id, .group = kGroup, .name = "累计充值", .res_id = "4", .lang = 3601});
        proto::U30851 config{.act_id = id};
        proto::U30855 bags{.act_id = id};
        for (uint32_t n = 1; n <= kRows; ++n) {
            const std::vector<proto::ActItem> gain(4, proto::ActItem{kOperateHallReward, 1, n});
            const std::vector<proto::ActItem> loss{{1, 0, 100 * n}};
            config.libs.push_back({.lib_id = id * 10000 + n,
                                   .type = std::to_string(n),
                                   .value = std::to_string(100 * n),
                                   .loss = loss,
                                   .gain = gain,
                                   .desc = fmt::format("累计充值{}元宝", 100 * n)});
            bags.libs.push_back({.lib_id = id * 10000 + n,
                                 .type = "0",
                                 .value = "3",
                                 .loss = loss,
                                 .gain = gain,
                                 .desc = "超值礼包",
                                 .sale_img = 1,
                                 .before_price = {{1, 0, 300 * n}}});
        }
        client.receive(config);
        if (game::OperateActivityType::typeOf(id) == game::OperateActivityType::ACT_TIMEDBAG) client.receive(bags);
        describeOwnRecords(client, id);
        client.receive(
            proto::U30804{.id = id, .now = 2, .end_time = term.end_time, .list = {{1, 350, 2}, {2, 150, 0}}});
    }
    client.settle();
}

void OperateHall_PagesAndIdleFrame(benchmark::State& state) {
    support::TestClient client;
    client.boot();
    client.enterWorld({{"role_lev", 100}});
    runEvents(client);
    auto& ctrl = *game::OperateActivityCtrl::instance;

    for (auto _ : state) {
        const double closed = operateHallMedianMs(kOperateHallFrames, [&] { client.tick(); });
        ctrl.openView(kGroup);
        client.settle();  // the sheets load, and the first page opens
        auto* hall = ctrl.shown<game::OperateActivityHallView>();
        if (!hall) {
            state.SkipWithError("the hall did not open");
            return;
        }
        state.counters["added_ms"] = operateHallMedianMs(kOperateHallFrames, [&] { client.tick(); }) - closed;

        double slowest = 0;
        std::string slowestKind;
        for (const game::HallTab& tab : hall->tabs()) {
            const double ms = operateHallMedianMs(kOpenRounds, [&] {
                hall->selecteTab(tab.term.id);
                engine::DrawList list;
                list.reset(1);
                client.scene().visit(list, {});
            });
            if (ms > slowest) {
                slowest = ms;
                slowestKind = std::to_string(game::OperateActivityType::typeOf(tab.term.id));
            }
            engine::destroyRetired();
        }
        state.counters["pages"] = static_cast<double>(hall->tabs().size());
        state.counters["slowest_open_ms"] = slowest;
        state.SetLabel("slowest kind " + slowestKind);
        ctrl.closeView();
        client.settle();
    }
}
BENCHMARK(OperateHall_PagesAndIdleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
