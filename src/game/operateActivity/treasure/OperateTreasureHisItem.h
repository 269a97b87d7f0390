// One row of a find-treasure event's draw history: when it was drawn, in the device's time zone, and by whom, over
// the names of what it brought in their qualities' colours.
#pragma once

#include "data/proto/proto_308.h"
#include "engine/base/Object.h"
#include "game/base/UITemplate.h"

namespace util {
class RichTextEx;
}

namespace game {

class OperateTreasureHisItem final : public TemplateWith<proto::DrawLine> {
public:
    void init() override;
    void reset(proto::DrawLine record);

    /// The second line's markup: each gain's name in brackets and its quality's colour, an unknown item left out.
    static std::string gainsMarkup(const std::vector<proto::ActItem>& gains);

private:
    void openViewCallBack() override { reset(_param); }

    engine::Handle<util::RichTextEx> _gains;
};

}  // namespace game
