// The forge. With ten worn pieces, it must open on any of its tabs, and its exchange shop, within 5 ms once its sheets
// are loaded; the smelting tab with a bag of 60 spare pieces to choose from.
#include <benchmark/benchmark.h>

#include "Openings.h"
#include "data/cfg/BagConst.h"
#include "data/cfg/FunOpenData.h"
#include "data/cfg/ItemData.h"
#include "game/common/CommonCtrl.h"
#include "game/equip/EquipCtrl.h"
#include "game/equip/EquipExchangeView.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

constexpr int kForgeOpenFirstTierPiece = 1001000;  // + slot
constexpr int kSpareSaddle = 8210101;
constexpr int kSpares = 60;

/// In play with all ten slots worn and every forge tab unlocked; each tab has been shown once, so that its sheets are
/// held.
void wearTenAndWarmUp(support::TestClient& client, std::string_view tab) {
    client.boot();
    for (const char* each :
         {"EquipQuality", "EquipUpgrade", "EquipStrength", "EquipStone", "EquipSynthetic", "EquipSmelt"}) {
        static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[each]) = {config::UnlockType::Level, 1};
    }
    client.enterWorld({{"assets_copper", 1'000'000}});
    std::vector<proto::ItemEntry> pieces;
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        proto::ItemEntry piece = support::itemEntry(500 + slot, kForgeOpenFirstTierPiece + slot);
        piece.pos = proto::fit(slot);
        pieces.push_back(piece);
    }
    client.receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, pieces});
    if (tab == "EquipSmelt") {
        std::vector<proto::ItemEntry> spares;
        for (int i = 1; i <= kSpares; ++i) spares.push_back(support::itemEntry(i, kSpareSaddle));
        client.receive(support::bagOf(spares));
    }
    game::CommonCtrl::instance->openContainer(tab);
    client.settle();
    game::CommonCtrl::instance->cleanView();
    client.settle();
}

/// Opening the container on the tab until the tab's page shows with its ten entries and its first red-dot update, and
/// closing it again. The held sheets reach the page a frame later, so the time includes the frames that this takes: it
/// is an upper bound of the opening alone.
void Forge_OpenWithTenPieces(benchmark::State& state, std::string_view tab, std::string_view layout) {
    support::TestClient client;
    wearTenAndWarmUp(client, tab);
    bench::runTabOpenings(state, client, tab, layout);
}
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Strength, "EquipStrength", "EquipStrengthUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Quality, "EquipQuality", "EquipQualityUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Upgrade, "EquipUpgrade", "EquipUpgradeUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Stone, "EquipStone", "EquipStoneUI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Smelt, "EquipSmelt", "EquipSmeltUI")->Unit(benchmark::kMillisecond);
// The synthesis tab builds its groups and the first group's recipes at its first red-dot update.
BENCHMARK_CAPTURE(Forge_OpenWithTenPieces, Synthetic, "EquipSynthetic", "EquipSyntheticUI")
    ->Unit(benchmark::kMillisecond);

/// The exchange shop on its drawings, opened over the forge and closed again: its tabs and a grid of its first tab's
/// goods, whose sheets the first opening has loaded.
void Forge_OpenExchangeShop(benchmark::State& state) {
    support::TestClient client;
    wearTenAndWarmUp(client, "EquipQuality");
    client.setAttrs({{"forge_map", 500}});
    game::EquipCtrl::instance->showExchangeView(config::ITEMTYPE_DRAWING);
    client.settle();
    bench::runOpenings(
        state, client, "SmeltExchangeUI", [] { game::EquipCtrl::instance->showExchangeView(config::ITEMTYPE_DRAWING); },
        [] { game::EquipCtrl::instance->view<game::EquipExchangeView>().close(); });
}
BENCHMARK(Forge_OpenExchangeShop)->Unit(benchmark::kMillisecond);

}  // namespace
