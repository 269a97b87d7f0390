/*
 * Derives a session's stage from its role and account, and queues encoded messages until the
 * socket's owner takes them. Once the session is closed, new messages are dropped.
 */
#include "devserver/game/Session.h"

#include "data/proto/proto_100.h"
#include "data/wire/Codec.h"
#include "engine/base/Error.h"

namespace devserver {
namespace {

constexpr int kCentreChannel = 14;

}  // namespace

Stage Session::stage() const {
    if (_role) return Stage::Playing;
    return _account.empty() ? Stage::Connected : Stage::LoggedIn;
}

Role& Session::role() const {
    if (!_role) engine::fail("the session has no role");
    return *_role;
}

void Session::send(proto::MessageRef message) {
    if (!_isClosed) _output += proto::encode(message);
}

void Session::notify(std::string_view text) {
    // Doubled braces print as single ones, so the text `hi` becomes `{style,14}{content,hi}`.
    send(proto::U10005{.msg = fmt::format("{{style,{}}}{{content,{}}}", kCentreChannel, text)});
}

}  // namespace devserver
