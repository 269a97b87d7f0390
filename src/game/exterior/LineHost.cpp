/*
 * Forwards the lines' requests to the newest registered host window, looked up anew on each call.
 * A host may leave a callback null, so both are tested.
 */
#include "game/exterior/LineHost.h"

namespace game {
namespace {

const LineHost* lineHost() {
    return sys::Registry<LineHost>::newest();
}

}  // namespace

void LineHosts::openOn(int line) {
    if (lineHost() && lineHost()->openOn) lineHost()->openOn(line);
}

void LineHosts::showPage(BaseView& page) {
    if (lineHost() && lineHost()->showPage) lineHost()->showPage(page);
}

void LineHosts::hide() {
    if (lineHost() && lineHost()->hide) lineHost()->hide();
}

}  // namespace game
