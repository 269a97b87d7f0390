// The rune inlay tab. Its rows, their rune icons and the rune picker are made once and redrawn in place: a red-dot
// pass and a refresh make no node, and the picker opens and closes without being made again. It opens within 5 ms
// once its sheets are loaded.
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "data/cfg/AttrData.h"
#include "data/cfg/BagConst.h"
#include "game/common/CommonCtrl.h"
#include "game/fuwenOver/EquipFuWenView.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "support/Finger.h"
#include "support/Items.h"
#include "support/TestClient.h"

namespace {

constexpr int kRuneInlayFirstTierPiece = 1001000;  // + slot

size_t countNodes(const engine::Node& node) {
    size_t count = 1;
    for (const auto& child : node.getChildren()) count += countNodes(*child);
    return count;
}

/// In play at a level that opens every rune slot, with all ten slots worn, each piece holding a rune in its first slot
/// and the bag two runes of every type; the tab has been shown once, so that its sheets are held.
void wearTenWithRunes(support::TestClient& client) {
    client.boot();
    client.enterWorld({{"role_lev", 510}});
    std::vector<proto::ItemEntry> pieces;
    std::vector<proto::ItemEntry> runes;
    const uint16_t dmg = proto::fit(config::AttrData.mapping.at("dmg").number);
    for (int slot = 1; slot <= config::EQUIP_MAX_COUNT; ++slot) {
        proto::ItemEntry piece = support::itemEntry(500 + slot, kRuneInlayFirstTierPiece + slot);
        piece.pos = proto::fit(slot);
        piece.exattr = {{config::EXATTR_FW_POS_1, dmg, 40, ""},
                        {config::EXATTR_FW_ID_1, 0, proto::fit(7000101 + slot * 10000), ""}};
        pieces.push_back(piece);
        for (int kind : {700, 710, 720}) {
            const int baseId = (kind + slot) * 10000 + 101;
            for (uint32_t value : {30u, 60u}) {
                runes.push_back(support::itemEntry(static_cast<int>(runes.size()) + 1, baseId, 1,
                                                   {{config::EXATTR_EQUIP_ATTR, dmg, value, "prob1"}}));
            }
        }
    }
    client.receive(proto::U16001{config::STORAGETYPE_EQUIP, config::EQUIP_MAX_COUNT, pieces});
    client.receive(support::bagOf(runes));
    game::CommonCtrl::instance->openContainer(game::FuwenTab::kInlay);
    client.settle();
}

game::EquipFuWenView& inlayTab() {
    return dynamic_cast<game::EquipFuWenView&>(game::FuwenOverCtrl::instance->getView(game::FuwenTab::kInlay));
}

/// Opening the container on the tab until the page shows, and closing it again; the frames that the held sheets take
/// to reach the page are counted in, so this is an upper bound of the opening alone.
void RuneInlay_OpenWithTenPieces(benchmark::State& state) {
    support::TestClient client;
    wearTenWithRunes(client);
    game::CommonCtrl::instance->cleanView();
    client.settle();
    for (auto _ : state) {
        game::CommonCtrl::instance->openContainer(game::FuwenTab::kInlay);
        client.runUntil([] { return support::TestClient::isOpen("EquipFuWenUI"); }, 1);
        game::CommonCtrl::instance->cleanView();
    }
}
BENCHMARK(RuneInlay_OpenWithTenPieces)->Unit(benchmark::kMillisecond);

/// A red-dot pass, which the open page hears, and a refresh as after an inlay reply: ten rows and three slots drawn
/// again. `nodesMade` stays 0 when everything is redrawn in place.
void RuneInlay_DotsAndRefresh(benchmark::State& state) {
    support::TestClient client;
    wearTenWithRunes(client);
    game::EquipFuWenView& page = inlayTab();
    page.flush();
    const size_t nodes = countNodes(page.root());
    bench::runCountingAllocations(state, [&] {
        game::FuwenOverCtrl::instance->updatePop(game::FuwenTab::kInlay);
        page.flush();
    });
    state.counters["nodesMade"] = static_cast<double>(countNodes(page.root())) - static_cast<double>(nodes);
}
BENCHMARK(RuneInlay_DotsAndRefresh)->Unit(benchmark::kMicrosecond);

/// Opening the picker on an empty slot and closing it by a tap beside it. After the first opening the picker is only
/// filled and shown again.
void RuneInlay_TogglePicker(benchmark::State& state) {
    support::TestClient client;
    wearTenWithRunes(client);
    game::EquipFuWenView& page = inlayTab();
    client.tap("EquipFuWenUI/itemStone2");
    support::tapOn(client.find("EquipFuWenUI/listEquip"));
    client.settle();
    const size_t nodes = countNodes(page.root());
    for (auto _ : state) {
        client.tap("EquipFuWenUI/itemStone2");
        support::tapOn(client.find("EquipFuWenUI/listEquip"));
        client.settle();
    }
    state.counters["nodesMade"] = static_cast<double>(countNodes(page.root())) - static_cast<double>(nodes);
}
BENCHMARK(RuneInlay_TogglePicker)->Unit(benchmark::kMillisecond);

}  // namespace
