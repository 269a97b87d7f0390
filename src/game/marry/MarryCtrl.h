// Courtship and marriage: the controller of the hall, the declarations, confessions, proposals, the wedding, divorce
// and flowers. It sends their requests, stores every reply in the marriage's model, fires `MarryEvent`, opens the
// screen that a reply calls for, and keeps the marriage's red flags, which each part works out for itself. It checks
// nothing before sending: the screens and the server do. The token, the child and toy, showing love and the couple
// dungeon have controllers of their own (`MarryTokenCtrl`, `MarryChildCtrl`, `MarryShowLoveCtrl`, `MarryFubenCtrl`),
// which keep what they hear in this model.
//
// The hall's tabs and the divorce panel register from their own sources:
//
//     const MarryTabRegistration<MarryOverView> kTab(MarryTab::kOverview);
//     const MarryTabRegistration<MarryDivorceView> kPanel(MarryTab::kDivorce);
//     const FlowerRainRegistration<FlowerControl> kRain;
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/proto/proto_309.h"
#include "game/base/BaseCtrl.h"
#include "game/common/TabPages.h"
#include "game/marry/MarryModel.h"

namespace proto {
struct U15115;
}  // namespace proto

namespace game {

class BaseView;

/// The hall's tabs, by the keys under which their pages register; `kDivorce` is the overview's divorce panel.
namespace MarryTab {
inline constexpr int kDeclaration = 1;
inline constexpr int kOverview = 2;
inline constexpr int kWedding = 3;
inline constexpr int kTokens = 4;
inline constexpr int kActivity = 5;
inline constexpr std::string_view kDivorce = "divorce";
/// The key under which tab `tab`'s page registers.
std::string keyOf(int tab);
}  // namespace MarryTab

/// What the hall and the guide screen tell the tutorial as they open: the jump to the marriage's function.
namespace MarryJump {
inline constexpr int kFunctionKind = 2;
inline constexpr int kMarryFunction = 2072;
}  // namespace MarryJump

/// The full-screen petal rain of flowers, which the flowers' source supplies (`FlowerRainRegistration`); the
/// controller owns one for its whole life.
class FlowerRain {
public:
    virtual ~FlowerRain() = default;
    /// Lets the petals of the flower item fall.
    virtual void play(int flowerId) = 0;
    /// Stops the rain and takes away what has fallen.
    virtual void dispose() = 0;
};

/// The two-choice dialog's record: both options' labels, the body for each (or one for both) and what a
/// confirmation calls with the picked option, 1 or 2.
struct MarryAlertParam {
    std::optional<std::string> title;
    std::optional<std::string> check1;
    std::optional<std::string> check2;
    std::string desc;  ///< Markup, for an option without a body of its own.
    std::optional<std::string> desc_1;
    std::optional<std::string> desc_2;
    std::function<void(int option)> callback;
};

/// A consulted divorce that the spouse asks for.
struct DivorceRequest {
    Int64 from_id;
    std::string name;
};

enum class DivorceAnswer { Agree = 1, Refuse };

using MarryOverview = proto::U30905;

class MarryCtrl final : public BaseCtrl<MarryCtrl> {
public:
    MarryModel& getModel() { return _model; }
    const MarryModel& getModel() const { return _model; }
    const MarryOverview& getOverData() const { return _model.getOverData(); }

    // The hall and the screens.

    /// The hall at `tab` (the overview without one), or the guide screen while the feature is gated; nothing outside
    /// play. `data` goes to the tabs the hall opens: a sub-tab key such as "child", or a text key of the activities.
    void openView(std::optional<int> tab = std::nullopt, std::string_view data = {});
    void closeView();
    bool isHallOpen() const;
    /// How many times the hall has opened in this run; a page that keeps something for one opening compares it.
    int hallOpenings() const { return _hallOpenings; }
    void countHallOpening() { ++_hallOpenings; }
    /// The open hall's operations, for its pages: another tab, the overview's divorce panel, the introduction.
    void selectedTab(int tab);
    void openDivorceView(bool show);
    void showJieShao();
    /// Hides (or shows) the hall's divorce panel, if the hall is open.
    void closeDivorceView(bool show = false);
    void openExpressSendView();
    /// Closes the confession screen, if open, and brings the hall back at the overview.
    void closeExpressSendView();
    /// Asks the player about the first confession that waits.
    void openExpressPromiseView();
    void openMarryAlertView(MarryAlertParam param);
    void openMarryPromiseView();
    void openMarrySuccessView();
    /// The window that sends the role flowers; `flowerTargetId` tells it whom.
    void openFlowerView(Int64 rid);
    Int64 flowerTargetId() const { return _flowerTarget; }
    void openFlowerReceiveView();
    /// Stops the petal rain; the scene calls it at every change of map.
    void removeAllFlower();
    /// Lets the flowers of this kind fall over the screen.
    void playEff(int flowerId);

