// Either tower's lobby, the page of its tab in the container: when the activity opens, four of its rewards, the
// champion of its last run as a figure, the rules, the tower's shop and the way in.
#pragma once

#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"

namespace game {

struct TowerKind;

template <class Kind>
class TowerLobby final : public TabPage {
public:
    void init() override;
    /// Redraws the champion, while open.
    void flush();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void flushRoleModel();
    void onClickTips();
    void onClickHonorShop();
    void onClickEnter();

    engine::Owned<ShowTemplate> _figure;
};

using TowerView = TowerLobby<TowerKind>;

}  // namespace game
