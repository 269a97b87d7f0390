// The find-back tab of the welfare hall: one row per group that the server lists, each with its first gold rewards
// and its two ways back, and under them the rules and the two one-key ways. An empty list shows the empty picture and
// leaves both one-key buttons disabled.
#pragma once

#include "game/base/list/RecyclingList.h"
#include "game/welfare/ResourceFindItem.h"
#include "game/welfare/WelfarePage.h"

namespace game {

class ResourceFindPanel final : public WelfarePage {
public:
    void show(const WelfareData& data) override;
    /// Draws the rows anew from the model.
    void setData();

private:
    void init() override;
    void openViewCallBack() override;
    void onListChanged();
    void showRule();
    void moneyFind();
    void freeFind();

    engine::Handle<util::RecyclingList<ResourceFindItem>> _rows;
};

}  // namespace game
