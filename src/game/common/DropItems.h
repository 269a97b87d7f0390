// The burst of small icons that shows where items dropped, and then flies into the bag button.
#pragma once

#include "data/proto/proto_160.h"
#include "game/base/UITemplate.h"

namespace game {

class DropItems final : public TemplateWith<std::vector<proto::U16099::Item>> {
public:
    /// Drifts towards `target`, a node of the main screen, and hands the icons over to its parent, where they finish
    /// the flight; the burst closes then. `seconds` scales both legs.
    void fly(engine::Handle<engine::Node> target, double seconds);

private:
    void init() override;
    void openViewCallBack() override;
    void handOver(engine::Node* target, double seconds);

    std::vector<engine::Handle<engine::Node>> _icons;
};

}  // namespace game
