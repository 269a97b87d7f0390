// The player's guild: it holds what the server last said of it, sends the requests and handles the replies of the
// information, the applications and the members, hands the guild window the page that each reply builds and works out
// the guild's red dots. The guild list, the practice, the holy site, the treasury and the invitations have controllers
// of their own, which write into this model and hand their pages to the window through `showPage`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/proto/proto_154.h"
#include "game/base/BaseCtrl.h"
#include "game/guild/GuildModel.h"

namespace engine {
class Node;
}

namespace game {

class BaseView;
class GuildView;

/// The pages of the guild window, by the number of the tab that shows each.
enum class GuildPage { Info = 1, Members, List, Practice, Holy, Treasury };

class GuildCtrl final : public BaseCtrl<GuildCtrl> {
public:
    /// Opens the guild window, or builds its tabs again while it is open; while the function is locked, says what it
    /// needs instead.
    void openView();
    void closeView();
    bool viewIsOpen() const;
    /// Works every guild dot out anew: the window's tabs and the main screen's guild button.
    void checkRedPoint();
    /// A widget of the window's current page, or null.
    engine::Node* getNode(std::string_view name);
    /// The window's return button, or null while it is closed.
    engine::Node* getReturnBtn();
    /// The window's tab `tab` has been chosen: asks for what its page shows, which the reply then opens.
    void changeTab(int tab);
    /// Hands the window the page; nothing while it is closed.
    void showPage(GuildPage page);

    const GuildModel& model() const { return _model; }
    /// For a page that sorts the held member list in place.
    GuildModel& model() { return _model; }
    /// Null before the first information.
    const GuildInfo* getData() const { return _model.getData(); }
    const proto::U15407* getApplyData() const { return _model.getApplyData(); }
    /// The members online, in held order, the player left out with `excludeSelf`.
    std::vector<GuildMember> getOnLineMemberList(bool excludeSelf) const;
    /// Empty while none is held.
    const std::vector<GuildMember>& getMemberList() const { return _model.getMemberList(); }
    int getGuildJobNum(int job) const { return _model.getGuildJobNum(job); }
    /// 0 before any information. After the role has lost its guild other than by leaving, the old guild's level, as
    /// the two checks below keep answering from the old guild: callers look at the role's guild id first.
    int getGuildLevel() const;
    bool checkSelfIsChief() const;
    bool checkIsSelfCreate() const;

    void sendGuildInfo() { sendGameNetProto(proto::P15402{}); }
    void sendApplyList() { sendGameNetProto(proto::P15406{}); }
    void sendVerifyList(std::vector<proto::P15408::Verdict> list);
    void sendLeaveGuild() { sendGameNetProto(proto::P15409{}); }
    void sendKillGUild(Int64 rid) { sendGameNetProto(proto::P15410{.rid = rid}); }
    void sendAppoint(Int64 rid, int job);
    void sendDonation(int type, int64_t value);
    void sendModifyNotice(const std::string& desc) { sendGameNetProto(proto::P15413{.desc = desc}); }
    /// Also holds both in the guild's information at once.
    void sendSetting(int setAuto, int64_t setFc);
    void sendMemberList() { sendGameNetProto(proto::P15415{}); }
    void sendReceiveWelfare() { sendGameNetProto(proto::P15418{}); }
    void sendImpeach() { sendGameNetProto(proto::P15440{}); }
    void sendModifyName(const std::string& name) { sendGameNetProto(proto::P15441{.name = name}); }
    void sendStepAside(Int64 rid) { sendGameNetProto(proto::P15442{.rid = rid}); }
    /// The server takes the player into the guild's own map; callers check first that the player has a guild.
    void sendEnterMap() { sendGameNetProto(proto::P15443{}); }

private:
    void init() override;

    void onLoadGuildInfo(const proto::U15403& info);
    void onLoadApplyList(const proto::U15407& list);
    void onLoadMemberList(const proto::U15416& list);
    void onUpdateMemberList(const proto::U15417& changes);
    void onLoadselfInfo(const proto::U15419& self);
    void onLoadFeedback(const proto::U15421& result);
    void onRemoveMember(const proto::U15422& removed);
    void onGuildIdChanged();

    GuildView& window();
    /// The window while it is open.
    GuildView* shownWindow() const;
    bool showsPage(GuildPage page) const;
    BaseView& pageView(GuildPage page);

    GuildModel _model;
    bool _openMain = false;    ///< The information page opens with the next standing.
    bool _openMember = false;  ///< The member page was asked for.
    bool _isFirst = false;     ///< The member page waits for the applicants.
};

}  // namespace game
