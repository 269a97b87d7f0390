// What the panels over the guild activities' scenes share: they stand on the main screen's layer under its own parts,
// hold the top of the screen, fold their information panel away to the left and bring it back by its tabs, count the
// activity's time left and lead out of the scene. The battle's, the box's and the war's panels derive from it and
// give the names of their layout:
//
//     GuildBattleSceneInfo() : GuildScenePanel({.panel = "layoutLeftInfo", .showButton = "btnInfoShow",
//                                               .seconds = 0.3, .clock = "timer", ...}) {}
//
// The derived view names its own handlers and calls `hideInfo`, `showInfo` and `leaveScene` from them. The events'
// scene panels take it as well, with their own question before leaving.
#pragma once

#include <string_view>

#include "game/common/CommonTexts.h"
#include "game/common/SceneBarRoom.h"
#include "game/common/SceneEventHud.h"
#include "util/tools/Countdown.h"
#include "util/tools/SlidingPanel.h"

namespace game {

struct GuildScenePanelParts {
    /// The information panel, which folds away to the left by its own width.
    std::string_view panel;
    /// The tab that brings it back, shown once it is out; and the tab that folds it, shown while it is in. Either
    /// may be empty, as the battle's hide arrow, which stays on the panel.
    std::string_view showButton;
    std::string_view hideButton;
    double seconds = 0.2;
    /// The panel is hidden once it has folded away, as the box's and the war's are.
    bool hidesAtRest = false;

    /// The label of the activity's time left, and the activity whose end it counts to.
    std::string_view clock;
    int activity = 0;
    /// Without a running activity the clock is hidden; otherwise it keeps the layout's text.
    bool hidesClockWithoutActivity = false;

    /// The box and the war ask before leaving; the battle leaves at once.
    bool asksBeforeLeaving = true;
    /// The question asked before leaving.
    int leaveQuestion = CommonTexts::kLeaveDungeon;
    /// The panel holds the room under the scene's bar, as a bar across the top of the screen does.
    bool holdsBarRoom = true;
};

/// The names of the layouts whose box "left_mc" folds by "hide_btn" and comes back by "show_btn", hidden at rest,
/// with the activity's time left in "title_time_txt": the box's, the war's and the events' panels.
constexpr GuildScenePanelParts leftBoxParts(int activity) {
    return {.panel = "left_mc",
            .showButton = "show_btn",
            .hideButton = "hide_btn",
            .hidesAtRest = true,
            .clock = "title_time_txt",
            .activity = activity};
}

class GuildScenePanel : public SceneEventPanel {
public:
    void hideInfo() { _slide.slideOut(); }
    void showInfo() { _slide.slideIn(); }

protected:
    explicit GuildScenePanel(GuildScenePanelParts parts) : _parts(parts) {}

    /// Attaches the slide, takes the top of the screen and starts the clock; a derived opening calls it first.
    void openViewCallBack() override;
    void closeViewCallBack() override;

    /// Leaves the scene, after the question when the panel asks one. The panel stays until the scene changes.
    void leaveScene();
    /// Does what the panel's own buttons do: "exit_btn" leaves, the fold and unfold tabs fold and unfold. False for
    /// any other button, which the derived view handles.
    bool onPanelButton(std::string_view name);

    /// How the panels' counts to a time of the server's clock end: on the last second drawn.
    static constexpr util::CountdownOptions kClockOptions{.keepsLastDrawn = true};

private:
    void startClock();

    GuildScenePanelParts _parts;
    util::SlidingPanel _slide;
    SceneBarRoom _room;
    util::Countdown _clock{scope()};
};

}  // namespace game
