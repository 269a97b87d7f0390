// The escort: at the start NPC the player takes up a painting, may raise its colour with escort tokens and starts the
// escort; the client then walks the role, without fly shoes, to the end NPC on another map and hands the escort in
// there. The server decides the colour, the day's count, the end time and the reward; this keeps its last record,
// drives the walk and the hand-in, opens the escort window and the in-scene panel, and tells the rest of the client
// whether the player escorts, which holds the player on the road.
#pragma once

#include <optional>

#include "data/proto/proto_169.h"
#include "game/base/BaseCtrl.h"

namespace game {

class ConvoyCtrl final : public BaseCtrl<ConvoyCtrl> {
public:
    /// Opens the escort window, near the start point only, and asks for a fresh record.
    void openView();
    /// Whether the player is escorting: a record is held and its end time is not 0, whether or not it has passed.
    bool getConvoyStatus() const;
    /// Blesses another player's escort; not one's own.
    void sendBless(Int64 rid);
    /// Walks to where escorts start and opens the escort window there, or says that the player escorts already.
    void finConvoyStartWay();
    /// Takes on another escort; its window opens at the next opening of the main screen.
    void acceptConvoy();
    /// Escorts done today.
    int getPlayTimes() const;
    /// Walks to the end NPC, on foot, and hands the escort in there.
    void findConvoyWay();

    void flushColor(int color);
    void startConvoy();
    void invityBless();
    void getConvoyInfo();
    /// Hands the escort in, unless its time has run out.
    void submitConvoy();

    /// Whether the escort window may open where the role stands now.
    bool canOpenView() const;
    /// The latest escort record; none until the server has told one.
    const std::optional<proto::U16902>& convoyData() const { return _convoyData; }

private:
    void init() override;
    void clean() override;

    void syncConvoyInfo(const proto::U16902& record);
    void syncRobInfo(const proto::U16908& robbery);
    void syncConvoyResult(const proto::U16909& result);
    void checkConvoyStatus(bool walk = true);
    /// Opens the window wherever the role stands, and asks for a fresh record.
    void showView();
    void mainUIopen();
    void roleStatusChange();
    void crossDay();

    std::optional<proto::U16902> _convoyData;
    bool _mainUIStatus = false;  ///< The main screen has opened since the controller was made.
    bool _isContinue = false;    ///< A continue from the result screen waits for the next opening of the main screen.
};

}  // namespace game
