// Whatever reads as a value must be written on one line that reads again.
#include <cstdlib>

#include "data/fields/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const auto literal = Value::fromLiteral({reinterpret_cast<const char*>(bytes), size}).toLiteral();
    if (!literal) return 0;
    if (literal->find('\n') != std::string::npos) std::abort();
    if (Value::fromLiteral(*literal).toLiteral() != literal) std::abort();
    return 0;
}
