/*
 * Turns the activity table into buttons for the role's level and swaps the panel shown beside
 * them. setBtnList filters the rows and selects a position, the list's listener passes it to
 * selecteTab, and that closes the old panel and opens the new one. _panels owns the panels for
 * reuse, while _current and _currentKey only tell which one is shown. A change of level runs
 * setBtnList again, and a change of the controller's flags redraws the dots.
 */
#include "game/marry/MarryActivityView.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/marry/MarryActivityPanels.h"
#include "game/marry/MarryCtrl.h"
#include "game/marry/MarryEvent.h"
#include "game/marry/MarryTokenTexts.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const MarryTabRegistration<MarryActivityView> kTab(MarryTab::kActivity);

constexpr float kButtonGap = 15;

/// The label of an activity's button; none for an unknown key.
std::optional<int> captionOf(std::string_view key) {
    if (key == "gouliang") return MarryTokenTexts::kShowLove;
    if (key == "fuben") return MarryTokenTexts::kCoupleDungeon;
    if (key == "child") return MarryTokenTexts::kChild;
    if (key == "toy") return MarryTokenTexts::kToy;
    return std::nullopt;
}

/// The button whose dot each of the controller's flags draws; "XINWU" belongs to the hall's tokens tab.
std::optional<std::string_view> buttonOf(std::string_view flag) {
    if (flag == "MARRY_FUBEN") return "fuben";
    if (flag == "CHILD") return "child";
    if (flag == "TOY") return "toy";
    return std::nullopt;
}

}  // namespace

void MarryActivityBtn::init() {
    _uiPath = "src/data/ui/marry/MarryActivityBtn";
}

void MarryActivityBtn::onFlush() {
    const std::optional<int> caption = captionOf(data().key);
    // A key without a known label gets an empty caption, and its button still appears.
    setCaption(caption ? config::lang[*caption] : std::string());
}

void MarryActivityView::init() {
    _uiPath = "src/data/ui/marry/MarryActivityUI";
    for (const std::string& sheet : MarryActivityPanels::sheets()) addResource(sheet);
}

void MarryActivityView::openViewCallBack() {
    _buttons.createView(get<engine::ListView>("btnList"), {.interval = kButtonGap});
    _buttons.setSelectEventListener([this](MarryActivityBtn& button) { selecteTab(button.getIndex()); });
    setBtnList();
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &MarryActivityView::updateBtnList);
    listen(MarryEvent::SYNC_MARRY_RED_POINT, &MarryActivityView::syncRedPoint);
}

void MarryActivityView::closeViewCallBack() {
    // The panel shown goes with the tab's root; the panels stay for the next opening.
    if (UITemplate* panel = _current.get()) panel->close();
    _current = {};
    _currentKey.clear();
    _buttons.clean();
    _rows.clear();
}

std::string MarryActivityView::chosenKey() const {
    // The tab data may be the key itself as text or carry it under "btn". Any other shape gives an
    // empty key, which leads to the first activity.
    if (_param.isText()) return _param.asText();
    if (const Value& btn = _param["btn"]; btn.isText()) return btn.asText();
    return {};
}

void MarryActivityView::setBtnList() {
    const int level = MainRoleVo::instance->role_lev;
    _rows.clear();
    for (const auto& [position, row] : config::MarryData.DATA13) {
        if (row.level <= level) _rows.push_back(row);
    }
    const std::string chosen = chosenKey();
    // Positions count from 1, while _rows counts from 0. With rows gouliang, fuben, child and
    // "child" asked for, i is 2 and the position 3; a key that is absent or above the role's level
    // leaves 1.
    int position = 1;
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (_rows[i].key == chosen) position = static_cast<int>(i) + 1;
    }
    // The old selection is dropped first, so that selecting the same position after the rebuild
    // still counts as a change and reaches the listener.
    _buttons.cancelSelect();
    _buttons.setDataList(_rows);
    if (_rows.empty()) {
        if (UITemplate* panel = _current.get()) panel->close();
        _current = {};
        _currentKey.clear();
    } else {
        _buttons.selectToIndex(position);
    }
    // The dots are drawn last, on the buttons of the new list.
    syncRedPoint();
}

void MarryActivityView::syncRedPoint() {
    for (const auto& [flag, set] : MarryCtrl::instance->popList()) {
        const std::optional<std::string_view> key = buttonOf(flag);
        // Flags without a button here, such as "XINWU", are skipped.
        if (!key) continue;
        for (MarryActivityBtn* button : _buttons.getAllItem()) {
            if (button->getData() && button->getData()->key == *key) button->setRedPoint(set);
        }
    }
}

void MarryActivityView::selecteTab(int position) {
    // Rejects positions outside 1 to the number of rows before the subtraction below, where 0
    // would index far out of range.
    if (position < 1 || static_cast<size_t>(position) > _rows.size()) return;
    const std::string& key = _rows[static_cast<size_t>(position - 1)].key;
    // The panel of the activity chosen again after a rebuild stays as it was.
    if (_current && key == _currentKey) return;
    if (UITemplate* panel = _current.get()) panel->close();
    _current = {};
    // The key is copied before the panel is looked up. If none can be made, _current stays empty,
    // so the early return above does not apply and choosing the activity again tries once more.
    _currentKey = key;
    auto made = _panels.find(key);
    if (made == _panels.end()) {
        engine::Owned<UITemplate> panel = MarryActivityPanels::make(key);
        if (!panel) {
            // Each of the four activities registers its panel: one missing is a fault of the build.
            if (MarryActivityPanels::isActivity(key))
                engine::logError("No panel is registered for the marriage activity {}", key);
            return;
        }
        made = _panels.emplace(key, std::move(panel)).first;
    }
    UITemplate& panel = *made->second;
    // A reused panel was closed when it was left, so it is opened and put under the root each time
    // it is shown, not just when first made.
    panel.open();
    panel.setParent(&root());
    _current = panel;
}

}  // namespace game
