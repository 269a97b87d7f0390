// The real transport: a non-blocking TCP socket. Host names are resolved off the main thread.
#pragma once

#include <memory>

#include "native/net/Transport.h"

namespace native {

class SocketTransport final : public Transport {
public:
    SocketTransport();
    ~SocketTransport() override;

    void connect(const std::string& host, uint16_t port) override;
    void close() override;
    State poll() override;
    size_t read(std::span<char> buffer) override;
    size_t write(std::string_view bytes) override;

private:
    struct Context;
    class Stream;

    std::unique_ptr<Context> _context;
    std::shared_ptr<Stream> _stream;  ///< Shared with its pending operations, which may outlive a `close`.
};

}  // namespace native
