// The checked JSON access every reader uses, and the text helpers of the data readers.
#include "DataTestSupport.h"

#include "data/FieldReaders.h"
#include "data/FileNames.h"
#include "data/JsonAccess.h"
#include "data/ListReading.h"
#include "data/SharedTexts.h"
#include "data/Utf8.h"

#include <gtest/gtest.h>

using namespace vexa::data;

namespace {

// Each member holds a different kind of value, so one text can show what a reader does with a
// wrong kind. "big" is 2^32 - 1, one that fits 32 bits unsigned but not an int, and "byte" is
// above 255. "absent", used below, must stay out of it.
const char* const sample = R"({"int": -1, "big": 4294967295, "real": 2.5, "flag": true, "text": "abc", "byte": 300,
    "list": [1, 2], "object": {"a": 1}, "null": null})";

// A member name and the int a read of it must give; used for checked::get and, further down, for
// JsonFields.
struct IntCase {
    const char* member;
    int expected;
};

TEST(CheckedAccess, IntegersReadOnlyFromJsonIntegers)
{
    const auto json = datatest::parse(sample);
    // "big" keeps its low 32 bits, all ones, which as an int is -1. 2.5 is not cut to 2, nor true
    // turned into 1: both read as 0, like a missing member.
    const IntCase cases[] = {
        { "int", -1 }, { "big", -1 }, { "real", 0 }, { "flag", 0 }, { "text", 0 }, { "list", 0 }, { "null", 0 }, { "absent", 0 },
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(checked::get<int>(json, c.member), c.expected) << c.member;
    // The third argument replaces the 0, both for a missing member and for one of the wrong kind.
    EXPECT_EQ(checked::get<int>(json, "absent", 7), 7);
    EXPECT_EQ(checked::get<int>(json, "text", 7), 7);
}

TEST(CheckedAccess, EachKindFallsBackWhenTheMemberHoldsAnother)
{
    const auto json = datatest::parse(sample);
    // The mirror of "big" above: -1 wraps round to 2^32 - 1.
    EXPECT_EQ(checked::get<unsigned int>(json, "int"), 4294967295u);
    // An integer is accepted as a double, though a real number is refused as an int.
    EXPECT_DOUBLE_EQ(checked::get<double>(json, "int"), -1.0);
    EXPECT_DOUBLE_EQ(checked::get<double>(json, "text"), 0.0);
    EXPECT_TRUE(checked::get<bool>(json, "flag"));
    // A bool is read from true and false alone; a number other than 0 does not count as true.
    EXPECT_FALSE(checked::get<bool>(json, "int"));
    // 300 is cut to its low eight bits, 300 - 256 = 44, and not held at 255.
    EXPECT_EQ(checked::get<unsigned char>(json, "byte"), 44);
    EXPECT_EQ(checked::get<std::string>(json, "text"), "abc");
    EXPECT_EQ(checked::get<std::string>(json, "int"), "");
    // Even for a JSON null the result is a string object, so its getCString can be called without
    // a test for nullptr.
    EXPECT_STREQ(checked::text(json, "null")->getCString(), "");
}

TEST(CheckedAccess, AValueThatIsNoObjectHasNoMembers)
{
    const auto json = datatest::parse("[1, 2]");
    // RapidJSON's own member search requires an object, so the kind has to be tested before
    // searching. "0" is taken as a name here, not as an index into the array.
    EXPECT_EQ(checked::find(json, "0"), nullptr);
    EXPECT_EQ(checked::get<int>(json, "0"), 0);
    // settings answers with an object even here, so a reader can go on to ask it for members.
    EXPECT_TRUE(checked::settings(json, "x").IsObject());
    // The parsed document is a temporary that dies with the statement. That is harmless while the
    // result is compared with nullptr; a pointer to a found member would dangle.
    EXPECT_EQ(checked::findArray(datatest::parse(sample), "object"), nullptr);
    EXPECT_EQ(checked::findObject(datatest::parse(sample), "list"), nullptr);
}

// Names that agree in length, first and last letter or in their first eight bytes must still be
// told apart; the first of two equal names wins; a missing member reads as 0.
TEST(RecordFields, EachNameFindsItsOwnMember)
{
    // The closing brace is left off so that more members can be appended. The two long
    // "horizontalMoveSpee" names differ in their last letter alone, "x" occurs twice with 3 before
    // 8, and the empty name is a member like the others.
    std::string text = R"({"moveSpeedA": 1, "moveSpeedB": 2, "x": 3, "y": 4, "horizontalMove": 5, "horizontalMoveSpeed": 6,
        "horizontalMoveSpeeX": 7, "x": 8, "": 9, "ab": 10)";
    const auto few = datatest::parse(text + "}");
    // More members than the index takes: the plain look-up answers the same.
    for (int i = 0; i < 40; ++i)
        text += ", \"filler" + std::to_string(i) + "\": -1";
    // 10 members plus 40 fillers make 50; the fillers hold -1, which no case expects.
    const auto many = datatest::parse(text + "}");
    const IntCase cases[] = {
        { "moveSpeedA", 1 }, { "moveSpeedB", 2 }, { "moveSpeedC", 0 }, { "x", 3 }, { "y", 4 }, { "z", 0 },
        { "horizontalMove", 5 }, { "horizontalMoveSpeed", 6 }, { "horizontalMoveSpeeX", 7 }, { "horizontalMoveSpeeY", 0 },
        { "", 9 }, { "ab", 10 }, { "a", 0 }, { "abc", 0 }, { "moveSpeed", 0 },
    };
    for (const auto* json : { &few, &many }) {
        // One reader answers all cases in turn, so a name that is not found must not upset the
        // look-ups after it.
        JsonFields in(*json);
        for (const IntCase& c : cases) {
            // No case expects -100, so a field that left the value alone for a missing member
            // would show up; it has to write 0.
            int value = -100;
            in.field(c.member, value);
            EXPECT_EQ(value, c.expected) << c.member << (json == &many ? " (many members)" : "");
        }
        // Asked right after the member before the second "x", "x" is still the first one.
        JsonFields after(*json);
        int seven = 0;
        int x = 0;
        after.field("horizontalMoveSpeeX", seven);
        after.field("x", x);
        EXPECT_EQ(seven, 7);
        EXPECT_EQ(x, 3) << (json == &many ? " (many members)" : "");
    }
}

