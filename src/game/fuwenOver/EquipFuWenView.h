// The rune inlay page of the rune window. Each worn piece has three rune slots, each taking one rune type and opening
// at a role step. The player picks a piece from the list and, slot by slot, sets a rune from the bag or replaces the
// one that is there; the page shows what each rune gives, why a slot is closed, the power of the runes together, and
// where a rune could be set or a better one is waiting.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Sprite.h"
#include "game/base/list/ListView.h"
#include "game/common/GameItem.h"
#include "game/common/TabPage.h"
#include "game/equip/ForgeTab.h"
#include "game/fuwenOver/FuwenOverCtrl.h"
#include "util/Menu.h"

namespace game {

/// A worn piece in the list: its cell and name, and over each of its three slot marks the icon of its rune.
class EquipFuWenItem final : public ForgeEntry {
public:
    void updatePop(bool show) { setPop(show); }

private:
    void init() override;
    void onFlush() override;
    std::string_view cellName() const override { return "item"; }

    std::array<engine::Handle<engine::Sprite>, FuwenOverModel::kSlots> _runeIcons;
};

/// Where a picked rune goes: the piece and its slot.
struct RuneSlot {
    int pos = 0;
    int slot = 0;
};

/// The bag's runes for one slot, in a row under it, each with an arrow that says whether it beats what the slot
/// holds; a tap on one picks it, a tap anywhere else closes the row and goes no further.
class ItemSelect final : public UITemplate {
public:
    void init() override;
    void setSelectCallback(std::function<void(GameItem&)> callback) { _callback = std::move(callback); }
    /// Fills the row anew and shows it.
    void show(const std::vector<ItemRecord>& itemList, RuneSlot target);
    void hide();
    bool isShown() const;

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    util::ListView<GameItem> _runes;
    std::function<void(GameItem&)> _callback;
};

class EquipFuWenView final : public TabPage, public FuwenPutOnListener {
public:
    void init() override;

    void showCallback() override;
    void fuWenPutOnResult(const proto::U16119& reply) override;
    /// The list's rows and the selected piece, while the page is open.
    void flush();
    /// The selected piece alone.
    void flushInfo();

private:
    /// What was last asked for, so that the reply of that piece, and only that one, is told.
    struct PendingInlay {
        int pos = 0;
        int runeId = 0;
    };

    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updatePop(const FuwenInlayDots& codes);
    void onPutFuWenSent(int pos);
    void selectRow(int row);
    void onSelect(EquipFuWenItem& entry);
    std::optional<int> rowOf(int pos) const;

    const EquipRecord* selectedPiece() const;
    bool isOpenSlot(int slot) const;
    void showSlot(const EquipRecord& piece, int slot, config::Attrs& runes);
    void onClickStone(int slot);
    void showMenu(int slot);
    void toggleSelect();
    void selectStoneCallback(GameItem& picked);
    void closeSelect();
    GameItem& slotCell(int slot) const;

    util::ListView<EquipFuWenItem> _list;
    std::optional<int> _curEquipPos;
    int _curOperaterType = -1;
    std::optional<PendingInlay> _recordOperaterStoneId;
    std::optional<int> _openParam;
    bool _fristOpen = false;
    engine::Handle<util::Menu> _menu;
    engine::Handle<ItemSelect> _select;
};

}  // namespace game
