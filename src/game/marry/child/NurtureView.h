// The page of the couple's children or toys in the marriage hall's activities tab: a head for each in the table's
// order, and for the one chosen its name, figure, power and attributes; while locked its two unlock conditions and
// the activate button, once unlocked its level, the training with its cost, wearing it and naming it. Every request
// goes through the marriage controller, and the page changes only with the answers.
//
// The child's page and the toy's are one class over the heads of their kind; `ChildView` and `ToyView` only say which.
#pragma once

#include <optional>

#include "data/cfg/ChildData.h"
#include "game/base/ItemTemplate.h"
#include "game/base/list/ListView.h"
#include "game/effect/AnimBase.h"
#include "game/marry/child/NurtureRules.h"

namespace proto {
struct MarryLevel;
}  // namespace proto

namespace game {

/// A head of the list: the portrait, the name, the selection ring and the red dot.
class NurtureHeadItem : public ItemOf<config::NurtureRow> {
public:
    explicit NurtureHeadItem(Nurture kind) : _kind(kind) {}

    void showRedPoint(bool show) { setVisible("redPoint", show); }
    bool hasRedPoint() const { return node("redPoint").isVisible(); }

protected:
    void init() override;
    void openViewCallBack() override;
    void onFlush() override;
    void selectChange(bool isSelected) override;

private:
    Nurture _kind;
};

class ChildHeadItem final : public NurtureHeadItem {
public:
    static constexpr Nurture kKind = Nurture::Child;
    ChildHeadItem() : NurtureHeadItem(kKind) {}
};

class ToyHeadItem final : public NurtureHeadItem {
public:
    static constexpr Nurture kKind = Nurture::Toy;
    ToyHeadItem() : NurtureHeadItem(kKind) {}
};

/// The page, over the heads of its kind (`ChildHeadItem` or `ToyHeadItem`).
template <class Head>
class NurtureView : public UITemplate {
public:
    /// Fills the heads on the first call of an opening, else redraws the chosen one; then chooses the first head with
    /// a red dot, or the first head, and puts the present name into the name field.
    void setData();
    /// Chooses the head at `position`, from 1.
    void selectHead(int position);

    void onActive();
    void onTrain();
    void onHuanhua();
    void changeName();
    void openHuanhua();

protected:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

private:
    /// Works out every head's red dot; the position of the first with one, or 0.
    int checkSelectChild();
    void showViewSet();
    void setCurData(const proto::MarryLevel& record);
    void setCurSkin();
    void showUnlockCondView();
    void drawAttributes(const config::NurtureTrain* present, const config::NurtureTrain* next, bool locked);
    void showCurLossData(const config::NurtureTrain& present);
    void showFigure(int skin);
    void disposeModel();

    static constexpr Nurture _kind = Head::kKind;
    util::ListView<Head> _heads;
    std::optional<config::NurtureRow> _selected;
    engine::Owned<AnimBase> _figure;
    int _figureSkin = 0;
};

extern template class NurtureView<ChildHeadItem>;
extern template class NurtureView<ToyHeadItem>;

class ChildView final : public NurtureView<ChildHeadItem> {};
class ToyView final : public NurtureView<ToyHeadItem> {};

}  // namespace game
