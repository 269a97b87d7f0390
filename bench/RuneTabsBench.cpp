// The rune window's overview and making tabs. With ten worn pieces each holding runes, and a bag that pays for some
// recipes, each must open within 5 ms once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/FunOpenData.h"
#include "game/common/CommonCtrl.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

constexpr int kRuneTabsFirstTierPiece = 1001000;  // + slot
constexpr int kFragment = 4080001;
constexpr int kRuneTabsEssence = 4080002;

/// The rune of type 700 + 10 x (slot - 1) + hole, as the rune table numbers them.
int runeOf(int hole, int slot) {
    return (700 + 10 * (slot - 1) + hole) * 10000 + 101;
}

/// In play at a level that opens all three layers, every piece worn with its three runes and materials for the first
/// group's recipes in the bag; each tab has been shown once, so that its sheets are held.
void wearRunesAndWarmUp(support::TestClient& client, std::string_view tab) {
    client.boot();
    for (const config::ContainerTab& each : config::FunOpenData.DATA5.at("fun_open_fuwen")) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[each.tab]) = {config::UnlockType::Level,
                                                                                           1};
    }
    client.enterWorld({{"role_lev", 300}});
    const auto attack = proto::fit(config::AttrData.mapping.at("dmg").number);
    std::vector<proto::ItemEntry> pieces;
    for (int hole = 1; hole <= config::EQUIP_MAX_COUNT; ++hole) {
        proto::ItemEntry piece = support::itemEntry(500 + hole, kRuneTabsFirstTierPiece + hole);
        piece.pos = proto::fit(hole);
        for (int slot = 1; slot <= 3; ++slot) {
            piece.exattr.push_back({proto::fit(config::EXATTR_FW_POS_1 + slot - 1), attack, 40});
            piece.exattr.push_back({proto::fit(config::EXATTR_FW_ID_1 + slot - 1), 0, proto::fit(runeOf(hole, slot))});
        }
        pieces.push_back(piece);
    }
    client.receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, pieces});
    client.receive(
        support::bagOf({support::itemEntry(100, kFragment, 25), support::itemEntry(101, kRuneTabsEssence, 1)}));
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

/// Opening the container on the tab until its page shows, and closing it again; the frames that the held sheets take
/// to reach the page are in the time, which is so an upper bound of the opening alone.
void Rune_OpenTab(benchmark::State& state, std::string_view tab, std::string_view layout) {
    support::TestClient client;
    wearRunesAndWarmUp(client, tab);
    bench::runTabOpenings(state, client, tab, layout);
}
BENCHMARK_CAPTURE(Rune_OpenTab, Overview, "FuwenOverItem", "FuwenOverUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Rune_OpenTab, Making, "FuwenMakeView", "FuwenMakeUI")->Unit(benchmark::kMillisecond);

}  // namespace
