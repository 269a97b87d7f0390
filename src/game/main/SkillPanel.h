// The skill bar.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class SkillPanel final : public UITemplate {
public:
    /// Opens or closes the list of improvements.
    void strongBtnClick();

private:
    void init() override;
};

}  // namespace game
