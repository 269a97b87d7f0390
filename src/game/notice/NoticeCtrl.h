// Routes every notice to where the player sees it: the chat, the message box or the notice layer. To show one, use
// `Notices.h`.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/scene/Node.h"
#include "game/base/BaseCtrl.h"
#include "game/network/NetworkTexts.h"
#include "game/notice/GiftQueues.h"
#include "game/notice/ScreenEffect.h"
#include "sys/FrameRunner.h"

namespace game {

struct AtomNotice;
struct ChannelNotice;
class NoticeProperty;
struct PopMsgParam;

class NoticeCtrl final : public BaseCtrl<NoticeCtrl>, private sys::Looper {
public:
    NoticeCtrl();
    ~NoticeCtrl() override;
    void init() override;

    /// Opens the notice layer.
    void openView();
    /// Closes the notice layer and the message box.
    void closeView();

    /// The master switch of the notice layer, the gift panels and the power counter.
    void setMsgVisible(bool visible) { _msgVisible = visible; }
    bool isMsgVisible() const { return _msgVisible; }
    /// From now on, button texts rise over this one.
    void addBtnNotie(engine::Node& button) { _noticeBtn = button; }
    /// Until the next restart, the message box confirms the question with this key by itself.
    void addNoAlert(const std::string& key, bool remove = false);

    /// Shows that text in a box whose closing restarts the game.
    void connectLost(int textId = NetworkTexts::kConnectionLost);

    // A banner, named by its frame in the common sheet without ".png", over an animation. One shows at a time.
    void showCenterEff(std::string_view image, const CenterEffect& effect = {});
    void showEff(std::string_view image, const ScreenEffect& effect = {});

    void openBarrageView();
    void closeBarrageView();
    /// Opens the barrage input.
    void openShowBarrageView();
    /// Lets the line fly, if the barrage overlay is open.
    void addBarrageInfo(std::string_view msg);
    void setBarrageSwitch(bool isOn);
    bool getBarrageSwitch() const { return _barrageSwitch; }

    /// What the gift panels offer; they draw from it and the gift side fills it.
    GiftQueues& gifts() { return _gifts; }

private:
    struct Record {
        int notice_id = 0;  ///< With 0, `msg` is a notice that the server composed.
        std::string msg;
    };

    void clean() override;
    void loop(float dt, double ct) override;

    void addAtomNotice(const AtomNotice& notice);
    void addRecord(Record record);
    void showRecord(const Record& record);
    void route(const ChannelNotice& notice);
    void showPopMsg(const PopMsgParam& request);

    void onRoleInfo();
    void onPowerChanged();
    void runPowerCounter(std::optional<int64_t> oldPower);

    engine::Owned<NoticeProperty> _propertyNotice;
    GiftQueues _gifts;

    std::deque<Record> _addNoticeList;
    std::set<std::string> _noAlertList;
    engine::Handle<engine::Node> _noticeBtn;
    int64_t _oldZDL = 0;  ///< The power that the counter last showed.
    bool _msgVisible = true;
    bool _barrageSwitch = true;
    bool _isRestartDue = false;
};

}  // namespace game
