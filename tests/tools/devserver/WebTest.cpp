// The web side of the development server and the real web client, against each other.
#include <chrono>
#include <ctime>
#include <future>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/Server.h"
#include "devserver/features/VoiceClips.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "native/Form.h"
#include "native/Secrets.h"
#include "native/Settings.h"
#include "native/kit/Callbacks.h"
#include "native/kit/DesktopKit.h"
#include "support/RawConnection.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ne;
using testing::StartsWith;
using testing::Test;

// The members are built in this order for a reason: the server is given the paths of both folders,
// so these must exist before it and outlive it. The client comes last and is destroyed first,
// while the server is still there.
struct Web : Test {
    // Makes the asynchronous client look synchronous by polling until the callback has filled
    // `result`. The callback writes to a local, so the method must not return before it has run.
    // There is no limit of its own here: a request that goes unanswered ends only when the client
    // gives it up.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        client.send(std::move(request), [&](const HttpResponse& response) { result = response; });
        while (!result) {
            client.poll();
            std::this_thread::yield();
        }
        return *result;
    }

    std::string url(std::string_view path) { return server.web().url(path); }

    support::TempDir data;
    support::TempDir package;
    /// The server's events load their maps as they begin, at whatever time of day the test runs.
    Files files{findShippedRoot(), data.path()};
    Server server{{.dataDir = data.path(), .packageDir = package.path()}};
    CurlHttpClient client;
};

// Uses a bare listening socket instead of the fixture's server, so that the test itself sees when
// the connection is made and when the request's bytes come.
TEST_F(Web, ARequestGoesOutAsItIsSentWithoutWaitingForTheNextPoll) {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listening, 1), 0);
    // Port 0 let the system choose a free port; only now is the chosen one in `address`, for the
    // URL below.
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);

    // A frame that draws for long calls nothing of the client after the send: the connection must already be made.
    client.send({fmt::format("http://127.0.0.1:{}/asked", ntohs(address.sin_port))}, [](const HttpResponse&) {});
    // Applies to accept as well as to recv, so a connection that never comes fails the test after
    // ten seconds instead of hanging it.
    timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(listening, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const int accepted = accept(listening, nullptr, nullptr);
    ASSERT_GE(accepted, 0) << "no connection came";
    // The request follows on it at once, or at the latest with the next frame's poll on a very busy machine.
    std::string received(256, '\0');
    // The peek leaves the bytes in the socket for the real recv below, and MSG_DONTWAIT makes it
    // return at once when nothing has come. Only then is the client given its one poll.
    if (recv(accepted, received.data(), received.size(), MSG_PEEK | MSG_DONTWAIT) <= 0) client.poll();
    setsockopt(accepted, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // recv returns -1 on an error or a timeout; raised to 0, it empties the string instead of
    // becoming a huge size.
    received.resize(std::max<ssize_t>(recv(accepted, received.data(), received.size(), 0), 0));
    close(accepted);
    close(listening);
    EXPECT_THAT(received, StartsWith("GET /asked "));
}

TEST_F(Web, TheRootReplyLeadsToThePackageAndToNothingBesideIt) {
    // Each file holds its own path as its text, so a reply's body tells which file was served.
    for (const char* path : {"res/a b.png", "res/manifests/version.data", "src/data/Table.cpp", "secret"}) {
        writeFileAtomically(package.path() / path, path);
    }
    const std::string base = Json::parse(fetch({server.rootUrl() + "&cid=0"}).body).at("packageUrl").asString();

    EXPECT_EQ(fetch({base + "res/a%20b.png"}).body, "res/a b.png");
    // A short name at the base is answered from the manifests folder, as the body shows.
    EXPECT_EQ(fetch({base + "version.data"}).body, "res/manifests/version.data");
    // The first three name files that were written above, the second by way of an encoded "../"
    // out of res, so their 404 is a refusal and not a file that happens to be missing. Nothing was
    // written for files.data.
    for (const char* path : {"secret", "res/%2E%2E%2Fsecret", "src/data/Table.cpp", "files.data"}) {
        EXPECT_EQ(fetch({base + path}).status, 404) << path;
    }
}

// The large file is 102400 letters and then "end", so a request from byte 102400 must bring
// exactly "end". From byte 2 of "small" comes "all". The last fetch, without a start, shows that
// the whole file still goes out as 200 KB pieces or otherwise it would differ.
TEST_F(Web, APackageFileIsSentFromTheByteThatACutTransferStoppedAt) {
    // Larger than what goes out in one piece, and small.
    const std::string large = std::string(100 << 10, 'l') + "end";
    writeFileAtomically(package.path() / "res/large", large);
    writeFileAtomically(package.path() / "res/small", "small");
    const HttpResponse rest = fetch({.url = url("/package/res/large"), .fromByte = 100 << 10});
    EXPECT_EQ(rest.status, HttpResponse::kPartialContent);
    EXPECT_TRUE(rest.isRest);
    EXPECT_EQ(rest.body, "end");
    EXPECT_EQ(fetch({.url = url("/package/res/small"), .fromByte = 2}).body, "all");
    EXPECT_EQ(fetch({url("/package/res/large")}).body, large);
}

/// A whole reply as it came on a raw connection, which the server closes after it.
struct RawReply {
    // Stays 0 when the reply's head never came to its end.
    int status = 0;
    std::map<std::string, std::string> headers;  ///< By the name in lower case.
    std::string body;
};

// Sends `head`, whose lines must each end in CRLF already, adds the blank line that closes it, and
// reads until the server closes or ten seconds are over. It goes around the client so that a test
// can send any header and see the reply's own.
RawReply fetchRaw(uint16_t port, const std::string& head) {
    support::RawConnection connection(port);
    connection.send(head + "\r\n");
    const std::string bytes = connection.readSlowly(SIZE_MAX, std::chrono::seconds(10)).bytes;
    RawReply reply;
    const size_t end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) return reply;
    reply.body = bytes.substr(end + 4);
    const std::vector<std::string_view> lines = split(std::string_view(bytes).substr(0, end), "\r\n");
    // The second word of the status line: "HTTP/1.1 206 Partial Content" gives 206, and a word
    // that is no number gives 0.
    reply.status = parseNumber<int>(split(lines.at(0), " ").at(1)).value_or(0);
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t colon = lines[i].find(':');
        // Header names are the same in any case, so they are lowered to be looked up by one
        // spelling. A name that comes twice keeps its last value.
        reply.headers[toLower(std::string(lines[i].substr(0, colon)))] = std::string(trim(lines[i].substr(colon + 1)));
    }
    return reply;
}

