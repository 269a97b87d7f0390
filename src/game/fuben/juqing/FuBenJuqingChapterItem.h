// A story chapter's page: its picture, name, step and verse, and its four stages, each with the rewards it brings
// and its challenge, its lock, or the mark of a stage entered today. The page turns with a wipe of its scroll.
#pragma once

#include <array>
#include <functional>

#include "game/base/UITemplate.h"
#include "game/fuben/juqing/FuBenJuqingRules.h"
#include "util/tools/CoverPicture.h"
#include "util/tools/PageWipe.h"

namespace engine {
class Button;
}

namespace game {

class FuBenJuqingChapterItem final : public UITemplate {
public:
    static constexpr int kStages = 4;

    void init() override;

    /// Fills the page for chapter `chapter`, counted from 1.
    void setData(int chapter);
    int getChapter() const { return _chapter; }
    /// Turns the page; `midpoint` runs, and fills the page anew, once the page is hidden.
    void playAction(util::PageWipe::Toward toward, std::function<void()> midpoint);
    juqing::Frontier getPassId() const { return juqing::getPassId(); }
    /// The challenge of row `index`, 1 to 4.
    engine::Button& getChallengBtn(int index) const;
    const util::PageWipe& wipe() const { return _wipe; }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void setStage(int index, juqing::Frontier frontier);
    void startFB(int index);

    int _chapter = 0;
    std::array<int, kStages> _stages{};
    util::CoverPicture _cover;
    util::PageWipe _wipe;
};

}  // namespace game
