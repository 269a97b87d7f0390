#include "native/Bridge.h"

#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace native {

Bridge::Bridge(Settings settings) : _settings(std::move(settings)) {
    engine::Files::instance->setOverlay(getFullStorePath());
}

Bridge::~Bridge() = default;

std::string Bridge::getMD5(std::string_view text) {
    return engine::md5(text);
}

std::string Bridge::getFullStorePath() const {
    return (engine::Files::instance->getWritablePath() / "store/").string();
}

}  // namespace native
