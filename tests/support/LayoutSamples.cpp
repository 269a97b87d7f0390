/*
 * Fills single layouts with made-up data, so that each can be shown without the play that would
 * lead to it. A sample function adds a view's template below the given parent, feeds it and
 * returns its root. `samples` ties the path of a layout to its function, and `findLayoutSample` is
 * the way in from outside. A new sample needs its row in that map, or it is never found.
 */
#include "support/LayoutSamples.h"

#include <map>

#include "data/cfg/GGrownData.h"
#include "data/cfg/GrownGodData.h"
#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/ImageView.h"
#include "game/boss/info/RankBossInfoView.h"
#include "game/boss/info/WorldBossMaxHurtInfoView.h"
#include "game/common/PlayerRow.h"
#include "game/common/RankList.h"
#include "game/common/SmallGameItem.h"
#include "game/godbook/GodBookTexts.h"
#include "game/multiFuben/MultiFubenTeamListView.h"
#include "game/multiFuben/MultiFubenTeamView.h"
#include "support/TestClient.h"

namespace support {
namespace {

using game::addTemplate;

// Places run from 1 without gaps or ties. Rank 1 has the value 982285 and each further rank 3715
// less, so the order of the values agrees with the ranks; 0 places give an empty board.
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

// The angle brackets belong to the name, so a row that read names as markup would show it wrongly.
game::PlayerRowData samplePlayer() {
    return {.rid = Int64::of(77), .name = "慕容<青丘>", .lev = 305, .sex = 1, .icon = 101, .vip = 6};
}

engine::Node& rankList(engine::Node& parent) {
    auto& list = addTemplate<game::RankList>(parent);
    list.setBoard(sampleBoard(12), true);
    // The board's ranks start at 1, so rank 0 matches none of its twelve places.
    list.setOwn({.rank = 0, .name = TestClient::kRoleName, .values = {"青云门", "8888"}});
    return list.root();
}

engine::Node& rankRow(engine::Node& parent) {
    auto& row = addTemplate<game::RankRow>(parent);
    // The last of five is rank 5, an ordinary row with a guild and the value 967425.
    row.setData(sampleBoard(5).back());
    return row.root();
}

engine::Node& rankCard(engine::Node& parent) {
    // The card gets the first place, where `rankRow` shows a lower one.
    auto& card = addTemplate<game::RankCard>(parent);
    card.setData(sampleBoard(1).front());
    return card.root();
}

engine::Node& playerRow(engine::Node& parent) {
    auto& row = addTemplate<game::PlayerRow>(parent);
    row.setData(samplePlayer());
    // The action does nothing when pressed; it is set so that the row has its button's text.
    row.setAction("查看", [](const game::PlayerRowData&) {});
    return row.root();
}

/// The damage ranking beside a boss fight, its three places taken and the player's own further down.
engine::Node& bossHurtRank(engine::Node& parent) {
    auto& panel = addTemplate<game::RankBossInfoView>(parent);
    proto::U13047 ranking{.f_id = 1};
    for (const auto& [name, hurt] : {std::pair{"云中君", 96'200u}, {"逍遥子", 40'100u}, {"青丘狐", 18'700u}})
        ranking.list.push_back({.name = name, .hurt = hurt});
    panel.setHurtList(ranking);
    // Rank 7 and 5000 damage fit below the third place's 18700, so the player is not one of the
    // three listed.
    panel.setMyHurt({.rank = 7, .hurt = 5'000});
    return panel.root();
}

/// The world boss's top damage dealer.
engine::Node& worldBossTopHurt(engine::Node& parent) {
    auto& panel = addTemplate<game::WorldBossMaxHurtInfoView>(parent);
    panel.setMaxHurt({.f_id = 1, .id = Int64::of(11), .name = "云中君", .hurt = 182'400});
    return panel.root();
}

/// The god book of the mount at level 3, short of the step that level 4 needs: the window that will use this layout
/// fills it so, and draws the look of the level at "modelSpr".
class GodBookSample final : public game::UITemplate {
    // Level 3 needs a row of its own and one for level 4 in the table, as `at` throws for a
    // missing key. The step and the held count are made up, while what they are measured against
    // comes from the table.
    static constexpr int kLine = 1;
    static constexpr int kLevel = 3;
    static constexpr int kStep = 7;
    static constexpr int kHeld = 2;

    void init() override {
        _uiPath = "src/data/ui/godbook/GodBookUI";
        // The layout's touch handlers have nothing to do in a sample, so they are named here as
        // ignored.
        for (const char* handler : {"onClickClose", "onClickBtn", "blockTouch"}) ignore(handler);
    }
    void openViewCallBack() override {
        using config::lang;
        namespace Texts = game::GodBookTexts;
        const config::GodBookLevel& now = config::GrownGodData.DATA2.at(config::grownGodKey(kLine, kLevel));
        const config::GodBookLevel& next = config::GrownGodData.DATA2.at(config::grownGodKey(kLine, kLevel + 1));
        const std::string& lineName = config::GGrownData.DATA1.at(kLine).name;
        image("name").loadCSprite("res/newui/godbook.csprite", fmt::format("name{}.png", kLine));
        setVisible("no", false);
        setText("stepNum", std::to_string(kLevel));
        setText("curTxt", lang.format(Texts::kEffect, lineName, now.attr / 10));
        setText("nextTxt", lang.format(Texts::kNextEffect, next.attr / 10));
        setVisible("max", false);
        // Takes the last condition and, below, the first cost of the next level; neither list may
        // be empty.
        const int needed = next.condition.back().target_value;
        setText("condition", lang.format(Texts::kCondition, lineName, needed));
        setText("process", fmt::format("（{}/{}）", kStep, needed));
        const config::ItemAmount& cost = next.loss.front();
        nested<game::SmallGameItem>("item").setData(game::ItemInfo(cost));
        // The name is looked up by the cost's own item, so the text agrees with the item shown
        // above it.
        setText("itemName", config::ItemData.DATA1.at(cost.base_id).name);
        setText("itemNum", fmt::format("（{}/{}）", kHeld, cost.num));
        setText("btn", lang[Texts::kLevelUp]);
    }
};

engine::Node& godBook(engine::Node& parent) {
    return addTemplate<GodBookSample>(parent).root();
}

/// Ten open teams of one to three members, some above the player's power.
engine::Node& multiTeamList(engine::Node& parent) {
    proto::U21002 list;
    for (uint32_t id = 1; id <= 10; ++id) {
        // The reference holds only until the list grows again, so the members are added within the
        // same round. Teams 3, 6 and 9 ask for 90000, the others for 0.
        proto::MultiTeamEntry& team = list.list.emplace_back(
            proto::MultiTeamEntry{.id = id, .name = fmt::format("青岚{}", id), .fc = id % 3 == 0 ? 90'000u : 0u});
        // The bound is inclusive, which gives one member more than the remainder: team 1 has two,
        // team 2 three and team 3 one.
        for (uint32_t i = 0; i <= id % 3; ++i)
            team.mems.push_back({.icon = static_cast<uint16_t>(101 + i), .sex = static_cast<uint8_t>(i % 2)});
    }
    auto& view = addTemplate<game::MultiFubenTeamListView>(parent);
    view.setTeamList(list);
    return view.root();
}

/// A full team seen by its captain, every member with a figure.
engine::Node& multiTeam(engine::Node& parent) {
    // The team's `rid` is the player's own id, which makes the player its captain.
    proto::U21006 team{.rid = TestClient::kRoleId, .fc = 1500};
    // All three members share these looks, so their figures differ only by name and number.
    const std::vector<proto::ShowArg> looks{{46, 1}, {65, 3002}, {66, 4001}};
    for (uint32_t n = 1; n <= 3; ++n) {
        // The first member must carry the player's id to match the team's `rid`. The others get 8
        // and 9 as their second part, so no two ids are equal.
        const Int64 rid = n == 1 ? TestClient::kRoleId : Int64{TestClient::kServerId << 6, n + 6};
        team.mems.push_back(
            {.rid = rid, .name = fmt::format("队员{}", n), .fc = 4321 * n, .ready = 1, .show_arg = looks});
    }
    auto& view = addTemplate<game::MultiFubenTeamView>(parent);
    view.setData(team);
    return view.root();
}

// Built at the first call and never changed, so pointers into it stay good. The keys are views of
// literals, which last as long as the program.
const std::map<std::string_view, LayoutSample, std::less<>>& samples() {
    static const std::map<std::string_view, LayoutSample, std::less<>> kSamples{
        {"src/data/ui/common/RankListUI", rankList},
        {"src/data/ui/common/RankRowUI", rankRow},
        {"src/data/ui/common/RankCardUI", rankCard},
        {"src/data/ui/common/PlayerRowUI", playerRow},
        {"src/data/ui/godbook/GodBookUI", godBook},
        {"src/data/ui/multiFuben/MultiFubenTeamListView", multiTeamList},
        {"src/data/ui/multiFuben/MultiFubenTeamView", multiTeam},
        {"src/data/ui/boss/RankBossSceneInfoUI", bossHurtRank},
        {"src/data/ui/boss/WorldBossMaxHurtInfoUI", worldBossTopHurt},
    };
    return kSamples;
}

}  // namespace

// Needs the exact path as listed, without an ending; null means that the layout has no sample.
const LayoutSample* findLayoutSample(std::string_view path) {
    const auto found = samples().find(path);
    return found != samples().end() ? &found->second : nullptr;
}

}  // namespace support
