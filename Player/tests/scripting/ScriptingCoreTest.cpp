/*
 * Runs small scripts through the shared script core and checks their values, the errors they
 * report and the state they leave behind. The fixture starts a core for each test and takes it
 * down afterwards, so globals last through one test and no further. Failures show up in two ways:
 * a call returns false, and the error reporter adds an entry to `reports`; several tests check
 * that one happens without the other. Code that touches engine values directly enters the realm of
 * the global object first, while the core's own evaluation calls are also made without it.
 */
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/Object.h>
#include <js/PropertyAndElement.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace {

// One entry is added for each call of the error reporter, so the size of the list is the number of
// errors reported.
struct Reported {
    std::string file;
    unsigned line;
    std::string message;
};

// Ends the running script the way the plug-in natives do: false without an exception.
bool stopNative(JSContext*, unsigned, JS::Value*)
{
    // No exception is set on the context, and the engine takes that as an end no script can catch.
    return false;
}

class ScriptingCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        core = ScriptingCore::getInstance();
        // This must come before start(), which runs the callback to put `stop` on the new global.
        // The core keeps the callback, so a later start() defines it again.
        core->addRegisterCallback([](JSContext* cx, JS::HandleObject global) {
            defineNatives(cx, global, {{"stop", stopNative}});
        });
        ASSERT_TRUE(core->start());
        // The callback holds the fixture's address, so the core must not outlive the fixture;
        // TearDown destroys it.
        core->setErrorReporter([this](const std::string& file, unsigned line, const std::string& message) {
            reports.push_back({file, line, message});
        });
        // The context exists only after start(). It is a copy of the pointer, so a test that
        // restarts the core has to fetch it again.
        cx = core->getGlobalContext();
    }
    void TearDown() override
    {
        ScriptingCore::destroyInstance();
        // The log sink is set apart from the core, and one left in place would refer to local
        // variables of a finished test.
        setLogSink(nullptr);
    }

    // The value of an expression as text, or "<failed>".
    std::string eval(const std::string& text)
    {
        JS::RootedValue value(cx);
        // A failed evaluation becomes a text of its own, so a comparison fails with a readable
        // value; the reason is in `reports`.
        if (!core->evalString(text.c_str(), &value))
            return "<failed>";
        // The conversion is called on the engine directly, outside any evaluation, so the realm
        // has to be entered here.
        JSAutoRealm realm(cx, core->getGlobalObject());
        std::string out;
        EXPECT_TRUE(jsval_to_std_string(cx, value, &out));
        return out;
    }

    ScriptingCore* core = nullptr;
    JSContext* cx = nullptr;
    std::vector<Reported> reports;
};

} // namespace

