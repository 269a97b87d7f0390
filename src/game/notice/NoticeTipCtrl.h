// The queue of quick-action prompts in the corner of the main screen. It keeps one prompt for each key, and shows the
// newest.
#pragma once

#include <set>

#include "game/base/BaseCtrl.h"
#include "game/notice/NoticeTipCommand.h"

namespace game {

class NoticeTipCtrl final : public BaseCtrl<NoticeTipCtrl> {
public:
    /// Dropped for good when the role's level is too low or the key is muted.
    void addCommandQueue(const NoticeTipCommand& command);
    /// Only the command's key counts.
    void removeCommandQueue(const NoticeTipCommand& command);
    /// Drops every prompt; mutes stay.
    void cleanCommand();
    /// Drops every prompt, and takes none while `suppressed`.
    void changeFlag(bool suppressed);

    // Mutes the command's key
    void loginNotShow(const NoticeTipCommand& command) { _notShowArr.insert(command.key()); }
    void timerNotShow(const NoticeTipCommand& command, int minutes);

    /// Tells the player that a scheduled activity has begun, unless another reminder shows.
    void showActTipsView(int actId);

private:
    void init() override;
    void showNewest();

    std::vector<NoticeTipCommand> _noticeQueue;  ///< The newest last.
    std::set<std::string> _notShowArr;
    bool _isSuppressed = false;
};

}  // namespace game
