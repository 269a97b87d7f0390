// The free rewards of the welfare hall: level, online time, the monthly sign-in, seven days of logins, gift codes,
// feedback, resource find-back, and the rating, fan-page and share rewards. The controller asks for every line when the
// main screen opens, hands the replies to the model, counts the time online each second and sends every claim; the
// server decides them all.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>

#include "data/proto/proto_120.h"
#include "engine/base/Object.h"
#include "engine/ui/Widget.h"
#include "game/base/BaseCtrl.h"
#include "game/welfare/WelfareModel.h"
#include "sys/Registry.h"

namespace game {

/// What the one-key and one-group find-back dialogs open with: one group's entry unless `isOneKey`.
struct FindDialogParam {
    bool isOneKey = false;
    std::optional<proto::U21101::Entry> entry;
};

/// The welfare windows outside the hall, which their own sources register (`WelfareWindowRegistration`).
enum class WelfareWindow { SevenDays, MoneyFind, FreeFind };

class WelfareCtrl final : public BaseCtrl<WelfareCtrl> {
public:
    using WindowOpener = void (*)(WelfareCtrl&, const FindDialogParam&);

    WelfareModel& getModel() { return _model; }
    const WelfareModel& getModel() const { return _model; }

    /// The hall, on `tab` (6 is feedback), or without one on the tab that has something to claim.
    void openView(std::optional<int> tab = std::nullopt);
    void openSeventView();
    void showMoneyFindView(bool isOneKey, const std::optional<proto::U21101::Entry>& entry = std::nullopt);
    void showFreeFindView(bool isOneKey, const std::optional<proto::U21101::Entry>& entry = std::nullopt);

    /// Asks for the level, online, sign-in, accumulated sign-in and seven-day lines, then for the find-back list.
    void initData();
    void sendInfoByType(int type);
    /// Claims `id` of a line; a refusal enables `button` again. Only the last claim's button is remembered.
    void sendReceive(int type, int id, engine::Widget* button = nullptr);
    void sendActivation(const std::string& code);
    void sendFanKui(const std::string& text);
    void getResourceFindData();
    void sendMoneyFind(uint32_t group);
    void sendFreeFind(uint32_t group);
    void sendOneKeyMoneyFind();
    void sendOneKeyFreeFind();
    /// 1 the rating reward, 2 the fan-page reward.
    void onGetAssessAward(int id);
    void getFBShareReward();
    void sendFBShareSuccess();
    /// The share sheet has shared: the server is told, and the share tab's state becomes shared.
    void shareSuccess();

    void checkLev() { _model.checkLev(); }
    void cleanTimer();
    bool isCounting() const { return _timer != 0; }

    /// The last rating and fan-page states; none before the first.
    const std::optional<proto::U12050>& getAssessFbData() const { return _assessFbData; }

private:
    void init() override;
    void clean() override;
    /// The seven days' icon goes once every day is signed.
    void removeSignedSevenDays();

    void onLoadInfo(const proto::U30102& record);
    void onLevInfo(const proto::U30102& record);
    void onLoadOnlineInfo(const proto::U30102& record);
    void onLoadFeedback(const proto::U30104& answer);
    void onGetActivation(const proto::U30106& answer);
    void onGetResourceFindInfo(const proto::U21101& list);
    void onUpdateAssess(const proto::U12050& states);
    void syncFBShareStatus(const proto::U12052& state);
    void onOnlineTick();
    void openWindow(WelfareWindow window, const FindDialogParam& param);

    WelfareModel _model;
    sys::TimerId _timer = 0;
    engine::Handle<engine::Widget> _button;
    std::optional<proto::U12050> _assessFbData;
};

/// Makes `View` the welfare window `window`; the controller's `view<View>()` keeps it. A find-back dialog takes its
/// `FindDialogParam` as the parameter of `open`, the seven-day window none.
struct WelfareWindowOpener {
    WelfareWindow key;
    WelfareCtrl::WindowOpener open;
};

/// The newest registration of a window counts.
template <class View>
struct WelfareWindowRegistration : sys::Registration<WelfareWindowOpener> {
    explicit WelfareWindowRegistration(WelfareWindow window,
                                       std::source_location where = std::source_location::current())
        : Registration(where, window, &openWindow) {}

private:
    static void openWindow(WelfareCtrl& ctrl, const FindDialogParam& param) {
        if constexpr (requires { ctrl.view<View>().open(param); }) {
            ctrl.view<View>().open(param);
        } else {
            ctrl.view<View>().open();
        }
    }
};

}  // namespace game
