#include "util/BtnTree.h"

#include "engine/ui/ListView.h"
#include "util/tools/RedPoint.h"

namespace util {

namespace {

constexpr int kIndexBase = 100;
constexpr engine::Rect kBigCapInset{{15, 11}, {20, 28}};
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
    layOut();
}

void BtnTree::open() {
    while (_btnList.size() < _entries.size()) addBigButton(_entries[_btnList.size()]);
    layOut();
    showRedPoints();
    selectBtn(_openIndex.value_or(kFirstIndex));
}

void BtnTree::selectBtn(int index) {
    const bool opening = std::exchange(_openIndex, std::nullopt).has_value();
    clickEntry(index / kIndexBase, opening ? std::optional(index % kIndexBase) : std::nullopt);
}

void BtnTree::relocaled() {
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

engine::Button& BtnTree::addButton(const ButtonLook& look, const engine::Rect& defaultCapInset) {
    auto& button = add<engine::Button>();
    button.loadCSpriteNormal(look.res, look.tab_n);
    button.loadCSpritePressed(look.res, look.tab_s);
    button.setContentSize(look.size);
    button.setTitleFontSize(look.fontSize);
    button.setTitleColor(look.color);

    button.setScale9Enabled(true);
    if (const engine::SpriteFrame& frame = button.getPicture().getFrame(); frame.insets == engine::Insets{}) {
        const engine::Rect inner = look.tabN_capInset.value_or(defaultCapInset).intersection({{}, frame.size});
        button.setCapInsets(
            {inner.minX(), inner.minY(), frame.size.width - inner.maxX(), frame.size.height - inner.maxY()});
    }
    return button;
}

void BtnTree::addBigButton(const Entry& entry) {
    const ButtonLook& look = _param.bigBtnParam;
    engine::Button& button = *_btnList.emplace_back(addButton(look, kBigCapInset));
    button.setAnchorPoint({0.5, 0});
    button.setTitleText(entry.titleName);
    button.setTitleOffset(kBigTitleOffset);
    button.addClickEventListener([this, number = static_cast<int>(_btnList.size())] { clickEntry(number, {}); });

    if (_param.triangle && !entry.treeList.empty()) {
        auto& arrow = button.add<engine::ImageView>("res/newui/common.csprite", "downArrow.png");
        arrow.setName(std::string(kArrowName));
        arrow.setPosition(look.size.width - look.imagePos, look.size.height / 2);
    }
}

void BtnTree::addChildButton() {
    const ButtonLook& look = _param.smallBtnParam;
    engine::Button& button = *_detailBtnList.emplace_back(addButton(look, kChildCapInset));
    button.setAnchorPoint(kChildAnchor);
    button.setTitleOffset({0, kChildTitleHeight - look.size.height / 2});
    button.addClickEventListener([this, number = static_cast<int>(_detailBtnList.size())] { selectChild(number); });
}

void BtnTree::clickEntry(int entry, std::optional<int> child) {
    if (entry < 1 || entry > std::ssize(_btnList)) return;
    if (entry != _bigSelectIndex) {
        expand(entry);
        selectChild(child.value_or(firstDottedChild(entry)));
    } else if (!_detailBtnList.empty()) {
        relocaled();
    }
}

void BtnTree::expand(int entry) {
    _bigSelectIndex = entry;
    const auto& titles = expandedTitles();
    for (; _detailBtnList.size() > titles.size(); _detailBtnList.pop_back()) _detailBtnList.back()->removeFromParent();
    while (_detailBtnList.size() < titles.size()) addChildButton();
    for (size_t i = 0; i < titles.size(); ++i) _detailBtnList[i]->setTitleText(titles[i]);

    layOut();
    showSelection(nullptr);
    showRedPoints();
    showFlag();
}

void BtnTree::selectChild(int child) {
    if (!_detailBtnList.empty() && !findChildButton(child)) child = 1;
    showSelection(findChildButton(child));
    if (_param.callback) _param.callback(_bigSelectIndex, child);
}

int BtnTree::firstDottedChild(int entry) const {
    if (const auto children = _popList.find(entry); children != _popList.end()) {
        for (const auto& [child, dotted] : children->second) {
            if (dotted) return child;
        }
    }
    return 1;
}

const std::vector<std::string>& BtnTree::expandedTitles() const {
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
    float y =
        pitchOf(big) * static_cast<float>(_entries.size()) + pitchOf(small) * static_cast<float>(_detailBtnList.size());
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
    }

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
    if (!_marker) {
        _marker = addChild(engine::make<engine::ImageView>(look.res, look.selectIcon), kMarkerOrder);
        _marker->setScale9Enabled(true);
        _marker->setContentSize(look.size);
        _marker->setAnchorPoint(kChildAnchor);
    }
    _marker->setVisible(selected != nullptr);
    if (selected) _marker->setPosition(selected->getPosition());
}

void BtnTree::showRedPoints() {
    for (int entry = 1; entry <= std::ssize(_btnList); ++entry) {
        Tools::addRedPoint(getBigButton(entry), _popList.contains(entry));
    }
    const auto flags = _popList.find(_bigSelectIndex);
    for (int child = 1; child <= std::ssize(_detailBtnList); ++child) {
        const bool dotted = flags != _popList.end() && flags->second.contains(child) && flags->second.at(child);
        Tools::addRedPoint(findChildButton(child), dotted);
    }
}

void BtnTree::showFlag() {
    if (_flag) _flag->removeFromParent();
    if (!_flagIndex || *_flagIndex / kIndexBase != _bigSelectIndex) return;
    engine::Button* button = findChildButton(*_flagIndex % kIndexBase);
    if (!button) return;

    const ButtonLook& look = _param.smallBtnParam;
    _flag = button->add<engine::ImageView>(look.flagImgeRes, look.flagImage);
    _flag->setScale(kFlagScale);
    _flag->setPosition(look.size.width - kFlagInset, look.size.height / 2);
}

}  // namespace util
