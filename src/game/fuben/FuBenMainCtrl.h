// The one way into and out of every dungeon, and what the server tells of them all: the entry counts, the phases'
// times, the fight, the cooldowns, the place to wait for monsters and the ordinary dungeons' results. What differs by
// kind of dungeon, each kind declares in its own folder (`FuBenKind.h`), its lobby too. The experience dungeon, the
// tower and the beauty tower have controllers of their own in their folders, and the team and couple dungeons in their
// features; they write into what this one keeps (the model, the fight, the team dungeon's grade) or keep their own
// records. It owns the dungeon lobbies, which are pages of the container, and keeps their red dots, which each lobby's
// registration works out.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "data/cfg/Records.h"
#include "data/proto/proto_135.h"
#include "engine/base/Geometry.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/fuben/FuBenRecords.h"

namespace config {
struct DungeonRow;
struct DungeonResetPrice;
}  // namespace config

namespace game {

struct FuBenLobbyRedraw;

/// What the dungeons' controllers keep of the beauty tower.
struct FuBenDataModel {
    std::optional<proto::U13522> _meirenData;  ///< The last chapters that came; none before.
};

class FuBenMainCtrl final : public BaseCtrl<FuBenMainCtrl>, public TabHost {
public:
    static constexpr int kExpDungeonId = 3;

    // Entering and leaving

    /// Enters the dungeon; with `showView` its lobby opens again once the role is back. Refused while escorting.
    void enterFuben(const FubenRecord& record, bool showView = true);
    void enterFuben(const config::DungeonRow& row, bool showView = true) { enterFuben(FubenRecord::of(row), showView); }
    /// Leaves the dungeon that the role is in; the server moves it.
    void exitFuben();
    /// Starts the team dungeon with the player's team.
    void enterMultiFuben();
    /// The player's team is in the team dungeon.
    void joinMultiTeam();
    /// Null outside a dungeon.
    const FubenRecord* getCurFbData() const { return _curFbData ? &*_curFbData : nullptr; }
    /// A team that breaks up before its run takes the mark of the coming run with it.
    void dropComingTeamRun();

    /// Asks where to wait for monsters; `FBEvent::FB_HANGPOS_UPDATE` follows.
    void fubenGetHungPos();
    engine::Vec2 getHangPos() const { return _hungPos; }

    // What the server has told

    /// Null for an id that no dungeon has.
    const config::DungeonRow* getBaseDataById(int id) const;
    /// Null before the server has sent the dungeon's counters.
    const proto::FubenEnterCount* getEnterDataById(int id) const;
    bool enterDataIsInit() const { return _enterDataIsInit; }
    /// The `target_value` of the condition with that label; 0 without one.
    static int getCond(const config::Conditions& conds, std::string_view label);
    /// The price of the day's n-th purchase or reset of the dungeon; null past the last.
    static const config::DungeonResetPrice* getResetLossData(int id, int n);
    FuBenDataModel& model() { return _dataModel; }
    const FuBenDataModel& model() const { return _dataModel; }
    /// Null outside a phase's count; kept after the dungeon.
    const proto::U13503* getCountDownData() const { return _countDownData ? &*_countDownData : nullptr; }
    const proto::U13504* getRemainingData() const { return _remainingData ? &*_remainingData : nullptr; }
    const FubenFightInfo* getFightData() const { return _fightData ? &*_fightData : nullptr; }
    const proto::U13520* getMultiGrade() const { return _multiGrade ? &*_multiGrade : nullptr; }
    /// Holds the team dungeon's grade for the rest of the stay and tells the bar.
    void setMultiGrade(const proto::U13520& record);
    /// Holds how the fight goes and tells the bar; the experience dungeon's count comes this way too.
    void setFightData(const FubenFightInfo& info);
    /// Opens a dungeon's result screen.
    static void openResult(int viewType, config::Gains items, FubenResult result);

    // Requests; the answers come as counters, floors and results.

    /// Buys another entry, or resets the day's count.
    void fubenReset(int dungeonId);
    /// Collects a dungeon's rewards without fighting.
    void fubenHarvest(int dungeonId);
    void getFubenCD(int dungeonId);

    // Lobbies

    /// Without a tab, opens the first lobby by `order` that has something to do, or else the first by `order`; a
    /// lobby's tab opens that lobby, and a tab that is no lobby the first by `order`.
    void openView(std::string_view tab = {});
    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;
    /// Works the tab's red dot out anew.
    void checkRedPoint(std::string_view tab);
    /// None before it was worked out.
    std::optional<bool> isComplate(std::string_view tab) const;

    // What the lobbies' rules share

    /// The dungeons of a type, in the table's order.
    static std::span<const config::DungeonRow> rowsOfType(int type);
    /// The first dungeon of the type not entered today whose condition of that label asks no more than `have`.
    std::optional<int> firstOpenDungeon(int type, std::string_view condition, int have) const;
    /// Whether the task that the dungeon waits for, if any, is finished.
    bool taskDone(const config::DungeonRow& row) const;

private:
    void init() override;
    std::optional<bool> checkPop(std::string_view tab) override;

    void mainUIopen();
    void enterDungeonScene();
    void returnToField();
    /// What the kind of the run opens and closes on the way back to the field.
    void leaveKind(const FubenRecord& record);
    /// Drops the phase's time and the fight, which belong to one stay, so that the next bar and panel start afresh.
    void forgetFight();

    void updataFubenEnterCount(const proto::U13500& all);
    void updataOneFubenEnterCount(const proto::U13529& one);
    void fubenTimeCountDown(const proto::U13503& record);
    void fubenRemainingTime(const proto::U13504& record);
    void fubenFightInfo(const proto::U13510& record);
    void fubenSettlementInfo(const proto::U13511& result);
    void syncFubenCD(const proto::U13532& record);
    void fubenEnterRes(const proto::U13518& answer);
    void fubenHungPos(const proto::U13513& pos);

    void countsChanged();
    /// Works anew the red dots of the lobbies that redraw on that change.
    void redrawLobbies(bool FuBenLobbyRedraw::*when);
    bool computePop(std::string_view tab) const;

    std::map<int, const config::DungeonRow*> _fbBaseData;
    std::map<int, proto::FubenEnterCount> _fubenEnterCountList;
    bool _enterDataIsInit = false;
    /// What `enterFuben` last wrote into each dungeon's record, for an entry that the server makes unasked.
    std::map<int, FubenRecord> _lastEntries;

    std::optional<FubenRecord> _curFbData;
    std::optional<int> _prevMapType;
    engine::Vec2 _hungPos;

    std::optional<proto::U13503> _countDownData;
    std::optional<proto::U13504> _remainingData;
    std::optional<FubenFightInfo> _fightData;
    std::optional<proto::U13520> _multiGrade;
    std::map<std::string, bool, std::less<>> popList;
    FuBenDataModel _dataModel;
};

/// A dungeon lobby's page under its tab, which its kind's `FuBenKindWithLobby` registers.
template <class View>
using FuBenPageRegistration = TabPageRegistration<FuBenMainCtrl, View>;

}  // namespace game
