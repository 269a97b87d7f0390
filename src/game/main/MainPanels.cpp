// The panels that belong to the main screen itself. The others come from their features' folders.
#include "game/main/ActivityPanel.h"
#include "game/main/BasicPanel.h"
#include "game/main/GatherBar.h"
#include "game/main/HpInfoPanel.h"
#include "game/main/HudRegistration.h"
#include "game/main/MapPanel.h"
#include "game/main/NewPanel.h"
#include "game/main/RolePanel.h"
#include "game/main/SkillPanel.h"

namespace game {
namespace {

// Each object ties a slot to a panel class and to the name of a layout node. `MainView::fillSlots`
// finds that node by the name and mounts the panel on it, so the string must match the layout.
const HudPanelRegistration<RolePanel> kHead(HudSlot::RolePanel, "RolePanelNode");
const HudPanelRegistration<MapPanel> kMap(HudSlot::MapPanel, "MapPanelNode");
const HudPanelRegistration<ActivityPanel> kIconRows(HudSlot::ActivityPanel, "ActivityPanelNode");
const HudPanelRegistration<NewPanel> kPreview(HudSlot::NewPanel, "NewPanelNode");
const HudPanelRegistration<SkillPanel> kSkillBar(HudSlot::SkillPanel, "SkillPanelNode");
const HudPanelRegistration<BasicPanel> kMenu(HudSlot::BasicPanel, "BasicPanelNode");
// `MainView` keeps no handle of its own to this panel and reaches it by slot, through `getPanel`.
const HudPanelRegistration<HpInfoPanel> kTarget(HudSlot::HpInfoPanel, "HpInfoPanelNode");
const HudPanelRegistration<GatherBar> kGatherBar(HudSlot::GatherBar, "GatherBarNode");

}  // namespace
}  // namespace game