TEST_F(Web, ARangeIsAnsweredAsHttpSaysOnAFileLargerThanOnePiece) {
    std::string file(300 << 10, '\0');
    // The letters repeat after 26 bytes, so a range sent from a few bytes too early or too late
    // does not compare equal.
    for (size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>('a' + i % 26);
    writeFileAtomically(package.path() / "res/large", file);
    const size_t size = file.size();
    struct Case {
        std::string range;
        int status;
        std::string contentRange;  ///< Empty for none.
        size_t first = 0;
        size_t count = 0;
    };
    // The file has 307200 bytes. A start at or past its end is 416 and the reply names only the
    // size. An end past the last byte is cut back to it: from 307196 on come 4 bytes, "bytes
    // 307196-307199/307200". "bytes=-10" means the last ten, from 307190. Several ranges in one
    // request are answered with the whole file and status 200, even when each alone would do.
    const Case cases[] = {
        {fmt::format("bytes={}-", size), 416, fmt::format("bytes */{}", size)},
        {fmt::format("bytes={}-", size + 5'000'000), 416, fmt::format("bytes */{}", size)},
        {fmt::format("bytes={}-{}", size - 4, size + 10'000'000), 206,
         fmt::format("bytes {}-{}/{}", size - 4, size - 1, size), size - 4, 4},
        {"bytes=0-99,100000-199999", 200, "", 0, size},
        {"bytes=0-,0-", 200, "", 0, size},
        {"bytes=100000-199999", 206, fmt::format("bytes 100000-199999/{}", size), 100000, 100000},
        {"bytes=5-", 206, fmt::format("bytes 5-{}/{}", size - 1, size), 5, size - 5},
        {"bytes=-10", 206, fmt::format("bytes {}-{}/{}", size - 10, size - 1, size), size - 10, 10},
    };
    for (const Case& asked : cases) {
        const RawReply reply = fetchRaw(server.web().port(),
                                        "GET /package/res/large HTTP/1.1\r\nHost: h\r\nRange: " + asked.range + "\r\n");
        EXPECT_EQ(reply.status, asked.status) << asked.range;
        // A missing header counts as the empty text, which is what the cases with a whole reply
        // expect.
        EXPECT_EQ(reply.headers.contains("content-range") ? reply.headers.at("content-range") : "", asked.contentRange)
            << asked.range;
        // A refused range has no part of the file to compare.
        if (asked.status == 416) continue;
        EXPECT_EQ(reply.headers.at("content-length"), std::to_string(asked.count)) << asked.range;
        // Compared outside of EXPECT_EQ so that a failure does not print hundreds of kilobytes.
        EXPECT_TRUE(reply.body == file.substr(asked.first, asked.count)) << asked.range;
    }
}

// Each reader of a large file holds a thread for as long as it takes; those past a share of the threads are turned
// away at once, so that the root and the sign-in are answered while the others read on.
TEST_F(Web, SlowReadersPastTheirShareOfTheThreadsAreTurnedAwayAndTheRootAndTheSignInAreAnswered) {
    using namespace std::chrono_literals;
    constexpr size_t kReaders = 40;
    // In the three seconds below a reader takes about 12900 bytes of the file's 20 MiB, so no
    // transfer is near its end while the other requests are made.
    constexpr size_t kBytesPerSecond = 4300;
    writeFileAtomically(package.path() / "res/big", std::string(20 << 20, 'b'));
    const uint16_t port = server.web().port();
    // Opens a connection of its own for each request, as the readers keep theirs busy.
    const auto exchange = [port](const std::string& head, const std::string& body = {}) {
        support::RawConnection connection(port);
        connection.send(head + "\r\n" + body);
        return connection.replyStatus();
    };

    // Held by pointer, and declared before the futures: each reading thread uses its connection by
    // reference, and the futures, whose destructors wait for those threads, are destroyed first.
    std::vector<std::unique_ptr<support::RawConnection>> readers;
    for (size_t i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<support::RawConnection>(port));
        readers.back()->send("GET /package/res/big HTTP/1.1\r\nHost: h\r\n\r\n");
    }
    std::vector<std::future<support::RawConnection::Reading>> reading;
    size_t refused = 0;
    // All the requests are already out when the first status is read, so the transfers compete for
    // the same places. A reader that got 200 goes on reading in a thread of its own; the refused
    // ones stop here.
    for (const auto& reader : readers) {
        const int status = reader->replyStatus();
        refused += status == 503;
        if (status == 200) {
            reading.push_back(
                std::async(std::launch::async, [&reader = *reader] { return reader.readSlowly(kBytesPerSecond, 3s); }));
        }
    }
    EXPECT_EQ(reading.size(), WebServer::kMostTransfers);
    EXPECT_EQ(refused, kReaders - WebServer::kMostTransfers);

    // While they read, as does an uploader who is turned away too.
    const std::string login = "account=walker&password=x";
    const std::string post =
        "POST {} HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n";
    EXPECT_EQ(exchange("GET /root HTTP/1.1\r\nHost: h\r\n"), 200);
    EXPECT_EQ(exchange(fmt::format(fmt::runtime(post), "/admin?act_mod=login", login.size()), login), 200);
    // The declared length of 1 MiB is enough to have it refused: no body is sent at all. The next
    // request goes to the same page with a length as short as the login's and is let in.
    EXPECT_EQ(exchange(fmt::format(fmt::runtime(post), "/voice/up", 1 << 20)), 503);
    EXPECT_EQ(exchange(fmt::format(fmt::runtime(post), "/voice/up", login.size()), login), 200) << "as small as a form";
    for (auto& read : reading) EXPECT_FALSE(read.get().ended) << "each read on meanwhile";
}

