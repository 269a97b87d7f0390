// The pieces of the treasure-hunt window: a group's tab, a winner's row and a row of the role's own prizes.
#pragma once

#include "data/proto/proto_311.h"
#include "engine/base/Object.h"
#include "game/base/UITemplate.h"
#include "game/common/DottedTab.h"

namespace util {
class RichTextEx;
}

namespace game {

/// A group's tab: its name on the plain or the chosen face, and a dot while its key item is held.
class XunBaoBtnTagItem final : public DottedTab<proto::U31101::Group> {
    void init() override;
    void onFlush() override;
};

/// A recent winner of the current group: the local time of the draw, and who won the first of its prizes.
class XunBaoRecordItem final : public TemplateWith<proto::U31105::Winner> {
public:
    void reset(proto::U31105::Winner winner);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }
};

/// One of the role's own prizes, its name in its quality's colour.
class XunBaoLogsItem final : public TemplateWith<proto::ItemEntry> {
public:
    void reset(proto::ItemEntry prize);
    /// The row's markup: the item's name in its quality's colour, and the count.
    static std::string markupOf(const proto::ItemEntry& prize);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }

    engine::Handle<util::RichTextEx> _line;
};

}  // namespace game
