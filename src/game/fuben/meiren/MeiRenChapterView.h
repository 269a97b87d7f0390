// A beauty tower chapter's page: its thirty floors on the twelve points of a painted path, its step, its cover
// portrait, the next floor to climb and its challenge, or the lock of a chapter above the role's step, or the stamp of
// a chapter climbed to its top. The page turns with a wipe of its scroll.
#pragma once

#include <functional>

#include "data/proto/proto_135.h"
#include "game/base/UITemplate.h"
#include "util/tools/CoverPicture.h"
#include "util/tools/PageWipe.h"

namespace game {

class MeiRenPoint;

class MeiRenChapterView final : public UITemplate {
public:
    void init() override;

    /// Fills the page for a chapter, `step` its place in the tower, which is the role step it belongs to.
    void setData(const proto::MeiRenChapter& chapter, int step);
    /// Turns the page; `midpoint` runs, and fills the page anew, once the page is hidden.
    void playAction(util::PageWipe::Toward toward, std::function<void()> midpoint);
    void startChallenge();

    const proto::MeiRenChapter& getChapter() const { return _chapter; }
    int getStep() const { return _step; }
    /// Point 1 to 12.
    MeiRenPoint& point(int index) const;
    const util::PageWipe& wipe() const { return _wipe; }
    const util::CoverPicture& cover() const { return _cover; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void showCover(int chapterId);

    proto::MeiRenChapter _chapter;
    int _step = 0;
    util::CoverPicture _cover;
    util::PageWipe _wipe;
};

}  // namespace game
