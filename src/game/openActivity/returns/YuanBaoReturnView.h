// The yuanbao return's window: three tiers sold for yuanbao, each with its goods and a showcase, and, once bought, an
// amount paid back at a time that the server sets. It opens on tier 1 and redraws the tier shown when the event's data
// or a purchase result arrives; it counts nothing down and stays open when the event ends.
#pragma once

#include <map>

#include "game/base/BaseView.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/EffectSlot.h"
#include "util/RichTextEx.h"

namespace engine {
class Widget;
}

namespace game {

struct CurrencyReturnState;
struct CurrencyReturnTier;

class YuanBaoReturnView final : public BaseView {
public:
    /// The tier shown, 1 to 3.
    int openTab() const { return _openTab; }
    void tabChange(int tab);
    /// The bought state and the payout line of the tier shown.
    void updateTimeTxt();

private:
    void init() override;
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void onTabBtnClick(engine::Widget& sender);
    void showGoods(const CurrencyReturnTier* tier);
    void showShowcase(const CurrencyReturnTier* tier);
    void buyClickCallBack();
    void okCallBack();

    const std::map<int, CurrencyReturnTier>* _cfg = nullptr;
    const CurrencyReturnState* _info = nullptr;
    int _openTab = 1;
    int64_t _buyCount = 0;
    EffectSlot _effect;
    engine::Owned<ShowTemplate> _model;
    engine::Handle<util::RichTextEx> _richTxt;
};

}  // namespace game