// The second server has a data folder of its own, as the fixture's server is running on the other.
// Its time must be 3 * 86400 = 259200 seconds ahead of this machine's, give or take five for the
// request.
TEST_F(Web, TheRootsTimeRunsAsFarAheadAsTheGameServersClock) {
    const support::TempDir shiftedData;
    const Server shifted{{.shiftDays = 3, .dataDir = shiftedData.path(), .packageDir = package.path()}};
    const int64_t time = Json::parse(fetch({shifted.rootUrl()}).body).at("time").asInt64();
    EXPECT_NEAR(time - std::time(nullptr), 3 * 86400, 5);
}

TEST_F(Web, OnlyASignedReportIsKept) {
    // The wrong key goes first. The log is then expected to start with the report signed by the
    // right one, which fails if the first was written too.
    for (const std::string& key : {std::string("wrong"), server.options().settings.get("WebKey")}) {
        // `os` carries the first letter of the key in use, so the kept line shows which of the two
        // reports it came from. The "&" in `device` must come out as %26, or it would read as the
        // start of another field.
        native::Form form{{"cid", "0"}, {"device", "a&b"}, {"os", key.substr(0, 1)}, {"mac", ""}, {"time", "1"}};
        // The signature is worked out before `sign` is added, so it covers the fields above and
        // not itself.
        form.add("sign", form.signature(key));
        fetch({url("/admin?act_mod=app_open"), form.encode()});
    }
    EXPECT_THAT(readFile(data.path() / "reports.log").value(), StartsWith("app_open cid=0&device=a%26b&os=d&"));
}

TEST_F(Web, APortInUseIsAnError) {
    // The host is written as address and port; the last part after a colon is the port that the
    // fixture's server holds.
    const auto port = parseNumber<uint16_t>(split(server.web().host(), ":").back()).value();
    EXPECT_THROW(Server({.webPort = port, .dataDir = data.path()}), Error);
}

TEST_F(Web, TheClientRefusesOtherProtocolsAndOversizedReplies) {
    writeFileAtomically(package.path() / "res/big", std::string(100, 'x'));
    // The limit itself is allowed: 100 bytes pass under a limit of 100 and fail below under 99.
    EXPECT_TRUE(fetch({.url = url("/package/res/big"), .maxReplyBytes = 100}).ok());

    // The file URL names a file that does exist, so its failure comes from the protocol. The other
    // two are a port where no connection is expected to succeed and an empty URL.
    const HttpRequest refused[] = {{.url = url("/package/res/big"), .maxReplyBytes = 99},
                                   {"file://" + (package.path() / "res/big").string()},
                                   {"http://127.0.0.1:1/"},
                                   {""}};
    for (const HttpRequest& request : refused) {
        // Every kind of failure has the same shape: status 0, an empty body, even if part of one
        // had come, and a third field that is not 0.
        EXPECT_THAT(fetch(request), FieldsAre(0, "", Ne(0), 0, false, false)) << request.url;
    }
}

TEST_F(Web, AServerThatSaysNothingIsGivenUpOn) {
    // The connection completes in the listening socket's backlog, and nothing is ever sent on it.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(silent, 1), 0);
    getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);

    const auto start = std::chrono::steady_clock::now();
    // The client's timeout is one second; the five allowed below leave room for a busy machine
    // while still telling the timeout from a long default.
    const HttpResponse response =
        fetch({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .timeoutSeconds = 1});
    close(silent);
    EXPECT_THAT(response, FieldsAre(0, "", Ne(0), 0, false, false));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// The transfer may finish inside wait, but its callback must not run there: callers count on
