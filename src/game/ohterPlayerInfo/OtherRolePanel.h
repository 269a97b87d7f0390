// Another player's role page, on the role page's layout without its shortcut buttons: attributes, figure, relations
// and the worn pieces, closed up in slot order. It asks for the record each time it opens.
#pragma once

#include "data/proto/proto_173.h"
#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"

namespace game {

class OtherRolePanel final : public ViewWith<int> {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void initUI(const proto::U17302& info);

    engine::Owned<ShowTemplate> _figure;
};

}  // namespace game
