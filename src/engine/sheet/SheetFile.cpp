/*
 * Writes and reads the two sheet formats: a mark, one line of JSON as index, then raw bytes. A
 * single sheet's raw bytes are its picture; those of a book are complete single sheets laid end to
 * end, so book encoding and decoding go through SheetFile for each page. Decoding checks numbers
 * against fixed limits and throws at the first that does not fit, so callers get a complete result
 * or none.
 */
#include "engine/sheet/SheetFile.h"

#include <set>

#include "engine/base/Error.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "CSPRITE1\n";
// The two marks differ at their eighth character, `S` against `1`, so neither is the start of the
// other and a test of the prefix tells the formats apart.
constexpr std::string_view kBookMagic = "CSPRITES1\n";
constexpr float kMinDensity = 1.f / 16;
constexpr float kMaxDensity = 8;
constexpr double kMaxLength = 65536;

Json encodeFrame(const SheetFrame& frame) {
    const auto& [name, rect, offset, size, insets] = frame;
    // decodeFrame reads these 13 values by position, so a change of their order or number must be
    // made in both.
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
    // The limit is what `x` leaves over, so `x` must be read first. In a picture 100 pixels wide,
    // a frame at 90 can be 10 wide at most, and one at 100 passes only with a width of 0.
    frame.rect.width = pixels(sheet.width - frame.rect.x);
    frame.rect.height = pixels(sheet.height - frame.rect.y);
    // Values in braces are evaluated from left to right, so `next` steps through the row in order;
    // the arguments of a function call would not promise that.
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
    // The index has to stay on one line, because decode takes it to end at the first newline after
    // the mark.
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
    // decodeFrame measures against the sheet's width and height, so both must be set before the
    // first row is read.
    for (const Json& row : index.at("frames").asArray()) sheet.frames.push_back(decodeFrame(row, sheet));

    sheet.picture = bytes.substr(indexEnd + 1);
    // The sizes must be equal, so bytes left over after the picture fail as well. The comparison
    // minds the sign: a count of -1 in the index does not turn into a huge unsigned number.
    if (std::cmp_not_equal(sheet.picture.size(), index.at("bytes").asInt64())) fail("the sheet's picture is cut short");
    return sheet;
}

std::string SheetBook::encode() const {
    Json::Array index;
    std::string body;
    for (const SheetFile& page : pages) {
        std::string bytes = page.encode();
        Json::Array names;
        for (const SheetFrame& frame : page.frames) names.push_back(frame.name);
        index.push_back(Json::Members{{"bytes", bytes.size()}, {"frames", std::move(names)}});
        body += bytes;
    }
    return fmt::format("{}{}\n{}", kBookMagic, Json(Json::Members{{"pages", std::move(index)}}).dump(), body);
}

bool SheetBook::isBook(std::string_view bytes) {
    return bytes.starts_with(kBookMagic);
}

std::vector<SheetBook::Page> SheetBook::index(std::string_view bytes) {
    if (!isBook(bytes)) fail("not a sheet in pages");
    const size_t indexEnd = bytes.find('\n', kBookMagic.size());
    if (indexEnd == std::string_view::npos) fail("the sheet's index is cut short");
    const Json index = Json::parse(bytes.substr(kBookMagic.size(), indexEnd - kBookMagic.size()), "the sheet's index");

    std::vector<Page> pages;
    std::set<std::string, std::less<>> names;
    // Pages follow the index without gaps. If its newline is byte 199, pages of 1000 and 500 bytes
    // start at 200 and 1200.
    size_t offset = indexEnd + 1;
    for (const Json& row : index.at("pages").asArray()) {
        const int64_t length = row.at("bytes").asInt64();
        // The limit is 65536 times 65536, or 4294967296 bytes. A length of 0 is refused too.
        if (length <= 0 || length > static_cast<int64_t>(kMaxLength) * kMaxLength) fail("a page of {} bytes", length);
        Page& page = pages.emplace_back(Page{.offset = offset, .length = static_cast<size_t>(length)});
        for (const Json& name : row.at("frames").asArray()) {
            page.frames.push_back(name.asString());
            // One set serves the whole book, since a frame name has to lead to a single page. A
            // name repeated within one page fails here as well.
            if (!names.insert(page.frames.back()).second) fail("frame \"{}\" is in two pages", page.frames.back());
        }
        offset += page.length;
    }
    return pages;
}

SheetBook SheetBook::decode(std::string_view bytes) {
    if (!isBook(bytes)) return {{SheetFile::decode(bytes)}};
    SheetBook book;
    for (const Page& page : index(bytes)) {
        // index does not compare the pages with the size of `bytes`, as it may be given the index
        // alone, so that is done here before a page is cut out.
        if (page.offset + page.length > bytes.size()) fail("the sheet's pages are cut short");
        book.pages.push_back(SheetFile::decode(bytes.substr(page.offset, page.length)));
    }
    return book;
}

}  // namespace engine
