#include "game/marry/MarryCtrl.h"

#include "engine/base/Log.h"
#include "game/funcOpen/FuncOpenConfig.h"

namespace game {
namespace {

const sys::ModuleRegistration<MarryCtrl> kModule("marry");
const FuncOpenRegistration kEntry("fun_open_fuqi", {.button = FuncButton::Fixed});

}  // namespace

void MarryCtrl::removeAllFlower() {
    notBuilt("MarryCtrl::removeAllFlower");
}

void MarryCtrl::openView(int, std::string_view) {
    notBuilt("MarryCtrl::openView");
}

void MarryCtrl::openExpressPromiseView() {
    notBuilt("MarryCtrl::openExpressPromiseView");
}

void MarryCtrl::openMarryPromiseView() {
    notBuilt("MarryCtrl::openMarryPromiseView");
}

void MarryCtrl::openFlowerReceiveView() {
    notBuilt("MarryCtrl::openFlowerReceiveView");
}

bool MarryCtrl::hasProposal() const {
    notBuilt("MarryCtrl::hasProposal");
    return false;
}

std::optional<DivorceRequest> MarryCtrl::getDivorceRequest() const {
    notBuilt("MarryCtrl::getDivorceRequest");
    return {};
}

void MarryCtrl::clearDivorceRequest() {
    notBuilt("MarryCtrl::clearDivorceRequest");
}

void MarryCtrl::answerDivorce(Int64, DivorceAnswer) {
    notBuilt("MarryCtrl::answerDivorce");
}

void MarryCtrl::playEff(int) {
    notBuilt("MarryCtrl::playEff");
}

void MarryCtrl::openFlowerView(Int64) {
    notBuilt("MarryCtrl::openFlowerView");
}

MarryOverview MarryCtrl::getOverData() const {
    notBuilt("MarryCtrl::getOverData");
    return {};
}

void MarryCtrl::getMarryRedBag(const std::string&, int) {
    notBuilt("MarryCtrl::getMarryRedBag");
}

void MarryCtrl::openMarrySubjectView(const proto::U13523&) {
    notBuilt("MarryCtrl::openMarrySubjectView");
}

void MarryCtrl::closeMarrySubjectView() {
    notBuilt("MarryCtrl::closeMarrySubjectView");
}

}  // namespace game
