// A page of the friend window with one list: the friends, the enemies or the blacklist. It follows the lists as the
// server changes them; an empty friends page offers to go and find some.
#pragma once

#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/friend/RelationItem.h"

namespace game {

class RelationListView final : public TemplateWith<Relation> {
public:
    static constexpr int kRowLimit = 7;

    void init() override;

private:
    void openViewCallBack() override;
    void fill();
    void onAdded(Relation type, const RelationRecord& record);
    void onRemoved(Relation type, Int64 rid);
    void showEmpty();

    engine::Handle<util::RecyclingList<RelationItem>> _rows;
};

}  // namespace game
