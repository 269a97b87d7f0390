// What the client knows of the bosses, as the server last reported it, and which rank bosses the player wants to be
// reminded of. The attention list is kept on the device as a table literal, read back as data only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/proto/proto_203.h"
#include "data/proto/proto_204.h"
#include "data/proto/proto_310.h"
#include "data/proto/proto_316.h"

namespace game {

class BossDataModel {
public:
    /// The user default that holds the attention list, for the whole device.
    static constexpr std::string_view kCareKey = "rankBossCareCache";

    BossDataModel();

    void addRankBossCare(int bossId);
    void removeRankBossCare(int bossId);
    /// True while the boss is on the attention list, else none.
    std::optional<bool> getRankBossCareStatus(int bossId) const;
    /// Reads the attention list from the user default; a text that is not a table gives an empty list.
    void getRankBossCareCache();
    void setRankBossCareCache() const;
    /// The stored form of a list: {["3"]=true,["4"]=true,}.
    static std::string serializeCare(const std::map<std::string, bool>& care);
    /// The list of a stored text, read as data and never run.
    static std::map<std::string, bool> unserializeCare(const std::string& text);

    /// Every forbidden-land boss of that floor and number takes the new respawn time.
    void setJindiBossInfo(const proto::U31603& record);

    /// The player's own share boss.
    std::optional<proto::U20301> _shareBossData;
    std::optional<proto::U20310> _shareBossFightInfo;
    std::optional<proto::U20401> _rankBossList;
    std::optional<int> _worldBossToken;
    std::optional<proto::U31002> _mijingBossList;
    std::optional<proto::U31005> _mijingBossInfo;
    /// Serves all three realms.
    std::optional<proto::U31007> _mijingBossHpInfo;
    int _mijingToken = 0;
    std::optional<proto::U31052> _mojingBossList;
    std::optional<proto::U31055> _mojingBossInfo;
    std::optional<proto::U31062> _huanjingBossList;
    std::optional<proto::U31065> _huanjingBossInfo;
    int _huanjingToken = 0;
    std::optional<std::vector<proto::RealmBossEntry>> _jindiBossList;
    int _jindiBossRage = 0;
    int _jindiBossEnterFloor = 0;
    std::optional<proto::U31608> _jindiBossEnterData;
    std::optional<uint32_t> _jindiBossTime;
    std::map<std::string, bool> _rankBossCareList;
};

}  // namespace game
