// What the forge's tier and colour pages share: the piece as it is on the left beside what the next step makes of it
// on the right, the change of its one attribute and of the power between them, and at the top step the piece alone in
// the middle under the top mark; and a page's life, in `RaisePage`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/cfg/Records.h"
#include "engine/ui/ListView.h"
#include "game/bag/EquipEvent.h"
#include "game/base/Hud.h"
#include "game/common/GameItem.h"
#include "game/equip/EquipModel.h"
#include "game/equip/FirstDottedTab.h"
#include "game/notice/NoticeCtrl.h"

namespace game {

class LayoutOwner;

namespace raise_panels {

/// A row's first attribute and the power it gives; all empty for a row without attributes.
struct RaisedAttr {
    std::string key;
    int64_t value = 0;
    int64_t power = 0;
};
RaisedAttr firstAttrOf(const config::Attrs& attrs);
/// The attribute's name as the pages spread it, or nothing for none.
std::string spacedNameOf(const RaisedAttr& attr);

/// With a next step, "layoutLeft" on the left and the arrows, the increase, "layoutRight" and the raise button shown;
/// at the top, "layoutLeft" at `centre` under "maxFlag".
void showNextStep(const LayoutOwner& page, bool hasNext, float centre);
/// The increase of the attribute in "textAttrAdd" and the power in "power" with what the next step adds; at the top
/// the power alone.
void showStepGain(const LayoutOwner& page, const RaisedAttr& now, const std::optional<RaisedAttr>& next);

}  // namespace raise_panels

/// A forge page that raises a worn piece a step: it opens on the worn pieces at the position that its parameter names
/// (the first by default), draws the chosen one in `showSelected`, redraws at every change of the worn pieces, and
/// lets go of its list and its cost as it closes.
template <std::derived_from<ForgeEntry> Entry>
class RaisePage : public FirstDottedTab<Entry> {
public:
    void flush() {
        if (!this->isOpen()) return;
        this->list().setDataList(EquipModel::getEquipPosList());
        showSelected();
    }

protected:
    virtual void showSelected() = 0;

    /// The opening, after what the page does first; `jump` is what the tutorial hears of it.
    void openRaisePage(float entryGap, const OpenedView& jump) {
        this->listen(EquipEvent::EQUIP_CHANGE, [this] { flush(); });
        this->_firstRefresh = true;
        this->initEquipList(this->template get<engine::ListView>("listEquip"), EquipModel::getEquipPosList(), entryGap);
        const Value& param = this->getParam();
        this->selectRow(param.isNumber() ? param.asInt() : 1);
        sys::fire(MainEvent::OPEN_VIEW, jump);
    }

    void closeViewCallBack() override {
        this->list().clean();
        this->_cost.clear();
        this->template nested<GameItem>("itemConsume").clearData();
    }

    void onSelect(int) override { showSelected(); }

    /// A step made: the centre's effect, and the next red dots may move the selection.
    void stepMade(std::string_view effect) {
        this->_afterResult = true;
        NoticeCtrl::instance->showCenterEff(effect);
        flush();
    }
};

}  // namespace game
