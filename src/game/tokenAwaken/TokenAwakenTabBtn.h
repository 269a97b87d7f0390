// A tab of the token awakening window: a group's name, or "????" while the group before it is out of reach, in its
// normal or selected look, with a red dot while the group has something to claim. The view keeps which tab is
// selected and which are dotted, so a tab that the bar moves to another group draws that group whole.
#pragma once

#include "game/base/UITemplate.h"

namespace config {
struct TokenGroupRow;
}

namespace game {

class TokenAwakenView;

class TokenAwakenTabBtn final : public TemplateWith<const config::TokenGroupRow*> {
public:
    explicit TokenAwakenTabBtn(TokenAwakenView* owner) : _owner(owner) {}

    void init() override;
    void reset(const config::TokenGroupRow* row) { setData(row); }
    void setData(const config::TokenGroupRow* row);
    /// Draws its own group again.
    void update() { setData(_param); }
    void setSelect(bool flag);
    bool isSelect() const { return _isSelect; }
    bool isAct() const { return _isAct; }
    int getGroup() const;
    void setRedPoint(bool flag);

private:
    void openViewCallBack() override { setData(_param); }
    void tabOnTouch(engine::TouchPhase phase);

    engine::Handle<TokenAwakenView> _owner;
    bool _isAct = false;
    bool _isSelect = false;
};

}  // namespace game
