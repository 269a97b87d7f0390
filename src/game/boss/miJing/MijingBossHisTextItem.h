// One line of a boss's kill history: when it fell, in the device's time zone, and who killed it. The realms' lobbies
// and the forbidden land's list them in recycling lists.
#pragma once

#include "data/proto/proto_310.h"
#include "engine/base/Object.h"
#include "game/base/UITemplate.h"

namespace util {
class RichTextEx;
}

namespace game {

class MijingBossHisTextItem final : public TemplateWith<proto::BossKill> {
public:
    void init() override;
    void reset(proto::BossKill entry);

private:
    void openViewCallBack() override { reset(_param); }

    engine::Handle<util::RichTextEx> _line;
};

}  // namespace game
