// One row of the declaration wall: the poster's portrait, name, declaration and its date, and by the poster's
// relation either the two buttons (a private chat and a friend request, for a single poster) or the lovers' or the
// married badge. The same row above the list shows the player's own declaration, marked as the player's.
#pragma once

#include "data/proto/proto_309.h"
#include "game/base/ItemTemplate.h"

namespace game {

class MarryDeclarationItem final : public ItemOf<proto::U30902::Entry> {
public:
    void init() override;
    /// Draws the player's own declaration, which has no buttons.
    void setSelfData(const proto::U30956& own);

private:
    void onFlush() override;
    void drawBody(int64_t sex, int64_t icon, const std::string& name, const std::string& words, uint32_t time);
    void chatBtnClick();
    void friendBtnClick();
    void showRoleInfo();

    bool _isSelf = false;
};

}  // namespace game
