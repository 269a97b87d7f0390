// A row of the find-back tab: the group's title, its first five gold rewards, and its gold and free ways back.
#pragma once

#include "data/proto/proto_211.h"
#include "game/base/UITemplate.h"

namespace game {

class ResourceFindItem final : public TemplateWith<proto::U21101::Entry> {
public:
    void reset(proto::U21101::Entry entry);

private:
    void init() override;
    void openViewCallBack() override;
    void moneyFind();
    void freeFind();
};

}  // namespace game