// Names written in the code pass a mask of the member names first; a name it lets through
// (here one of the same length and end letters as a member) is still compared in full. Objects
// of a few, of middling and of many members.
TEST(RecordFields, LiteralNamesReadTheirOwnMembers)
{
    // Gives count + 3 members, with the second "x" straight after the first, so the three
    // documents have 3, 8 and 43.
    auto withFillers = [](int count) {
        std::string text = R"({"moveSpeedA": 1, "x": 3, "x": 8)";
        for (int i = 0; i < count; ++i)
            text += ", \"filler" + std::to_string(i) + "\": -1";
        return datatest::parse(text + "}");
    };
    const auto few = withFillers(0);
    const auto middling = withFillers(5);
    const auto many = withFillers(40);
    for (const auto* json : { &few, &middling, &many }) {
        // RapidJSON keeps both members named "x" and counts them, so a failure message shows 3, 8
        // or 43.
        const int members = static_cast<int>(json->MemberCount());
        JsonFields in(*json);
        int speed = -1;
        int twin = -1;
        int x = -1;
        int kept = -1;
        int needed = -1;
        in.field("moveSpeedA", speed);
        // Ten characters from "m" to "A", like "moveSpeedA". Taking it for that member would give
        // 1 where 0 is expected.
        in.field("moveXXXXXA", twin);
        in.field("x", x);
        // For a missing member, optional leaves the value as it was, here -1, where field would
        // write 0.
        in.optional("y", kept);
        // Neither the missing "moveXXXXXA" read by field nor the missing "y" read by optional
        // makes the record incomplete. This has to be asked before the required call, which
        // changes the answer.
        EXPECT_TRUE(in.complete()) << members;
        // A missing required member is still written as 0, and complete() answers false from then
        // on.
        in.required("z", needed);
        EXPECT_FALSE(in.complete()) << members;
        EXPECT_EQ(speed, 1) << members;
        EXPECT_EQ(twin, 0) << members;
        EXPECT_EQ(x, 3) << members;
        EXPECT_EQ(kept, -1) << members;
        EXPECT_EQ(needed, 0) << members;
    }
}

TEST(RecordFields, MissingTextsAreEmptyAndShared)
{
    const auto json = datatest::parse(R"({"name": "Hero", "memo": 5})");
    JsonFields in(json);
    Retained<cocos2d::__String> name;
    Retained<cocos2d::__String> memo;
    Retained<cocos2d::__String> other;
    in.field("name", name);
    // "memo" exists but holds a number, which is treated like no text at all and not turned into
    // "5".
    in.field("memo", memo);
    in.field("other", other);
    EXPECT_STREQ(name.get()->getCString(), "Hero");
    EXPECT_STREQ(memo.get()->getCString(), "");
    EXPECT_EQ(memo.get(), other.get()) << "one empty text for every field without one";
    // Pointers are compared here, not characters: checked::text and the field reader hand out the
    // same empty object. Changing it in place would therefore change it for everyone who holds it.
    EXPECT_EQ(checked::text(json, "absent"), other.get());
}

