#include "support/LayoutSamples.h"

#include <map>

#include "game/common/PlayerRow.h"
#include "game/common/RankList.h"
#include "support/TestClient.h"

namespace support {
namespace {

using game::addTemplate;

std::vector<game::RankPlace> sampleBoard(int64_t places) {
    static constexpr std::array kGuilds{"青云门", "天音寺", "焚香谷", ""};
    std::vector<game::RankPlace> board;
    for (int64_t rank = 1; rank <= places; ++rank) {
        board.push_back({.rank = rank,
                         .rid = Int64::of(static_cast<uint64_t>(rank)),
                         .name = fmt::format("{}{}", rank % 2 == 0 ? "云中君" : "逍遥子", rank),
                         .values = {kGuilds.at(static_cast<size_t>(rank) % kGuilds.size()),
                                    std::to_string(986'000 - rank * 3'715)}});
    }
    return board;
}

game::PlayerRowData samplePlayer() {
    return {.rid = Int64::of(77), .name = "慕容<青丘>", .lev = 305, .sex = 1, .icon = 101, .vip = 6};
}

engine::Node& rankList(engine::Node& parent) {
    auto& list = addTemplate<game::RankList>(parent);
    list.setBoard(sampleBoard(12), true);
    list.setOwn({.rank = 0, .name = TestClient::kRoleName, .values = {"青云门", "8888"}});
    return list.root();
}

engine::Node& rankRow(engine::Node& parent) {
    auto& row = addTemplate<game::RankRow>(parent);
    row.setData(sampleBoard(5).back());
    return row.root();
}

engine::Node& rankCard(engine::Node& parent) {
    auto& card = addTemplate<game::RankCard>(parent);
    card.setData(sampleBoard(1).front());
    return card.root();
}

engine::Node& playerRow(engine::Node& parent) {
    auto& row = addTemplate<game::PlayerRow>(parent);
    row.setData(samplePlayer());
    row.setAction("查看", [](const game::PlayerRowData&) {});
    return row.root();
}

const std::map<std::string_view, LayoutSample, std::less<>>& samples() {
    static const std::map<std::string_view, LayoutSample, std::less<>> kSamples{
        {"src/data/ui/common/RankListUI", rankList},
        {"src/data/ui/common/RankRowUI", rankRow},
        {"src/data/ui/common/RankCardUI", rankCard},
        {"src/data/ui/common/PlayerRowUI", playerRow},
    };
    return kSamples;
}

}  // namespace

const LayoutSample* findLayoutSample(std::string_view path) {
    const auto found = samples().find(path);
    return found != samples().end() ? &found->second : nullptr;
}

}  // namespace support
