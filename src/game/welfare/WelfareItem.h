// A row of the level or online rewards: its condition, its rewards, and the claim button, enabled while the row can
// be claimed, or the claimed stamp in its place.
#pragma once

#include "game/base/UITemplate.h"
#include "game/welfare/WelfareRows.h"
#include "util/tools/TapGuard.h"

namespace game {

class WelfareItem final : public TemplateWith<WelfareRow> {
public:
    /// `type` is the reward line that the row claims from: 1 the level rewards, 2 the online ones.
    explicit WelfareItem(int type) : _type(type) {}

    /// The recycling list binds each row that comes into view.
    void reset(WelfareRow row);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void OnClick(engine::Widget& button);

    int _type;
    /// The button stays usable while a claim is out: a double tap sends one.
    util::TapGuard _taps;
};

}  // namespace game
