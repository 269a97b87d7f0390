// One monster family in the hang settings: its name, a link that walks there to hang, the shoe that flies there, the
// kills towards its reward row, the row's items and the claim button.
#pragma once

#include "data/cfg/OnhookData.h"
#include "game/base/ItemTemplate.h"

namespace util {
class RichTextEx;
}

namespace game {

class HookSetItem final : public ItemOf<config::HookRewardRow> {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;
    void onFlush() override;

    void showName(const std::string& name);
    void urlClick();
    void flyClick();
    void confirmButtonOnClick();

    engine::Handle<util::RichTextEx> _nameLink;
};

}  // namespace game
