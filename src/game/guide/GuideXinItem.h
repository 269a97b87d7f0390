// One heart of the beauty's story on the painting: empty until its part is reached, and popping in when it is new.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class GuideXinItem final : public UITemplate {
public:
    /// Its place among the hearts, from 1.
    void setIdx(int idx) { _idx = idx; }
    int getIdx() const { return _idx; }
    /// `isShow` pops the filled heart in; without it, the heart is filled exactly while `isAct`.
    void update(bool isAct, bool isShow);
    void playShowAnim();

private:
    void init() override;

    int _idx = 0;
    bool _isAct = false;
    bool _isShow = false;
};

}  // namespace game
