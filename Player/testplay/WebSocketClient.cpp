/*
 * Speaks the client side of the WebSocket protocol over a plain TCP socket to a server on the same
 * machine. Opening connects and performs the HTTP upgrade while the socket still blocks, then
 * makes it non-blocking so that polling can run inside a frame. Polling drains the socket into an
 * input buffer, cuts complete frames from it and hands finished messages to the caller's handler;
 * an incomplete frame stays buffered for the next poll. Sending builds one masked frame and writes
 * it whole. A failed write, a protocol error or a closed peer ends in the same reset of socket and
 * buffers, after which the object can be opened again.
 */
#include "testplay/WebSocketClient.h"

#include "base/base64.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

namespace vexa {

namespace {

// The low four bits of a frame's first byte. Because a continuation is 0 and never starts a
// message, _messageOpcode can use 0 for "no message in progress".
enum Opcode { kContinuation = 0x0, kText = 0x1, kBinary = 0x2, kClose = 0x8, kPing = 0x9, kPong = 0xA };

// SHA-1 (FIPS 180-4), needed only to check the server's handshake answer.
std::string sha1(const std::string& message)
{
    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string data = message;
    const uint64_t bits = static_cast<uint64_t>(message.size()) * 8;
    data.push_back(static_cast<char>(0x80));
    // Padding leaves exactly 8 bytes of the last 64-byte block for the bit length. The handshake
    // input is 60 bytes (a 24-character key and a 36-character suffix): 0x80 makes 61, zeros fill
    // up to 120, and the length brings it to 128, which is two blocks.
    while (data.size() % 64 != 56)
        data.push_back('\0');
    for (int i = 7; i >= 0; --i)
        data.push_back(static_cast<char>((bits >> (i * 8)) & 0xFF));
    // The count must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; the
    // calls here use 1, 5 and 30.
    auto rotl = [](uint32_t value, int count) { return (value << count) | (value >> (32 - count)); };
    for (size_t chunk = 0; chunk < data.size(); chunk += 64) {
        uint32_t w[80];
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(data.data() + chunk + i * 4);
            w[i] = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
        }
        for (int i = 16; i < 80; ++i)
            w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const uint32_t next = rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = next;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::string digest;
    // The digest is 20 raw bytes, high byte of each word first, not hexadecimal text; acceptFor()
    // encodes these bytes directly.
    for (uint32_t word : h)
        for (int shift = 24; shift >= 0; shift -= 8)
            digest.push_back(static_cast<char>((word >> shift) & 0xFF));
    return digest;
}

std::string base64(const std::string& bytes)
{
    char* encoded = nullptr;
    const int length = cocos2d::base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()), &encoded);
    std::string text = encoded && length > 0 ? std::string(encoded, static_cast<size_t>(length)) : std::string();
    // The encoder allocates the buffer and the caller frees it. Freeing null is harmless, so this
    // also covers an encoding that produced nothing.
    std::free(encoded);
    return text;
}

std::string randomBytes(size_t count)
{
    std::random_device device;
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<char>(device() & 0xFF));
    return bytes;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The value of a header line of an HTTP answer, or empty; names compare without case.
std::string headerValue(const std::string& head, const std::string& name)
{
    const std::string lowerHead = lowered(head);
    // The leading line break ties the match to the start of a line, so a name inside another
    // header's value is not taken. Lowering keeps the length, so positions found here also fit the
    // original text, from which the value is cut with its case intact.
    const size_t at = lowerHead.find("\r\n" + lowered(name) + ":");
    if (at == std::string::npos)
        return std::string();
    // Skips the line break, the name and the colon: with a match at 20 and a 7-letter name, the
    // value begins at 30.
    size_t begin = at + 2 + name.size() + 1;
    const size_t end = head.find("\r\n", begin);
    while (begin < end && head[begin] == ' ')
        ++begin;
    size_t last = end;
    while (last > begin && head[last - 1] == ' ')
        --last;
    return head.substr(begin, last - begin);
}