TEST_F(ScriptingCoreTest, EvaluationGivesInt32DoubleAndStringResults)
{
    JS::RootedValue value(cx);
    // The line break lies inside the parentheses, so it does not end the return statement.
    ASSERT_TRUE(core->evalString("(function(){ return (40 + 2\n); })()", &value));
    ASSERT_TRUE(value.isInt32());
    EXPECT_EQ(value.toInt32(), 42);

    ASSERT_TRUE(core->evalString("0.5 + 0.25", &value));
    ASSERT_TRUE(value.isDouble());
    EXPECT_DOUBLE_EQ(value.toDouble(), 0.75);

    // 2147483647 is the largest int32, so the sum no longer fits in one.
    ASSERT_TRUE(core->evalString("2147483647 + 1", &value));
    EXPECT_FALSE(value.isInt32()) << "beyond the int32 range the result is a double";
    EXPECT_DOUBLE_EQ(value.toNumber(), 2147483648.0);

    ASSERT_TRUE(core->evalString("'ab' + 'c'", &value));
    ASSERT_TRUE(value.isString());
    EXPECT_EQ(eval("'ab' + 'c'"), "abc");

    // Globals persist between evaluations.
    EXPECT_TRUE(core->evalString("var kept = 7;"));
    EXPECT_EQ(eval("kept * 2"), "14");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScriptingCoreTest, ErrorsAreReportedWithFileAndLine)
{
    struct Case {
        const char* text;
        // Null stands for a script evaluated without a file name, which must be reported as an
        // empty name.
        const char* file;
        unsigned line;
        const char* inMessage;
    } cases[] = {
        {"var a = 1;\nnull.x;", "runtime.js", 2, "null"},
        {"var = ;", "syntax.js", 1, "variable name"},
        {"\n\nthrow new Error('boom');", "thrown.js", 3, "boom"},
        {"undefinedFunction()", nullptr, 1, "undefinedFunction"},
    };
    for (const Case& c : cases) {
        // Without this the entries of earlier cases would be counted in the check for exactly one
        // report.
        reports.clear();
        JS::RootedValue value(cx);
        EXPECT_FALSE(core->evalString(c.text, &value, c.file)) << c.text;
        ASSERT_EQ(reports.size(), 1u) << c.text;
        EXPECT_EQ(reports[0].file, c.file ? c.file : "") << c.text;
        EXPECT_EQ(reports[0].line, c.line) << c.text;
        EXPECT_NE(reports[0].message.find(c.inMessage), std::string::npos) << reports[0].message;
        EXPECT_FALSE(JS_IsExceptionPending(cx)) << "the reported exception is cleared";
    }

    reports.clear();
    // The value of the whole statement is that of the catch block, 2, since the try block never
    // reaches its 1.
    EXPECT_EQ(eval("try { null.x; 1 } catch (e) { 2 }"), "2");
    EXPECT_TRUE(reports.empty()) << "an exception the script catches is no error";
}

