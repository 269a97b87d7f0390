// The skill panel of an advancement line: one of the line's skills, what it
// does at its level and the next, and while it can still rise, what raising it
// costs with the button that asks for it. A skill becomes active by itself at
// its line's step, and until then the panel says at which. The advancement
// screen opens a new one for each skill touched.
#pragma once

#include "engine/base/Object.h"
#include "game/base/BaseView.h"
#include "game/exterior/ExteriorData.h"
#include "game/tools/CostLine.h"

namespace util {
class RichTextEx;
}

namespace game {

class ExteriorSkillView final : public ViewWith<ExteriorStepData> {
private:
    /// Each place where rich text stands, so that a redraw replaces what it drew
    /// there before.
    struct RichSlot {
        engine::Handle<util::RichTextEx> shown;
    };

    void init() override;
    void openViewCallBack() override;

    void reset();
    void upgradeSuccess(const ExteriorStepData& data);
    void showTop(const ExteriorSkillEntry& entry);
    void showActive(const ExteriorSkillEntry& entry);
    void showInactive(const ExteriorSkillEntry& entry);
    void drawDesc(RichSlot& slot, std::string_view field, int skillId, int level);
    void drawTitle(RichSlot& slot, std::string_view field, const std::string& name, int level);
    void upgradeButtonOnClick();

    ExteriorStepData _data;
    size_t _index = 0;  ///< Of the entry shown, from 1; fixed for the panel's life.
    std::string _activateText;
    std::string _countText;
    std::string _titleText;
    RichSlot _mainDesc;   ///< The single description, or the next level's.
    RichSlot _curDesc;    ///< The current level's.
    RichSlot _mainTitle;  ///< The single title, or the current level's.
    RichSlot _nextTitle;
    CostLine _cost{scope()};
};

}  // namespace game
