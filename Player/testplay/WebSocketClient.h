#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace vexa {

/**
 * A WebSocket client (RFC 6455) over a plain TCP connection to the loopback interface: text
 * and binary messages, no extensions. The handshake blocks for a bounded time; afterwards
 * poll() reads only what has arrived, so the game's frame never waits for the peer.
 */
class WebSocketClient {
public:
    /** Messages larger than this end the connection. */
    static constexpr size_t kMaxMessageSize = 64 * 1024 * 1024;

    using MessageHandler = std::function<void(const std::string& message, bool binary)>;

    WebSocketClient() = default;
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    /** Connects to 127.0.0.1:port and asks for the path (with its query); false when refused. */
    bool open(uint16_t port, const std::string& path, int timeoutMilliseconds);
    bool isOpen() const { return _socket >= 0; }
    bool sendText(const std::string& text);
    bool sendBinary(const std::string& bytes);
    /** Hands every complete message that has arrived to the handler; false once the connection is gone. */
    bool poll(const MessageHandler& handler);
    /** Sends the close frame and drops the connection. */
    void close();

    /** The Sec-WebSocket-Accept answer to a key: base64 of SHA-1 of the key and the protocol's GUID. */
    static std::string acceptFor(const std::string& key);

private:
    bool handshake(uint16_t port, const std::string& path, int timeoutMilliseconds);
    bool sendFrame(int opcode, const char* data, size_t size);
    bool writeAll(const char* data, size_t size);
    /** Takes the frames complete in the input buffer; false on a protocol fault or a close. */
    bool takeFrames(const MessageHandler& handler);
    void drop();

    int _socket = -1;
    std::string _input;
    std::string _message;
    int _messageOpcode = 0;
};

} // namespace vexa
