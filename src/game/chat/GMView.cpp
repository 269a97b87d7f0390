/*
 * Runs the command console. Opening it merges the server's commands with the client's and builds
 * one button for each group; a group button lays out its commands, and a command button puts its
 * name in the title and its example in the input. Sending first checks the line for the two
 * built-in words, then uses the title to choose between running the line here and passing it to
 * the server. Both ways end in `showResult`: directly for a client command, through the
 * `GM_RESULT` event for a server's answer.
 */
#include "game/chat/GMView.h"

#include "data/cfg/GMClientConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/base/GameState.h"
#include "game/chat/ChatEvent.h"
#include "game/chat/GMClientCommands.h"
#include "game/chat/GMCtrl.h"
#include "game/notice/NoticeCtrl.h"
#include "native/Profiler.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

namespace Commands = GMClientCommands;

constexpr std::string_view kCommonSheet = "res/newui/common.csprite";
constexpr std::string_view kButtonFrame = "button1.png";
constexpr float kTitleSize = 16;
constexpr float kResultFontSize = 18;
/// The report goes to the writable folder on every platform; the profiler keeps only the file's name.
constexpr std::string_view kProfileFiles = "lprof_%s.out";
constexpr std::string_view kPhoneProfileFiles = "/sdcard/lprof_%s.out";

/// The profiler runs for the whole program, across restarts.
bool profilerRunning = false;

}  // namespace

// The order of this list is the order of the buttons. The two built-in entries use one word as
// command, description and example, so pressing their button fills the input with exactly the text
// that `sendCmd` compares.
std::vector<proto::U10101::Command> GMView::allCommands(const std::vector<proto::U10101::Command>& server) {
    std::vector<proto::U10101::Command> all = server;
    for (const config::GMClientRow& row : config::GMClientConfig.DATA1) {
        all.push_back({row.type, row.cmd, row.desc, row.example});
    }
    const std::string profiler(Commands::kProfilerCommand);
    const std::string relogin(Commands::kRelogin);
    const std::string group(Commands::kSettingsGroup);
    all.push_back({group, profiler, profiler, profiler});
    all.push_back({group, relogin, relogin, relogin});
    return all;
}

void GMView::init() {
    _uiPath = "src/data/ui/chat/GMPanelUI";
    setLayer(sys::Layer::CHAT);
    ignore("blockTouch");
    on("openConfigPanel", [] { GMCtrl::instance->openConfigEditorPanel(); });
    on("showHisCmd", &GMView::showHisCmd);
    on("sendCmd", &GMView::sendCmd);
    on("closeGMFrame", &GMView::closeGMFrame);
}

// With the title emptied, a line sent before any command button is pressed goes to the server,
// unless it is a built-in word.
void GMView::openViewCallBack() {
    setText("gmDesc", "");
    setText("gmTitle", "");
    _result.reset();
    createFristBtn();
    listen(ChatEvent::GM_RESULT, &GMView::showResult);
}

void GMView::closeViewCallBack() {
    _fristBtnDic.clear();
    _secondBtnDic.clear();
    _result.reset();
}

engine::TextField& GMView::input() const {
    return get<engine::TextField>("gmInput");
}

engine::Button& GMView::createBtn(engine::Node& parent, engine::Size size, engine::Color titleColor) {
    auto& button = parent.add<engine::Button>();
    button.loadCSpriteNormal(kCommonSheet, kButtonFrame);
    // Nine-slice scaling lets one frame serve different sizes, 140 by 44 here and 146 by 66 in the
    // editor, without distorting its corners.
    button.setScale9Enabled(true);
    button.setContentSize(size);
    button.setTitleFontSize(kTitleSize);
    button.setTitleColor(titleColor);
    button.setAnchorPoint({0, 0});
    button.setTitleText("GM按钮");
    return button;
}

// Rebuilds the group buttons and the three lookup maps together from one list, so every command in
// `_gmDic` also has an example and a description. A group gets its button when its type first
// appears; later entries of that type only add commands to it.
void GMView::createFristBtn() {
    for (const auto& button : _fristBtnDic) {
        // A handle may have outlived its button, so each is tested before the removal.
        if (engine::Button* shown = button.get()) shown->removeFromParent();
    }
    _fristBtnDic.clear();
    _gmExample.clear();
    _gmDic.clear();
    _gmDescDic.clear();

    auto& list = get<engine::ScrollView>("typeBtnList");
    for (const proto::U10101::Command& entry : allCommands(getParam().cmds)) {
        if (!_gmDic.contains(entry.type)) {
            engine::Button& button = createBtn(list.getContainer());
            button.setTitleText(entry.type);
            button.setName(fmt::format("gmGroup{}", _fristBtnDic.size() + 1));
            button.addClickEventListener([this, group = entry.type] { createSecondBtn(group); });
            _fristBtnDic.emplace_back(button);
            _gmDic[entry.type];
        }
        // These two maps are keyed by the command alone: if two entries share a command, the later
        // one's texts serve both.
        _gmExample[entry.cmd] = entry.example;
        _gmDescDic[entry.cmd] = entry.desc;
        _gmDic[entry.type].push_back(entry.cmd);
    }

    // The first group lowest; the list grows to hold them all and starts at its bottom.
    for (size_t i = 0; i < _fristBtnDic.size(); ++i) _fristBtnDic[i]->setPosition(0, static_cast<float>(i) * kRowStep);
    const engine::Size room = list.getContentSize();
    // One row more than the groups fill: 12 groups ask for 13 * 50 = 650.
    const float needed = static_cast<float>(_fristBtnDic.size() + 1) * kRowStep;
    list.setInnerContainerSize({room.width, std::max(needed, room.height)});
    list.jumpToBottom();
}

