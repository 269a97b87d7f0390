// What the client knows of the advancement lines: the grown information of every line as the server last reported
// it, and for the one line open on the advancement screen a record of everything that the screen and its panels show,
// with its attributes and combat power. It sends nothing; the controller hands it every message.
#pragma once

#include "data/proto/proto_160.h"
#include "game/exterior/ExteriorData.h"
#include "game/exterior/GrownLines.h"
#include "game/shop/ShopCtrl.h"

namespace game {

class ExteriorModel {
public:
    void initGrownInfo(const proto::U11001& msg);
    /// Kept only for a line that has grown information.
    void initBlessingInfo(const proto::U11021& msg);
    const GrownInfo* getGrownInfo(int line) const;
    const std::map<int, GrownInfo>& getALLGrownInfo() const { return _grownInfo; }

    /// Opens a line: the record holds its number alone until its grown information is taken in.
    void setType(int line);
    void initData(const proto::U11001& msg);
    void initBlessingData(const proto::U11021& msg);
    void initEquipData(const proto::U16019& msg);
    ExteriorStepData& getData() { return _data; }
    const ExteriorStepData& getData() const { return _data; }
    const std::map<int, ItemRecord>* getEquipData() const { return _data.equip ? &*_data.equip : nullptr; }

    GrownAttrs generateAttr(const config::Attrs& stepAttr) const;
    GrownAttrs generateNextAttr(const config::Attrs& stepAttr) const;
    /// The open line's, with its blessing's temporary attributes unless `noTemp`.
    int64_t getPower(bool noTemp = false) const;
    int64_t getNextPower() const;
    /// Any line's, open or not: 0 until both its grown information and its worn list have arrived.
    int64_t getAllPower(int line) const;

    /// Moves the skin preview by -1, 0 or 1 steps.
    void getSkin(int delta);
    void setSkin(const proto::U11006& msg);
    std::vector<ExteriorSkillEntry> getSkill() const;
    std::optional<int> getSkillActivateStage(int id) const;
    /// The role's skill list changed.
    void updateSkill();

    /// Whether the open line can advance with what the bag holds.
    bool checkGrow() const;
    /// What the advance lacks; none at the top step.
    std::optional<QuickPurchaseRequest> getGrowItemInfo() const;
    int getZZId() const;
    int getCZId() const;
    std::optional<int> getZZUseStage() const;
    std::optional<int> getCZUseStage() const;
    std::optional<double> getValueByAttr(std::string_view label) const;
    AdvanceSuccessData generateUpgradeData(const proto::U11001& msg, int64_t oldPower) const;
    /// A god-book or amber level changed.
    void updateFurnace();

    /// The screen closed: the record goes, the grown information stays.
    void close();
    void clean();

private:
    const config::GrownStep* currentRow() const;
    const config::GrownStep* nextRow() const;
    /// The bonuses that both attribute sums add to the step's own values.
    void addBonuses(GrownAttrs& attrs) const;
    void refreshAttr();

    std::map<int, GrownInfo> _grownInfo;
    ExteriorStepData _data;
    int _curSkin = 0;
    std::optional<GrownLine> _config;  ///< The open line's, from the first build on.
    bool _isUpdate = false;            ///< From a step-up of the open line until its next blessing record.
    std::optional<int> _isUseDan;      ///< The new used count, when the last grown information raised one.
    bool _hasBuilt = false;            ///< A record has been built since the model was made.
};

}  // namespace game
