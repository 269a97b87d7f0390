/*
 * Declares the guild rules and rejects tables that break what their readers rely on: prices for
 * founding and donating, posts within range, and complete practice steps. The places of practice
 * nodes stay text in the table. One parser serves both the check and the lookup, so text that
 * passes the check also parses when a node's place is asked for.
 */
#include "data/cfg/GuildData.h"

#include <charconv>

#include "data/cfg/AttrData.h"
#include "data/cfg/ItemData.h"
#include "data/table/Table.h"
#include "engine/base/Error.h"

namespace config {

const GuildTables& GuildData = declareTable<GuildTables>("GuildData");

namespace {

constexpr int kPracticeNodes = 8;
constexpr size_t kMostAttrs = 3;

/// "x,y" of two whole numbers, and nothing else.
std::optional<Point> parsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    Point point;
    const auto read = [](std::string_view part, int& into) {
        // `from_chars` takes no leading space or plus sign. Requiring `end` to reach the end of
        // the part also rejects trailing text: "12,34" passes, while "12,34px" and "1,2,3" fail.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), into);
        return error == std::errc{} && end == part.data() + part.size() && !part.empty();
    };
    if (!read(text.substr(0, comma), point.x) || !read(text.substr(comma + 1), point.y)) return std::nullopt;
    return point;
}

}  // namespace

void GuildConstants::checkReferences() const {
    refer("item", ItemData.DATA1, item.value);
}

void GuildHolyRow::checkReferences() const {
    refer("label", AttrData.mapping, label);
}

void GuildTables::checkReferences() const {
    for (const int option : {1, 2}) {
        // The table must hold both options, each with a price; further options are not examined.
        const GuildFoundingRow* row = DATA1.find(option);
        if (!row || row->loss.empty()) engine::fail("founding option {} needs a price", option);
    }
    for (const auto& [job, row] : DATA4) {
        if (job < 1 || job > 6) engine::fail("DATA4 has a post {}, which is not 1 to 6", job);
    }
    for (const auto& [kind, row] : DATA3) {
        if (row.loss.empty()) engine::fail("donation kind {} needs a price", kind);
    }
    for (const auto& [step, levels] : DATA6) {
        if (levels.size() != kPracticeNodes) engine::fail("practice step {} needs {} levels", step, kPracticeNodes);
        for (const auto& [lev, level] : levels) {
            if (level.attr.size() > kMostAttrs)
                engine::fail("practice step {} level {} has over 3 attributes", step, lev);
        }
        const auto* places = DATA8.find(step);
        if (!places) engine::fail("practice step {} has no places in DATA8", step);
        for (const auto& [key, place] : *places) {
            // The length is tested first so that `key[3]` exists. The upper bound works out as
            // '8', which holds only while the node count is a single digit: "pos9" and "pos10" are
            // both refused.
            if (key.size() != 4 || !key.starts_with("pos") || key[3] < '1' || key[3] > '0' + kPracticeNodes)
                engine::fail("DATA8.{} has a key \"{}\", which is not pos1 to pos8", step, key);
            if (!parsePoint(place)) engine::fail("DATA8.{}.{} is \"{}\", which is not two numbers", step, key, place);
        }
    }
}

std::optional<Point> practiceNodePosition(int step, int node) {
    const auto* places = GuildData.DATA8.find(step);
    if (!places || node < 1 || node > kPracticeNodes) return std::nullopt;
    // The check does not demand all eight keys, so a step may lack a node's place; that gives
    // none, as an unknown step does.
    const auto place = places->find("pos" + std::to_string(node));
    return place == places->end() ? std::nullopt : parsePoint(place->second);
}

}  // namespace config
