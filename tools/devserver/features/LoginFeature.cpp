// Heartbeats, the account login, and listing, creating and entering roles.
#include <array>

#include "data/proto/proto_100.h"
#include "devserver/account/AccountService.h"
#include "devserver/account/ServerList.h"
#include "devserver/game/GameFeature.h"
#include "devserver/store/RoleNames.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/io/Encoding.h"
#include "native/Secrets.h"

namespace devserver {
namespace {

// Seconds, counted either way: a login stamped 300 seconds ahead of the server's clock or behind
// it still passes, 301 does not.
constexpr int64_t kMaxClockSkew = 300;
// Counted in code points, not bytes, so a name of four Chinese characters uses 4 of the 12.
constexpr size_t kMaxNameLength = 12;
constexpr uint8_t kMale = 1;

constexpr std::array kSurnames{"慕容", "上官", "南宫", "司徒", "沈", "叶", "苏", "顾", "陆", "楚", "云", "洛", "白"};
// Both lists of given names must keep the same length: `onRandomName` picks one with a conditional
// expression, which compiles only while the two arrays have the same type.
constexpr std::array kFemaleNames{"清瑶", "若雪", "灵溪", "晚晴", "芷兰", "月华",
                                  "紫烟", "语棠", "初荷", "映霜", "采薇"};
constexpr std::array kMaleNames{"长风", "惊鸿", "子墨", "凌霄", "无涯", "星河", "归舟", "承影", "望舒", "行云", "青崖"};

class LoginFeature final : public GameFeature {
    void init() override {
        // Starting from the clock keeps a restarted server from beginning the walk through the
        // names at the same pair each time.
        _nameSerial = server().now();
        handle(&LoginFeature::onHeartBeat, Stage::Connected);
        handle(&LoginFeature::onLogin, Stage::Connected);
        handle(&LoginFeature::onRoleList, Stage::LoggedIn);
        handle(&LoginFeature::onRandomName, Stage::LoggedIn);
        handle(&LoginFeature::onCreateRole, Stage::LoggedIn);
        handle(&LoginFeature::onEnterGame, Stage::LoggedIn);
    }

    void onHeartBeat(Session& session, const proto::P10000&) { session.send(proto::U10001{.time = server().now()}); }

    void onLogin(Session& session, const proto::P10011& login) {
        const int64_t now = server().now();
        // The ticket that the role check gave this client is known to it alone, and is good for one login.
        const auto isSignedWith = [&](std::string_view ticket) {
            // The order of the four parts is part of the protocol: the client has to join them in
            // the same way, or the digests differ.
            const std::string signText =
                fmt::format("{}{}{}{}", login.timestamp, login.user_name, server().options().loginKey, ticket);
            return native::equalSecrets(login.sign, engine::md5(signText));
        };
        // No account has a longer name, and none is looked for.
        if (session.stage() != Stage::Connected || login.user_name.size() > AccountService::kMaxNameBytes ||
            std::abs(now - login.timestamp) > kMaxClockSkew ||
            !server().store().accounts.spendTicket(login.user_name, now, isSignedWith)) {
            // The ticket is tried last, so a login with a stale time, too long a name or the wrong
            // stage is turned away without spending one.
            return server().kick(session);
        }
        session.logIn(login.user_name);
        session.send(proto::U10012{});
    }

    void onRoleList(Session& session, const proto::P10013& request) {
        // The reply goes out even when it is empty: an account without a role on this server gets
        // an empty list, not silence.
        proto::U10014 reply;
        if (const Role* role = findRole(session, request.srv_id)) {
            reply.role_list.push_back({role->id, role->name, role->career, role->sex, role->level});
        }
        session.send(reply);
    }

    /// The lists' lengths have no common factor, so counting up walks through every pair.
    void onRandomName(Session& session, const proto::P10015& request) {
        const auto& givenNames = request.sex == kMale ? kMaleNames : kFemaleNames;
        ++_nameSerial;
        // With serial 14 and the male list, 14 % 13 = 1 and 14 % 11 = 3 give 上官 and 凌霄; the 13
        // surnames and 11 given names make 143 pairs.
        const std::string plain =
            std::string(kSurnames[_nameSerial % kSurnames.size()]) + givenNames[_nameSerial % givenNames.size()];
        std::string name = plain;
        // Each try starts again from the plain name, so a taken 上官凌霄 becomes 上官凌霄2, then 上官凌霄3.
        // The name is only suggested, not reserved, so `onCreateRole` looks it up again.
        for (int number = 2; roles().findByName(name); ++number) name = plain + std::to_string(number);
        session.send(proto::U10016{.role_name = name});
    }

    void onCreateRole(Session& session, const proto::P10017& request) {
        // An unlisted server or a sex above 1 ends the session, while a bad name below only brings
        // a notice, so that the player can choose another.
        if (!findListedServer(request.srv_id) || request.sex > kMale) return server().kick(session);
        // A double tap asks twice.
        if (findRole(session, request.srv_id)) return;

        const std::string& name = request.role_name;
        if (name.empty() || engine::countCodePoints(name) > kMaxNameLength) {
            return session.notify(fmt::format("角色名须为1至{}个字", kMaxNameLength));
        }
        if (!hasOnlyNameCharacters(name)) return session.notify("角色名含有不能使用的字符");
        // The lookup is given no server, so a name taken on one server is refused on the others
        // too.
        if (roles().findByName(name)) return session.notify("该角色名已被使用");

        // Declared outside the `try` so that the reply can use it; the `catch` returns, so it is
        // set by then.
        const Role* role = nullptr;
        try {
            role = &roles().create({.account = session.account(),
                                    .srvId = request.srv_id,
                                    .name = name,
                                    .sex = request.sex,
                                    .regTime = server().now()});
        } catch (const std::exception& error) {
            // Nothing is kept of it, and the screen waits for an answer.
            engine::logError("cannot create the role {}: {}", name, error.what());
            return session.notify(Session::kNotSaved);
        }
        session.send(proto::U10018{.role_id = role->id, .reg_time = role->regTime, .str_id = fmt::to_string(role->id)});
    }

    void onEnterGame(Session& session, const proto::P10019& request) {
        // A repeated request while playing is ignored, so the role does not enter play twice.
        if (session.stage() == Stage::Playing) return;
        Role* role = roles().find(request.role_id);
        // An unknown id and a role of another account end the same way.
        if (!role || role->account != session.account()) return server().kick(session);
        // Sent before `enterPlay`, so the client has this answer ahead of whatever entering play
        // sends.
        session.send(proto::U10020{.reg_time = role->regTime});
        server().enterPlay(session, *role);
    }

    /// An account has at most one role on a server.
    const Role* findRole(const Session& session, uint32_t srvId) const {
        for (const Role* role : roles().ofAccount(session.account())) {
            if (role->srvId == srvId) return role;
        }
        return nullptr;
    }

    Roles& roles() const { return server().store().roles; }

    size_t _nameSerial = 0;
};

const GameFeature::Registration<LoginFeature> kLoginFeatureRegistration;

}  // namespace
}  // namespace devserver
