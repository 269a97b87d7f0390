// The role's rebirth, the container's tab "RebirthRole": the experience furnace with its countdown and collections,
// the role under the next step's title, and the next step's power, attributes, functions and level, with the button
// that enters the rebirth dungeon. It draws from the controller's last role state and redraws on each new one; before
// the first it keeps the layout's defaults with its buttons disabled.
#pragma once

#include <optional>
#include <string>

#include "data/proto/proto_207.h"
#include "engine/base/Object.h"
#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/effect/EffectSlot.h"
#include "util/tools/Countdown.h"

namespace engine {
class Node;
}

namespace game {

class RoleRebirthView final : public TabPage {
public:
    void init() override;

    /// Draws the tab from a role rebirth state.
    void initUI(const proto::U20709& record);
    void receiveButtonOnClick();
    void rebirthButtonOnClick();
    void goButtonOnClick();

    /// The mask's vertical scale, which the furnace's fill follows.
    float fillScale() const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void checkTimer(int64_t remaining);
    void setEffect(int64_t remaining);
    void showCounts(const proto::U20709& record);
    void showPreview(const proto::U20709& record);
    void showCondition(const proto::U20709& record);

    std::optional<proto::U20709> _data;
    std::string _freeTemplate;  ///< The privilege line's layout text.
    std::string _needTemplate;  ///< The condition lines' layout text.
    engine::Handle<engine::Node> _richText;
    EffectSlot _effect_m;  ///< The fill, seen through the mask.
    EffectSlot _effect_t;  ///< Over the furnace's mouth.
    EffectSlot _effect;    ///< The title's.
    engine::Handle<engine::Node> _stencil;
    engine::Vec2 _stencilScale;  ///< The layout's.
    util::Countdown _countdown{scope()};
    engine::Owned<ShowTemplate> _showNode;
};

}  // namespace game
