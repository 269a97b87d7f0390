/*
 * Draws the icon of one skill within a selectable tab item.
 */
#include "game/skill/SkillIcon.h"

#include <fmt/format.h>

#include "engine/scene/Sprite.h"

namespace game {
namespace {

const TemplateRegistration<SkillIcon> kTemplate("game/skill/SkillIcon");

}  // namespace

void SkillIcon::init() {
    _uiPath = "src/data/ui/skill/SkillIconUI";
    on("onClickIcon", &SkillIcon::onClickIcon);
}

void SkillIcon::setSkillId(int skillId) {
    // exchange stores the new id and returns the old, so setting the same skill again loads no
    // picture. The id starts at 0, so a first call with 0 loads none either.
    if (std::exchange(_skillId, skillId) == skillId) return;
    get<engine::Sprite>("icon").loadCSprite("res/newui/skill.csprite", fmt::format("skill_{}.png", skillId));
}

void SkillIcon::setNoClick() {
    widget("layout").setTouchEnabled(false);
    resetItem();
}

}  // namespace game
