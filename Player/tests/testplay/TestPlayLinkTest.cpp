/*
 * Checks the player's side of the connection to the editor: when a link is made, how messages and
 * replies are handled, and how the shared frame memory is opened and read. The link tests set the
 * environment or pass a message straight to the handler, so none of them needs a running editor.
 * The memory tests play the editor's part themselves by creating a real shared memory block, which
 * the code under test then opens by name.
 */
#include "testplay/SharedFrameMemory.h"
#include "testplay/TestPlayLink.h"
#include "testplay/WebSocketClient.h"

#include "platform/CCGLViewNull.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The environment a test play hands over, set for one test.
class LinkEnvironment {
public:
    LinkEnvironment(const char* port, const char* token)
    {
        setOrUnset("TESSAL_LINK_PORT", port);
        setOrUnset("TESSAL_LINK_TOKEN", token);
    }
    ~LinkEnvironment()
    {
        ::unsetenv("TESSAL_LINK_PORT");
        ::unsetenv("TESSAL_LINK_TOKEN");
    }

private:
    static void setOrUnset(const char* name, const char* value)
    {
        // Null has to remove the variable and not set it empty, so that a value inherited from the
        // shell cannot stand in for a missing one.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
};

TEST(TestPlayLinkTest, OnlyAPlayerTheEditorStartedWithTheLinksPortAndTokenLinks)
{
    // The start by hand differs from this in its second argument, "0" in place of "4242", and has
    // to be refused even with a valid port and token.
    const std::vector<std::string> byEditor {"player", "4242", "data/test.json", "en_US"};
    struct Case {
        std::vector<std::string> arguments;
        const char* port;
        const char* token;
        bool links;
        const char* what;
    };
    const Case cases[] = {
        {byEditor, "40000", "0123abcdef", true, "an editor's start"},
        {{"player", "0", "data/project.json"}, "40000", "0123abcdef", false, "a start by hand"},
        {{"player"}, "40000", "0123abcdef", false, "a start without arguments"},
        {byEditor, nullptr, "0123abcdef", false, "no port"},
        {byEditor, "40000", nullptr, false, "no token"},
        {byEditor, "0", "0123abcdef", false, "port 0"},
        {byEditor, "70000", "0123abcdef", false, "a port beyond 16 bits"},
        {byEditor, "40000", "01 HTTP/1.1\r\n", false, "a token that would break the request line"},
    };
    for (const Case& c : cases) {
        // The object lives for one round of the loop, so each case starts without the variables of
        // the one before.
        LinkEnvironment environment(c.port, c.token);
        EXPECT_EQ(vexa::TestPlayLink::fromStart(c.arguments) != nullptr, c.links) << c.what;
    }
}

TEST(TestPlayLinkTest, TheHandshakeAnswerIsTheProtocolsDigest)
{
    // The worked example of the WebSocket standard (RFC 6455).
    EXPECT_EQ(vexa::WebSocketClient::acceptFor("dGhlIHNhbXBsZSBub25jZQ=="), "s3pPLMBiTxaQ9kYGzzhZRbK+xOo=");
}

TEST(TestPlayLinkTest, ReplyLinesCarryTheirMembersAsJson)
{
    rapidjson::Document body(rapidjson::kObjectType);
    // The value refers to the literal without copying it, which works because a literal outlives
    // the document. In the reply the quotes are escaped and the UTF-8 text stays as it is.
    body.AddMember("projectFilename", rapidjson::Value("/home/ユーザー/\"game\"/data/test.json"), body.GetAllocator());
    EXPECT_EQ(vexa::TestPlayLink::replyLine("system feedbackInfo ", body),
              "system feedbackInfo {\"projectFilename\":\"/home/ユーザー/\\\"game\\\"/data/test.json\"}");
}

// The user watches a test play and an object preview in the game's window, which may lie under
// the editor's: those starts bring it forward; the previews the editor shows itself do not.
TEST(TestPlayLinkTest, ATestPlayOrAnObjectPreviewBringsTheWindowForward)
{
    struct Case {
        const char* message;
        // A message counts as a whole: pausing and connecting an object together still raise the
        // window once. For startScene the number decides, as -1 raises it and 99999998 does not.
        unsigned int raises;
    };
    const Case cases[] = {
        {"{\"system\":[{\"startScene\":-1}]}", 1},
        {"{\"object\":[{\"connect\":{\"objectId\":1}}]}", 1},
        {"{\"system\":[{\"setPause\":true}],\"object\":[{\"connect\":{\"objectId\":1}}]}", 1},
        {"{\"system\":[{\"startScene\":99999998}]}", 0},
        {"{\"system\":[{\"setPause\":false}]}", 0},
        {"{\"system\":[{\"setPreviewMode\":\"particle\"}],\"particle\":[{\"start\":null}]}", 0},
        {"{\"object\":[{\"remove\":{\"objectId\":1,\"instanceId\":3}}]}", 0},
    };
    for (const Case& c : cases) {
        // A new view for each case starts the count of raises afresh.
        cocos2d::GLViewNull* view = cocos2d::GLViewNull::create(cocos2d::Size(640, 480));
        view->retain();
        // The view must be the director's before the message is handled, so that the raise reaches
        // the one whose count is read.
        view->attachToDirector();
        vexa::TestPlayLink link(40000, "00");
        link.handleMessage(c.message);
        EXPECT_EQ(view->getRaiseCount(), c.raises) << c.message;
        view->end();
        view->release();
    }
}

TEST(TestPlayLinkTest, NoEditorListeningLeavesTheLinkClosed)
{
    vexa::WebSocketClient client;
    // Port 1 on the loopback interface: nobody listens there without privileges.
    EXPECT_FALSE(client.open(1, "/?token=00", 1000));
    EXPECT_FALSE(client.isOpen());
}

// A frame memory block as the editor makes it, removed when the test ends.
class EditorFrameBlock {
public:
    // The process id keeps test runs at the same time apart, and the name stays in the accepted
    // form of "Vexa" and digits.
    explicit EditorFrameBlock(off_t size) : _name("Vexa" + std::to_string(900000000 + ::getpid()))
    {
        ::shm_unlink(("/" + _name).c_str());
        // O_EXCL makes this fail if the name exists, hence the unlink before it, which clears a
        // block left by an earlier process with the same id.
        _handle = ::shm_open(("/" + _name).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        // A new shared memory object has size 0, so it needs its size before anyone can use its
        // bytes.
        grow(size);
    }
    ~EditorFrameBlock()
    {
        ::close(_handle);
        ::shm_unlink(("/" + _name).c_str());
    }
    // The size is the new total, not an addition; bytes already in the block are kept.
    void grow(off_t size) { EXPECT_EQ(::ftruncate(_handle, size), 0); }
    const std::string& name() const { return _name; }

private:
    std::string _name;
    int _handle = -1;
};

TEST(SharedFrameMemoryTest, OnlyTheEditorsBlockNamesAreOpened)
{
    for (const char* name : {"Vexa4242", "Vexa0"})
        EXPECT_TRUE(vexa::SharedFrameMemory::isBlockName(name)) << name;
    // Among the refused names are path parts, a leading slash, a letter after the digits and a
    // number that is too long.
    for (const char* name : {"", "Vexa", "vexa12", "Vexa12/../x", "/Vexa12", "Vexa12a", "Vexa123456789012345678901234567890"})
        EXPECT_FALSE(vexa::SharedFrameMemory::isBlockName(name)) << name;
    vexa::SharedFrameMemory memory;
    EXPECT_FALSE(memory.open("Vexa1")) << "a block nobody made was opened";
    // After a failed open there is no memory to point into, so even a small span is null.
    EXPECT_EQ(memory.span(0, 4), nullptr);
}

TEST(SharedFrameMemoryTest, ASpanLiesWhollyInTheBlockWhichMayHaveGrown)
{
    EditorFrameBlock block(4096);
    vexa::SharedFrameMemory memory;
    ASSERT_TRUE(memory.open(block.name()));
    uint8_t* start = memory.span(0, 4096);
    ASSERT_NE(start, nullptr);
    // Marks the last byte of the first 4096, to be found again after the block has grown.
    start[4095] = 7;
    // 4092 + 4 = 4096 ends exactly at the end of the block and is allowed; starting at 4093 would
    // need one byte more.
    EXPECT_EQ(memory.span(4092, 4), start + 4092);
    EXPECT_EQ(memory.span(4093, 4), nullptr) << "a span past the end";
    EXPECT_EQ(memory.span(-4, 4), nullptr);
    EXPECT_EQ(memory.span(0, 0), nullptr);
    // Offset plus length would overflow in this case and the next, so the bounds check cannot rely
    // on a plain sum.
    EXPECT_EQ(memory.span(INT64_MAX, 4), nullptr);
    EXPECT_EQ(memory.span(4, INT64_MAX), nullptr);
    // The editor grows the block for a larger screen.
    block.grow(3 * 4096);
    // 4096 + 8192 = 12288 is the whole new size. The view may have moved to cover it, so the test
    // goes on with the new pointer and leaves `start` alone.
    uint8_t* grown = memory.span(4096, 2 * 4096);
    ASSERT_NE(grown, nullptr);
    // One byte before offset 4096 is byte 4095, the one marked above.
    EXPECT_EQ(grown[-1], 7) << "the view after growing is not the same block";
}

} // namespace