// Clamped at 0 because poll() takes a negative timeout as waiting forever; 0 just checks once and
// returns.
int remainingMilliseconds(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

WebSocketClient::~WebSocketClient() { drop(); }

std::string WebSocketClient::acceptFor(const std::string& key)
{
    return base64(sha1(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"));
}

bool WebSocketClient::open(uint16_t port, const std::string& path, int timeoutMilliseconds)
{
    // Opening again discards the former connection and any half-read input, so no old bytes can
    // mix with the new stream.
    drop();
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0)
        return false;
    if (!handshake(port, path, timeoutMilliseconds)) {
        drop();
        return false;
    }
    // From here on reads never block the game's frame.
    ::fcntl(_socket, F_SETFL, ::fcntl(_socket, F_GETFL) | O_NONBLOCK);
    // Sends small frames at once instead of letting TCP hold them back to join them with later
    // data.
    const int noDelay = 1;
    ::setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
    return true;
}

bool WebSocketClient::handshake(uint16_t port, const std::string& path, int timeoutMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        return false;
    // A fresh key for each connection lets the check below tell an answer to this request from an
    // unrelated one.
    const std::string key = base64(randomBytes(16));
    const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key
        + "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    if (!writeAll(request.data(), request.size()))
        return false;
    std::string answer;
    size_t headEnd = std::string::npos;
    while (headEnd == std::string::npos) {
        pollfd wait = {_socket, POLLIN, 0};
        // The deadline is shared by all rounds, so an answer that trickles in does not extend the
        // wait. The size limit stops a server that never ends its header.
        if (::poll(&wait, 1, remainingMilliseconds(deadline)) <= 0 || answer.size() > 16384)
            return false;
        char buffer[4096];
        const ssize_t got = ::recv(_socket, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false;
        answer.append(buffer, static_cast<size_t>(got));
        headEnd = answer.find("\r\n\r\n");
    }
    // Keeps the line break of the last header, which headerValue() needs to find where that value
    // ends.
    const std::string head = answer.substr(0, headEnd + 2);
    if (head.compare(0, 12, "HTTP/1.1 101") != 0 || headerValue(head, "Sec-WebSocket-Accept") != acceptFor(key))
        return false;
    // The server may send its first frames together with the answer; those bytes are already read
    // and must go to takeFrames().
    _input = answer.substr(headEnd + 4);
    return true;
}

bool WebSocketClient::writeAll(const char* data, size_t size)
{
    while (size > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // could end the process.
        const ssize_t sent = ::send(_socket, data, size, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR))
            continue;
        // With the socket non-blocking, a full send buffer is normal. Each such wait may hold the
        // caller for up to 5 seconds before the write counts as failed.
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait = {_socket, POLLOUT, 0};
            if (::poll(&wait, 1, 5000) <= 0)
                return false;
            continue;
        }
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool WebSocketClient::sendText(const std::string& text) { return sendFrame(kText, text.data(), text.size()); }

bool WebSocketClient::sendBinary(const std::string& bytes) { return sendFrame(kBinary, bytes.data(), bytes.size()); }

bool WebSocketClient::sendFrame(int opcode, const char* data, size_t size)
{
    if (_socket < 0)
        return false;
    std::string frame;
    // The top bit marks a final frame, so each outgoing message is a single frame, never split.
    frame.push_back(static_cast<char>(0x80 | opcode));
    // Frames of a client are always masked.
    if (size < 126) {
        // The top bit announces the mask and the low seven bits carry the size. A payload of 300
        // bytes does not fit, so it is written as 126 followed by 0x01 0x2C.
        frame.push_back(static_cast<char>(0x80 | size));
    } else if (size <= 0xFFFF) {
        frame.push_back(static_cast<char>(0x80 | 126));
        frame.push_back(static_cast<char>((size >> 8) & 0xFF));
        frame.push_back(static_cast<char>(size & 0xFF));
    } else {
        frame.push_back(static_cast<char>(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.push_back(static_cast<char>((static_cast<uint64_t>(size) >> shift) & 0xFF));
    }
    const std::string mask = randomBytes(4);
    frame += mask;
    const size_t payloadStart = frame.size();
    frame.append(data, size);
    for (size_t i = 0; i < size; ++i)
        frame[payloadStart + i] = static_cast<char>(frame[payloadStart + i] ^ mask[i % 4]);
    if (writeAll(frame.data(), frame.size()))
        return true;
    // A failed write may have left part of a frame on the stream, and the peer could not find the
    // next frame's start, so the connection is given up.
    drop();
    return false;
}

bool WebSocketClient::poll(const MessageHandler& handler)
{
    if (_socket < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::recv(_socket, buffer, sizeof(buffer), 0);
        if (got > 0) {
            _input.append(buffer, static_cast<size_t>(got));
            // The 16 spare bytes leave room for the longest frame header read here, 10 bytes,
            // beside a payload of the largest size.
            if (_input.size() > kMaxMessageSize + 16) {
                drop();
                return false;
            }
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The peer went away; what came before still counts.
        takeFrames(handler);
        drop();
        return false;
    }
    if (takeFrames(handler))
        return true;
    drop();
    return false;
}

bool WebSocketClient::takeFrames(const MessageHandler& handler)
{
    size_t at = 0;
    // The socket is tested first because a failed reply or a handler that closes the link clears
    // _input; the subtraction would then wrap around below zero.
    while (_socket >= 0 && _input.size() - at >= 2) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(_input.data() + at);
        const size_t available = _input.size() - at;
        const bool fin = (bytes[0] & 0x80) != 0;
        const int opcode = bytes[0] & 0x0F;
        // A server never masks; reserved bits mean extensions we never asked for.
        if ((bytes[1] & 0x80) != 0 || (bytes[0] & 0x70) != 0)
            return false;
        uint64_t length = bytes[1] & 0x7F;
        size_t header = 2;
        if (length == 126) {
            // Too few bytes is no error: the loop ends without moving past this frame, and the
            // next poll tries it again from its first byte.
            if (available < 4)
                break;
            length = (uint64_t(bytes[2]) << 8) | bytes[3];
            header = 4;
        } else if (length == 127) {
            if (available < 10)
                break;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | bytes[2 + i];
            header = 10;
        }
        // Checked before the length is used for waiting or copying, and together with the
        // fragments gathered so far, so splitting a message does not get round the limit.
        if (length > kMaxMessageSize || _message.size() + length > kMaxMessageSize)
            return false;
        if (available - header < length)
            break;
        const std::string payload(_input.data() + at + header, static_cast<size_t>(length));
        at += header + static_cast<size_t>(length);
        if (opcode == kClose) {
            // Echoes at most the two-byte status code and leaves out the reason text. Returning
            // false then makes poll() drop the connection.
            sendFrame(kClose, payload.data(), std::min<size_t>(payload.size(), 2));
            return false;
        }
        // Control frames leave _message alone, so they may arrive between fragments: "Hel", a
        // ping, then "lo" gives one pong and one message "Hello".
        if (opcode == kPing) {
            sendFrame(kPong, payload.data(), payload.size());
            continue;
        }
        if (opcode == kPong)
            continue;
        if (opcode == kText || opcode == kBinary) {
            _messageOpcode = opcode;
            _message = payload;
        } else if (opcode == kContinuation && _messageOpcode != 0) {
            _message += payload;
        } else {
            return false;
        }
        if (fin) {
            const bool binary = _messageOpcode == kBinary;
            // The state is reset and the text moved to a local before the call, so a handler that
            // closes the connection does not clear the message it is reading.
            _messageOpcode = 0;
            std::string message;
            message.swap(_message);
            handler(message, binary);
        }
    }
    // A handler may have closed the connection, which emptied the buffer.
    if (_socket < 0)
        return false;
    // Removes the handled frames in one go, keeping only the start of an unfinished one.
    _input.erase(0, at);
    return true;
}

void WebSocketClient::close()
{
    if (_socket < 0)
        return;
    // Status code 1000, normal closure, high byte first: 0x03E8.
    const char normal[2] = {0x03, static_cast<char>(0xE8)};
    sendFrame(kClose, normal, sizeof(normal));
    drop();
}

// Sends nothing to the peer, unlike close(). Setting the socket to -1 makes repeated calls
// harmless, which matters because sendFrame() may already have dropped it when poll() does so
// again.
void WebSocketClient::drop()
{
    if (_socket >= 0)
        ::close(_socket);
    _socket = -1;
    _input.clear();
    _message.clear();
    _messageOpcode = 0;
}

} // namespace vexa
