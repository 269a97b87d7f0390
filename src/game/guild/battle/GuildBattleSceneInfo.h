// The panel over the guild battle's scene: the player's zone and the zone's boss or, once the boss has fallen, its
// three flags and who carries them; the player's and the guild's scores with what the next score brings; the time
// left; the first guilds of the zone and of all zones. Its buttons aim automatic battle at the boss, the monsters or a
// flag, open the damage ranking, the zones and the guilds' ranking, fold the information away, and leave.
#pragma once

#include <array>
#include <optional>

#include "game/common/GuildScenePanel.h"
#include "game/operate/hang/HangOrder.h"
#include "util/RichTextEx.h"

namespace proto {
struct U20905;
struct U20907;
struct U20908;
struct U20909;
struct U20910;
struct U20912;
struct U20913;
struct U20914;
struct U20915;
struct U20916;
struct U20922;
}  // namespace proto

namespace game {

class GuildBattleSceneInfo final : public GuildScenePanel {
public:
    GuildBattleSceneInfo();
    void init() override;

    /// The share of the boss's full hp that a damage takes off, as the ranking writes it: "12.50%"; "0.00%" while no
    /// full hp is known.
    static std::string hurtShare(int64_t hurt, int64_t hpMax);
    /// The whole percent of the boss's hp left: 0 for none, and for a full hp of 0.
    static int hpPercent(int64_t hp, int64_t hpMax);

private:
    /// What a flag button was last given.
    struct FlagAim {
        int flag = 0;
        GuildBattleHang::Type kind{};
    };

    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateBossInfo(const proto::U20905& boss);
    void onFlagInfo(const proto::U20916& flags);
    void onAreaNum(const proto::U20908& area);
    void onBossHurtRank(const proto::U20907& ranking);
    void updateMyScore(const proto::U20909& score);
    void updateGuildScore(const proto::U20910& score);
    void onRankInfo(const proto::U20912& zone, const proto::U20913& all);
    void onRefreshTime(const proto::U20922& refresh);
    void onZoneNumberOne(const proto::U20914& first);
    void onAllNumberOne(const proto::U20915& first);

    void switchButtonOnClick();
    void swtichButtonOnClick(engine::Widget& sender);
    void flagButtonOnClick(engine::Widget& sender);
    void hideHurtPanel();
    void stopHurtPoll();
    void pollHurt();
    void drawRefreshTime(int64_t left);
    void setShownFlagButtons(bool shown);

    // These outlive a close: the panel is made once and opened at each stay.
    int _area_no = 0;
    int64_t _boss_hp_max = 0;
    bool _isConvoy = false;

    // These are of one opening.
    std::array<std::optional<FlagAim>, 3> _flagAims;  ///< Of `flag_2` to `flag_4`.
    std::array<int, 4> _zoneOfSwitch{};               ///< Of `swtich_1` to `swtich_4`.
    engine::Handle<util::RichTextEx> _needText;
    engine::Handle<util::RichTextEx> _refreshTime;
    util::Countdown _refreshCountdown{scope()};
};

}  // namespace game
