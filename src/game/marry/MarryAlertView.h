// The two-choice dialog of marriage: a decision with two priced options (break up, divorce by force, propose) shows
// both, lets one be picked and hands its number to the caller on confirmation. It sends nothing itself.
#pragma once

#include "game/base/BaseView.h"
#include "game/marry/MarryCtrl.h"
#include "util/RichTextEx.h"

namespace game {

class MarryAlertView final : public ViewWith<MarryAlertParam> {
public:
    void init() override;
    /// 1 or 2.
    int picked() const { return _picked; }

private:
    void openViewCallBack() override;
    void onCheckClick(engine::Widget& sender);
    void pick(int option);
    void confirmButtonOnClick();

    int _picked = 1;
    engine::Handle<util::RichTextEx> _desc;
};

}  // namespace game
