// A two-level tab menu: a column of big buttons, of which at most one is expanded into a column of child buttons. It
// belongs in a list view, which then scrolls it: `list.getContainer().add<BtnTree>(param, entries).open();`
// The children can be widgets of the caller's instead, such as cards with a picture and a countdown (`childItem`).
//
// Entries and children are counted from 1. An index names both, as entry x 100 + child.
#pragma once

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"

namespace util {

class BtnTree : public engine::Panel {
public:
    struct Entry {
        std::string titleName;
        std::vector<std::string> treeList;
    };

    struct ButtonLook {
        std::string res = "res/newui/common.csprite";
        std::string tab_n;
        std::string tab_s;
        engine::Size size;
        engine::Color color;
        float space_y = 0;  ///< The gap above each button.
        float fontSize = 24;
        /// The part that stretches, from the frame's top left, for a frame that has no borders of its own.
        std::optional<engine::Rect> tabN_capInset;

        // Big buttons only
        float imagePos = 20;  ///< The arrow's distance from the right edge.

        // Child buttons only
        float offSet_X = 0;
        std::string selectIcon;  ///< A frame that marks the selected child in place of `tab_s`.
        std::string flagImgeRes;
        std::string flagImage;
    };

    /// A child drawn by a widget of the caller's in place of a button. Its root is laid out from its bottom left, at
    /// the child buttons' size and gap, `offSet_X` from the tree's left edge.
    struct ChildItem {
        engine::Owned<engine::Node> root;
        /// Draws that child of that entry; an expanded entry reuses the items that the last one left.
        std::function<void(int entry, int child)> fill;
        std::function<void(bool selected)> select;
    };
    /// Makes a child item; `onClick` selects the child that it draws.
    using ChildItemMaker = std::function<ChildItem(std::function<void()> onClick)>;

    struct Param {
        /// Hears every selection of a child, also that of an entry that has none.
        std::function<void(int entry, int child)> callback;
        /// With one, children are items of this kind; red dots and flags are then the items' own business.
        ChildItemMaker childItem;
        bool triangle = false;  ///< Whether entries with children show an arrow.
        ButtonLook bigBtnParam;
        ButtonLook smallBtnParam;
    };

    /// Entry, then child. An entry that is in the map has a dot, whatever its children's flags.
    using PopMap = std::map<int, std::map<int, bool>>;

    static constexpr int kFirstIndex = 101;
    /// The frame insets of a big button whose look gives none.
    static constexpr engine::Rect kBigCapInset{{15, 11}, {20, 28}};

    /// A button in that look, nine-sliced by the look's insets where its frame has none of its own.
    static engine::Owned<engine::Button> makeButton(const ButtonLook& look, const engine::Rect& defaultCapInset);

    BtnTree(Param param, std::vector<Entry> entries, std::optional<int> openIndex = {});

    /// Makes the big buttons and selects the open index; without one, as `selectBtn` does.
    void open();
    /// Clicks that entry's big button. It expands with its first red-dotted child selected, or else its first.
    void selectBtn(int index = kFirstIndex);
    /// Collapses the expanded entry.
    void relocaled();
    void setPop(PopMap pops);
    /// Marks one child as in use, or none.
    void updateFlagState(std::optional<int> index);

    engine::Button& getBigButton(int entry) const { return *_btnList.at(static_cast<size_t>(entry - 1)); }
    /// The child buttons of the expanded entry.
    const std::vector<engine::Handle<engine::Button>>& getDetailBtnList() const { return _detailBtnList; }
    /// The roots of the child items of the expanded entry.
    std::vector<engine::Node*> getChildItems() const;

private:
    engine::Button& addButton(const ButtonLook& look, const engine::Rect& defaultCapInset) {
        return addChild(makeButton(look, defaultCapInset));
    }
    void addBigButton(const Entry& entry);
    void addChildButton();
    void addChildItem();
    int childCount() const;

    void clickEntry(int entry, std::optional<int> child);
    void expand(int entry);
    void selectChild(int child);
    int firstDottedChild(int entry) const;

    const std::vector<std::string>& expandedTitles() const;
    engine::Button* findChildButton(int child) const;
    void layOut();
    void showSelection(engine::Button* selected);
    /// None for 0.
    void showItemSelection(int child);
    void showRedPoints();
    void showFlag();

    Param _param;
    std::vector<Entry> _entries;
    std::optional<int> _openIndex;
    std::optional<int> _flagIndex;
    PopMap _popList;
    int _bigSelectIndex = -1;

    std::vector<engine::Handle<engine::Button>> _btnList;
    std::vector<engine::Handle<engine::Button>> _detailBtnList;
    struct PlacedItem {
        engine::Handle<engine::Node> root;
        std::function<void(int, int)> fill;
        std::function<void(bool)> select;
    };
    std::vector<PlacedItem> _childItems;
    engine::Handle<engine::ImageView> _marker;
    engine::Handle<engine::ImageView> _flag;
};

}  // namespace util