// callbacks coming from poll alone.
TEST_F(Web, TheWaitBetweenFramesMovesATransferOnButLeavesItsCallbackToThePoll) {
    using std::chrono::steady_clock;
    std::optional<HttpResponse> result;
    client.send({server.rootUrl()}, [&](const HttpResponse& response) { result = response; });
    const auto start = steady_clock::now();
    // Must last its full second even when the transfer is done earlier, since it stands for the
    // time between two frames.
    client.wait(1);
    EXPECT_GE(steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(result);

    // A fresh transfer needs several calls to finish; after the wait one is enough.
    client.poll();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->ok());

    const auto idle = steady_clock::now();
    // With nothing left in flight, wait must still take up its time and not return at once, or a
    // loop built on it would spin.
    client.wait(0.05);
    EXPECT_GE(steady_clock::now() - idle, std::chrono::milliseconds(50));
}

TEST_F(Web, ACallbackMayAbortAnotherRequestOrThrow) {
    int errors = 0;
    // The hook is shared beyond this test, so the previous one is kept and put back at the end.
    const ErrorHook previous = setErrorHook([&](const ErrorReport&) { ++errors; });
    // Declared before the first request because that one's callback captures it by reference. It
    // gets its value from the second send, in time only because callbacks wait for the poll.
    HttpClient::Id second = 0;
    client.send({""}, [&](const HttpResponse&) {
        client.abort(second);
        // Throws out of the callback. The client must catch it, report it once through the hook
        // and carry on.
        fail("in a callback");
    });
    // Already failed and due in the same poll when the first callback aborts it; its own callback
    // must not run even so.
    second = client.send({""}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Both fail at once and so come due in one poll. The error's report resolves its stack, which in a debug build
    // under load takes longer than the server waits for the request on a connection made meanwhile: so that poll
    // comes first, and the fetch after it shows that the client goes on.
    client.poll();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(fetch({server.rootUrl()}).ok());
    setErrorHook(previous);
}

// Signs in twice with a new kit each time, then uses the first session for a signed request. The
// account stays the same while the session changes, so the credential is what is kept and the
// session is what is issued.
TEST_F(Web, TheDesktopKitSignsItsAccountInWithTheCredentialThatItKeepsForTheSessionThatTheServerIssues) {
    native::Callbacks callbacks;
    std::vector<std::string> logins;
    const auto registration =
        callbacks.add("SDKManagerLoginSuccess", [&](const std::string& text) { logins.push_back(text); });
    native::Settings settings = server.options().settings;
    settings.set("RootURL", server.rootUrl());
    settings.set("KitAccount", "walker");
    for (size_t run = 1; run <= 2; ++run) {
        native::DesktopKit kit(settings);
        kit.call("MainActivity", "sdkLogin");
        // Both calls are needed: poll moves the HTTP request on, and deliver hands the kit's
        // result to the registered callback.
        while (logins.size() < run) {
            client.poll();
            callbacks.deliver();
            std::this_thread::yield();
        }
    }
    // The parts are views into the strings in `logins`, so they are taken only now that it no
    // longer grows. The session stands in the second and again in the fourth place.
    const std::vector<std::string_view> first = split(logins[0], ",");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "walker");
    EXPECT_EQ(first[1], first[3]);
    EXPECT_NE(split(logins[1], ",").at(1), first[1]) << "each login is issued a session of its own";
    EXPECT_EQ(std::filesystem::status(data.path() / "desktop-kit.key").permissions(), native::kOwnerOnly);

    native::Form list{{"cid", "0"},
                      {"account", "walker"},
                      {"os", "x"},
                      {"device", "x"},
                      {"time", std::to_string(std::time(nullptr))}};
    // `openkey` is added after the signature and so is not covered by it; the server is expected
    // to accept the form this way.
    list.add("sign", list.signature(settings.get("WebKey"))).add("openkey", std::string(first[1]));
    EXPECT_EQ(Json::parse(fetch({url("/admin?act_mod=srv_list"), list.encode()}).body).at("ref").asInt64(), 1);
}

TEST_F(Web, WhatAnotherRootHearsOfTheDesktopKitsCredentialSignsNothingInAtThisOne) {
    native::Callbacks callbacks;
    std::vector<std::string> logins;
    const auto registration =
        callbacks.add("SDKManagerLoginSuccess", [&](const std::string& text) { logins.push_back(text); });
    std::mutex mutex;
    // Runs on a port that the system chooses and is given the mutex that the test locks below to
    // look at `heard`, which the action fills on the server's side.
    WebServer fake(0, mutex);
    std::optional<native::Form> heard;
    fake.addAction("kit_login", [&](const WebRequest& request) {
        heard = request.form;
        return Json(Json::Members{{"ref", 0}});
    });
    fake.start();
    const auto signIn = [&](const std::string& root) {
        native::Settings settings = server.options().settings;
        settings.set("RootURL", root);
        settings.set("KitAccount", "walker");
        // The kit is a temporary, gone as soon as the call returns, so the sign-in has to finish
        // without it.
        native::DesktopKit(settings).call("MainActivity", "sdkLogin");
    };

    signIn(server.rootUrl());
    signIn(fake.url("/root"));
    for (bool done = false; !done; std::this_thread::yield()) {
        client.poll();
        callbacks.deliver();
        const std::scoped_lock lock(mutex);
        done = heard && !logins.empty();
    }
    EXPECT_EQ(heard->get("account"), "walker");
    const std::string replayed = fetch({url("/admin?act_mod=kit_login"), heard->encode()}).body;
    EXPECT_EQ(Json::parse(replayed).get("error", 0).asInt(), 9014) << "the honest server's credential is another";
    EXPECT_THAT(logins, ElementsAre(StartsWith("walker,")));
}

