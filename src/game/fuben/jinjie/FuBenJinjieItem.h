// A card of the advancement dungeons' carousel: a dungeon's name and cover, and below them the rewards of its first
// clear (or of a clear, once it has one) and its chance rewards. It fills itself again when the role's level changes
// while it shows a dungeon, since the rewards may follow the level.
#pragma once

#include <optional>

#include "game/base/UITemplate.h"
#include "util/tools/CoverPicture.h"

namespace config {
struct DungeonRow;
}

namespace game {

class FuBenJinjieItem : public UITemplate {
public:
    void init() override;

    /// Shows the dungeon, with its rewards or without; none empties the card.
    void setFbId(std::optional<int> id, bool showReward);

protected:
    /// The line at the top of the card that names the dungeon.
    virtual void showTitle(const config::DungeonRow& row);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onLevelChange();

    std::optional<int> _id;
    util::CoverPicture _cover;
};

}  // namespace game
