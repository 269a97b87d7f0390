// The notice layer, open for as long as its controller lives: two bars, rising texts, the combat-power counter and
// short screen effects.
#pragma once

#include <deque>

#include "game/base/BaseView.h"
#include "game/base/NoticeEvent.h"
#include "game/effect/AnimBase.h"
#include "game/notice/NoticeCenterItemView.h"
#include "game/notice/NoticeStrDecode.h"
#include "game/notice/ScreenEffect.h"
#include "util/NumberChangeUtil.h"

namespace game {

class NoticeView final : public BaseView {
public:
    /// Before the layout is up, notices for the queued bar and the centre wait, and the others are dropped.
    void showNotice(const ChannelNotice& notice);
    /// Shows by how much the role's power differs from `oldPower`. A display that still runs keeps its own start.
    void zdlChange(int64_t oldPower);
    // Both are ignored while an effect shows.
    void showCenterEff(std::string_view image, const CenterEffect& effect);
    void showEff(std::string_view image, const ScreenEffect& effect);

private:
    struct Bar;

    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void display(const ChannelNotice& notice, int level);
    void showBar(const Bar& bar, bool visible);
    engine::Node& putOnBar(const Bar& bar, const DecodedNotice& notice);
    void stepQueuedBar();
    void scroll(const DecodedNotice& notice);
    void stepCenter();
    NoticeCenterItemView* findFreeCenterItem();

    int64_t getPowerChange() const;
    void showPowerDigits(std::string_view digits);
    void onPowerRolled(const std::string& digits);
    void hidePower();

    std::deque<DecodedNotice> _lightNoticeList1;
    std::deque<DecodedNotice> _centerNoticeList;
    std::vector<engine::Owned<NoticeCenterItemView>> _centerMsgItemPool;

    std::optional<int64_t> _old_value;  ///< Where the power counter started, while it shows.
    util::NumberChangeUtil _numChangerUtil;
    engine::Owned<AnimBase> _effect;
};

}  // namespace game
