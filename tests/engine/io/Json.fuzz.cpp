// Any text, as a web reply, a table, a layout or a manifest: it is refused, or it reads as a document that is written
// out and read back the same, and whose every member answers for its text.
//
// The same but for the last bits of a real number of more digits than a double holds: the parser rounds those only to
// within a few units of the last place, and may round the shortest form that is written back otherwise.
#include "engine/io/Json.h"

#include <cmath>
#include <cstdlib>

namespace {

using engine::Json;

void walk(const Json& value) {
    static_cast<void>(value.toText());
    if (value.isArray()) {
        for (const Json& element : value.asArray()) walk(element);
    } else if (value.isObject()) {
        for (const auto& [key, member] : value.asObject()) {
            if (value.find(key) == nullptr) std::abort();
            walk(member);
        }
    }
}

bool isSame(const Json& read, const Json& again) {
    if (read.isNumber() && !read.isInteger()) {
        if (!again.isNumber() || again.isInteger()) return false;
        constexpr int kUnitsOfTheLastPlace = 4;
        double near = read.asDouble();
        for (int step = 0; step < kUnitsOfTheLastPlace && near != again.asDouble(); ++step)
            near = std::nextafter(near, again.asDouble());
        return near == again.asDouble();
    }
    if (read.isArray()) {
        if (!again.isArray() || again.asArray().size() != read.asArray().size()) return false;
        for (size_t i = 0; i < read.asArray().size(); ++i) {
            if (!isSame(read.asArray()[i], again.asArray()[i])) return false;
        }
        return true;
    }
    if (read.isObject()) {
        if (!again.isObject() || again.asObject().size() != read.asObject().size()) return false;
        for (size_t i = 0; i < read.asObject().size(); ++i) {
            const auto& [key, member] = read.asObject()[i];
            if (again.asObject()[i].first != key || !isSame(member, again.asObject()[i].second)) return false;
        }
        return true;
    }
    return read == again;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto document = Json::tryParse({reinterpret_cast<const char*>(data), size});
    if (!document) return 0;
    walk(*document);
    const auto again = Json::tryParse(document->dump());
    if (!again || !isSame(*document, *again)) std::abort();
    return 0;
}