TEST_F(Web, AKitKeyKeptByAnEarlierVersionIsReplacedAndNoKeyFileIsLeftForOthersToRead) {
    native::Callbacks callbacks;
    std::mutex mutex;
    WebServer fake(0, mutex);
    std::vector<native::Form> heard;
    fake.addAction("kit_login", [&](const WebRequest& request) {
        heard.push_back(request.form);
        return Json(Json::Members{{"ref", 0}});
    });
    fake.start();
    native::Settings settings = server.options().settings;
    settings.set("RootURL", fake.url("/root"));
    // Signs in and returns a copy of the form that this very sign-in posted, told from earlier
    // ones by the count before it.
    const auto signIn = [&] {
        // The count is taken in a lambda of its own so that the lock is gone before the request is
        // made; held any longer, it would keep the action from running.
        const size_t before = [&] {
            const std::scoped_lock lock(mutex);
            return heard.size();
        }();
        native::DesktopKit(settings).call("MainActivity", "sdkLogin");
        // The lock lasts for the rest of each pass and is released before the yield, which gives
        // the server its turn to add the form.
        for (bool done = false; !done; std::this_thread::yield()) {
            client.poll();
            const std::scoped_lock lock(mutex);
            done = heard.size() > before;
        }
        return heard.back();
    };
    const std::filesystem::path file = data.path() / "desktop-kit.key";
    const auto readableByOthers = std::filesystem::perms::group_read | std::filesystem::perms::others_read;

    // An earlier version's key, which it posted as it stands.
    const std::string earlier = sha256("earlier");
    writeFileAtomically(file, earlier, native::kOwnerOnly | readableByOthers);
    const native::Form first = signIn();
    // The account is "desktop_" and the first twelve characters of a hash of the key; the name
    // that the earlier key would give must not appear.
    EXPECT_NE(first.get("account"), "desktop_" + sha256(earlier).substr(0, 12));
    // Neither the old key as it stands nor its hash for this root may be sent, as either would
    // show that the old key is still in use.
    for (const std::string& fromEarlier : {earlier, native::hashPassword(earlier, webOrigin(fake.url("/")))}) {
        EXPECT_NE(first.get("secret"), fromEarlier);
    }
    EXPECT_EQ(std::filesystem::status(file).permissions(), native::kOwnerOnly);

    // This version's key is kept, and made the player's own however it was left.
    std::filesystem::permissions(file, readableByOthers, std::filesystem::perm_options::add);
    const native::Form second = signIn();
    EXPECT_EQ(second.get("account"), first.get("account"));
    EXPECT_EQ(second.get("secret"), first.get("secret"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), native::kOwnerOnly);
}

TEST_F(Web, EachInstallsDesktopKitSignsInAnAccountOfItsOwnUnlessTheSettingsNameOne) {
    native::Callbacks callbacks;
    std::vector<std::string> accounts;
    const auto registration = callbacks.add(
        "SDKManagerLoginSuccess", [&](const std::string& text) { accounts.emplace_back(split(text, ",").at(0)); });
    native::Settings settings = server.options().settings;
    settings.set("RootURL", server.rootUrl());
    // Waits for one more account than before, but for at most twenty seconds. After a refusal the
    // loop ends with the list unchanged, and the check of its size below reports it.
    const auto signIn = [&] {
        const size_t before = accounts.size();
        native::DesktopKit(settings).call("MainActivity", "sdkLogin");
        // A refused login answers nothing.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (accounts.size() == before && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            callbacks.deliver();
            std::this_thread::yield();
        }
    };
    signIn();
    signIn();
    std::filesystem::remove(data.path() / "desktop-kit.key");  // as another install
    signIn();
    ASSERT_EQ(accounts.size(), 3u);
    EXPECT_THAT(accounts[0], StartsWith("desktop_"));
    EXPECT_EQ(accounts[1], accounts[0]);
    EXPECT_NE(accounts[2], accounts[0]);
}

