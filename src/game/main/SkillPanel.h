// The skill bar in the bottom right corner: attack, skills, talent, jump, automatic battle and the hints on how to
// become stronger. SkillPanel.cpp draws it; SkillPanelActions.cpp has what its buttons make the role do.
#pragma once

#include <map>
#include <vector>

#include "game/base/Hud.h"
#include "game/base/UITemplate.h"
#include "game/effect/EffectSlot.h"

namespace engine {
class RadialProgress;
}
namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class StrongBtnItem;

class SkillPanel final : public UITemplate {
public:
    /// Shows the war car's buttons or the role's own.
    void updateBattleState();
    /// Where the tutorial points for the talent slot.
    engine::Node* tanlentIcon() const;
    /// Opens or closes the list of hints.
    void strongBtnClick();
    /// Whether the attack was given.
    static bool doAttack(int skillId);

private:
    struct Mask {
        int skillId = 0;
        engine::Handle<engine::RadialProgress> node;
    };

    void init() override;
    void openViewCallBack() override;

    void addMask(std::string_view buttonName, int skillId);
    void updateMasks();
    void updateSkillIcons();
    void updateJumpCount();
    void updateHang(bool isHang);
    void updateTalentSlot();
    void updateTalentButtons();
    void talentChangeButtonOnClick();

    void initStrongList();
    void setStrongList(const StrongEntry& hint);
    void hideStrongList(engine::Widget& cover);

    void nameActionHandlers();
    void attackButtonOnClick();

    size_t _normalIdx = 0;        ///< The place in the cycle of basic attacks.
    std::vector<Mask> _maskList;  ///< The talent slot's comes last.
    std::map<std::string, StrongEntry> _strongDataList;
    engine::Handle<util::RecyclingList<StrongBtnItem>> _strongList;
    EffectSlot _effect;  ///< Of automatic battle.
};

}  // namespace game
