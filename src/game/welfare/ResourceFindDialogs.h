// The two confirmations of a find-back, for one group or for every listed group at once (one-key): the price line
// and the gold rewards, and in the free one first what the free find-back gives. They work out their amounts as they
// open, from the list held then; OK sends the one request and closes, cancel, the close button and a tap outside the
// frame only close.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"
#include "game/welfare/ResourceFindGameItem.h"
#include "game/welfare/WelfareCtrl.h"

namespace game {

class ResourceFindDialog : public ViewWith<FindDialogParam> {
protected:
    void init() override;
    void openViewCallBack() override;
    virtual void send() = 0;

private:
    void okBtnClick();
    void fillStrip(std::string_view list, std::vector<ItemInfo> items);
};

class ResourceFindMoneyOneKeyPanel final : public ResourceFindDialog {
private:
    void init() override;
    void send() override;
};

class ResourceFindFreeOneKeyPanel final : public ResourceFindDialog {
private:
    void init() override;
    void send() override;
};

}  // namespace game
