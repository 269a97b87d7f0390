// The game master's console and the configuration editor beside it. The server decides which commands an account may
// give and what they do; the client commands change only what this client shows and how it debugs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/proto/proto_101.h"
#include "game/base/BaseCtrl.h"

namespace game {

class GMCtrl final : public BaseCtrl<GMCtrl> {
public:
    /// Asks the server for its commands; the console opens on the answer, which only a trusted account gets.
    void requestShowAllCommand();
    /// Sends one command line, as the console would; the recharge without a channel's kit does so too.
    void callGM(std::string_view command);
    /// Adds a piece to the debug cache that the console's "缓存debug" shows; no text empties the cache.
    void addDebugCache(std::string_view text = {});
    const std::vector<std::string>& getDebugCache() const { return _debugCacheData; }
    void openConfigEditorPanel();

private:
    void init() override;

    void showAllGMCommand(const proto::U10101& msg);
    void callGMResult(const proto::U10103& msg);

    std::vector<std::string> _debugCacheData;
};

}  // namespace game
