/*
 * Throws the singleton template's two errors out of line, naming the class from its type
 * information.
 */
#include "engine/base/Singleton.h"

#include "engine/base/Error.h"

namespace engine::detail {

void throwNoInstance(const std::type_info& type) {
    fail("{} has no instance", typeName(type));
}

void throwSecondInstance(const std::type_info& type) {
    fail("{} instance tiwce!!!", typeName(type));
}

}  // namespace engine::detail
