// A list whose items are pages of its own size, and that comes to rest on one of them. It reports `TURNING` when it has
// come to rest on another page. Pages are counted from 0.
#pragma once

#include "engine/ui/ListView.h"

namespace engine {

class PageView : public ListView {
public:
    /// Horizontal.
    PageView();

    /// Appends an empty page.
    Panel& addPage() { return pushBackCustomItem(make<Panel>()); }

    /// 0 when there are no pages.
    int getCurrentPageIndex() const { return limited(_page); }
    void scrollToPage(int index);

    void forceDoLayout() override;

protected:
    void onLetGo(Vec2 velocity) override;
    void onCameToRest() override;
    bool receiveWheel(Vec2 notches) override;

private:
    int limited(int index) const { return std::max(std::min(index, getItemCount() - 1), 0); }
    /// In pages, with a fraction.
    float getPagesScrolled() const;

    int _page = 0;
};

}  // namespace engine
