/*
 * Draws a column of category buttons that unfolds the children of one category at a time. Taps and
 * selectBtn meet in tapBig, which either folds the open category or passes to openBig; that fills
 * the entries, lays the column out and ends in selectChild, which reports to the caller. Entries
 * belong to positions, not to children: entry 0 draws the first child of whichever category is
 * open. A change in _openBig or _shownChildren therefore needs layOut to follow.
 */
#include "game/common/FashionBtnTree.h"

#include <algorithm>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "util/tools/RedPoint.h"

namespace game {

namespace {

// Splits a key into its parts: 203 is category 2, child 3. Child positions must stay below 100 to
// keep keys distinct.
constexpr int kIndexBase = 100;
/// Children are flagged below this position only.
constexpr int kLastDottedChild = 98;
constexpr engine::Vec2 kCaptionOffset{0, -2};
constexpr std::string_view kArrowSheet = "res/newui/common.csprite";
constexpr std::string_view kArrowFrame = "downArrow.png";
constexpr std::string_view kArrowName = "arrow";
constexpr float kOpenArrow = 180;

float pitchOf(const util::BtnTree::ButtonLook& look) {
    return look.size.height + look.space_y;
}

}  // namespace

FashionBtnTree::FashionBtnTree(Param param, std::vector<Entry> entries, std::optional<int> openIndex, EntryMaker maker)
    : _param(std::move(param)), _list(std::move(entries)), _openIndex(openIndex), _maker(std::move(maker)) {
    setAnchorPoint({0.5, 1});
    layOut();
}

void FashionBtnTree::open() {
    // Starts after the buttons already made, so a second call adds no duplicates.
    for (size_t i = _buttons.size(); i < _list.size(); ++i) addBigButton(_list[i], static_cast<int>(i + 1));
    layOut();
    updatePop();
    selectBtn(_openIndex.value_or(kFirstIndex));
}

void FashionBtnTree::addBigButton(const Entry& entry, int category) {
    const util::BtnTree::ButtonLook& look = _param.bigBtnParam;
    engine::Button& button = addChild(util::BtnTree::makeButton(look, util::BtnTree::kBigCapInset));
    _buttons.emplace_back(button);
    button.setAnchorPoint({0.5, 0});
    button.setTitleText(entry.titleName);
    button.setTitleOffset(kCaptionOffset);
    // No child is named, so tapBig picks the first dotted one, or else the first.
    button.addClickEventListener([this, category] { tapBig(category, {}); });
    if (_param.triangle && !entry.treeList.empty()) {
        auto& arrow = button.add<engine::ImageView>(kArrowSheet, kArrowFrame);
        arrow.setName(std::string(kArrowName));
        arrow.setPosition(look.size.width - look.imagePos, look.size.height / 2);
    }
}

void FashionBtnTree::setPop(const TreeDots& pops) {
    _pops = pops;
    updatePop();
}

void FashionBtnTree::updatePop() {
    for (int category = 1; category <= std::ssize(_buttons); ++category) {
        util::Tools::addRedPoint(getBigButton(category), _pops.has(category));
    }
    // Only the open category has entries on view, so their dots are looked up under _openBig.
    for (int child = 1; child <= _shownChildren; ++child) {
        _entries[static_cast<size_t>(child - 1)]->setRedPoint(_pops.has(_openBig, child));
    }
}

void FashionBtnTree::selectBtn(std::optional<int> key) {
    const int index = key.value_or(kFirstIndex);
    // The open index serves once; a later open without a new one falls back to kFirstIndex.
    _openIndex.reset();
    tapBig(index / kIndexBase, index % kIndexBase);
}

// Hides the entries instead of removing them, so that showChildren can reuse them. _selectKey
// keeps its value, though getSelectItem gives null while no children are shown.
void FashionBtnTree::relocaled() {
    if (_openBig < 1) return;
    for (const auto& entry : _entries) entry->root().setVisible(false);
    _openBig = -1;
    _shownChildren = 0;
    layOut();
}

void FashionBtnTree::clean() {
    _selectKey = -1;
    _lastChild = 0;
    _list.clear();
    _pops.reset();
    _param.callback = nullptr;
}

FashionTreeEntry* FashionBtnTree::getSelectItem() const {
    if (_shownChildren == 0 || _lastChild < 1 || _lastChild > std::ssize(_entries)) return nullptr;
    return _entries[static_cast<size_t>(_lastChild - 1)].get();
}

void FashionBtnTree::tapBig(int category, std::optional<int> child) {
    // An owner computes its open index from the list it passes; one that names no category opens the first.
    if (category < 1 || category > std::ssize(_buttons)) category = 1;
    // Category 1 may have been put in for a bad one above, and with no buttons even that does not
    // exist.
    if (_buttons.empty()) return;
    if (category != _openBig) return openBig(category, child.value_or(firstDottedChild(category)));
    if (_shownChildren > 0) relocaled();
}

int FashionBtnTree::firstDottedChild(int category) const {
    for (int child = 1; child <= kLastDottedChild; ++child) {
        if (_pops.has(category, child)) return child;
    }
    return 1;
}

// The order matters: the old children are folded before _openBig changes, and layOut needs both
// the new category and its child count. selectChild comes after the entries hold their new values,
// because it marks one of them and runs the callback.
void FashionBtnTree::openBig(int category, int child) {
    relocaled();
    setPressed(category);
    _openBig = category;
    showChildren(category);
    layOut();
    selectChild(child);
    // Entries are reused, so one may still carry the dot of the child it drew before.
    if (!_pops.empty()) updatePop();
}

void FashionBtnTree::setPressed(int category) {
    if (_pressedBig >= 1) getBigButton(_pressedBig).setLatched(false);
    _pressedBig = category;
    getBigButton(category).setLatched(true);
}

void FashionBtnTree::showChildren(int category) {
    const std::vector<int>& values = _list[static_cast<size_t>(category - 1)].treeList;
    // Going from five children to three drops the last two entries and keeps the first three for
    // reuse.
    for (; _entries.size() > values.size(); _entries.pop_back()) _entries.back()->root().removeFromParent();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i == _entries.size()) {
            engine::Owned<FashionTreeEntry> made = _maker();
            made->open();
            made->setClickCallBack([this](FashionTreeEntry& entry) { tapChild(entry); });
            made->root().setAnchorPoint({0, 0});
            // The handle is taken before the move in the next step, which gives ownership of the
            // entry to the tree.
            _entries.emplace_back(*made);
            addChild(UITemplate::intoRoot(std::move(made)));
        }
        _entries[i]->root().setVisible(true);
        _entries[i]->updateData(values[i]);
    }
    _shownChildren = static_cast<int>(values.size());
}

