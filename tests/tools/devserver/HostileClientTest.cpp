// A client that sends texts that are not UTF-8 in every message to the server that carries text, one text at a time,
// and then the server's restart: each such message is refused whole, and nothing of it reaches a role's file.
#include <set>

#include "GameTest.h"
#include "data/fields/Ref.h"
#include "data/wire/Registry.h"

namespace devserver {
namespace {

using HostileClient = GameTest;

const std::string kNotUtf8[] = {"\xFF",       "\xC0\xAF", "\xE0\x80\xAF",     "\xED\xA0\x80",
                                "青\xE9\x9D", "\x80",     "a\xF4\x90\x80\x80"};

/// Writes `bad` into the text numbered `badAt` and a plain text into every other, with one element in each list so
/// that the texts of lists are reached too. Gives the number of texts.
int fillTexts(data::Ref value, int badAt, const std::string& bad, int seen = 0) {
    switch (value.kind()) {
        case data::Kind::Text: value.as<std::string>() = seen == badAt ? bad : "青丘"; return seen + 1;
        case data::Kind::List: return fillTexts(value.append(), badAt, bad, seen);
        case data::Kind::Struct:
            for (const data::Field& field : value.type().fields) seen = fillTexts(value.field(field), badAt, bad, seen);
            return seen;
        default: return seen;
    }
}

TEST_F(HostileClient, TextsThatAreNotUtf8AreRefusedInEveryMessageAndTheRoleLogsInAgainAfterARestart) {
    GameClient ann = play("安");
    const Int64 id = ann.session().role().id;
    const std::vector<uint16_t> before = ann.waiting();

    size_t sent = 0;
    std::set<uint16_t> ids;
    for (const proto::MessageType* type : proto::allMessageTypes()) {
        if (type->name.direction != proto::Direction::ToServer) continue;
        for (int badAt = 0;; ++badAt) {
            proto::AnyMessage message(*type);
            const std::string& bad = kNotUtf8[sent % std::size(kNotUtf8)];
            if (fillTexts(message.fields(), badAt, bad) <= badAt) break;
            ann.send(message.ref());
            ids.insert(type->name.id);
            ++sent;
        }
    }
    EXPECT_THAT(ids, testing::IsSupersetOf({10011, 10017, 12043, 30903, 31409, 31809}));
    EXPECT_EQ(ann.waiting(), before) << "a message that was refused was answered";
    EXPECT_FALSE(ann.session().isClosed());

    advance(60);
    restart();
    GameClient again = play("安");
    EXPECT_EQ(again.session().role().id, id);
    EXPECT_EQ(again.session().role().name, "安");
}

}  // namespace
}  // namespace devserver