TEST(RecordFields, EqualTextsAreSharedWhileSharedTextsLives)
{
    const auto json = datatest::parse(R"({"a": "Walk", "b": "Walk", "c": "Jump"})");
    Retained<cocos2d::__String> kept;
    {
        // Nothing passes this object on: checked::text shares equal texts simply because a
        // SharedTexts exists at the time of the call.
        SharedTexts shared;
        kept.reset(checked::text(json, "a"));
        // "a" and "b" are different members with the same text, so sharing goes by the characters
        // and not by the member name.
        EXPECT_EQ(checked::text(json, "b"), kept.get());
        EXPECT_NE(checked::text(json, "c"), kept.get());
        EXPECT_STREQ(checked::text(json, "c")->getCString(), "Jump");
    }
    EXPECT_STREQ(kept.get()->getCString(), "Walk") << "a text held by a record outlives the sharing";
    // kept still holds the first "Walk", so its address cannot have been used again, and a
    // different pointer does mean a new object.
    EXPECT_NE(checked::text(json, "b"), kept.get()) << "no sharing once it ends";
}

TEST(CheckedAccess, CompactTextOfAnyValue)
{
    const auto json = datatest::parse(R"({"list": [1, 2], "object": {"a": "b"}})");
    // The blanks of the source text are gone: "[1, 2]" comes back as "[1,2]".
    EXPECT_EQ(checked::compactText(checked::find(json, "list")), "[1,2]");
    EXPECT_EQ(checked::compactText(checked::find(json, "object")), R"({"a":"b"})");
    // A null pointer is written as the JSON word null, so the result of checked::find can be
    // passed on untested.
    EXPECT_EQ(checked::compactText(nullptr), "null");
}

TEST(ListReading, ValuesOfAnotherKindKeepTheirPlace)
{
    const auto json = datatest::parse(R"([3, "x", 5])");
    cocos2d::__Array* integers = readIntegers(&json);
    // "x" is stored as 0 instead of being dropped; otherwise 5 would move to index 1.
    ASSERT_EQ(integers->count(), 3);
    EXPECT_EQ(integerAt(integers, 1, -1), 0);
    EXPECT_EQ(integerAt(integers, 2, -1), 5);
    // The last argument is the answer for an index past the end. It does not stand in for the "x"
    // at index 1, which reads as 0.
    EXPECT_EQ(integerAt(integers, 3, -1), -1);
}

TEST(ListReading, WholeNumbersOnly)
{
    // 2147483648 is one more than an int can hold and is refused, not wrapped. A leading blank, a
    // plus sign or a decimal point is refused too.
    const struct {
        const char* text;
        bool valid;
        int value;
    } cases[] = {
        { "12", true, 12 }, { "-3", true, -3 }, { "0", true, 0 }, { "", false, 0 }, { "1x", false, 0 },
        { "2147483648", false, 0 }, { " 4", false, 0 }, { "+4", false, 0 }, { "4.0", false, 0 },
    };
    for (const auto& c : cases) {
        int value = 99;
        EXPECT_EQ(parseWholeNumber(c.text, value), c.valid) << c.text;
        // keyNumber gives 0 for a text that is no whole number, the same as for "0"; the result of
        // parseWholeNumber is what tells them apart.
        EXPECT_EQ(keyNumber(c.text), c.value) << c.text;
    }
}

