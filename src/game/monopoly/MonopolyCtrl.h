// The board game: a daily play in which the player's own figure walks a winding board of coloured cells by the
// throws of dice items, taking each landing's reward, and begins a new lap at the last cell, up to the laps the table
// allows. The server throws, moves and rewards; this asks for the board, sends throws, resets and log requests,
// shows the board and its windows, and dots the function's button while dice are held and laps remain.
#pragma once

#include "game/base/BaseCtrl.h"
#include "game/monopoly/MonopolyModel.h"

namespace game {

class MonopolyCtrl final : public BaseCtrl<MonopolyCtrl> {
public:
    /// Asks for the board; `silent` only fills the model from the answer, as the login does.
    void sendMonopolyData(bool silent = false);
    void sendMonopolyDraw();
    void sendMonopolyDice();
    void sendResetMonopoly();
    void sendLogs();

    /// Asks for the board, which opens or redraws when it comes.
    void showView();
    void checkRedPoint();
    /// Switches the roll button's touch while the board is open; the refusals of a throw switch it back on.
    void onSetMonopolyBeginBtn(bool enabled);
    void showReawrdView();
    /// Asks for the log, which opens when it comes.
    void openMonopolyLogsView();

    MonopolyModel& getModel() { return _model; }

private:
    void init() override;

    void LoginSuccess();
    void onGetMonopolyData(const proto::U16501& record);
    void onMonopolyDrawHandler(const proto::U16503& record);
    void onMonopolyDiceHandler(const proto::U16505& record);
    void onGetMonopolyLogs(const proto::U16508& record);

    MonopolyModel _model;
    bool _isLogin = false;
};

}  // namespace game