/// Two players' voice kits, the desktop stand-ins, through the development server's voice host.
TEST_F(Web, AVoiceClipUploadedSignedByOneKitIsFetchedBackByAnother) {
    native::Callbacks callbacks;
    std::vector<std::string> heard;
    std::vector<native::Callbacks::Registration> registrations;
    for (const char* name : {"SpeechManagerRecordCom", "SpeechManagerUploadCom", "SpeechManagerDownloadResult",
                             "SpeechManagerPlayRecordCom"}) {
        registrations.push_back(callbacks.add(name, [&heard, name](const std::string& payload) {
            // Drops the 13 letters of "SpeechManager" that the names share, so
            // "SpeechManagerUploadCom" with "a_1,1" is kept as "UploadCom a_1,1".
            heard.push_back(std::string(name).substr(13) + " " + payload);
        }));
    }
    // `count` is the total since the test began, not the number still to come.
    const auto waitFor = [&](size_t count) {
        while (heard.size() < count) {
            client.poll();
            callbacks.deliver();
            std::this_thread::yield();
        }
    };
    const std::string key = server.options().settings.get("WebKey");
    // Written with "=" between name and value, the form in which this call takes its addresses.
    const std::string addresses = R"({"UploadUrl"=")" + url("/voice/up") + R"(","DownloadUrl"=")" +
                                  url("/voice/down/") + R"(","cid"="7","rid"="0"})";
    const std::string time = std::to_string(server.webTime());
    // Covers the same cid and rid as the addresses above, with the clip's id and the server's
    // time. The kit is handed the finished signature along with the upload.
    const std::string sign =
        native::Form{{"cid", "7"}, {"rid", "0"}, {"file_name", "a_1"}, {"time", time}}.signature(key);

    {
        // The speaker's kit lives only in this block, so the listener's must get the clip from the
        // server.
        native::DesktopKit speaker(server.options().settings);
        speaker.call("MainActivity", "setSpeechUrl", addresses);
        speaker.call("MainActivity", "startSpeech", std::string("a_1"));
        speaker.call("MainActivity", "endSpeech", std::string("a_1"));
        waitFor(1);
        // Sent only after the recording has been reported, as there is no clip to upload before
        // that.
        speaker.call("MainActivity", "uploadRecord", "a_1," + time + "," + sign);
        waitFor(2);
    }
    // The other player's kit, on an iPhone.
    native::DesktopKit listener(server.options().settings);
    listener.call("SDKManager", "setSpeechURL",
                  native::KitDict{{"upUrl", url("/voice/up")}, {"downUrl", url("/voice/down/")}});
    listener.call("SDKManager", "playRecord", native::KitDict{{"speechId", "a_1"}});
    waitFor(4);
    // A clip that was never uploaded reports a failed download, 0, and still reports that playing
    // is over, so this too brings two callbacks and the total to six.
    listener.call("SDKManager", "playRecord", native::KitDict{{"speechId", "never_sent"}});
    waitFor(6);
    EXPECT_THAT(heard, ElementsAre("RecordCom a_1", "UploadCom a_1,1", "DownloadResult a_1,1", "PlayRecordCom a_1",
                                   "DownloadResult never_sent,0", "PlayRecordCom never_sent"));
}

/// Signs as the client does, on the web side's clock unless `time` is given.
struct VoiceUploads : Web {
    // Returns the server's `ref`, 1 for a clip that was kept and 0 for one that was refused, or
    // the negated HTTP status when the request itself failed. An empty `signKey` stands for the
    // server's own key.
    int64_t upload(const std::string& id, const std::string& clip, const std::string& rid = "0",
                   std::optional<int64_t> time = {}, std::string signKey = {}) {
        if (signKey.empty()) signKey = server.options().settings.get("WebKey");
        native::Form form{
            {"cid", "7"}, {"rid", rid}, {"file_name", id}, {"time", std::to_string(time.value_or(server.webTime()))}};
        // The clip is added after the signature, which therefore covers only cid, rid, name and
        // time. It goes as Base64 because the form carries text.
        form.add("sign", form.signature(signKey)).add("data", encodeBase64(clip));
        const HttpResponse reply = fetch({url("/voice/up"), form.encode()});
        if (!reply.ok()) return -reply.status;
        return Json::parse(reply.body).at("ref").asInt64();
    }
};

TEST_F(VoiceUploads, TheVoiceHostKeepsOnlySignedTimelyClipsUnderPlainIds) {
    // Hides the fixture's method of the same name, which is why the calls with other arguments
    // name the class in full. The clip's text holds its id, so a download shows which one it is.
    const auto upload = [&](const std::string& id, const std::string& signKey) {
        return VoiceUploads::upload(id, "clip of " + id, "0", {}, signKey);
    };
    const std::string key = server.options().settings.get("WebKey");
    EXPECT_EQ(upload("b_1", "wrong"), 0);
    EXPECT_EQ(VoiceUploads::upload("b_1", "clip", "0", 100), 0) << "a signed upload of long ago";
    // Neither refused upload may have left anything under the id, which is then taken by a proper
    // one below.
    EXPECT_EQ(fetch({url("/voice/down/b_1")}).status, 404);
    EXPECT_EQ(upload("../b_1", key), 0);
    EXPECT_EQ(upload("b_1", key), 1);
    EXPECT_EQ(fetch({url("/voice/down/b_1")}).body, "clip of b_1");
    EXPECT_EQ(fetch({url("/voice/down/..%2Fb_1")}).status, 404);
    EXPECT_TRUE(fetch({url("/voice/down/madeup_voice_1")}).ok()) << "the clip that the made-up players say";
}

