/*
 * Lets one field of a loaded table be found and changed in memory through four linked lists.
 * Choosing an entry records it and fills the next list: table, sub-table, row, then field, whose
 * value lands in the input box. The choices are kept as keys, not as references, and each step
 * walks the table again from its top, so a key that leads nowhere simply gives no value. Saving
 * reads the typed text by the kind of the value held, checks that it fits, and only then asks for
 * the editable contents.
 */
#include "game/chat/GMConfigEditorView.h"

#include "data/cfg/GMEditorConfigList.h"
#include "data/table/Table.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/Notices.h"
#include "game/chat/GMView.h"
#include "game/weather/WeatherCtrl.h"
#include "util/ConfigLiteral.h"

namespace game {
namespace {

namespace Literal = util::ConfigLiteral;

constexpr engine::Color kTitleColor{255, 243, 228};
constexpr std::string_view kLists[] = {"configList", "tableList", "keyList", "valueList"};
/// The table whose edits the current map's weather must be rebuilt for.
constexpr std::string_view kWeatherTable = "WeatherData";

// Null when no loaded table bears the name; the editor then shows an empty sub-table list.
config::Table* findTable(std::string_view name) {
    for (config::Table* table : config::Table::all()) {
        if (table->name() == name) return table;
    }
    return nullptr;
}

void gMConfigEditorViewNotice(std::string_view text) {
    showNotice(std::string(text), NoticeChannel::SPECIAL_NOTICE);
}

// Follows the keys one level at a time. An unset key, or one that leads nowhere, ends the walk
// with none, so callers need not test each choice first. With sub-table "1" and row "20" it gives
// part "20" of part "1". It is a template because looking uses a read-only reference and saving an
// editable one.
template <class Ref>
std::optional<Ref> walk(Ref from, std::initializer_list<const std::optional<std::string>*> keys) {
    std::optional<Ref> at = from;
    for (const std::optional<std::string>* key : keys) {
        if (!at || !*key) return std::nullopt;
        at = Literal::partOf(*at, **key);
    }
    return at;
}

}  // namespace

std::optional<Value> GMConfigEditorView::readTyped(data::ConstRef field, std::string_view typed) {
    using data::Kind;
    const auto asNumber = [&]() -> std::optional<Value> {
        if (const auto number = Literal::readNumber(typed)) return Value(*number);
        return std::nullopt;
    };
    switch (field.kind()) {
        case Kind::Integer:
        case Kind::Real: return asNumber();
        case Kind::Text: return Value(std::string(typed));
        // Truth values cannot be typed in; the empty result makes `saveConfig` return without a
        // change.
        case Kind::Bool: return std::nullopt;
        // The field's type leaves the shape open, so the value held now decides: 12 typed over a
        // text is stored as the text "12", over a number as the number 12. A value that is neither
        // number, text nor map cannot be replaced.
        case Kind::Dynamic: {
            const Value& held = field.as<Value>();
            if (held.isNumber()) return asNumber();
            if (held.isText()) return Value(std::string(typed));
            if (held.isMap()) return Literal::unserialize(typed);
            return std::nullopt;
        }
        default: return Literal::unserialize(typed);
    }
}

void GMConfigEditorView::init() {
    _uiPath = "src/data/ui/chat/GMConfigDebugPanel";
    setLayer(sys::Layer::CHAT);
    _uiOrder = 20;  // over the console that opens it
    _configListData = config::GMEditorConfigList.DATA1;
    ignore("blockTouch");
    on("closeFrame", &GMConfigEditorView::closeFrame);
    on("showInputValue", &GMConfigEditorView::showInputValue);
    on("saveConfig", &GMConfigEditorView::saveConfig);
}

// Only the first list is filled here; the others wait for a choice.
void GMConfigEditorView::openViewCallBack() {
    fillList("configList", _configListData, &GMConfigEditorView::chooseTable);
    setText("fixConfigData", "");
}

// Forgets the whole path, so the next opening starts with nothing chosen. The list of table names
// stays, since it is loaded only once, in `init`.
void GMConfigEditorView::closeViewCallBack() {
    _curConfig = nullptr;
    _curTableName.clear();
    _curConfigTable.reset();
    _curConfigKey.reset();
    _curValueName.reset();
}

void GMConfigEditorView::clearList(std::string_view listName) {
    get<engine::ScrollView>(listName).getContainer().removeAllChildren();
}

// The first key stands at height 0 and each further one 60 higher. Ten keys need a height of 600;
// when the list's window is taller than that, the inner container takes the window's height
// instead.
void GMConfigEditorView::fillList(std::string_view listName, const std::vector<std::string>& keys,
                                  void (GMConfigEditorView::*choose)(std::string)) {
    clearList(listName);
    auto& list = get<engine::ScrollView>(listName);
    for (size_t i = 0; i < keys.size(); ++i) {
        engine::Button& button = GMView::createBtn(list.getContainer(), {kButtonWidth, kButtonHeight}, kTitleColor);
        button.setTitleText(keys[i]);
        button.setName(fmt::format("{}{}", listName, i + 1));
        button.setPosition(0, kRowStep * static_cast<float>(i));
        // The listener keeps its own copy of the key, since `keys` may be a temporary that is gone
        // before the click comes.
        button.addClickEventListener([this, choose, key = keys[i]] { (this->*choose)(key); });
    }
    const engine::Size room = list.getContentSize();
    const float needed = kRowStep * static_cast<float>(keys.size());
    list.setInnerContainerSize({room.width, std::max(needed, room.height)});
    list.jumpToBottom();  // where the first entries stand
}

std::optional<data::ConstRef> GMConfigEditorView::subTable() const {
    if (!_curConfig) return std::nullopt;
    return walk(_curConfig->contents(), {&_curConfigTable});
}

std::optional<data::ConstRef> GMConfigEditorView::row() const {
    if (!_curConfig) return std::nullopt;
    return walk(_curConfig->contents(), {&_curConfigTable, &_curConfigKey});
}

// The later choices depend on the table, so their lists and keys are dropped before the new table
// is looked up. The list that holds the pressed button is left alone.
void GMConfigEditorView::chooseTable(std::string name) {
    clearList("tableList");
    clearList("keyList");
    clearList("valueList");
    _curConfigTable.reset();
    _curConfigKey.reset();
    _curValueName.reset();
    _curConfig = findTable(name);
    _curTableName = name;
    if (_curConfig) fillList("tableList", Literal::keysOf(_curConfig->contents()), &GMConfigEditorView::chooseSubTable);
}

void GMConfigEditorView::chooseSubTable(std::string key) {
    clearList("keyList");
    clearList("valueList");
    _curValueName.reset();
    _curConfigTable = std::move(key);
    if (const auto chosen = subTable()) {
        fillList("keyList", Literal::keysOf(*chosen), &GMConfigEditorView::chooseRow);
    }
}

void GMConfigEditorView::chooseRow(std::string key) {
    // The chosen field stays chosen, so that a save may store it into the same field of another row.
    _curConfigKey = std::move(key);
    const auto chosen = row();
    fillList("valueList", chosen ? Literal::keysOf(*chosen) : std::vector<std::string>{},
             &GMConfigEditorView::chooseField);
    showRow();
}

void GMConfigEditorView::showRow() {
    std::string lines;
    if (const auto chosen = row()) {
        for (const std::string& name : Literal::keysOf(*chosen)) {
            const auto value = Literal::partOf(*chosen, name);
            if (value) lines += fmt::format("{}={}\n", name, Literal::plainText(*value));
        }
        // A row that is itself a plain value has no fields to list, so the value is shown instead.
        if (Literal::keysOf(*chosen).empty()) lines = Literal::plainText(*chosen);
    }
    auto& text = get<engine::Text>("fixConfigData");
    text.setString(lines);
    auto& scroll = get<engine::ScrollView>("ScrollView_3");
    const engine::Size room = scroll.getContentSize();
    const float height = text.getTextSize().height;
    // Text 900 high in a window of 400 makes the inner area 900 high; text 150 high leaves it at
    // 400. The text is then placed at that height, the area's upper edge, in both cases.
    const float inner = std::max(height, room.height);
    scroll.setInnerContainerSize({room.width, inner});
    text.setContentSize({text.getContentSize().width, height});
    text.setPosition(text.getPosition().x, inner);
    scroll.jumpToTop();
}

// The four plain kinds appear bare, ready to be typed over; the others appear as a literal.
void GMConfigEditorView::showValue(data::ConstRef value) {
    using data::Kind;
    const bool isTable = value.kind() != Kind::Integer && value.kind() != Kind::Real && value.kind() != Kind::Text &&
                         value.kind() != Kind::Bool;
    get<engine::TextField>("inputText").setString(isTable ? Literal::serialize(value) : Literal::plainText(value));
}

void GMConfigEditorView::chooseField(std::string name) {
    _curValueName = std::move(name);
    if (const auto value = walk(_curConfig->contents(), {&_curConfigTable, &_curConfigKey, &_curValueName})) {
        showValue(*value);
    }
}

void GMConfigEditorView::showInputValue() {
    if (!_curConfigTable) return gMConfigEditorViewNotice("请选择一个表");
    if (!_curConfigKey) return gMConfigEditorViewNotice("请选择一个Key");
    const std::string typed = get<engine::TextField>("fastInput").getString();
    if (typed.empty()) return gMConfigEditorViewNotice("请输入你要修改的id");
    // The typed name becomes the chosen field even if the search below fails. `saveConfig` walks
    // the path again, so it changes nothing as long as the row lacks that field.
    _curValueName = typed;
    const auto value = walk(_curConfig->contents(), {&_curConfigTable, &_curConfigKey, &_curValueName});
    // A truth value that is false counts as no value, as it always has for this search.
    if (!value || (value->kind() == data::Kind::Bool && !value->as<bool>()))
        return gMConfigEditorViewNotice("你要查找的数据不存在");
    showValue(*value);
}

// Each refusal returns silently; the notice appears only after the value has been stored. Empty
// input is refused too, so a text cannot be emptied here.
void GMConfigEditorView::saveConfig() {
    if (!_curConfig || !_curConfigTable || !_curValueName) return;
    const std::string typed = get<engine::TextField>("inputText").getString();
    if (typed.empty()) return;
    // An unset row needs no test of its own, because the walk gives none for it.
    const auto held = walk(_curConfig->contents(), {&_curConfigTable, &_curConfigKey, &_curValueName});
    if (!held) return;
    const std::optional<Value> value = readTyped(*held, typed);
    // A literal of another shape, or a fraction for a whole number, is refused before anything is touched.
    if (!value || !Literal::fits(held->type(), *value)) return;
    // The same path is walked again through the editable contents, since `held` can only be read.
    const auto target = walk(_curConfig->edit(), {&_curConfigTable, &_curConfigKey, &_curValueName});
    if (!target || !Literal::assign(*target, *value)) return;
    if (_curTableName == kWeatherTable && WeatherCtrl::instance) WeatherCtrl::instance->mapChange();
    gMConfigEditorViewNotice(fmt::format("修改配置表{}成功", _curTableName));
}

// Removes the buttons as well, since `closeViewCallBack` resets only the choices behind them.
void GMConfigEditorView::closeFrame() {
    for (const std::string_view list : kLists) clearList(list);
    close();
}

}  // namespace game
