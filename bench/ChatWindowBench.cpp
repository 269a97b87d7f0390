// The chat window. A line joining an open window whose list holds its 31 bubbles already, which drops the oldest,
// must take at most 0.5 ms.
#include <benchmark/benchmark.h>

#include "game/chat/ChatCtrl.h"
#include "game/chat/ChatMsgRecord.h"
#include "game/chat/ChatView.h"
#include "support/TestClient.h"

namespace {

using game::ChatCtrl;
using game::ChatMsgRecord;
using game::ChatView;
using game::NoticeChannel;
using support::TestClient;

game::ChatMsgPtr worldLine(uint32_t serial) {
    auto line = std::make_shared<ChatMsgRecord>();
    line->channel = NoticeChannel::WORLD_CHAT;
    line->rid = Int64{TestClient::kServerId << 6, 100 + serial % 7};
    line->name = "青丘过客";
    line->msg = "今晚一起去打世界首领吗[3]，缺一个奶妈";
    line->vip = 3;
    return line;
}

void ChatWindow_AddLineTo31Bubbles(benchmark::State& state) {
    TestClient client;
    client.boot();
    client.enterWorld();
    ChatView& window = ChatCtrl::instance->view<ChatView>();
    ChatCtrl::instance->viewManager();
    client.advance(0.3);
    uint32_t serial = 0;
    for (size_t i = 0; i < ChatView::kMaxBubbles; ++i) window.addMsgToChannel(worldLine(++serial));
    client.tick();
    for (auto _ : state) {
        window.addMsgToChannel(worldLine(++serial));
        state.PauseTiming();
        client.tick();  // lets go of the bubble that dropped out
        state.ResumeTiming();
    }
}
BENCHMARK(ChatWindow_AddLineTo31Bubbles)->Unit(benchmark::kMicrosecond);

}  // namespace