TEST_F(VoiceUploads, ClipsUpToTheLimitAreKeptUntilTheRoleHasItsFill) {
    // Bytes of every value, as a recording's are.
    std::string clip(VoiceClips::kMaxClipBytes, '\0');
    // Starts 0, 138, 25: a body with zero bytes and bytes above 127 shows any step that treats the
    // clip as text.
    for (size_t i = 0; i < clip.size(); ++i) clip[i] = static_cast<char>(i * 7919 % 251);
    // One byte over the limit is refused, while the loop below uploads clips of exactly the limit.
    EXPECT_EQ(upload("big_0", clip + "!"), 0);
    // How many of the largest clips one role may keep. Role 5 is filled with them, after which a
    // single byte more is refused; the same byte from role 6 is kept, so the count is by role.
    const size_t fill = VoiceLimits{}.bytesPerRole / clip.size();
    for (size_t i = 0; i < fill; ++i) ASSERT_EQ(upload(fmt::format("big_{}", i + 1), clip, "5"), 1) << i;
    EXPECT_EQ(fetch({url("/voice/down/big_1")}).body, clip);
    EXPECT_EQ(upload("small_5", "x", "5"), 0) << "past the role's bytes";
    EXPECT_EQ(upload("small_6", "x", "6"), 1);
}

/// A web side of its own with a page that counts what reaches it, spoken to over a raw socket as any sender may.
struct WebBodies : Test {
    // All pages are in place before start, so no request can come in ahead of them. /form has the
    // default limit on its body, and /upload is given a larger one. Both note what reached them,
    // /upload only the size, since its bodies are long.
    WebBodies() {
        web.addPage("/form", [this](const WebRequest& request) {
            reached.push_back(request.form.get("a"));
            return WebReply{"{}"};
        });
        web.addPage("/large", [](const WebRequest&) { return WebReply{.body = std::string(kLargeBytes, 'l')}; });
        web.addPage(
            "/upload",
            [this](const WebRequest& request) {
                reached.push_back(fmt::format("{} bytes", request.form.get("a").size()));
                return WebReply{"{}"};
            },
            WebServer::kMaxUploadBytes);
        web.start();
    }

    // Returns the reply's status, or 0 when the server closed the connection without one.
    int exchange(const std::string& head, const std::string& body = {}) const {
        support::RawConnection connection(web.port());
        connection.send(head + "\r\n" + body);
        return connection.replyStatus();
    }

    static constexpr size_t kLeastBytesPerSecond = 32 << 10;
    static constexpr size_t kLargeBytes = 16 << 20;

    // Declared before the server, which is given it by reference and must not outlive it.
    std::mutex mutex;
    // Limits far shorter than a real sender would need, so that each can be passed within a test
    // of a few seconds: 300 ms for one read, 1.5 s for the whole request, and 1.5 s for a transfer
    // that falls below the least rate.
    WebServer web{0,
                  mutex,
                  0,
                  {.read = std::chrono::milliseconds(300),
                   .deadline = std::chrono::milliseconds(1500),
                   .leastBytesPerSecond = kLeastBytesPerSecond,
                   .stall = std::chrono::milliseconds(1500)}};
    std::vector<std::string> reached;
};

// Puts a body into HTTP's chunked form, each piece after its length in hexadecimal. The form of
// 102 bytes used below becomes one piece headed "66", then the closing "0". An empty body gives
// the closing piece alone.
std::string chunked(const std::string& body, size_t piece = 4096) {
    std::string out;
    for (size_t at = 0; at < body.size(); at += piece) {
        const std::string_view chunk = std::string_view(body).substr(at, piece);
        out += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    return out + "0\r\n\r\n";
}

TEST_F(WebBodies, ABodyPastItsPagesLimitIsRefusedHoweverItComesAndOnlyAWholeOneReachesThePage) {
    const std::string form = "a=" + std::string(100, 'x');
    // Two bytes over the limit of a form, as the "a=" comes on top.
    const std::string large = "a=" + std::string(WebServer::kMaxFormBytes, 'x');
    const auto length = [](size_t bytes) { return fmt::format("Content-Length: {}\r\n", bytes); };
    const auto post = [](std::string_view path) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n", path);
    };
    const std::string chunks = "Transfer-Encoding: chunked\r\n";
    struct Case {
        std::string head;
        std::string body;
        int status;
    };
    // The 413 cases include one whose length alone, 2^40, is refused without a body, and one for
    // an unknown action, so the limit does not depend on the action. The 400 cases are cut short:
    // one lacks 50 of its declared bytes, the other ends after 56 of its chunk's 102. A GET is
    // allowed no such body, however small. The same large body that /form refuses passes at
    // /upload.
    const Case cases[] = {
        {post("/form") + length(form.size()), form, 200},
        {post("/form") + chunks, chunked(form), 200},
        {post("/form") + length(large.size()), large, 413},
        {post("/form") + length(1ull << 40), "", 413},
        {post("/form?act_mod=none") + chunks, chunked(large), 413},
        {post("/form"), large, 413},  // until the sender closes
        {post("/form") + length(form.size() + 50), form, 400},
        {post("/form") + chunks, chunked(form).substr(0, 60), 400},
        {"PUT /form HTTP/1.1\r\nHost: h\r\n" + chunks, chunked(form), 405},
        {"GET /form HTTP/1.1\r\nHost: h\r\n" + chunks, chunked(form), 413},
        {post("/upload") + chunks, chunked(large), 200},
        {post("/upload") + length(WebServer::kMaxUploadBytes + 1), "", 413},
    };
    for (const Case& sent : cases) {
        EXPECT_EQ(exchange(sent.head, sent.body), sent.status) << sent.head;
    }
    // Just the three accepted requests, in the order of the cases: no refused or cut body was
    // handed to a page, not even in part.
    EXPECT_THAT(reached, ElementsAre(std::string(100, 'x'), std::string(100, 'x'),
                                     fmt::format("{} bytes", WebServer::kMaxFormBytes)));
}

