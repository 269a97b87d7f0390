/*
 * Opening makes one button for each entry and then selects one; from there every selection runs
 * through the same steps. A click expands the entry, which fits the pool of child widgets to its
 * number of titles, lays out the column and redraws dots and flag; then a child is selected and
 * the callback hears of it. The index of the expanded entry is the state that all the drawing
 * steps read, so it is set before them. Children are either buttons or the caller's items, and the
 * pool of the other kind stays empty.
 */
#include "util/BtnTree.h"

#include "engine/ui/ListView.h"
#include "util/tools/RedPoint.h"

namespace util {

namespace {

// Index 203 splits into entry 203 / 100 = 2 and child 203 % 100 = 3, so child numbers must stay
// below 100.
constexpr int kIndexBase = 100;
constexpr engine::Rect kChildCapInset{{15, 10}, {23, 28}};
constexpr engine::Vec2 kBigTitleOffset{0, -2};
constexpr engine::Vec2 kChildAnchor{0.4, 0};
constexpr float kChildTitleHeight = 20;
constexpr int kMarkerOrder = 99;
constexpr float kFlagScale = 0.8f;
constexpr float kFlagInset = 23;
constexpr std::string_view kArrowName = "arrow";

float pitchOf(const BtnTree::ButtonLook& look) {
    return look.size.height + look.space_y;
}

}  // namespace

BtnTree::BtnTree(Param param, std::vector<Entry> entries, std::optional<int> openIndex)
    : _param(std::move(param)), _entries(std::move(entries)), _openIndex(openIndex) {
    setAnchorPoint({0.5, 1});
    // Gives the tree its collapsed height before any button exists, as the height comes from the
    // entries and not from the buttons.
    layOut();
}

void BtnTree::open() {
    while (_btnList.size() < _entries.size()) addBigButton(_entries[_btnList.size()]);
    // The loop above only adds the buttons that are lacking, so opening again makes no duplicates.
    layOut();
    showRedPoints();
    selectBtn(_openIndex.value_or(kFirstIndex));
}

void BtnTree::selectBtn(int index) {
    // The stored open index is used up by the first selection, and only that one honours the child
    // part. Opened with 203, the tree selects child 3 of entry 2; a later call with 203 expands
    // entry 2 on its first dotted child.
    const bool opening = std::exchange(_openIndex, std::nullopt).has_value();
    clickEntry(index / kIndexBase, opening ? std::optional(index % kIndexBase) : std::nullopt);
}

void BtnTree::relocaled() {
    // With -1 there are no titles, so every child is removed. The callback is not called.
    expand(-1);
}

void BtnTree::setPop(PopMap pops) {
    _popList = std::move(pops);
    showRedPoints();
}

void BtnTree::updateFlagState(std::optional<int> index) {
    _flagIndex = index;
    showFlag();
}

engine::Owned<engine::Button> BtnTree::makeButton(const ButtonLook& look, const engine::Rect& defaultCapInset) {
    auto made = engine::make<engine::Button>();
    engine::Button& button = *made;
    button.loadCSpriteNormal(look.res, look.tab_n);
    button.loadCSpritePressed(look.res, look.tab_s);
    button.setContentSize(look.size);
    button.setTitleFontSize(look.fontSize);
    button.setTitleColor(look.color);

    button.setScale9Enabled(true);
    // A frame's own borders win. Otherwise the stretching part is cut to the frame, so that no
    // inset turns negative: for a 50 x 50 frame, a part at (15, 11) of 20 x 28 leaves insets of
    // 15, 11, 15 and 11.
    if (const engine::SpriteFrame& frame = button.getPicture().getFrame(); frame.insets == engine::Insets{}) {
        const engine::Rect inner = look.tabN_capInset.value_or(defaultCapInset).intersection({{}, frame.size});
        button.setCapInsets(
            {inner.minX(), inner.minY(), frame.size.width - inner.maxX(), frame.size.height - inner.maxY()});
    }
    return made;
}

void BtnTree::addBigButton(const Entry& entry) {
    const ButtonLook& look = _param.bigBtnParam;
    engine::Button& button = *_btnList.emplace_back(addButton(look, kBigCapInset));
    button.setAnchorPoint({0.5, 0});
    button.setTitleText(entry.titleName);
    button.setTitleOffset(kBigTitleOffset);
    // The button is already in the list, so the size is its own number counted from 1.
    button.addClickEventListener([this, number = static_cast<int>(_btnList.size())] { clickEntry(number, {}); });

    if (_param.triangle && !entry.treeList.empty()) {
        auto& arrow = button.add<engine::ImageView>("res/newui/common.csprite", "downArrow.png");
        // The name is how the layout finds the arrow again to turn it.
        arrow.setName(std::string(kArrowName));
        arrow.setPosition(look.size.width - look.imagePos, look.size.height / 2);
    }
}

void BtnTree::addChildButton() {
    const ButtonLook& look = _param.smallBtnParam;
    engine::Button& button = *_detailBtnList.emplace_back(addButton(look, kChildCapInset));
    button.setAnchorPoint(kChildAnchor);
    button.setTitleOffset({0, kChildTitleHeight - look.size.height / 2});
    // Holds only the child's number: the button is reused by other entries, and the entry is read
    // when the click comes.
    button.addClickEventListener([this, number = static_cast<int>(_detailBtnList.size())] { selectChild(number); });
}

void BtnTree::addChildItem() {
    // Taken before the item is listed, hence the + 1; the click handler needs it while the item is
    // being made.
    const int number = static_cast<int>(_childItems.size() + 1);
    ChildItem made = _param.childItem([this, number] { selectChild(number); });
    made.root->setAnchorPoint({0, 0});
    engine::Node& root = addChild(std::move(made.root));
    _childItems.push_back({.root = root, .fill = std::move(made.fill), .select = std::move(made.select)});
}

int BtnTree::childCount() const {
    return static_cast<int>(_param.childItem ? _childItems.size() : _detailBtnList.size());
}

std::vector<engine::Node*> BtnTree::getChildItems() const {
    std::vector<engine::Node*> roots;
    for (const PlacedItem& item : _childItems) roots.push_back(item.root.get());
    return roots;
}

void BtnTree::clickEntry(int entry, std::optional<int> child) {
    // Before the tree is opened the list is empty, so every index is ignored here.
    if (entry < 1 || entry > std::ssize(_btnList)) return;
    if (entry != _bigSelectIndex) {
        expand(entry);
        // Must follow the expansion, which makes the children and clears the old selection.
        selectChild(child.value_or(firstDottedChild(entry)));
    } else if (childCount() > 0) {
        relocaled();
    }
}

void BtnTree::expand(int entry) {
    // Set first, because the titles, the layout, the dots and the flag below all depend on it.
    _bigSelectIndex = entry;
    const auto& titles = expandedTitles();
    if (_param.childItem) {
        // Surplus widgets go from the end, so those that remain keep the numbers their click
        // handlers hold.
        for (; _childItems.size() > titles.size(); _childItems.pop_back()) _childItems.back().root->removeFromParent();
        while (_childItems.size() < titles.size()) addChildItem();
        for (size_t i = 0; i < titles.size(); ++i) _childItems[i].fill(entry, static_cast<int>(i + 1));
    } else {
        for (; _detailBtnList.size() > titles.size(); _detailBtnList.pop_back())
            _detailBtnList.back()->removeFromParent();
        while (_detailBtnList.size() < titles.size()) addChildButton();
        for (size_t i = 0; i < titles.size(); ++i) _detailBtnList[i]->setTitleText(titles[i]);
    }

    layOut();
    // Reused widgets may still show the last entry's selection, so both kinds are cleared here.
    showSelection(nullptr);
    showItemSelection(0);
    showRedPoints();
    showFlag();
}

void BtnTree::selectChild(int child) {
    // With three children, 0 or 5 becomes 1. An entry without children passes the number on
    // unchanged, and the callback still hears it.
    if (childCount() > 0 && (child < 1 || child > childCount())) child = 1;
    if (_param.childItem) {
        showItemSelection(child);
    } else {
        showSelection(findChildButton(child));
    }
    if (_param.callback) _param.callback(_bigSelectIndex, child);
}

int BtnTree::firstDottedChild(int entry) const {
    if (const auto children = _popList.find(entry); children != _popList.end()) {
        // The map is ordered by child, so the lowest dotted number wins. One beyond the entry's
        // children is turned into 1 on selection.
        for (const auto& [child, dotted] : children->second) {
            if (dotted) return child;
        }
    }
    return 1;
}

const std::vector<std::string>& BtnTree::expandedTitles() const {
    // Static, so that the returned reference stays valid when nothing is expanded.
    static const std::vector<std::string> kNone;
    return _bigSelectIndex < 1 ? kNone : _entries[static_cast<size_t>(_bigSelectIndex - 1)].treeList;
}

engine::Button* BtnTree::findChildButton(int child) const {
    return child < 1 || child > std::ssize(_detailBtnList) ? nullptr
                                                           : _detailBtnList[static_cast<size_t>(child - 1)].get();
}

void BtnTree::layOut() {
    const ButtonLook& big = _param.bigBtnParam;
    const ButtonLook& small = _param.smallBtnParam;
    // Starts at the full height and is lowered by one pitch before each widget is placed, which
    // leaves the gap above it. Three entries of pitch 65 and two children of pitch 40 make 275, so
    // the first button's bottom edge is at 210.
    float y = pitchOf(big) * static_cast<float>(_entries.size()) + pitchOf(small) * static_cast<float>(childCount());
    setContentSize({big.size.width, y});

    for (int entry = 1; entry <= std::ssize(_btnList); ++entry) {
        const bool expanded = entry == _bigSelectIndex;
        engine::Button& button = getBigButton(entry);
        button.setPosition(big.size.width / 2, y -= pitchOf(big));
        button.setLatched(expanded);
        if (engine::Node* arrow = button.findChild(kArrowName)) arrow->setRotation(expanded ? 180 : 0);
        if (!expanded) continue;
        for (const auto& child : _detailBtnList) {
            child->setPosition(small.size.width / 2 + small.offSet_X, y -= pitchOf(small));
        }
        // One of the two child lists is empty, so only one of these loops moves y.
        for (const PlacedItem& item : _childItems) item.root->setPosition(small.offSet_X, y -= pitchOf(small));
    }

    // The parent is taken to be the list's container and its parent the list; the list has to lay
    // out again because the tree's height may have changed. Under any other parent this is
    // skipped.
    if (auto* host = dynamic_cast<engine::ListView*>(getParent() ? getParent()->getParent() : nullptr)) {
        host->forceDoLayout();
    }
}

void BtnTree::showSelection(engine::Button* selected) {
    const ButtonLook& look = _param.smallBtnParam;
    if (look.selectIcon.empty()) {
        for (const auto& button : _detailBtnList) button->setLatched(button == selected);
        return;
    }
    // One marker, made at the first selection, serves all children. It shares their anchor, so
    // copying a button's position lines it up.
    if (!_marker) {
        _marker = addChild(engine::make<engine::ImageView>(look.res, look.selectIcon), kMarkerOrder);
        _marker->setScale9Enabled(true);
        _marker->setContentSize(look.size);
        _marker->setAnchorPoint(kChildAnchor);
    }
    _marker->setVisible(selected != nullptr);
    if (selected) _marker->setPosition(selected->getPosition());
}

void BtnTree::showItemSelection(int child) {
    for (int number = 1; number <= std::ssize(_childItems); ++number) {
        // The others are deselected first and the chosen item is told last.
        if (number != child) _childItems[static_cast<size_t>(number - 1)].select(false);
    }
    if (child >= 1 && child <= std::ssize(_childItems)) _childItems[static_cast<size_t>(child - 1)].select(true);
}

void BtnTree::showRedPoints() {
    for (int entry = 1; entry <= std::ssize(_btnList); ++entry) {
        Tools::addRedPoint(getBigButton(entry), _popList.contains(entry));
    }
    const auto flags = _popList.find(_bigSelectIndex);
    for (int child = 1; child <= std::ssize(_detailBtnList); ++child) {
        // A child needs its flag set to true, while an entry only has to be in the map. The check
        // for the key keeps `at` from throwing.
        const bool dotted = flags != _popList.end() && flags->second.contains(child) && flags->second.at(child);
        Tools::addRedPoint(findChildButton(child), dotted);
    }
}

void BtnTree::showFlag() {
    if (_flag) _flag->removeFromParent();
    // The flag shows only while its entry is expanded. It is made anew after each expansion, since
    // the button that carried it may now stand for another entry's child.
    if (!_flagIndex || *_flagIndex / kIndexBase != _bigSelectIndex) return;
    engine::Button* button = findChildButton(*_flagIndex % kIndexBase);
    if (!button) return;

    const ButtonLook& look = _param.smallBtnParam;
    _flag = button->add<engine::ImageView>(look.flagImgeRes, look.flagImage);
    _flag->setScale(kFlagScale);
    _flag->setPosition(look.size.width - kFlagInset, look.size.height / 2);
}

}  // namespace util
