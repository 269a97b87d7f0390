// The game master's console: group buttons of the server's and the client's commands, the command buttons of the group
// shown, the line to send and the answer. The last pressed command button decides whether a line goes to the server
// or runs as a client command.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/proto/proto_101.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "game/base/BaseView.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace util {
class RichTextEx;
}

namespace game {

struct GMViewParam {
    std::vector<proto::U10101::Command> cmds;  ///< The server's, in its order.
};

class GMView final : public ViewWith<GMViewParam> {
public:
    static constexpr float kButtonWidth = 140;
    static constexpr float kButtonHeight = 44;
    static constexpr float kRowStep = 50;
    static constexpr int kPerRow = 7;
    static constexpr float kResultWidth = 900;
    static constexpr engine::Color kTitleColor{255, 249, 226};

    void init() override;
    /// The server's answer, or a client command's, as rich text; empties the input.
    void showResult(std::string_view text);

    /// A button of the console's or the editor's lists, anchored at its lower left, made titled "GM按钮".
    static engine::Button& createBtn(engine::Node& parent, engine::Size size, engine::Color titleColor);

    /// The commands by group, as the buttons show them: server entries first, then the client's and the two built-ins.
    static std::vector<proto::U10101::Command> allCommands(const std::vector<proto::U10101::Command>& server);

private:
    void openViewCallBack() override;
    void closeViewCallBack() override;

    void createFristBtn();
    void createSecondBtn(const std::string& group);
    void pressCommand(const std::string& name);
    engine::Button& createBtn(engine::Node& parent) {
        return createBtn(parent, {kButtonWidth, kButtonHeight}, kTitleColor);
    }
    void sendCmd();
    void showHisCmd();
    void closeGMFrame();
    engine::TextField& input() const;

    std::map<std::string, std::vector<std::string>> _gmDic;
    std::map<std::string, std::string> _gmExample;
    std::map<std::string, std::string> _gmDescDic;
    std::vector<engine::Handle<engine::Button>> _fristBtnDic;
    std::vector<engine::Handle<engine::Button>> _secondBtnDic;
    engine::Handle<util::RichTextEx> _result;
    std::string _hisCmd;  ///< Lives as long as the view, until a restart.
};

}  // namespace game
