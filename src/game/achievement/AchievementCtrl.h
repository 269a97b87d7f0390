// The achievements: which are claimed, which are reached and wait for their claim, the reached pop-up, and the
// achievement window. Token awakening claims its tasks through the same message and list.
#pragma once

#include <map>

#include "game/achievement/AchievementModel.h"
#include "game/base/BaseCtrl.h"

namespace config {
struct AchievementRow;
}

namespace game {

class AchievementCtrl final : public BaseCtrl<AchievementCtrl> {
public:
    using RowsById = std::map<int, const config::AchievementRow*>;
    /// By group, then by sub-group.
    using Catalogue = std::map<int, std::map<int, std::vector<const config::AchievementRow*>>>;
    /// For the window's tree: each group's title, and its sub-groups' titles by sub-group.
    struct GroupTitles {
        std::string titleName;
        std::map<int, std::string> treeList;
    };

    bool isHasGot(int id) const { return _model.isHasGot(id); }
    /// Whether some reached achievement waits for its claim; the role panel's dot.
    bool isHaveNeedGetAch() const { return !_popList.empty(); }
    void send16603(int id) { sendGameNetProto(proto::P16603{.id = proto::fit(id)}); }
    void showView();

    const AchievementModelModel& getModel() const { return _model; }
    std::map<int, GroupTitles> getSortCfgList() const;
    Catalogue& getCfgList() { return _cfgList; }
    /// The points that the group's achievements give, all of them claimed.
    int64_t getGroupPoint(int group) const;

    /// Reached and unclaimed: the red dots.
    const RowsById& getPopList() const { return _popList; }
    /// Reached, unclaimed and queued for the pop-up, which takes its entries out.
    RowsById& getNeedGetAchievementList() { return _needGetAchievementList; }
    /// Shown by the pop-up since the controller was made; marks it shown.
    bool markShown(int id) { return _hasShowList.insert(id).second; }

    void getAchieveMentClose();
    void updateAchievementPercent(const AchievementProgressRecord& record);

    void send16600() { sendGameNetProto(proto::P16600{}); }
    void send16604() { sendGameNetProto(proto::P16604{}); }

private:
    void init() override;
    void clean() override;
    void initCfg();

    void LoginSuccess();
    void P16601return(const proto::U16601& list);
    void P16602return(const proto::U16602& claim);
    void P16605return(const proto::U16605& progress);

    void setLevel(int64_t level) { updateOne(kLevelType, level); }
    void setFightNum(int64_t power) { updateOne(kPowerType, power); }
    void setCharm();
    void setEquipInfo();
    void setGrownUp(int line, int step);
    void setTuTteng(int skinId, int level);
    void setMeiRen(int beautyId, int step);
    void updateOne(int type, int64_t num, std::optional<int64_t> shown = {});

    static constexpr int kPowerType = 16;
    static constexpr int kLevelType = 17;

    AchievementModelModel _model;
    Catalogue _cfgList;
    std::map<int, int64_t> _cfgGroupPointList;
    RowsById _needGetAchievementList;
    RowsById _popList;
    std::set<int> _hasShowList;
};

}  // namespace game
