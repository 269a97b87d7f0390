// The guild battle played against the development server held in this process: a member of a guild of its own enters
// the battle while it runs, its automatic battle fells the boss, gathers a flag and carries it home, and the panel
// over the scene shows what that scored; the game master's closing of the battle then takes the player back to the
// field.
#include "data/cfg/ActivityConst.h"
#include "devserver/features/guild/Guilds.h"
#include "devserver/world/RoleFeature.h"
#include "engine/base/Strings.h"
#include "game/HostedNewcomer.h"
#include "game/guild/battle/GuildBattleCtrl.h"
#include "game/operate/OperateCtl.h"
#include "game/scene/map/MapCtl.h"

namespace game {
namespace {

constexpr int kPlayedBattleMap = 1200;
constexpr int kPlayedLevel = 150;
/// Strong enough to fell the boss in a few strokes, and to outlast its guards.
constexpr int64_t kPlayedStrength = 200'000;
constexpr std::string_view kPlayedGuildName = "青丘宗";
/// A flag brought home scores this much; the boss's fall, for the top damage, a little more.
constexpr int kPlayedFlagScore = 1000;

class GuildBattlePlay : public HostedNewcomer {
protected:
    void SetUp() override {
        HostedNewcomer::SetUp();
        devserver::Session& player = *server.session();
        auto& roles = server.game().feature<devserver::RoleFeature>();
        roles.setLevel(player, kPlayedLevel);
        roles.set(player, "dmg", kPlayedStrength);
        devserver::Guild& guild = server.store().guilds.create(
            std::string(kPlayedGuildName),
            {.rid = player.role().id, .name = std::string(kRoleName), .lev = kPlayedLevel}, 2, server.game().now());
        devserver::syncGuildId(server.game(), player);
        devserver::pushInfo(server.game(), guild);
        gameMaster(fmt::format("acttype {} 1", config::ACTIVITY::ACT_TYPE_GUILD_BATTLE));
        settle();
    }

    void gameMaster(const std::string& command) {
        const std::vector<std::string_view> words = engine::split(command, " ");
        (*server.game().findGmCommand(words.front()))(*server.session(), words);
    }
    static int mapId() { return MapCtl::instance->curId(); }
    static int scoreOf(std::string_view text) { return text.empty() ? 0 : std::stoi(std::string(text)); }
};

TEST_F(GuildBattlePlay, TheBossFallsAFlagIsCarriedHomeAndThePanelShowsTheScore) {
    const int field = mapId();
    GuildBattleCtrl::instance->sendEnterReq();
    runUntil([] { return mapId() == kPlayedBattleMap && isOpen("GuildBattleSceneUI"); });
    runUntil([] { return OperateCtl::instance->isHang(); }, 10);
    shot("entered");

    runUntil([this] { return isShown("GuildBattleSceneUI/completeNode"); }, 120);
    EXPECT_FALSE(isShown("GuildBattleSceneUI/bossButton")) << "the flags' buttons stand in its place";
    const int afterBoss = scoreOf(textOf("GuildBattleSceneUI/currentScore"));
    EXPECT_GT(afterBoss, 0) << "the boss's fall scored";

    runUntil([&] { return scoreOf(textOf("GuildBattleSceneUI/currentScore")) >= afterBoss + kPlayedFlagScore; }, 240);
    EXPECT_GT(scoreOf(textOf("GuildBattleSceneUI/guildScore")), 0);
    // A newcomer's story-task panel, which the main screen keeps on its left edge in this scene, stands over the
    // button.
    GuildBattleCtrl::instance->sendAreaScoreRank();
    runUntil([this] { return isShown("GuildBattleSceneUI/rankPanel"); }, 5);
    EXPECT_EQ(textOf("GuildBattleSceneUI/cur_rank_name_1"), kPlayedGuildName);
    EXPECT_EQ(textOf("GuildBattleSceneUI/cur_rank_score_1"), textOf("GuildBattleSceneUI/guildScore"));
    shot("scored");
    tap("GuildBattleSceneUI/closeRankButton");

    // The game master's end is the battle's end: back to the field, with the panel gone.
    gameMaster(fmt::format("acttype {} 0", config::ACTIVITY::ACT_TYPE_GUILD_BATTLE));
    runUntil([&] { return mapId() == field; }, 10);
    settle();
    EXPECT_FALSE(isOpen("GuildBattleSceneUI"));
    EXPECT_FALSE(OperateCtl::instance->isHang());
}

}  // namespace
}  // namespace game
