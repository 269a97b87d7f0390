// A row of the skill bar's list of improvements: it names one, and leads to the window where it is made.
#pragma once

#include "game/base/Hud.h"
#include "game/base/UITemplate.h"

namespace game {

class StrongBtnItem final : public TemplateWith<StrongEntry> {
public:
    void reset(StrongEntry entry);
    /// Empty for a type or a status that has none.
    static std::string titleOf(const StrongEntry& entry);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
    void btnClick();
};

}  // namespace game
