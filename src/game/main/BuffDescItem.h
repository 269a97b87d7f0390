// A line of the head panel's list of buffs: what the buff does, and how long it lasts.
#pragma once

#include "game/base/UITemplate.h"

namespace config {
struct BuffRow;
}
namespace util {
class RichTextEx;
}

namespace game {

class BuffDescItem final : public UITemplate {
public:
    /// `endTime` is in the server's seconds. The line stays as it is for a buff without a row.
    void setData(int64_t buffId, int level, int64_t endTime);
    void updateTime();
    void dispose() { close(); }

private:
    void init() override { _uiPath = "src/data/ui/main/BuffDescItem"; }
    void openViewCallBack() override;

    const config::BuffRow* _row = nullptr;
    int64_t _endTime = 0;
    engine::Handle<util::RichTextEx> _time;
};

}  // namespace game
