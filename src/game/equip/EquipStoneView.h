// The forge's gem page. Each worn piece has three gem sockets; socket k takes gems of item type 600 + k and opens at a
// tier of the piece. The player picks a piece and, socket by socket, inlays a gem from the bag, replaces it, takes it
// out or raises it a stage; the page shows what each gem gives, their power together, and where something can be done.
#pragma once

#include <array>

#include "engine/scene/Sprite.h"
#include "game/common/GameItem.h"
#include "game/equip/FirstDottedTab.h"
#include "util/Menu.h"

namespace game {

class EquipStoneItem final : public ForgeEntry {
    void init() override;
    void onFlush() override;
    std::string_view cellName() const override { return "item"; }

    std::array<engine::Handle<engine::Sprite>, 3> _gemIcons;
};

/// The bag's gems for one socket, in a row of cells; a tap on one picks it, a tap beside the row closes it.
class EquipStoneSelect final : public WithParam<UITemplate, int> {
public:
    void init() override;
    void setSelectCallback(std::function<void(GameItem&)> callback) { _callback = std::move(callback); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::ListView<GameItem> _gems;
    std::function<void(GameItem&)> _callback;
};

class EquipStoneView final : public FirstDottedTab<EquipStoneItem> {
public:
    static constexpr int kSockets = 3;

    void init() override;

    void flush();
    void stonePutOnResult() override;
    void stoneUnloadResult() override;
    void stoneUpgradeResult() override;

private:
    enum MenuKey { UPGRADE = 1, REPLACE = 2, REMOVE = 3 };

    void openViewCallBack() override;
    void closeViewCallBack() override;
    /// After the tab shows, the first update selects the first piece with a socket to fill, else the first with a
    /// better gem in the bag, else the last with a gem to raise, else the first.
    void reselect(const ForgeDots& codes) override;
    void onSelect(int pos) override;
    void showSelected();

    void showSocket(const EquipRecord& piece, int socket, config::Attrs& gems);
    bool isLocked(const EquipRecord& piece, int socket) const;
    void onClickStone(int socket);
    void onMenu(int key);
    void toggleSelect();
    void selectStoneCallback(GameItem& picked);
    void closeSelect();
    void tell(int textId, int gemId);
    void onClickSuit();

    GameItem& socketCell(int socket) const;

    int _curOperaterType = -1;
    std::optional<int> _recordOperaterStoneId;
    engine::Handle<util::Menu> _menu;
    engine::Handle<EquipStoneSelect> _stoneSelect;
};

}  // namespace game
