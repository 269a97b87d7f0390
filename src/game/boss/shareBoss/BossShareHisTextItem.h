// One hit of the share boss's log: when, by whom and how much, as one wrapped line of rich text.
#pragma once

#include "data/proto/proto_203.h"
#include "game/base/UITemplate.h"
#include "util/RichTextEx.h"

namespace game {

/// The damage of a hit as the log shows it: the server's hundredths as a number with up to two decimals.
std::string hitDamage(uint32_t hurt);

class BossShareHisTextItem final : public TemplateWith<proto::ShareBossHit> {
public:
    void init() override;
    /// Shows another hit in the row.
    void reset(proto::ShareBossHit entry);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    engine::Handle<util::RichTextEx> _line;
};

}  // namespace game
