// The box's feed screen: the box of the current level beside the next one, each with its name, figure and rewards,
// the experience fed into the level, the feed items held and the feed button. It draws the blocks only once the
// server has told the level, and follows each later report.
#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "game/base/BaseView.h"

namespace util {
class RichTextEx;
}

namespace game {

class ShowTemplate;

class GuildBoxFeedView final : public BaseView {
public:
    GuildBoxFeedView();
    ~GuildBoxFeedView() override;

    void updateItemNum();
    void updateLvlInfo();

private:
    /// One block of the screen: the current level's or the next one's.
    struct Block {
        std::string_view side;     ///< The prefix of its widgets' names.
        std::optional<int> level;  ///< Whose figure it shows; none after opening.
        engine::Owned<ShowTemplate> anim;
    };

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateCurInfo();
    void updateNextInfo();
    /// Fills a block from the box's row of `level`; false when the level has no row.
    bool fillBlock(Block& block, int level);
    void boxClickHandler();

    Block _cur{.side = "cur"};
    Block _next{.side = "next"};
    engine::Handle<util::RichTextEx> _numRichTxt;
};

}  // namespace game