TEST_F(WebBodies, SendersWhoTakeTooLongAreCutOffAndLeaveTheOthersAnswered) {
    // Each sends a byte within the timeout of every read: four their bodies, one its head.
    std::vector<std::unique_ptr<support::RawConnection>> slow;
    for (int sender = 0; sender < 4; ++sender) {
        slow.push_back(std::make_unique<support::RawConnection>(web.port()));
        // Declares 100 bytes, but at one byte every 100 ms only about 30 come in the three
        // seconds, so the body cannot complete. Each byte arrives within the 300 ms for a read,
        // which leaves the deadline as the one limit that can end it.
        slow.back()->send("POST /form HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\na=");
    }
    slow.push_back(std::make_unique<support::RawConnection>(web.port()));
    slow.back()->send("GET /form HTTP/1.1\r\n");
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        // Some of these connections are closed by the server on the way; sending on them then
        // fails, and the result is ignored.
        for (const auto& sender : slow) sender->send("x");
        EXPECT_EQ(exchange("GET /form HTTP/1.1\r\nHost: h\r\n"), 200) << "another is answered meanwhile";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (const auto& sender : slow) EXPECT_EQ(sender->replyStatus(), 0) << "ended at the deadline, unanswered";
    // The answered GETs carry no "a" and leave empty texts. Any other entry would be a slow body
    // that reached the page.
    EXPECT_THAT(reached, testing::Each(std::string()));
}

TEST_F(WebBodies, ATransferThatKeepsMovingOutlastsTheDeadlineAndOneThatCrawlsIsEnded) {
    using namespace std::chrono_literals;
    // Three deadlines long: one reader well above the least rate, one at a tenth of it.
    const auto reader = [&](size_t bytesPerSecond) {
        return std::async(std::launch::async, [this, bytesPerSecond] {
            support::RawConnection connection(web.port());
            connection.send("GET /large HTTP/1.1\r\nHost: h\r\n\r\n");
            const support::RawConnection::Reading slow = connection.readSlowly(bytesPerSecond, 4500ms);
            const support::RawConnection::Reading rest = connection.readSlowly(SIZE_MAX, 2s);
            return std::pair(slow.ended, slow.bytes.size() + rest.bytes.size());
        });
    };
    // At 262144 bytes a second it has about 1.2 MB of the 16 MiB after the slow part, so the
    // transfer is still under way long after the 1.5 s deadline.
    auto steady = reader(8 * kLeastBytesPerSecond);
    auto crawling = reader(kLeastBytesPerSecond / 10);
    const auto [steadyEnded, steadyBytes] = steady.get();
    EXPECT_FALSE(steadyEnded);
    // More than the body, since the count includes the reply's head.
    EXPECT_GT(steadyBytes, kLargeBytes) << "the whole reply";
    // Half the reply, and not the few kilobytes read slowly, because what was already buffered on
    // the way still arrives after the server has given up.
    EXPECT_LT(crawling.get().second, kLargeBytes / 2);

    // So with a body that takes more than a form: one that keeps coming reaches its page.
    const auto upload = [&](size_t bytesPerSecond, size_t bytes) {
        support::RawConnection connection(web.port());
        connection.send(fmt::format("POST /upload HTTP/1.1\r\nHost: h\r\nContent-Length: {}\r\n\r\na=", bytes + 2));
        constexpr auto kTick = 100ms;
        const size_t piece = bytesPerSecond / 10;
        for (size_t sent = 0; sent < bytes; sent += piece) {
            // A failed send means that the server has closed the connection; the status read after
            // the loop then tells how it ended.
            if (!connection.send(std::string(std::min(piece, bytes - sent), 'x'))) break;
            std::this_thread::sleep_for(kTick);
        }
        return connection.replyStatus();
    };
    // Twelve seconds' worth at the least rate, sent at four times that rate, takes about 3 s,
    // twice the deadline. The second upload runs at a quarter of the least rate and would need 4
    // s; it is ended with no reply, and its page never sees it.
    EXPECT_EQ(upload(4 * kLeastBytesPerSecond, 12 * kLeastBytesPerSecond), 200);
    EXPECT_EQ(upload(kLeastBytesPerSecond / 4, kLeastBytesPerSecond), 0);
    EXPECT_THAT(reached, ElementsAre(fmt::format("{} bytes", 12 * kLeastBytesPerSecond)));
}

}  // namespace
}  // namespace devserver
