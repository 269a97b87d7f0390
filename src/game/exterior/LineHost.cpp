#include "game/exterior/LineHost.h"

namespace game {
namespace {

LineHost lineHost;
const LineHostRegistration* lineHostOwner = nullptr;

}  // namespace

LineHostRegistration::LineHostRegistration(const LineHost& host) {
    lineHost = host;
    lineHostOwner = this;
}

LineHostRegistration::~LineHostRegistration() {
    if (lineHostOwner != this) return;
    lineHost = {};
    lineHostOwner = nullptr;
}

void LineHosts::openOn(int line) {
    if (lineHost.openOn) lineHost.openOn(line);
}

void LineHosts::showPage(BaseView& page) {
    if (lineHost.showPage) lineHost.showPage(page);
}

void LineHosts::hide() {
    if (lineHost.hide) lineHost.hide();
}

}  // namespace game