// Replaces the shown command buttons with those of `group`; an unknown group just leaves the area
// empty.
void GMView::createSecondBtn(const std::string& group) {
    for (const auto& button : _secondBtnDic) {
        if (engine::Button* shown = button.get()) shown->removeFromParent();
    }
    _secondBtnDic.clear();
    const auto found = _gmDic.find(group);
    if (found == _gmDic.end()) return;

    engine::Node& area = node("childrenBtn");
    const float top = area.getContentSize().height - 1;
    for (size_t i = 0; i < found->second.size(); ++i) {
        const std::string& name = found->second[i];
        // Seven buttons fill a row. The tenth, i = 9, gets row 1 and column 2, so it stands at x =
        // 280 and 100 below `top`. The row counts from one in the height because a button is
        // anchored at its lower edge.
        const size_t row = i / kPerRow;
        const size_t column = i - row * kPerRow;
        engine::Button& button = createBtn(area);
        button.setTitleText(name);
        button.setName(fmt::format("gmCommand{}", i + 1));
        button.setPosition(kButtonWidth * static_cast<float>(column), top - kRowStep * static_cast<float>(row + 1));
        // The capture copies the name, so the listener does not depend on `_gmDic`, which is
        // cleared when the groups are rebuilt.
        button.addClickEventListener([this, name] { pressCommand(name); });
        _secondBtnDic.emplace_back(button);
    }
}

// The title set here is more than a label: `sendCmd` reads it back to decide where the line goes.
void GMView::pressCommand(const std::string& name) {
    setText("gmTitle", name);
    input().setString(_gmExample[name]);
    setText("gmDesc", "说明:" + _gmDescDic[name]);
}

void GMView::sendCmd() {
    const std::string line = input().getString();
    // The built-in words are tested before the title, so they work whichever button was pressed
    // last. They return before `_hisCmd` is set and are therefore not recalled by `showHisCmd`.
    if (line == Commands::kProfilerCommand) {
        if (profilerRunning) {
            engine::logInfo("关闭分析");
            native::Profiler::stop();
        } else {
            engine::logInfo("打开分析");
            const bool onWindows = engine::Device::instance->getPlatform() == engine::Platform::Windows;
            native::Profiler::start(onWindows ? kProfileFiles : kPhoneProfileFiles);
        }
        profilerRunning = !profilerRunning;
        return;
    }
    if (line == Commands::kRelogin) return GameState::instance->changeState(GameState::State::RESTART);
    if (line.empty()) return;

    _hisCmd = line;
    // The last pressed command button decides, whatever the line says.
    const std::string title = text("gmTitle").getString();
    if (title.starts_with(Commands::kClientPrefix)) {
        // The key is the title without its two-byte prefix, while the whole input line goes along
        // for its arguments.
        return showResult(Commands::runClientCmd(std::string_view(title).substr(Commands::kClientPrefix.size()), line));
    }
    NoticeCtrl::instance->addBtnNotie(button("sendGmBtn"));
    GMCtrl::instance->callGM(line);
}

void GMView::showHisCmd() {
    input().setString(_hisCmd);
}

// An answer may arrive after the console has closed; it is then dropped. Otherwise the new text
// replaces the previous one.
void GMView::showResult(std::string_view result) {
    if (!isOpen()) return;
    auto& scroll = get<engine::ScrollView>("resultScroll");
    if (util::RichTextEx* shown = _result.get()) shown->removeFromParent();
    auto& text = scroll.getContainer().add<util::RichTextEx>(result, util::MarkupStyle{.fontSize = kResultFontSize});
    text.setName("gmResultText");
    text.setAnchorPoint({0, 1});
    // The height is known only after wrapping to the width of 900, so the scroll area is sized and
    // the text placed after this. The anchor at the upper left makes the position the text's top
    // edge.
    const float height = text.autoSizeWithWidth(kResultWidth);
    const engine::Size room = scroll.getContentSize();
    const float inner = std::max(height, room.height);
    scroll.setInnerContainerSize({room.width, inner});
    text.setPosition(0, inner);
    scroll.jumpToTop();
    _result = text;
    input().setString("");
}

// The buttons are removed before closing, while the handles that `closeViewCallBack` drops can
// still reach them.
void GMView::closeGMFrame() {
    for (const auto& button : _fristBtnDic) {
        if (engine::Button* shown = button.get()) shown->removeFromParent();
    }
    for (const auto& button : _secondBtnDic) {
        if (engine::Button* shown = button.get()) shown->removeFromParent();
    }
    close();
}

}  // namespace game
