// The lookout over the war: the three guilds with the most hit points left in their bases.
#pragma once

#include "data/proto/proto_212.h"
#include "game/base/BaseView.h"
#include "game/base/UITemplate.h"

namespace game {

/// One guild's row, or nothing.
class GuildLookoutItem final : public UITemplate {
public:
    void reset(const proto::U21205::Guild* entry, int position);

private:
    void init() override;
};

class GuildLookoutView final : public BaseView {
public:
    static constexpr int kRows = 3;

private:
    void init() override;
    void openViewCallBack() override;

    void updateInfo();
};

}  // namespace game
