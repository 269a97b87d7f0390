// A shipped layout with a run of its bytes replaced by the input, as a broken or hostile update would leave it: it
// reads, with the shipped styles, into a plan that builds, or it is refused with an error.
//
// The input's first byte picks the layout, the next two where the run starts (as a share of the file's length) and
// the fourth how many bytes it replaces; the rest is put in their place.
#include "util/layout/Layout.h"

#include <cstdlib>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "util/layout/LayoutStyles.h"

namespace {

struct Shipped {
    engine::Files files{engine::findShippedRoot(), {}};
    util::LayoutStyles styles;
    std::vector<std::string> texts;
};

Shipped* shipped = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogLevel(engine::LogLevel::Off);
    shipped = new Shipped;
    for (const std::string& path : shipped->files.list("src/data/ui/styles/", ".json"))
        shipped->styles.add(engine::Json::parse(shipped->files.read(path).value(), path));
    for (const std::string& path : util::Layouts::listAll())
        shipped->texts.push_back(shipped->files.read(path + ".json").value());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHeader = 4;
    if (size < kHeader) return 0;
    std::string text = shipped->texts[data[0] % shipped->texts.size()];
    const size_t start = text.size() * (data[1] << 8 | data[2]) / 0x10000;
    text.replace(start, data[3], reinterpret_cast<const char*>(data + kHeader), size - kHeader);

    const auto description = engine::Json::tryParse(text);
    if (!description) return 0;
    try {
        const util::Layout layout(*description, shipped->styles);
        util::Roots roots;
        static_cast<void>(layout.create([](std::string_view, const util::LayoutEvent&) {}, roots));
    } catch (const engine::Error&) {
        // Refused, naming the widget and the key.
    }
    return 0;
}
