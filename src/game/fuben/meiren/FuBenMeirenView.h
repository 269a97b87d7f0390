// The beauty tower's page of the dungeon container: one chapter of thirty floors at a time, turned with two arrows
// like a hanging scroll, and along the bottom the sweep of every chapter climbed to its top. Its parameter is a
// chapter's dungeon to show, or nothing. It stays hidden until the tower's chapters come, and each time they come it
// chooses the chapter again.
#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "game/bag/ItemRecord.h"
#include "game/common/TabPage.h"

namespace util {
template <class Item>
class RecyclingList;
}

namespace game {

class MeiRenChapterView;
class SmallGameItem;

class FuBenMeirenView final : public TabPage {
public:
    void init() override;

    /// The place of the chapter shown, from 1.
    int getChapter() const { return _chapter; }
    MeiRenChapterView& chapterPage() const;
    /// The rewards that the sweep bar lists, one row an item.
    std::vector<std::optional<ItemInfo>> sweepRows() const;

    void toPrev();
    void toNext();
    void harvestFb();

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void setData();
    int chapterCount() const;
    void setButton();
    void showViewData();
    void showGainItem();

    int _chapter = 1;
    std::optional<int> _wantedId;
    engine::Handle<util::RecyclingList<SmallGameItem>> _rows;
};

}  // namespace game