void FashionBtnTree::tapChild(FashionTreeEntry& entry) {
    // An entry draws different children over time, so the child is told by the entry's place in
    // the list.
    const auto place = std::ranges::find(_entries, &entry, [](const auto& handle) { return handle.get(); });
    selectChild(place == _entries.end() ? 1 : static_cast<int>(place - _entries.begin()) + 1);
}

void FashionBtnTree::selectChild(int child) {
    // A position beyond the children, such as one from an outdated key, falls back to the first
    // child.
    if (_shownChildren > 0 && (child < 1 || child > _shownChildren)) child = 1;
    const int key = _openBig * kIndexBase + child;
    _lastChild = child;
    if (_shownChildren > 0) {
        // The entry marked last, whichever category it served then. Going from 103 to 201 frees
        // entry 3 and marks entry 1; from 102 to 202 the same entry stays marked. The initial -1
        // leaves -1 here, which the range check rejects, as it does an entry dropped since.
        const int before = _selectKey % kIndexBase;
        if (key != _selectKey && before != child && before >= 1 && before <= std::ssize(_entries)) {
            _entries[static_cast<size_t>(before - 1)]->setStateChangedToNormal();
        }
        _entries[static_cast<size_t>(child - 1)]->setStateChangedToPressed();
    }
    // Stored before the callback, so a caller that asks for getSelectKey from inside it gets the
    // new key.
    _selectKey = key;
    if (_param.callback) _param.callback(_openBig, child);
}

void FashionBtnTree::layOut() {
    const util::BtnTree::ButtonLook& big = _param.bigBtnParam;
    const util::BtnTree::ButtonLook& small = _param.smallBtnParam;
    // Counts _list rather than _buttons, so the constructor can size the column before a button
    // exists.
    const float height =
        pitchOf(big) * static_cast<float>(_list.size()) + pitchOf(small) * static_cast<float>(_shownChildren);
    setContentSize({big.size.width, height});

    // Runs from the top down, each step landing on a bottom edge. With three categories of pitch
    // 50 and two children of pitch 30 under the first, the height is 210: the first button sits at
    // 160, its children at 130 and 100, the other buttons at 50 and 0.
    float y = height;
    for (int category = 1; category <= std::ssize(_buttons); ++category) {
        engine::Button& button = getBigButton(category);
        button.setPosition(big.size.width / 2, y -= pitchOf(big));
        const bool isOpen = category == _openBig;
        if (engine::Node* arrow = button.findChild(kArrowName)) arrow->setRotation(isOpen ? kOpenArrow : 0);
        if (!isOpen) continue;
        for (int child = 0; child < _shownChildren; ++child) {
            _entries[static_cast<size_t>(child)]->root().setPosition(small.offSet_X, y -= pitchOf(small));
        }
    }

    // The tree sits in the list's container, so the list is two levels up. It must lay out again
    // because the height changed; in the constructor there is no parent yet and this is skipped.
    if (auto* host = dynamic_cast<engine::ListView*>(getParent() ? getParent()->getParent() : nullptr)) {
        host->forceDoLayout();
    }
}

}  // namespace game
