/*
 * Keeps eight on/off chat settings in step between the device's store, the fields and the panel's
 * check boxes, driven by one table. Stored values are loaded in init and again on each opening,
 * which also sets the boxes; a tap on a box updates its field and then the store.
 */
#include "game/chat/ChatSetView.h"

#include "engine/io/UserDefault.h"
#include "engine/ui/CheckBox.h"

namespace game {

// Each row needs a field pointer, as the loops below go through it without a check. Changing a key
// loses the stored choice, and the setting reads as on again.
const std::array<ChatSetView::Switch, 8> ChatSetView::kSwitches{{
    {"showSystem", &ChatSetView::_showSystem, "setSystemShow"},
    {"showWorld", &ChatSetView::_showWorld, "setWorldShow"},
    {"showGuild", &ChatSetView::_showGuild, "setGuildShow"},
    {"showScene", &ChatSetView::_showScene, "setSceneShow"},
    {"showTeam", &ChatSetView::_showTeam, "setTeamShow"},
    {"showPrivate", &ChatSetView::_showPrivate, "setPrivateShow"},
    {"warningGuild", &ChatSetView::_warningGuild, "setGuildWarning"},
    {"warningTeam", &ChatSetView::_warningTeam, "setTeamWarning"},
}};

bool ChatSetView::getBoolForKey(std::string_view key) {
    return engine::UserDefault::instance->getBoolForKey(key, true);
}

void ChatSetView::setBoolForKey(std::string_view key, bool value) {
    engine::UserDefault::instance->setBoolForKey(key, value);
}

void ChatSetView::init() {
    _uiPath = "src/data/ui/chat/ChatSetUI";
    setLayer(sys::Layer::CHAT);
    _uiOrder = 20;
    on("closeSetFrame", &ChatSetView::closeSetFrame);
    for (const Switch& entry : kSwitches) {
        // Holding the row by reference works because the table is static and outlives the
        // handlers.
        on(entry.handler, [this, &entry](engine::Widget& box) {
            this->*entry.field = engine::checkedCast<engine::CheckBox>(box).isSelected();
            setBoolForKey(entry.key, this->*entry.field);
        });
    }
    // The strip and the window follow the stored switches from the first line, before the panel ever opens.
    readStored();
}

void ChatSetView::openViewCallBack() {
    readStored();
    for (const Switch& entry : kSwitches) get<engine::CheckBox>(entry.key).setSelected(this->*entry.field);
}

void ChatSetView::readStored() {
    for (const Switch& entry : kSwitches) this->*entry.field = getBoolForKey(entry.key);
}

}  // namespace game
