// Any text either reads as a literal of the editor's form or is refused; what reads is written again in a form that
// reads back the same, and storing it into a field of any shape either fits wholly or changes nothing.
#include "util/ConfigLiteral.h"

#include <cstdlib>
#include <map>

namespace {

namespace Literal = util::ConfigLiteral;

struct Row {
    struct Step {
        int16_t x = 0;
        FIELDS(x)
    };
    int lev = 0;
    std::string name;
    std::vector<Step> steps;
    std::map<int, std::string> names;
    std::optional<double> rate;
    FIELDS(lev, name, steps, names, rate)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto value = Literal::unserialize(text);
    Literal::readNumber(text);
    if (!value) return 0;
    const std::string written = Literal::serialize(*value);
    const auto again = Literal::unserialize(written);
    if (!again || Literal::serialize(*again) != written) std::abort();

    Row row{.lev = 1, .name = "a"};
    const std::string before = Literal::serialize(data::ConstRef::to(row));
    const bool stored = Literal::assign(data::Ref::to(row), *value);
    if (stored != Literal::fits(data::typeOf<Row>(), *value)) std::abort();
    if (!stored && Literal::serialize(data::ConstRef::to(row)) != before) std::abort();
    return 0;
}