TEST(FileNames, ExtensionsAreTestedAtTheEndInAnyCase)
{
    // An extension inside a folder name does not count, and "gif" without its dot is a bare name.
    const struct {
        const char* path;
        const char* extension;
        bool expected;
    } cases[] = {
        { "anim/run.gif", ".gif", true }, { "anim/run.GIF", ".gif", true }, { "a.gif/run.png", ".gif", false },
        { "run.gifx", ".gif", false }, { "gif", ".gif", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNames::hasExtension(c.path, c.extension), c.expected) << c.path;
    // The new extension is given without a dot, unlike the one for hasExtension. The dot in the
    // folder "a.b" stays untouched.
    EXPECT_EQ(fileNames::replaceExtension("a.b/hero.SSPJ", "ssbp"), "a.b/hero.ssbp");
}

TEST(FileNames, RelativePathsStayInsideTheirFolder)
{
    // ".." may undo a folder already entered, as in "plugins/../js/a.js". In "a/../../b.js" the
    // second one would climb above the start, and the whole path becomes empty.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        { "plugins/001.js", "plugins/001.js" }, { "./plugins//001.js", "plugins/001.js" },
        { "plugins/../js/a.js", "js/a.js" }, { "plugins\\001.js", "plugins/001.js" },
        { "../outside.js", "" }, { "a/../../b.js", "" }, { "/etc/passwd", "" }, { "C:/x.js", "" }, { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNames::cleanRelativePath(c.path), c.expected) << c.path;
}

TEST(ListReading, ProjectFilesStayInsideTheProjectFolder)
{
    const struct {
        // A std::string, because the last case has a zero byte in the middle; its length of 14 is
        // given so that ".txt" is not lost.
        std::string name;
        const char* expected;
    } cases[] = {
        { "img/001.png", "game/img/001.png" }, { "img\\001.png", "game/img/001.png" },
        { "img/../audio/se.wav", "game/audio/se.wav" }, { "", "" }, { "../secret.png", "" },
        { "img/../../secret.png", "" }, { "..\\secret.png", "" }, { "/etc/passwd", "" },
        { "\\\\host\\share.png", "" }, { "C:/Windows/win.ini", "" }, { "d:x.png", "" },
        { std::string("img/a.png\0.txt", 14), "" },
    };
    for (const auto& c : cases) {
        rapidjson::Document json(rapidjson::kObjectType);
        // The length is passed along so that the zero byte reaches the JSON. Measured as a C
        // string, the name would end at "img/a.png" and look like an ordinary file.
        json.AddMember("filename", rapidjson::Value(c.name.data(), static_cast<rapidjson::SizeType>(c.name.size()),
                                                    json.GetAllocator()), json.GetAllocator());
        // A refused name gives an empty text, not the bare folder "game/".
        EXPECT_STREQ(projectFile("game/", json, "filename")->getCString(), c.expected) << c.name;
    }
}

// A test play reads the editor's files not yet saved from the folder the editor named, and only
// from there; without that folder, as in a game, absolute names stay refused.
TEST(ListReading, AStagedFolderAddsOnlyItsOwnFiles)
{
    // Matching the start of the text is not enough: "ab123" begins with "ab12" but is another
    // folder. The staged folder's own name is refused as well, since it names nothing inside it.
    const struct {
        std::string name;
        const char* expected;
    } cases[] = {
        { "/tmp/TESAL-7/ab12/new.png", "/tmp/TESAL-7/ab12/new.png" },
        { "/tmp/TESAL-7/ab12/img/./b.png", "/tmp/TESAL-7/ab12/img/b.png" },
        { "/tmp/TESAL-7/ab12/../other/x.png", "" }, { "/tmp/TESAL-7/ab12", "" },
        { "/tmp/TESAL-7/ab123/x.png", "" }, { "/etc/passwd", "" }, { "img/001.png", "game/img/001.png" },
    };
    // The setting is shared by the whole process and lasts until the next call. The closing slash
    // is dropped.
    fileNames::setStagedFolder("/tmp/TESAL-7/ab12/");
    EXPECT_EQ(fileNames::stagedFolder(), "/tmp/TESAL-7/ab12");
    for (const auto& c : cases)
        EXPECT_EQ(projectPath("game/", c.name), c.expected) << c.name;
    // A relative folder, one with ".." and the root are refused. A refusal also clears the folder
    // set before, so the loop leaves none behind for other tests.
    for (const char* refused : { "tmp/x", "/tmp/../etc", "/" }) {
        fileNames::setStagedFolder(refused);
        EXPECT_EQ(fileNames::stagedFolder(), "") << refused;
    }
    // The very path accepted above is refused once no folder is set.
    EXPECT_EQ(projectPath("game/", "/tmp/TESAL-7/ab12/new.png"), "");
}

TEST(Utf8, CountsCodePointsAndRejectsBrokenText)
{
    EXPECT_EQ(utf8::codePointCount("ABC"), 3);
    // Nine bytes, three for each code point.
    EXPECT_EQ(utf8::codePointCount("\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86"), 3);
    EXPECT_EQ(utf8::codePointCount("A\xf0\x9f\x98\x80"), 2);
    // A three-byte sequence cut off after two bytes. Broken text counts as 0, so 0 alone does not
    // tell it from empty text.
    EXPECT_EQ(utf8::codePointCount("\xe3\x81"), 0);
    // An overlong form, two bytes for a value that fits in one, which UTF-8 forbids.
    EXPECT_EQ(utf8::codePointCount("\xc0\x80"), 0);
    EXPECT_EQ(utf8::codePointCount(""), 0);
}

} // namespace
