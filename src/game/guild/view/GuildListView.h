// The guild list page: every guild of the last list, by rank. A player without a guild applies from a row, joins
// whichever guild will take the player, or founds one; a player in a guild only reads it.
#pragma once

#include "data/proto/proto_154.h"
#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "util/tools/Cooldown.h"

namespace game {

class GuildListItem;

class GuildListView final : public BaseView {
public:
    /// Keeps the row's application, so that it stays marked however the list scrolls.
    void markApplied(const Int64& gid);
    /// The quick-join button.
    engine::Node& getApplyBtn() const;

private:
    void init() override;
    void openViewCallBack() override;
    void createButtonOnClick();
    void applyButtonOnClick(engine::Widget& button);

    engine::Handle<util::RecyclingList<GuildListItem>> _rows;
    util::CooldownTitle _quickApply{scope()};
};

}  // namespace game
