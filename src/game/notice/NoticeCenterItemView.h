// One of the texts that float up in the centre of the screen. Its parameter is its markup.
#pragma once

#include "game/base/UITemplate.h"

namespace game {

class NoticeCenterItemView final : public TemplateWith<std::string> {
public:
    float getWidth() const { return node("msgBg").getContentSize().width; }

private:
    void init() override { _uiPath = "src/data/ui/notice/NoticeCenterTextUI"; }
    void openViewCallBack() override;
};

}  // namespace game
