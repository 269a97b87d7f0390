// The result screens. Opening one, once its sheets are loaded, must take at most 5 ms with its rewards, grade, points,
// prices and count drawn.
#include <benchmark/benchmark.h>

#include "data/proto/proto_169.h"
#include "data/proto/proto_203.h"
#include "data/proto/proto_303.h"
#include "data/proto/proto_305.h"
#include "data/proto/proto_308.h"
#include "data/proto/proto_325.h"
#include "game/base/BaseView.h"
#include "game/common/SettlementCtrl.h"
#include "game/fuben/FuBenRecords.h"
#include "game/fuben/jingyan/SettlementJingyanView.h"
#include "game/fuben/meiren/SettlementMeirenFubenView.h"
#include "game/fuben/pata/SettlementPataView.h"
#include "game/marry/fuben/SettlementMarryView.h"
#include "game/multiFuben/SettlementMultiFubenView.h"
#include "game/pantao/SettlementPantaoView.h"
#include "game/settlement/SettlementActivityViews.h"
#include "support/TestClient.h"
#include "sys/Scope.h"

namespace {

using game::SettlementCtrl;
using game::SettlementRecord;
namespace Type = game::SettlementType;
using support::TestClient;

constexpr int kTower = 4;
constexpr int kSettlementReward = 4110101;

/// Ten prizes, more than any screen shows, so that every screen fills all its cells.
config::Gains settlementPrizes() {
    // `bind` alternates 1, 0, 1, 0 and `num` runs from 1 to 10, so the cells differ although the
    // item is the same in each.
    config::Gains gains;
    for (int i = 1; i <= 10; ++i) gains.push_back({.base_id = kSettlementReward, .bind = i % 2, .num = i});
    return gains;
}

// Builds what the server or a finished dungeon would hand to the screen. The prizes go into `list`
// for every type, and `others` takes the one payload type that belongs to the view type, so a new
// screen with its own payload needs its own case here.
SettlementRecord recordOf(int viewType) {
    SettlementRecord record{.viewType = viewType, .list = settlementPrizes()};
    switch (viewType) {
        case Type::shareBoss: record.others = proto::U20305{.type = 3, .dmg_per = 42, .help_count = 4}; break;
        case Type::convoy:
            record.others = proto::U16909{.escort_result = proto::U16909::kSucceeded, .exp = 52000, .exp_ex = 3};
            break;
        case Type::pantao: record.others = game::PeachResult{.exp = 90000}; break;
        case Type::mammon:
            // One item comes four times, and the first and third entries agree in their first two
            // values, as do the second and fourth, so the screen gets repeated entries and not
            // just distinct ones.
            record.others = proto::U30309{.hurt = {{kSettlementReward, 1, 3},
                                                   {kSettlementReward, 0, 5},
                                                   {kSettlementReward, 1, 1},
                                                   {kSettlementReward, 0, 2}}};
            break;
        case Type::hook: record.others = proto::U30506{.time = 1500, .lev = 180, .exp = 4000000}; break;
        case Type::operateActXunBao:
        case Type::turnTable: {
            proto::U30819 draw{.act_id = viewType == Type::turnTable ? 102401U : 100301U, .jifen = 80};
            // The draw repeats the prizes already in `record.list`, so the list must be filled
            // before this case runs. The counts end at 10 and fit the narrower fields.
            for (const config::ItemAmount& prize : record.list)
                draw.gain.push_back({static_cast<uint32_t>(prize.base_id), static_cast<uint8_t>(prize.bind),
                                     static_cast<uint32_t>(prize.num)});
            record.others = draw;
            break;
        }
        case Type::ladder:
            record.others =
                proto::U32513{.res = 1, .state = 1, .jifen = 12, .gain_list = {{.base_id = kSettlementReward}}};
            break;
        // Every type without a case above gets a dungeon result. Only `pata` carries the tower's
        // id, 4; the others carry 1.
        default:
            record.others = game::FubenResult{
                .id = viewType == Type::pata ? kTower : 1, .res = 1, .grade = 4, .kill = 120, .exp = 90000};
    }
    return record;
}

// The layout by which the benchmark recognises that the right screen opened. Several types share
// one, and a type not named here is expected on `SettlementJinjieView`, so a new screen left out
// of this switch ends its run with an error.
std::string_view layoutOf(int viewType) {
    switch (viewType) {
        case Type::fail: return "SettlementFailView";
        case Type::jingyan: return "SettlementJingyanView";
        case Type::pata: return "SettlementPataView";
        case Type::shareBoss: return "SettlementShareBossView";
        case Type::convoy: return "SettlementConvoyView";
        case Type::pantao: return "SettlementPantaoView";
        case Type::treasure: return "SettlementTreasuremapView";
        case Type::multiFuben: return "SettlementMultiFuben";
        case Type::mammon: return "SettlementMammonView";
        case Type::monopoly:
        case Type::outLineHook: return "SettlementMonopolyView";
        case Type::meirenFuben: return "SettlementMeirenFubenView";
        case Type::hook: return "SettlementHookView";
        case Type::marry: return "SettlementMarryView";
        case Type::xunBao:
        case Type::operateActXunBao:
        case Type::turnTable: return "SettlementXunBaoView";
        case Type::ladder: return "SettlementLadderView";
        default: return "SettlementJinjieView";
    }
}

// Opens and closes one screen per pass, with the view type as the benchmark's argument. The time
// also holds the making of the record, the closing and the frame after it, so it is an upper bound
// of the opening alone.
void Settlement_OpenScreen(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    // The screens give their sheets back as they close; held here, each opening finds them loaded.
    sys::Scope sheets;
    for (const char* sheet : {"res/newui/common.csprite", "res/newui/settlement.csprite", "res/newui/item.csprite"}) {
        sheets.loadAsset(sheet);
    }
    // Lets the sheets finish loading before the first pass, which would otherwise have to wait for
    // them and could miss its one frame.
    client.settle();
    const int viewType = static_cast<int>(state.range(0));
    const std::string_view layout = layoutOf(viewType);
    for (auto _ : state) {
        SettlementCtrl::instance->openView({}, recordOf(viewType));
        client.tick();
        // Without this check, a screen that needs more than one frame, or never opens, would show
        // up as a quick opening.
        if (!TestClient::isOpen(layout)) return state.SkipWithError("the screen did not open in one frame");
        SettlementCtrl::instance->closeView();
        // The closing gets a frame of its own, so that the next pass starts from a closed screen
        // and its check cannot be met by the old one.
        client.tick();
    }
}
// Both ends count, so this makes 19 runs, one for each view type from 0 to 18. A type numbered
// above 18 is not measured until the range is raised.
BENCHMARK(Settlement_OpenScreen)->DenseRange(0, 18)->Unit(benchmark::kMillisecond);

}  // namespace
