// A beauty standing over the shaded screen, at her own place and size, until a touch closes it. Its caller makes one
// for each showing and opens it with a step s; it shows the beauty whose id is the smaller of s + 1 and 10:
//
//     RebirthCtrl::instance->addView<BeautyRebirthPreviewView>().open(row.step - 1);
#pragma once

#include "data/cfg/LevStepData.h"
#include "game/base/BaseView.h"
#include "game/tools/Showcase.h"

namespace game {

class BeautyRebirthPreviewView final : public ViewWith<int> {
public:
    /// The beauty of that id; null for an id that the catalogue lacks.
    static const config::BeautyRow* getConfig(int id);
    /// The id that a step shows.
    static int shownId(int step);

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void blockTouch(engine::Widget& sender, engine::TouchPhase phase);

    Showcase _model;
};

}  // namespace game
