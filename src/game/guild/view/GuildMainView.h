// The information page, the guild window's first tab in a guild: the posts and their holders, the chief's figure, the
// guild's facts and notice, and the everyday actions: welfare, the guild map, donation, guild chat, renaming, editing
// the notice and impeaching an absent chief.
#pragma once

#include <string>

#include "data/proto/proto_173.h"
#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"
#include "sys/Registry.h"

namespace game {

class GuildMainView final : public BaseView {
private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void updateInfo();
    void showJobs();
    void checkImpeachButton();
    void showChief();
    void onChiefInfo(const proto::U17304& info);
    void setNotice();
    void updateRedPoint(bool show, int tab, int sub);

    void welfareButtonOnClick();
    void mapButtonOnClick();
    void chatButtonOnClick();
    void donationButtonOnClick();
    void modifyButtonOnClick();
    void modifynameButtonOnClick();
    void impeachButtonOnClick();
    void inputEvent(engine::Widget& field, engine::WidgetEvent event);
    void blockTouch(engine::Widget& sender, engine::TouchPhase phase);

    /// The notice last set or sent.
    std::string _notice;
    engine::Owned<ShowTemplate> _showNode;
};

/// Opens the donation pop-up, from the hall's own folder.
struct GuildDonationOpener {
    void (*open)();
};

/// The newest registration counts.
using GuildDonationRegistration = sys::Registration<GuildDonationOpener>;

}  // namespace game