    /// Whether a proposal waits for the player's answer.
    bool hasProposal() const { return _model.getMarryReceiveInfo().has_value(); }
    std::optional<DivorceRequest> getDivorceRequest() const;
    void clearDivorceRequest() { _model.setDivorceInfo(std::nullopt); }

    // The red flags: "XINWU", "MARRY_FUBEN", "CHILD" and "TOY", which the token's, the dungeon's and the child's
    // controllers work out.

    /// Keeps the flag, tells the hall and puts the red dot on the marriage's button while any flag is set.
    void setPop(std::string_view flag, bool set);
    /// Puts the red dot on the marriage's button while any flag is set.
    void updatePop();
    /// The flags worked out so far; one never worked out is absent.
    const std::map<std::string, bool, std::less<>>& popList() const { return _popList; }
    bool hasPop(std::string_view flag) const;

    // Requests.

    void sendToGetDeclarationInfo(int page);
    void publishDeclarationInfo(const std::string& words);
    void sentToGetOverInfo();
    void sendToExpress(Int64 tarId, const std::string& words);
    /// Answers the confession of `fromId` (1 accept, 2 refuse) and takes it out of the queue.
    void answerExpress(Int64 fromId, int type);
    void toBreakupLovers(Int64 tarId, int type);
    void sendToMarry(Int64 tarId, int grade, int costType);
    void toAnswerMarry(Int64 fromId, int result);
    void toDivorce(Int64 fromId, int type, int bind);
    void answerDivorce(Int64 fromId, DivorceAnswer answer);
    void sendToGlamour(Int64 rid);
    void sendToFlowers(Int64 rid, int flower, int num);
    void getSelfDeclaration();

private:
    void init() override;
    void clean() override;

    bool isGated() const;
    void onLogin();
    void onIntimacy(const proto::U15115& change);

    void onDeclarationInfo(const proto::U30902& page);
    void onOverInfo(const proto::U30905& overview);
    void onExpressReceiveInfo(const proto::U30907& confession);
    void onGetMarryReceiveInfo(const proto::U30911& proposal);
    void onDivorceInfo(const proto::U30914& request);
    void onAgreeExpressInfo(const proto::U30916& accepted);
    void onAgreeMarryInfo(const proto::U30917& accepted);
    void onSuccessResult(const proto::U30919& success);
    void onGlamourInfo(const proto::U30951& charm);
    void onGlamourReceiveInfo(const proto::U30953& gift);
    void onPlayFlowerInfo(const proto::U30954& flower);
    void syncSelfDeclaration(const proto::U30956& own);

    MarryModel _model;
    std::unique_ptr<FlowerRain> _flowerPlayControl;
    std::map<std::string, bool, std::less<>> _popList;
    Int64 _flowerTarget;
    int _hallOpenings = 0;
};

/// Makes `View` the page of a hall tab (`MarryTab::keyOf(tab)`) or the divorce panel (`MarryTab::kDivorce`); the
/// controller's `view<View>()` keeps it. A page derives from `MarryPage`.
template <class View>
struct MarryTabRegistration : TabPageRegistration<MarryCtrl, View> {
    explicit MarryTabRegistration(int tab) : MarryTabRegistration(MarryTab::keyOf(tab)) {}
    explicit MarryTabRegistration(std::string_view key) : TabPageRegistration<MarryCtrl, View>(key) {}
};

struct FlowerRainMaker {
    std::unique_ptr<FlowerRain> (*make)();
};

/// Makes `Rain` the controller's petal rain; the newest registration counts.
template <class Rain>
struct FlowerRainRegistration : sys::Registration<FlowerRainMaker> {
    FlowerRainRegistration() : Registration(&makeRain) {}

private:
    static std::unique_ptr<FlowerRain> makeRain() { return std::make_unique<Rain>(); }
};

}  // namespace game
