// The bosses' container: it keeps what the server reports of the bosses in its model, serves the realms' lobbies and
// the boss scenes' hit points and damage ranking, follows the role into and out of the boss scenes and works out the
// boss tabs' red dots. The share boss, the rank boss, the world boss, the realms' tokens and the forbidden land have
// controllers of their own, which write into this model. Each lobby registers its page from its own folder:
//
//     const BossPageRegistration<RankBossView> kPage("RankBoss");
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/proto/proto_130.h"
#include "game/base/BaseCtrl.h"
#include "game/boss/BossDataModel.h"
#include "game/common/TabHost.h"
#include "game/common/TabPages.h"

namespace config {
enum class SceneType;
}

namespace engine {
class Node;
}

namespace game {

/// The kinds of boss scene.
enum class BossType { Share = 1, Rank, World, Mijing, Mojing, Jindi, Huanjing };

/// The boss tabs of the container.
namespace BossTab {
inline constexpr std::string_view kShare = "ShareBoss";
inline constexpr std::string_view kRank = "RankBoss";
inline constexpr std::string_view kWorld = "WorldBoss";
inline constexpr std::string_view kMijing = "MiJing";
inline constexpr std::string_view kMojing = "MoJing";
inline constexpr std::string_view kJindi = "JinDi";
/// Its page belongs to the cross-server controller.
inline constexpr std::string_view kHuanjing = "HuanJing";
}  // namespace BossTab

class BossMainCtrl final : public BaseCtrl<BossMainCtrl>, public TabHost {
public:
    struct RealmBoss {
        int floor = 0;
        int id = 0;
    };
    BossDataModel& getModel() { return _dataModel; }
    const BossDataModel& getModel() const { return _dataModel; }

    // Requests. A challenge of the player's own closes the boss window; the server decides every entry.

    /// Takes the next boss scene entered as entered through a challenge of the player's own.
    void markOwnChallenge();
    void getMijingBossList();
    void challengeMijingBoss(int floor, int id);
    void getMijingBossInfo();
    /// Serves the demon and illusion realms too.
    void getMijingBossHP();
    void getMojingBossList();
    void challengeMojingBoss(int floor, int id);
    void getMojingBossInfo();
    void getHuanjingBossList();
    void challengeHuanjingBoss(int floor, int id);
    void getHuanjingBossInfo();

    // What the server has told

    int getMijingToken() const { return _dataModel._mijingToken; }
    int getHuanjingToken() const { return _dataModel._huanjingToken; }
    /// None until the server has sent it.
    std::optional<int> getWorldBossToken() const { return _dataModel._worldBossToken; }
    /// The rank boss or world boss whose damage ranking came last; 0 before.
    int getCurBossId() const { return static_cast<int>(_curBossId); }
    /// The last damage ranking since the player last changed scene, which may come before the scene's bar is up.
    const proto::U13047* getSceneHurtList() const { return _sceneHurtList ? &*_sceneHurtList : nullptr; }
    /// The boss that the server reported last in the secret, demon or illusion realm.
    std::optional<RealmBoss> getRealmBossInfo(config::SceneType realm) const;
    /// The player's own share boss; null before the server has told.
    const proto::U20301* getShareBossData() const {
        return _dataModel._shareBossData ? &*_dataModel._shareBossData : nullptr;
    }
    /// The kind of the first boss scene entered since the last field map, by which the return to the field reopens its
    /// lobby; none on the field.
    std::optional<BossType> getBossType() const { return _bossType; }
    /// The kind of the boss scene that the role is in now; none outside one.
    std::optional<BossType> getSceneKind() const { return _sceneKind; }
    /// The kind of boss scene of a scene type; none for any other scene.
    static std::optional<BossType> bossTypeOf(config::SceneType type);

    // Lobbies

    TabPage& getView(std::string_view tab) override;
    bool hasView(std::string_view tab) const override;
    /// Works the tab's red dot out anew; a tab that is no boss tab keeps none.
    void checkRedPoint(std::string_view tab);
    /// The red dot last worked out for the tab; none for one never worked out.
    std::optional<bool> getPop(std::string_view tab) const;
    /// A widget of the share-boss or rank-boss lobby, for the tutorial; null while that page is not open.
    engine::Node* getShareNode(std::string_view name);
    engine::Node* getRankNode(std::string_view name);

private:
    void init() override;
    void clean() override;
    std::optional<bool> checkPop(std::string_view tab) override;

    bool computePop(std::string_view tab) const;
    engine::Node* pageNode(std::string_view tab, std::string_view name);

    // Following the role into and out of boss scenes
    void mainUIopen();
    void enterBossScene(BossType kind);
    void returnToField();
    void openSceneView();
    bool sceneViewIsOpen();
    void cleanSceneView();

    void syncBossHp(const proto::U13046& record);
    void syncBossHurtList(const proto::U13047& record);

    BossDataModel _dataModel;
    std::map<std::string, bool, std::less<>> popList;
    uint32_t _curBossId = 0;
    std::optional<proto::U13047> _sceneHurtList;
    std::optional<BossType> _bossType;
    std::optional<BossType> _sceneKind;
    /// The last boss scene was entered through the player's own challenge; true at start, so that the first return
    /// after a start is taken as from an own fight.
    bool _selfChallenge = true;
    /// A boss scene was entered and the return from it is still to be handled.
    bool _prevMapType = false;
};

/// Makes a view a boss lobby's page: `const BossPageRegistration<RankBossView> kPage("RankBoss");`
template <class View>
using BossPageRegistration = TabPageRegistration<BossMainCtrl, View>;

}  // namespace game
