// A two-level menu inside a vertical list view: a column of category buttons, of which at most one is open, and under
// the open one its children, each drawn by an entry template of the caller's kind (an appearance, a recipe). Exactly
// one child is selected; the caller hears every selection as (category, child), both counted from 1, which together
// form the key category x 100 + child.
//
//     _tree = list.getContainer().add<FashionBtnTree>(param, entries, openKey, FashionBtnTree::entriesOf<Entry>());
//     _tree->open();   // selects at once: the callback runs before this returns
//
// Entry templates are made on first need and reused when another category opens; surplus ones are dropped.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Panel.h"
#include "game/base/UITemplate.h"
#include "game/common/TreeDots.h"
#include "util/BtnTree.h"

namespace game {

/// What the tree asks of the template that draws one child.
class FashionTreeEntry : public UITemplate {
public:
    /// Shows the child's value: an appearance id, a recipe's group id.
    virtual void updateData(int value) = 0;
    virtual void setStateChangedToPressed() = 0;
    virtual void setStateChangedToNormal() = 0;
    virtual void setRedPoint(bool shown) = 0;

    /// The tree's; the entry calls it with itself when tapped.
    void setClickCallBack(std::function<void(FashionTreeEntry&)> callback) { _clickCallBack = std::move(callback); }

protected:
    void clicked() {
        if (_clickCallBack) _clickCallBack(*this);
    }

private:
    std::function<void(FashionTreeEntry&)> _clickCallBack;
};

class FashionBtnTree final : public engine::Panel {
public:
    struct Entry {
        std::string titleName;
        std::vector<int> treeList;  ///< The children's values; none for a category without children.
    };

    struct Param {
        /// Hears every selection of a child, also a repeated one, and (category, 1) for a category without children.
        std::function<void(int category, int child)> callback;
        bool triangle = false;  ///< Whether categories with children show an arrow.
        /// Of the category buttons: frames, size, caption colour and size, gap above each, insets, arrow place.
        util::BtnTree::ButtonLook bigBtnParam;
        /// Of the children: their size, the gap between them and their x.
        util::BtnTree::ButtonLook smallBtnParam;
    };

    using EntryMaker = std::function<engine::Owned<FashionTreeEntry>()>;

    static constexpr int kFirstIndex = 101;

    template <std::derived_from<FashionTreeEntry> T>
    static EntryMaker entriesOf() {
        return [] { return engine::Owned<FashionTreeEntry>(create<T>()); };
    }

    /// Sized for the closed column; builds nothing until `open`. `maker` makes the template of a child.
    FashionBtnTree(Param param, std::vector<Entry> entries, std::optional<int> openIndex, EntryMaker maker);

    /// Makes the category buttons and selects the open index, or else the first child of the first category.
    void open();
    /// A marked category has a dot, even with none of its children dotted.
    void setPop(const TreeDots& pops);
    /// Redraws the dots from the map that was given.
    void updatePop();
    /// Selects that child of that category, as a tap would; none stands for the first child of the first.
    void selectBtn(std::optional<int> key);
    /// Closes the open category.
    void relocaled();
    /// Forgets the selection, the lists and the callback.
    void clean();

    /// The entries of the open category's children, by position.
    const std::vector<engine::Handle<FashionTreeEntry>>& getDetailBtnList() const { return _entries; }
    /// Null when nothing is selected.
    FashionTreeEntry* getSelectItem() const;
    /// -1 before the first selection.
    int getSelectKey() const { return _selectKey; }
    engine::Button& getBigButton(int category) const { return *_buttons.at(static_cast<size_t>(category - 1)); }

private:
    void addBigButton(const Entry& entry, int category);
    void tapBig(int category, std::optional<int> child);
    void openBig(int category, int child);
    void showChildren(int category);
    void tapChild(FashionTreeEntry& entry);
    void selectChild(int child);
    int firstDottedChild(int category) const;
    void layOut();
    void setPressed(int category);

    Param _param;
    std::vector<Entry> _list;
    std::optional<int> _openIndex;
    EntryMaker _maker;
    TreeDots _pops;

    std::vector<engine::Handle<engine::Button>> _buttons;
    std::vector<engine::Handle<FashionTreeEntry>> _entries;
    int _openBig = -1;
    int _pressedBig = -1;  ///< Stays pressed after its category closes, until another opens.
    int _selectKey = -1;
    int _shownChildren = 0;
    int _lastChild = 0;
};

}  // namespace game
