// The guild box: a timed play of the guild's own map, where a box is called, fought, fed to raise its level and
// followed by the higher box for a price. The server runs all of it; this holds what it last told, draws it on the
// scene panel and arranges the main screen while the player is in the guild's map.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/guild/box/GuildBoxModel.h"

namespace proto {
struct U30401;
struct U30402;
struct U30403;
struct U30404;
struct U30405;
struct U30408;
struct U30410;
struct U30411;
}  // namespace proto

namespace game {

class GuildBoxCtrl final : public BaseCtrl<GuildBoxCtrl> {
public:
    /// Closes the scene panel and the seat panel, whichever is open.
    void cleanSceneView();
    /// In the guild's map, walks to the box and fights; elsewhere asks to enter the guild's map. A point off the
    /// guild's map is ignored.
    void enterSceneMap(int x, int y);
    /// The scene panel while the box activity runs and the box's state is known and not over; else the seat panel.
    /// Closes nothing.
    void openSceneView();
    void openFeedView();

    GuildBoxModel& getModel() { return _model; }

    /// 1 calls the box, 2 the higher box for its price.
    void sendCallType(int type);
    /// Asks for the box's level and fed experience.
    void getBoxLvl();
    /// Feeds the box.
    void sendBoxLvl();

    /// Whether the box activity runs now.
    static bool isActivityRunning();
    /// Whether the box's state has been told and is not over.
    bool isPlaying() const;

private:
    void init() override;

    void mainUIopen();
    void onEnterScene();

    void onGetGuildBoxStateInfo(const proto::U30401& record);
    void onGetGuildBoxState(const proto::U30402& record);
    void onBossInfo(const proto::U30403& record);
    void onGetMonsterNum(const proto::U30404& record);
    void onGetCallInfo(const proto::U30405& record);
    void onGetBoxLvlInfo(const proto::U30408& record);
    void onGetExpInfo(const proto::U30410& record);
    void onGetMonsterEndTime(const proto::U30411& record);

    GuildBoxModel _model;
};

}  // namespace game