TEST_F(ScriptingCoreTest, RunsFilesThroughFileUtilsAndReportsTheirErrors)
{
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/script-core-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    const std::string good = folder + "/good.js";
    const std::string bad = folder + "/bad.js";
    for (const auto& file : {std::make_pair(good, std::string("\xEF\xBB\xBFvar fromFile = 'ok';\n")),
                             std::make_pair(bad, std::string("var x = 1;\nvar y = 2;\nx.y.z;\n"))}) {
        FILE* out = std::fopen(file.first.c_str(), "wb");
        std::fwrite(file.second.data(), 1, file.second.size(), out);
        std::fclose(out);
    }

    EXPECT_TRUE(core->runScript(good));
    EXPECT_EQ(eval("fromFile"), "ok");

    EXPECT_FALSE(core->runScript(bad));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, bad);
    EXPECT_EQ(reports[0].line, 3u);

    reports.clear();
    // A file that cannot be read is reported like a script error, once and under its own path.
    EXPECT_FALSE(core->runScript(folder + "/missing.js"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, folder + "/missing.js");
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST_F(ScriptingCoreTest, Utf8TextsSurviveTheRoundTrip)
{
    JSAutoRealm realm(cx, core->getGlobalObject());
    // The last text needs its length given, 4 + 1 + 6 = 11, or it would end at the zero byte.
    const std::string texts[] = {
        "", "plain", "日本語のテキスト", "emoji 😀 outside the basic plane", std::string("zero\0inside", 11),
    };
    for (const std::string& text : texts) {
        JS::RootedValue value(cx);
        ASSERT_TRUE(std_string_to_jsval(cx, text, &value));
        std::string back;
        ASSERT_TRUE(jsval_to_std_string(cx, value, &back));
        EXPECT_EQ(back, text);
    }

    // Malformed bytes are replaced, not refused.
    JS::RootedValue value(cx);
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape before it.
    ASSERT_TRUE(std_string_to_jsval(cx, "a\xFF" "b\xE3\x81", &value));
    std::string back;
    ASSERT_TRUE(jsval_to_std_string(cx, value, &back));
    // Each bad byte gives one replacement character: one for FF and two for the cut-off sequence
    // E3 81.
    EXPECT_EQ(back, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");

    // The engine sees characters, not bytes; script-made text comes back as UTF-8.
    EXPECT_EQ(eval("'日本'.length + ':' + '😀'.length"), "2:2");
    EXPECT_EQ(eval("String.fromCharCode(0x65E5) + String.fromCodePoint(0x1F600)"), "日😀");

    // Text conversions of other kinds.
    EXPECT_EQ(eval("null"), "");
    EXPECT_EQ(eval("true"), "true");
    EXPECT_EQ(eval("2.5"), "2.5");
}

TEST_F(ScriptingCoreTest, NativeFailingWithoutExceptionStopsTheScriptUncatchably)
{
    // The flags are set in an evaluation of their own, so they can still be read after the next
    // one is stopped.
    EXPECT_TRUE(core->evalString("var caught = false, after = false, cleaned = false;"));
    EXPECT_FALSE(core->evalString("try { stop(); after = true; } catch (e) { caught = true; } finally { cleaned = true; }"));
    EXPECT_FALSE(JS_IsExceptionPending(cx));
    EXPECT_TRUE(reports.empty()) << "a stop is no error";
    // Three times false means that neither the rest of the try block nor the catch nor the finally
    // ran.
    EXPECT_EQ(eval("[caught, after, cleaned].join()"), "false,false,false");

    // The stop ends the whole evaluation, also from inside nested calls, and the core goes on.
    EXPECT_FALSE(core->evalString("function inner() { stop(); } function outer() { try { inner(); } catch (e) {} "
                                  "after = true; } outer();"));
    EXPECT_EQ(eval("after"), "false");
    EXPECT_EQ(eval("1 + 1"), "2");
}

TEST_F(ScriptingCoreTest, FunctionArgumentsStayData)
{
    JS::RootedValue value(cx);
    // Pasted into the source, this text would close the call and throw; as an argument it has to
    // come back unchanged.
    const std::string hostile = "1); throw 0; (";
    // Each name becomes a variable in the function body and keeps its type: `id + 1` gives 42,
    // where a text would give 411.
    ASSERT_TRUE(core->evalFunction("return typeof text + ':' + text + ':' + (id + 1) + ':' + ratio + ':' + flag",
                                   {{"text", hostile}, {"id", 41}, {"ratio", 0.5}, {"flag", true}}, &value));
    JSAutoRealm realm(cx, core->getGlobalObject());
    std::string out;
    ASSERT_TRUE(jsval_to_std_string(cx, value, &out));
    EXPECT_EQ(out, "string:" + hostile + ":42:0.5:true");

    // JSON handed over as text is parsed inside, never evaluated.
    ASSERT_TRUE(core->evalFunction("return JSON.parse(json).list.length", {{"json", "{\"list\":[1,2,3]}"}}, &value));
    EXPECT_EQ(value.toInt32(), 3);
    // The text is valid script but not valid JSON, so a parse error shows that it was not run.
    EXPECT_FALSE(core->evalFunction("return JSON.parse(json)", {{"json", "alert(1)"}}, &value, "plugin.js"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].message.find("JSON"), std::string::npos) << reports[0].message;
}

TEST_F(ScriptingCoreTest, ConsoleLogWritesOneLine)
{
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(core->evalString("console.log('Vexa2?: ' + 1, 2.5, null, '%s %d')"));
    EXPECT_TRUE(core->evalString("console.log()"));
    // The sink writes into the local `lines`, so it is taken away while that still exists.
    setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    // Arguments are joined by single spaces, and the format signs come out as they are, so the
    // text is not used as a format string.
    EXPECT_EQ(lines[0], "Vexa2?: 1 2.5 null %s %d");
    EXPECT_EQ(lines[1], "");
}

TEST_F(ScriptingCoreTest, DefinedObjectsAreNamedPermanentAndReadOnly)
{
    JSAutoRealm realm(cx, core->getGlobalObject());
    JS::RootedObject parent(cx, core->getGlobalObject());
    JS::RootedObject switches(cx, defineNamedObject(cx, parent, "switches"));
    ASSERT_TRUE(switches);
    EXPECT_STREQ(JS::GetClass(switches)->name, "switches");
    // The comparison is by address: asking twice for a name must give the same class.
    EXPECT_EQ(getNamedClass("switches"), JS::GetClass(switches)) << "one class per name";
    EXPECT_NE(getNamedClass("switches"), getNamedClass("variables"));

    EXPECT_TRUE(defineMember(cx, switches, "InitId", 1));
    EXPECT_TRUE(defineMember(cx, switches, "ratio", 0.5));
    EXPECT_TRUE(defineMember(cx, switches, "on", true));
    EXPECT_TRUE(defineMember(cx, switches, "name", "名前"));
    EXPECT_TRUE(defineNatives(cx, switches, {{"stop", stopNative}}));

    // The keys come in the order of definition. `stop` is missing here, yet the next check reaches
    // it by name.
    EXPECT_EQ(eval("Object.keys(switches).join()"), "InitId,ratio,on,name") << "natives are not enumerable";
    EXPECT_EQ(eval("[switches.InitId, switches.ratio, switches.on, switches.name, switches.stop.length].join()"),
              "1,0.5,true,名前,0");
    // Outside strict mode the deletes and the assignment fail silently, so `switches` is still an
    // object and InitId still 1, joined as "object1".
    EXPECT_EQ(eval("delete switches.InitId; delete switches; switches = 5; typeof switches + switches.InitId"),
              "object1");
}

TEST_F(ScriptingCoreTest, CallsReportThrowsAndSkipMissingMembers)
{
    ASSERT_TRUE(core->evalString("var plugins = { twice: function (n) { return n * 2; },"
                                 " fail: function () { throw new Error('inside'); }, notFunction: 1 };"));
    JSAutoRealm realm(cx, core->getGlobalObject());
    JS::RootedValue owner(cx);
    ASSERT_TRUE(core->evalString("plugins", &owner));
    JS::RootedValue result(cx);
    JS::RootedValueArray<1> args(cx);
    args[0].setInt32(21);
    ASSERT_TRUE(core->executeFunctionWithOwner(owner, "twice", args, &result));
    EXPECT_EQ(result.toInt32(), 42);

    // False alone does not tell a member that is missing or not callable from one that threw; only
    // the reports do.
    EXPECT_FALSE(core->executeFunctionWithOwner(owner, "missing", JS::HandleValueArray::empty(), &result));
    EXPECT_FALSE(core->executeFunctionWithOwner(owner, "notFunction", JS::HandleValueArray::empty(), &result));
    EXPECT_TRUE(reports.empty());

    EXPECT_FALSE(core->executeFunctionWithOwner(owner, "fail", JS::HandleValueArray::empty(), &result));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].message.find("inside"), std::string::npos);
}

TEST_F(ScriptingCoreTest, RunawayRecursionIsAnErrorNotACrash)
{
    // The addition leaves work to do after each call, so every level needs its own stack frame.
    EXPECT_FALSE(core->evalString("function f() { return f() + 1; } f();"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].message.find("recursion"), std::string::npos) << reports[0].message;
    EXPECT_EQ(eval("'still running'"), "still running");
}

TEST_F(ScriptingCoreTest, RestartGivesAFreshGlobalWithTheBindings)
{
    EXPECT_TRUE(core->evalString("var old = 1;"));
    // Unlike destroyInstance(), this keeps the core object, so the callback registered in SetUp
    // survives.
    core->cleanup();
    EXPECT_FALSE(core->isStarted());
    EXPECT_FALSE(core->evalString("1")) << "nothing runs after clean-up";
    ASSERT_TRUE(core->start());
    // The old context went with the clean-up, and eval() uses this member.
    cx = core->getGlobalContext();
    // `old` is gone because the global is new, while `stop` is back without being registered a
    // second time.
    EXPECT_EQ(eval("typeof old + ':' + typeof stop + ':' + typeof console.log"), "undefined:function:function");
}
