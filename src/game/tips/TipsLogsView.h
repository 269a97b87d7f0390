// A popup that lists records in rows of the caller's kind.
#pragma once

#include "game/base/BaseView.h"
#include "game/base/list/RecyclingList.h"

namespace game {

/// Records, together with the template that draws one.
struct LogRecords {
    static constexpr int kRowLimit = 20;

    template <class Item>
    static LogRecords of(std::vector<typename util::RecyclingList<Item>::Row> data) {
        return {[data = std::move(data)](engine::ListView& list) -> util::RecyclingListCore& {
            auto& rows = util::Tools::listViewOptimize<Item>(list, kRowLimit);
            rows.initItems(data);
            return rows;
        }};
    }

    std::function<util::RecyclingListCore&(engine::ListView&)> fill;
};

class TipsLogsView final : public ViewWith<LogRecords> {
public:
    void reset(const LogRecords& records);

private:
    void init() override;
    void openViewCallBack() override { reset(_param); }

    engine::Handle<util::RecyclingListCore> _rows;
};

}  // namespace game
