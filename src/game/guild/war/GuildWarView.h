// The guild war's page of the container. By the war's state it describes the three tiers, lists each tier's guilds
// for the player to support, or shows the guilds at their places with the award beside the one that earned it.
#pragma once

#include <array>
#include <optional>

#include "data/proto/proto_212.h"
#include "game/common/TabPage.h"
#include "game/effect/Effect.h"
#include "util/RichTextEx.h"

namespace game {

class GuildWarView final : public TabPage {
public:
    static constexpr int kTiers = 3;
    static constexpr int kRowsPerTier = 3;

private:
    using Guild = proto::U21202::Guild;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updatePanel();
    void drawDescriptions();
    void drawSupport(bool isOpen);
    void drawAward();

    void onClickBtn(const engine::Widget& sender);
    void onRewardClick();
    void onClickRule();
    void onClickEnter();

    /// The guild of each support row at the last draw of the support state, by tier and row.
    std::array<std::array<std::optional<Guild>, kRowsPerTier>, kTiers> _rows;
    /// The tiers' descriptions, made once an opening.
    std::array<engine::Handle<util::RichTextEx>, kTiers> _descs;
    engine::Handle<Effect> _glow;
};

}  // namespace game
