// The ladder's artefact window over the lobby: one artefact a page, those not owned first, with its model, power,
// attributes, ladder effect and unlock condition with the player's progress, and the claim for one not yet owned.
// The order is taken once per opening; an artefact change redraws the page shown in place.
#pragma once

#include <vector>

#include "data/cfg/Records.h"
#include "game/base/BaseView.h"
#include "game/tools/UIModel.h"

namespace game {

class LadderFabaoView final : public BaseView {
public:
    void showPrev();
    void showNext();
    /// Claims the artefact shown.
    void getReward();

    /// The artefact ids in the order of the pages.
    const std::vector<int>& faqiList() const { return _faqiList; }
    /// From 1.
    int curShowIdx() const { return _curShowIdx; }

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    void showModel();
    void showProgress(int id);
    void showAttributes(const config::Attrs& attrs);

    std::vector<int> _faqiList;
    int _curShowIdx = 1;
    UIModel _anim;
};

}  // namespace game
