// The player's relations with other roles: friends, enemies, the blacklist and the applications to become friends.
// It asks the server for the lists, sends every request about them, and answers whether a role is online. Chat, teams,
// the main screen, marriage and the rankings ask it who is whose friend.
#pragma once

#include <functional>
#include <vector>

#include "data/proto/proto_151.h"
#include "game/base/BaseCtrl.h"
#include "game/friend/FriendModel.h"
#include "game/friend/PlayerActions.h"

namespace engine {
class Node;
}

namespace game {

class FriendCtrl final : public BaseCtrl<FriendCtrl> {
public:
    using OnlineCallback = std::function<void(const proto::U15117& reply)>;
    /// A query older than this is forgotten, whether its answer came or not.
    static constexpr int64_t kOnlineQuerySeconds = 10;

    /// Asks for the lists again and opens the friend window on its tab: 1 friends, 2 enemies, 3 the blacklist, 4 the
    /// search and the applications.
    void openView(int tab = 1);
    /// Switches the open window to that tab.
    void selectedTag(int tab);
    void closeView();
    /// Opens the pop-up of actions on the role over `parent`, or over the friend window when there is none.
    void showMoreView(const ActionTarget& role, engine::Node* parent = nullptr);
    void showMoreView(const RelationRecord& role);

    void sendGetRelation() { sendGameNetProto(proto::P15100{}); }
    void sendGetBaseInfo() { sendGetRelation(); }
    /// Applies for friendship (`Friend`) or blacklists (`Blacklist`); a role of a server that is neither the
    /// player's nor merged with it is refused here with a notice.
    void sendAddRelation(Int64 rid, Relation type);
    /// Accepts (1) or refuses (0) the role's application.
    void sendRequestApply(Int64 rid, int res);
    void sendDelet(Int64 rid, Relation type);
    void sendSearchByName(const std::string& name);
    /// Asks whether the role is online; `callback` hears the answer, if it comes within `kOnlineQuerySeconds`.
    void sendSearchRoleOnline(Int64 rid, OnlineCallback callback);

    const FriendModel& getModule() const { return _model; }
    const RelationList& getRelationList(Relation type) const { return _model.getRelationList(type); }
    const RelationRecord* getFriendDataById(Int64 rid) const { return _model.getFriendData(rid); }
    Relation getRelation(Int64 rid) const { return _model.getRelation(rid); }
    Relation getOtherRelation(Relation type, Int64 rid) const { return _model.getOtherRelation(type, rid); }
    std::vector<const RelationRecord*> getOnlineFriends() const { return _model.getOnlineFriends(); }
    static std::string getFriendCfgInfo(int64_t hotChat) { return FriendModel::getHotChatTitle(hotChat); }
    /// How many roles the list of that kind holds.
    int getRelationNum(Relation type) const { return static_cast<int>(_model.getRelationList(type).size()); }
    /// Dots the function's button while applications wait.
    void updatePop() const;

private:
    struct OnlineQuery {
        Int64 rid;
        int64_t askedAt = 0;
        OnlineCallback callback;
    };

    void init() override;
    void clean() override;

    void baseInfoReturn(const proto::U15101& lists);
    void addRelationSuccess(const proto::U15103& added);
    void removeRelationSuccess(const proto::U15110& removed);
    void updateList(const proto::U15111& changed);
    void searchFriendReturn(const proto::U15114& found);
    void syncIntimacy(const proto::U15115& change);
    void syncRoleOnlineRes(const proto::U15117& reply);
    /// Tells the main screen how many applications wait.
    void updateApplyList() const;
    void forgetOldQueries();

    FriendModel _model;
    std::vector<OnlineQuery> _callbacklist;  ///< In the order asked.
};

}  // namespace game
