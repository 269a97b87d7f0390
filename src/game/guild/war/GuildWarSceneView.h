// The panel over the guild war's map: the time left, the totem and who holds it, the three leading guilds, the
// player's score and goods with the next score reward, a kill streak of three or more for a few seconds, and a bar of
// buttons that send the role against a base, to the totem or home, or open the lookout.
#pragma once

#include <array>

#include "game/common/GuildScenePanel.h"
#include "util/RichTextEx.h"

namespace engine {
class LoadingBar;
}

namespace game {

class GuildWarSceneView final : public GuildScenePanel {
public:
    GuildWarSceneView();

    static constexpr int kButtons = 6;
    static constexpr int kRankLines = 3;

    void cancleCarClick();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateTotemsInfo();
    void updateTotemsHoldName();
    void updateGuildInfo();
    void updatePersonalInfo();
    void updateBtnList();
    void updateLianShaInfo();
    void hideLiansha();

    void onClickHandler(const engine::Widget& sender);
    void onShowHideClickHandler(const engine::Widget& sender);
    void clickUrl();
    /// Walks to the totem and fights there; nothing while its place is not known.
    void goToTotem();

    engine::Handle<util::RichTextEx> _link;
    std::array<engine::Handle<util::RichTextEx>, kRankLines> _rankLines;
    engine::Handle<util::RichTextEx> _rewardLine;
    engine::Handle<engine::LoadingBar> _streakMask;
    sys::TimerId _streakTimer{};
    bool _isHeadLoaded = false;
};

}  // namespace game
