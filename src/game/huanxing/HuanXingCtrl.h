// The collection of appearances: fashions, titles, head frames, bubbles, mounts, weapons, wings, pet wings, children,
// toys and dragon souls, each activated with its cost, worn and raised in stars; the beauties keep their stars here
// too. It also keeps the lit totems, hosts the tabs of the collection window and works out their red dots.
//
// The pages of the tabs register from their own files; a group page learns its group from `groupOfTab`:
//
//     const HuanXingPageRegistration<TotemView> kTotems("FaBao");
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/cfg/OutlookData.h"
#include "data/fields/Value.h"
#include "game/bag/ItemRecord.h"
#include "game/base/BaseCtrl.h"
#include "game/base/Hud.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"
#include "game/common/TreeDots.h"
#include "game/huanxing/HuanXingModel.h"

namespace engine {
class Node;
}

namespace game {

/// What the server or a neighbour reports of an activated appearance, title or beauty.
struct OutlookRecord {
    int id = 0;
    proto::OutlookExtras extra;
};

class HuanXingCtrl final : public BaseCtrl<HuanXingCtrl>, public TabHost {
public:
    HuanXingCtrl();

    // The catalogue

    /// Shown or not; null for an id without a row.
    static const config::OutlookRow* getCfgById(int64_t id) { return config::OutlookData.DATA1.find(id); }
    /// Null unless the collection shows that appearance.
    static const config::OutlookRow* findOutlookData(int64_t id);
    /// The star step of that star; null when the id has no steps or none for that star.
    static const config::OutlookStarStep* getStepData(int64_t id, int star);
    /// The group that a tab's page shows; none for the transformation and totem tabs and any other.
    static std::optional<int> groupOfTab(std::string_view tab);

    /// The group's shown rows by category, in `sortId` order; null for a group without shown rows.
    const std::map<int, std::vector<const config::OutlookRow*>>* getCfgList(int group) const;
    /// The group's tree, for the tree menu; null for a group without shown rows.
    const std::vector<OutlookTreeEntry>* getTreeList(int group) const;

    // The role's collection

    bool isActFashion(int id) const { return _model.isActive(id); }
    /// None while the server has named nothing worn for the group; 0 when it named none.
    std::optional<int> hasOnId(int group) const { return _model.worn(group); }
    /// The worn appearance's row, or with none worn the group's first activated one; null when neither exists.
    const config::OutlookRow* hasOnIdData(int group) const;
    int getStarNum(const config::OutlookRow& row) const { return _model.starOf(row.id); }
    int getStarNumById(int64_t id) const;
    /// The row's attributes with the bonus of that star, or else of the present one; empty for an id without a row.
    config::Attrs getOutLookAttr(int64_t id, std::optional<int> star = {}) const;
    /// Null, with a line in the log, unless the id is activated.
    const proto::OutlookExtras* getExtralInfoById(int id) const;
    /// The group's activated appearances, and its shown rows (none for a group that has none).
    std::pair<int, std::optional<int>> getOutlookNum(int group) const;
    /// Null before the group's first report.
    const config::Attrs* getTotalAttr(int group) const { return _model.totalAttr(group); }
    /// The bag's items that only the decomposition can still use: cost items of the group's shown rows that are all
    /// activated and at the top star, or have no stars.
    std::vector<ItemRecord> getCanPieceList(int group) const;
    /// Whether the bag holds any item that `getCanPieceList` would list.
    bool hasCanPiece(int group) const;

    // Totems

    /// False before the first list.
    bool isTotemActive(int skinId) const { return _model.totem(skinId) != nullptr; }
    /// Null when the last list lacks it, or before the first.
    const proto::TotemEntry* getTotemData(int skinId) const { return _model.totem(skinId); }
    /// Null before the first list.
    const proto::U20201* getTotemList() const { return _model.totems(); }

    // Requests: nothing changes until the server answers

    void getActFashionList() { sendGameNetProto(proto::P16400{}); }
    void activeFashion(int id);
    /// Asks to put the appearance on.
    void getOnFashion(int id);
    /// For appearances, titles (`TITLE`) and beauties (`MEIREN`).
    void reqStarStepUp(int group, int id);
    void reqOutLookLev(int group);
    void reqTotalAttr(int group);
    void sendTotemInfo() { sendGameNetProto(proto::P20200{}); }
    void sendUpgradeTotem(int skinId);
    void sendIllusionTotem(int skinId);
    /// The totems, then the collection: what the login asks for.
    void sendNeedMessage();

    // What the titles and the beauties push

    /// Adds the appearance; unless silent, tells the player and announces it, even for an id without a row.
    void newActiveFashionReturn(const OutlookRecord& record, bool silent);
    /// A title gained: adds it and redraws what shows it, without a notice.
    void newActiveTitleReturn(const OutlookRecord& record);
    /// The group wears `id` (0 for none).
    void getOnFashionReturn(int group, int id, bool silent);

    // The window

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;
    /// A widget of the transformation page; null until that page has been made.
    engine::Node* getHuanhuaNode(std::string_view name);
    /// The collection's power for the become-stronger page, which it does not report.
    int64_t getAllPower(const Value& /*param*/) const { return 0; }

    const HuanXingModel& getModel() const { return _model; }

private:
    void init() override;
    /// Keeps the titles of the collection as the title feature tells of them.
    void followTitles();
    std::optional<bool> checkPop(std::string_view tab) override;

    void onCollection(const proto::U16401& message);
    void onActivated(const proto::U16403& message);
    void onWorn(const proto::U16405& message);
    void onRemoved(const proto::U16406& message);
    void onStar(const proto::U16408& message);
    void onLevel(const proto::U16409& message);
    void onTotalAttr(const proto::U16412& message);
    void onTotems(const proto::U20201& message);

    std::optional<bool> checkGroup(int group, std::string_view tab);
    std::optional<bool> checkTotems();
    /// Whether the item of a row's first cost is spare for every shown row of the group that it activates.
    bool isSpare(const OutlookGroup& group, int baseId) const;

    HuanXingModel _model;
    TreeDots _dots;  ///< Filled anew by each group check.
    /// By tab, the become-stronger entries of activation and of stars, made once so that a check allocates nothing.
    std::map<std::string, std::array<StrongEntry, 2>, std::less<>> _strong;
    StrongEntry _totemStrong;
    bool _huanhuaMade = false;  ///< The transformation page has been made.
};

/// Makes a view the page of a tab of the collection window.
template <class View>
using HuanXingPageRegistration = TabPageRegistration<HuanXingCtrl, View>;

}  // namespace game
