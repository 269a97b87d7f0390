#include "engine/sheet/SheetFile.h"

#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "CSPRITE1\n";
constexpr float kMinDensity = 1.f / 16;
constexpr float kMaxDensity = 8;
constexpr double kMaxLength = 65536;

Json encodeFrame(const SheetFrame& frame) {
    const auto& [name, rect, offset, size, insets] = frame;
    return Json::Array{name,       rect.x,      rect.y,      rect.width, rect.height,  offset.x,     offset.y,
                       size.width, size.height, insets.left, insets.top, insets.right, insets.bottom};
}

SheetFrame decodeFrame(const Json& row, const SheetFile& sheet) {
    size_t next = 0;
    SheetFrame frame{.name = row.at(next++).asString()};
    const auto pixels = [&](int limit) {
        const int value = row.at(next++).asInt();
        if (value < 0 || value > limit) fail("frame \"{}\" lies outside the picture", frame.name);
        return value;
    };
    const auto length = [&] {
        const double value = row.at(next++).asDouble();
        if (value < 0 || value > kMaxLength) fail("frame \"{}\" has a length of {}", frame.name, value);
        return static_cast<float>(value);
    };
    frame.rect.x = pixels(sheet.width);
    frame.rect.y = pixels(sheet.height);
    frame.rect.width = pixels(sheet.width - frame.rect.x);
    frame.rect.height = pixels(sheet.height - frame.rect.y);
    frame.offset = {length(), length()};
    frame.sourceSize = {length(), length()};
    frame.insets = {length(), length(), length(), length()};
    return frame;
}

int decodeSide(const Json& value) {
    const int side = value.asInt();
    if (side < 1 || side > SheetFile::kMaxPictureSide) fail("the picture has a side of {} pixels", side);
    return side;
}

}  // namespace

std::string SheetFile::encode() const {
    Json::Array rows;
    for (const SheetFrame& frame : frames) rows.push_back(encodeFrame(frame));
    const Json index = Json::Members{{"width", width},
                                     {"height", height},
                                     {"density", density},
                                     {"bytes", picture.size()},
                                     {"frames", std::move(rows)}};
    return fmt::format("{}{}\n{}", kMagic, index.dump(), picture);
}

SheetFile SheetFile::decode(std::string_view bytes) {
    if (!bytes.starts_with(kMagic)) fail("not a sheet");
    bytes.remove_prefix(kMagic.size());
    const size_t indexEnd = bytes.find('\n');
    if (indexEnd == std::string_view::npos) fail("the sheet's index is cut short");
    const Json index = Json::parse(bytes.substr(0, indexEnd), "the sheet's index");

    SheetFile sheet{.width = decodeSide(index.at("width")), .height = decodeSide(index.at("height"))};
    const double density = index.at("density").asDouble();
    if (density < kMinDensity || density > kMaxDensity) fail("the sheet has a density of {}", density);
    sheet.density = static_cast<float>(density);
    for (const Json& row : index.at("frames").asArray()) sheet.frames.push_back(decodeFrame(row, sheet));

    sheet.picture = bytes.substr(indexEnd + 1);
    if (std::cmp_not_equal(sheet.picture.size(), index.at("bytes").asInt64())) fail("the sheet's picture is cut short");
    return sheet;
}

}  // namespace engine
