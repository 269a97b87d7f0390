// The rune window's controller. The window is three tabs of the container under "fun_open_fuwen": the overview of
// the worn runes, the inlay of runes into the worn pieces and the making of runes. Each page registers from its own
// source and is made once; the controller works out the inlay and making dots for the pages, their tab buttons, the
// function button and the become-stronger list, sends the making request and opens the gain pop-up on its success,
// and passes each inlay reply on to its open pages.
//
//     const FuwenPageRegistration<EquipFuWenView> kPage(FuwenTab::kInlay);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/proto/proto_161.h"
#include "engine/base/Object.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/equip/EquipModel.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/fuwenOver/FuwenOverModel.h"

namespace game {

namespace FuwenTab {
inline constexpr std::string_view kOverview = "FuwenOverItem";
inline constexpr std::string_view kInlay = "EquipFuWenView";
inline constexpr std::string_view kMake = "FuwenMakeView";
}  // namespace FuwenTab

/// A page of the rune window that hears every inlay reply while it is open, hidden behind another tab or not.
class FuwenPutOnListener {
public:
    virtual void fuWenPutOnResult(const proto::U16119& reply) = 0;

protected:
    ~FuwenPutOnListener() = default;
};

class FuwenOverCtrl final : public BaseCtrl<FuwenOverCtrl>, public TabHost {
public:
    /// The forge's model, whose rune slot rules the pages read.
    EquipModel& getModel() { return _model; }
    const FuwenOverModel& model() const { return _fuwenModel; }

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override { return TabPages<FuwenOverCtrl>::has(tab); }

    /// The making tree: a group for each title, with the `gid`s of its entries.
    const std::vector<RuneMakeGroup>& makeTabList() const { return _fuwenModel.making().groups(); }
    /// The last dot of each tab that has been worked out; a tab never worked out has no entry.
    const PopList& popList() const { return _popList; }
    /// The first entry that the last making pass found affordable, as group x 100 + entry; none when it found none.
    std::optional<int> btnTreeIndex() const { return _btnTreeIndex; }
    /// The tab that the function opens: the first dotted tab in the window's order, else the overview.
    std::string tabToOpen() const;

    /// Sends the making request for recipe `id`; the making page has checked the cost.
    void makeFuwen(int recipeId);
    static int getFuwenHoleIdx(int runeType) { return FuwenOverModel::getFuwenHoleIdx(runeType); }

protected:
    std::optional<bool> checkPop(std::string_view tab) override;

private:
    void init() override;

    void fuwenMakeResult(const proto::U16121& reply);
    void putFuWenResult(const proto::U16119& reply);

    EquipModel _model;
    FuwenOverModel _fuwenModel;
    PopList _popList;
    std::optional<int> _btnTreeIndex;
    std::map<std::string, engine::Handle<TabPage>, std::less<>> _view;  ///< The pages made so far.
};

template <class View>
using FuwenPageRegistration = TabPageRegistration<FuwenOverCtrl, View>;

}  // namespace game
