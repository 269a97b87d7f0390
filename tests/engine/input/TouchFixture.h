// Plain widgets that log their clicks, for tests of input and scrolling.
#pragma once

#include "engine/ui/Panel.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace engine {

using support::drag;
using support::touches;

class TouchFixture : public support::EngineTest {
protected:
    template <class T>
    static T& place(Node& parent, const Rect& rect) {
        auto node = make<T>();
        node->setAnchorPoint({});
        node->setPosition(rect.origin);
        node->setContentSize(rect.size);
        return parent.addChild(std::move(node));
    }
    /// A touchable panel whose clicks go to `log`.
    Panel& addPad(Node& parent, const std::string& name, const Rect& rect = {{}, {100, 100}}) {
        auto& pad = place<Panel>(parent, rect);
        pad.setTouchEnabled(true);
        pad.addClickEventListener([this, name] { log.push_back(name); });
        return pad;
    }

    void flick(Vec2 from, Vec2 to) {
        touches().press(from);
        tick(2);
        touches().move(to);
        touches().release(to);
    }
    /// What was logged since the last call.
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
    std::vector<std::string> tap(Vec2 point) {
        support::tapAt(point);
        return takeLog();
    }

    std::vector<std::string> log;
};

}  // namespace engine
