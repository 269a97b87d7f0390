// Counts a digit label from the number it shows to a new one.
#pragma once

#include "engine/ui/TextAtlas.h"
#include "sys/Scope.h"

namespace util {

class NumberScrollUtil {
public:
    explicit NumberScrollUtil(engine::TextAtlas& label) : _label(label) {}
    /// Makes a new label in `parent`, with the middle of its left edge at `position`.
    NumberScrollUtil(engine::Node& parent, engine::Vec2 position, const engine::CharMap& map);

    void setString(int64_t number, bool animate = true);
    /// A text that is no whole number changes nothing.
    void setString(std::string_view number, bool animate = true);
    void setScrollTime(double seconds) { _scrollTime = seconds; }
    void clean();

    engine::TextAtlas& getRoot() const { return *_label; }
    const std::string& getString() const { return _label->getString(); }

private:
    void tick();
    void settle();

    engine::Handle<engine::TextAtlas> _label;
    double _scrollTime = 0.5;
    double _startTime = 0;
    double _from = 0;
    int64_t _to = 0;
    sys::TimerId _timerId = 0;
    sys::Scope _scope;
};

}  // namespace util
