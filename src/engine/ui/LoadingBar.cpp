/*
 * Shows a share of a picture and provides an action that moves this share over time. Drawing turns
 * share and direction into a rectangle: a nine-sliced picture is fitted into it, while a plain one
 * is drawn at full size under a clip. The action changes the share through `setPercent`, so it
 * stays within the same limits.
 */
#include "engine/ui/LoadingBar.h"

#include <stdexcept>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The part of a bar of `size` that a share of `percent` fills from `from`.
Rect filledPart(Size size, float percent, LoadingBar::Direction from) {
    using enum LoadingBar::Direction;
    // At 25 percent, a bar 200 wide fills 50; from the right, that part begins at x 150.
    const float width = size.width * percent / 100;
    const float height = size.height * percent / 100;
    switch (from) {
        case LEFT: return {{0, 0}, {width, size.height}};
        case RIGHT: return {{size.width - width, 0}, {width, size.height}};
        case BOTTOM: return {{0, 0}, {size.width, height}};
        case TOP: return {{0, size.height - height}, {size.width, height}};
    }
    return {};
}

class PercentTo final : public Action {
public:
    PercentTo(double seconds, float percent) : Action(seconds), _end(percent) {}

    void start(ActionRun& run) override {
        // The bar and its share are read here, not on construction, so the action sets out from
        // what the bar shows when it starts. `seek` relies on both.
        _bar = dynamic_cast<LoadingBar*>(&run.getNode());
        if (!_bar) throw std::logic_error("percentTo runs on a LoadingBar only");
        _start = _bar->getPercent();
    }
    void seek(ActionRun&, double time) override {
        // An action without length goes straight to its end instead of dividing by zero.
        const double done = getDuration() > 0 ? time / getDuration() : 1;
        _bar->setPercent(_start + (_end - _start) * done);
    }

private:
    LoadingBar* _bar = nullptr;
    float _start = 0;
    float _end;
};

}  // namespace

void LoadingBar::loadCSprite(std::string_view sheet, std::string_view frame) {
    _picture.load(sheet, frame);
    setNaturalSize(_picture.getSize());
}

void LoadingBar::draw(DrawList& list, const DrawState& state) {
    const Size size = getContentSize();
    const Rect filled = filledPart(size, _percent, _direction);
    if (filled.size.empty()) return;
    if (_picture.nineSlice || filled.size == size) return drawPicture(list, state, _picture, false, filled);

    list.pushClip(filled, state.transform);
    drawPicture(list, state, _picture);
    list.popClip();
}

ActionPtr action::percentTo(double seconds, float percent) {
    return std::make_unique<PercentTo>(seconds, percent);
}

}  // namespace engine
