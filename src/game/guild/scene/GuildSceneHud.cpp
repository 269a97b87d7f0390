#include "game/guild/scene/GuildSceneHud.h"

#include "game/main/MainView.h"

namespace game::guild_scene {

bool fitHud(config::SceneType type) {
    using enum HudSlot;
    MainView* const hud = MainView::instance.get();
    switch (type) {
        case config::SceneType::GUILD_MAP:
            if (hud) {
                hud->hideUI({Fixed, MapPanel, NewPanel, TaskPanel, SitPanel, GuideTaskPanel});
                hud->showSkillPanel();
                hud->onlyShowActivityButton(true);
            }
            return true;
        case config::SceneType::GUILD_WAR:
            if (hud) {
                hud->hideUI({Fixed, MapPanel, ActivityPanel, NewPanel, TaskPanel, SitPanel, GuideTaskPanel});
                hud->showSkillPanel();
            }
            return true;
        default: return false;
    }
}

}  // namespace game::guild_scene
