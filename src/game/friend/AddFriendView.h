// The friend window's last page: find a role by name and apply for its friendship, or answer the applications that
// wait.
#pragma once

#include <optional>

#include "data/proto/proto_151.h"
#include "game/base/UITemplate.h"
#include "game/base/list/RecyclingList.h"
#include "game/friend/RelationItem.h"

namespace util {
class RichTextEx;
}

namespace game {

class AddFriendView final : public TemplateWith<int> {
public:
    static constexpr int kRowLimit = 5;

    void init() override;

private:
    void openViewCallBack() override;
    void showSearch(bool search);
    void btnClickSearch();
    void btnClickApply();
    void showFound(const proto::U15114& found);
    void onAdded(Relation type, const RelationRecord& record);
    void onRemoved(Relation type, Int64 rid);
    void updateDot();

    engine::Handle<util::RecyclingList<RelationItem>> _rows;
    std::optional<proto::U15114> _found;
    engine::Handle<util::RichTextEx> _foundName;  ///< The found role's name and level.
};

}  // namespace game
