// The war between guilds: its reports, the entry page of the container, the panel over the war's map, the exchange of
// goods for a war car and the lookout over the leading guilds. It fits the main screen to the war's map and sets
// automatic battle going there.
#pragma once

#include <functional>
#include <optional>

#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/guild/war/GuildWarModel.h"

namespace game {

class GuildWarCtrl final : public BaseCtrl<GuildWarCtrl>, public TabHost {
public:
    /// The page of the container that holds the war.
    static constexpr std::string_view kPageKey = "BattleGuildWar";

    using AttackPosCallback = std::function<void(const proto::U21213&)>;

    GuildWarModel& getModel() { return _model; }
    const GuildWarModel& getModel() const { return _model; }

    /// The war's page, whatever the tab.
    TabPage& getView(std::string_view tab) override;
    /// Whether an award waits to be claimed.
    bool checkRedPoint() const;

    void sendEntranceInfo();
    void enterGuildWarScene();
    void sendSupport(int tier, Int64 gid);
    void sendReard();
    void sendExchange(int carType);
    /// Asks from where to attack the base. The next answer, whichever base it is for, goes to `callback` (which
    /// replaces any that waits), and every answer to `GuildWarEvent::GET_NEAR_POS_INFO`.
    void sendAttackTarget(int base, AttackPosCallback callback = {});
    /// Leaves the war car.
    void cancleWarCar();
    /// Leaves the war's map.
    void exitScene();

    void openExchangeView();
    void openLookoutView();

    /// Whether automatic battle goes for the bosses first. Set by the war's automatic battle as it starts, and kept
    /// after it ends, on any map, until the next start of the game.
    bool isSpecialHang() const { return _isSpecialHang.value_or(false); }
    void setSpecialHang(bool isSpecial) { _isSpecialHang = isSpecial; }

private:
    void init() override;
    std::optional<bool> checkPop(std::string_view tab) override;

    void onMainUiOpen();
    void onEnterScene();
    void onGetAttackTargetInfo(const proto::U21213& answer);

    GuildWarModel _model;
    AttackPosCallback _attackPosCallback;
    std::optional<bool> _isSpecialHang;
};

}  // namespace game
