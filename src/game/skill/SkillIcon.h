// A skill's icon in its setting, which can be one of a group to choose from. Layouts nest it as "game/skill/SkillIcon".
#pragma once

#include "game/common/TabItem.h"

namespace game {

class SkillIcon final : public TabItem {
public:
    void setSkillId(int skillId);
    int getSkillId() const { return _skillId; }
    /// Unselects it, and has it ignore taps from now on.
    void setNoClick();

private:
    void init() override;
    void showSelected(bool selected) override { setVisible("chooseImg", selected); }

    int _skillId = 0;
};

}  // namespace game
