/*
 * Hides the main screen's parts by the type of map and unfolds the skill bar, leaving other types
 * untouched.
 */
#include "game/guild/scene/GuildSceneHud.h"

#include "game/base/Hud.h"

namespace game::guild_scene {

bool fitHud(config::SceneType type) {
    using enum HudSlot;
    switch (type) {
        case config::SceneType::GUILD_MAP:
            Hud::hideUI({Fixed, MapPanel, NewPanel, TaskPanel, SitPanel, GuideTaskPanel});
            Hud::showSkillPanel();
            Hud::onlyShowActivityButton(true);
            return true;
        case config::SceneType::GUILD_WAR:
            // Unlike the guild map, the war hides ActivityPanel as well, and so makes no call for
            // the activity button.
            Hud::hideUI({Fixed, MapPanel, ActivityPanel, NewPanel, TaskPanel, SitPanel, GuideTaskPanel});
            Hud::showSkillPanel();
            return true;
        default: return false;
    }
}

}  // namespace game::guild_scene
