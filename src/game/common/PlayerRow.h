// A row for one player: portrait, name, level and VIP mark, with one action button, as the friend lists, the team
// slots, the sit and two-rider invitations and the private-chat partners show. A player who is offline is drawn grey.
// Layouts nest it as "game/common/PlayerRow"; the role-head sheet is loaded at start.
#pragma once

#include "data/fields/Int64.h"
#include "game/base/ItemTemplate.h"

namespace game {

struct PlayerRowData {
    Int64 rid;
    std::string name;  ///< Shown as plain text, whatever it holds.
    int64_t lev = 0;   ///< With its rebirth step, as levels are shown.
    int64_t sex = 0;
    int64_t icon = 0;  ///< The portrait's id; an unknown one shows the first portrait.
    int64_t vip = 0;   ///< 0 hides the mark.
    bool online = true;
};

class PlayerRow final : public ItemOf<PlayerRowData> {
public:
    /// The button's title and what a tap on it does with the row's player. Without an action the button is hidden.
    void setAction(std::string_view title, std::function<void(const PlayerRowData&)> action);
    void setActionEnabled(bool enabled);

private:
    void init() override;
    void onFlush() override;
    void onActionClick();

    std::function<void(const PlayerRowData&)> _action;
};

}  // namespace game
