// A row of the main screen's list of ways to gain levels.
#pragma once

#include "data/cfg/TaskData.h"
#include "game/base/UITemplate.h"

namespace game {

class LevelUpNoticeBtnItem final : public TemplateWith<config::TaskTables::Hint> {
public:
    void reset(config::TaskTables::Hint hint);

private:
    void init() override;
    void openViewCallBack() override { reset(getParam()); }
};

}  // namespace game
