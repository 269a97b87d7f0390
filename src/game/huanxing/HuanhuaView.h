// The transformation page of the collection window: the mount skins in a two-level tree of categories, and for the
// one chosen its mount standing without a rider, its name, attributes and power, its exclusive skill, and either its
// activation cost or how it is obtained. An activated skin can be ridden.
#pragma once

#include <optional>

#include "game/common/ShowTemplate.h"
#include "game/common/TabPage.h"
#include "game/tools/CostLine.h"

namespace config {
struct OutlookRow;
}

namespace util {
class BtnTree;
class RichTextEx;
}  // namespace util

namespace game {

class HuanhuaView final : public TabPage {
public:
    /// The catalogue group of the mount skins.
    static constexpr int kGroup = 2;

    void init() override;

    /// Category x 100 + position of the entry shown; none before the first.
    std::optional<int> selectionKey() const { return _key; }
    const config::OutlookRow* selectedRow() const { return _selected; }
    util::BtnTree* getBtnTree() const { return _tree.get(); }

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void buildTree();
    std::optional<int> keyOf(int id) const;
    std::optional<int> firstKey() const;
    void onSelect(int category, int position);
    void showModel(const config::OutlookRow& row);
    void showDetail(const config::OutlookRow& row);
    void showSkill(const config::OutlookRow& row);
    void setState();

    void activeOnClick(engine::Widget& button);
    void wearOnClick();

    std::optional<int> _preselect;
    int _openCategory = -1;
    std::optional<int> _key;
    const config::OutlookRow* _selected = nullptr;

    engine::Handle<util::BtnTree> _tree;
    engine::Owned<ShowTemplate> _model;
    CostLine _cost{scope()};
    engine::Handle<util::RichTextEx> _costText;
    engine::Handle<util::RichTextEx> _skillText;
};

}  // namespace game
