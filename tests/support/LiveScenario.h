// The fixture for playing the whole client against a development server of its own, over real HTTP and a real socket.
// Frames keep real time here, so wait for what the server does with `runUntil` or `waitFor`. Its suites are named
// "Process...".
#pragma once

#include "support/ChildProcess.h"
#include "support/Scenario.h"

namespace support {

class LiveScenario : public Scenario {
protected:
    explicit LiveScenario(std::vector<std::string> serverOptions = {});

    /// Ends the server and starts it again on the same data, after `whileDown` when given (which may change the
    /// data). The next run of the client finds it.
    void restartServer(const std::function<void()>& whileDown = {});
    /// The server's data folder.
    const std::filesystem::path& serverData() const { return _serverData.path(); }
    /// Ends the server at once, as a crash or a cut cable would.
    void cutServer();
    /// Starts the server again after `cutServer`, on the same data and on the ports where the client looks for it.
    void bringServerBack();
    /// Runs frames until that widget shows.
    void waitFor(std::string_view path);
    /// The first row of a list whose text holds `text`, as in "ItemlistView/2".
    std::string rowWith(std::string_view list, std::string_view text);

    // A player's way in, through the real screens. Each step begins where the one before ends.

    /// Starts a run of the client, passes the updater and closes the notices.
    void startClient();
    /// Ends signed in, on the title screen.
    void registerAccount(std::string_view name = kAccount, std::string_view password = kPassword);
    void enterServer();
    /// Ends with the role logged in.
    void createRole(std::string_view name = kRoleName);
    /// All four.
    void playAsNewcomer();

    /// Plays on as a newcomer would until `done`, for at most `seconds`: follows the tutorial's arrow, takes what a
    /// new function's showcase offers and hands in at the reward window, and otherwise leaves the role to run its main
    /// tasks, walk, fly and fight by itself.
    void followMainTasks(const std::function<bool()>& done, double seconds);
    /// Answers the showcases and closes the prompts in the lower right until the screen has stayed clear for a while,
    /// as a player does before opening a window of their own.
    void clearTheScreen();

private:
    /// Taps what a showcase of a new function offers, and reports whether there was one.
    bool answerShowcase();
    void startServer(std::vector<std::string> moreOptions = {});

    TempDir _serverData;
    std::vector<std::string> _serverOptions;
    std::optional<ChildProcess> _server;
};

}  // namespace support
