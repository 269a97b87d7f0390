// The story dungeons' page of the dungeon container: one chapter of four stages at a time, turned with two arrows,
// and below it the sweep of every stage cleared before, with the rewards it would bring summed by item. Its parameter
// is a stage to show the chapter of, or nothing. It keeps no state but the chapter shown: each count update shows the
// chapter with something to do again.
#pragma once

#include <optional>
#include <string_view>

#include "game/common/TabPage.h"

namespace engine {
class Button;
}

namespace game {

namespace FuBenTab {
inline constexpr std::string_view kJuqing = "JuqingFuben";
}  // namespace FuBenTab

class FuBenJuqingChapterItem;

class FuBenJuqingView final : public TabPage {
public:
    void init() override;

    int getChapter() const { return _chapter; }
    /// The challenge of row `index` (1 to 4) of the chapter shown, for the tutorial.
    engine::Button& getChallengBtn(int index) const;
    FuBenJuqingChapterItem& chapterPage() const;

    void toPrev();
    void toNext();
    void harvestFb();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void chooseChapter(std::optional<int> stage);
    void setChapter(int chapter);
    void showSweep();

    int _chapter = 1;
};

}  // namespace game
