#include "testplay/TestPlayLink.h"
#include "testplay/WebSocketClient.h"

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
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
};

TEST(TestPlayLinkTest, OnlyAPlayerTheEditorStartedWithTheLinksPortAndTokenLinks)
{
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
    body.AddMember("projectFilename", rapidjson::Value("/home/ユーザー/\"game\"/data/test.json"), body.GetAllocator());
    EXPECT_EQ(vexa::TestPlayLink::replyLine("system feedbackInfo ", body),
              "system feedbackInfo {\"projectFilename\":\"/home/ユーザー/\\\"game\\\"/data/test.json\"}");
}

TEST(TestPlayLinkTest, NoEditorListeningLeavesTheLinkClosed)
{
    vexa::WebSocketClient client;
    // Port 1 on the loopback interface: nobody listens there without privileges.
    EXPECT_FALSE(client.open(1, "/?token=00", 1000));
    EXPECT_FALSE(client.isOpen());
}

} // namespace
