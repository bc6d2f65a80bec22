/*
 * These tests pin down how JsonWrapper builds itself from text or Qt JSON values, how each of its
 * kinds answers an operation, and what text it writes back. Operations that depend on the kind go
 * through one table of rows and columns: each pairing runs on its own copy of a wrapper, and
 * outcome() folds results and exceptions into one string to compare. The rest cover reading,
 * conversions, editing, error messages and the static helpers that render a QVariant as JSON by
 * hand. Tests that expect warnings, or their absence, create a MessageCapture before the call
 * under test so that its messages are collected.
 */
#include "tool/JsonWrapper.h"

#include <QJsonDocument>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <climits>
#include <cctype>
#include <functional>
#include <limits>
#include <vector>

#include "MessageCapture.h"

namespace {

// The operation's result, or the exception's message after "throws: ".
QString outcome(const std::function<QString()> &operation)
{
    // Only JsonWrapperException becomes text; any other exception type passes through to the
    // caller, so an unexpected failure can't pass for an expected error message.
    try {
        return operation();
    } catch (const JsonWrapperException &e) {
        return "throws: " + e.toString();
    }
}

// Spelling flags as words lets a table row join several of them into one expected string, such as
// "truefalse" for two containsKey() calls.
QString text(bool value)
{
    return value ? "true" : "false";
}

// ---------------------------------------------------------------------------
// Construction from text

struct ParseCase
{
    // Input handed to the constructor exactly as written, including any surrounding whitespace.
    const char *text;
    JsonWrapper::Type type;
    // Kept apart from the kind because kDoc occurs both for parsed containers and for text that
    // fails to parse.
    bool parseError;
    // Expected toJson(false) output. It is empty for the failing inputs, while a valid null gives
    // the word null, so the two stay distinguishable.
    const char *compactJson;
};

class JsonWrapperParseTest : public testing::TestWithParam<ParseCase>
{
};

// Checks the kind, the error flag and the output together, since none of them alone identifies the
// state: "abc" and "[1, 2]" are both kDoc and differ in the flag and the text.
TEST_P(JsonWrapperParseTest, GivesKindErrorFlagAndText)
{
    const ParseCase &c = GetParam();
    const JsonWrapper json{ QString(c.text) };
    EXPECT_EQ(json.type(), c.type);
    EXPECT_EQ(json.hasParseError(), c.parseError);
    EXPECT_EQ(json.toJson(false), QString(c.compactJson));
}

// Objects and arrays become kDoc, while a lone scalar becomes kValue, with outer whitespace
// dropped: " 42 " writes back as 42. The text "1, 2" would be a valid list inside brackets, and
// "[1] [2]" starts with a valid array, yet both must be reported as errors rather than accepted in
// part. Empty and whitespace-only text form a separate group that ends as kMax instead of an
// invalid kDoc.
INSTANTIATE_TEST_SUITE_P(Texts, JsonWrapperParseTest, testing::Values(
    ParseCase{ "{\"a\": 1}", JsonWrapper::kDoc, false, "{\"a\":1}" },
    ParseCase{ "[1, 2]", JsonWrapper::kDoc, false, "[1,2]" },
    ParseCase{ "42", JsonWrapper::kValue, false, "42" },
    ParseCase{ " 42 ", JsonWrapper::kValue, false, "42" },
    ParseCase{ "\"hi\"", JsonWrapper::kValue, false, "\"hi\"" },
    ParseCase{ "false", JsonWrapper::kValue, false, "false" },
    ParseCase{ "null", JsonWrapper::kValue, false, "null" },
    ParseCase{ "abc", JsonWrapper::kDoc, true, "" },
    ParseCase{ "1, 2", JsonWrapper::kDoc, true, "" },
    ParseCase{ "[1] [2]", JsonWrapper::kDoc, true, "" },
    ParseCase{ "[1,]", JsonWrapper::kDoc, true, "" },
    ParseCase{ "", JsonWrapper::kMax, true, "" },
    ParseCase{ " \t\r\n", JsonWrapper::kMax, true, "" }));

// Reads the scalars back through the typed getters, which shows that the quotes of a JSON string
// are not part of the value and that its inner space survives.
TEST(JsonWrapperParse, ScalarTextGivesTheValue)
{
    EXPECT_EQ(JsonWrapper(QString("42")).toInt(), 42);
    EXPECT_EQ(JsonWrapper(QString("\"a b\"")).toString(), "a b");
    EXPECT_TRUE(JsonWrapper(QString("true")).toBool());
}

// Bad text must not throw from the constructor; it leaves a wrapper that is neither object nor
// array, plus a warning. Blank text has its own message, so the cases check which of the two
// failure paths was taken.
TEST(JsonWrapperParse, InvalidTextIsNullAndWarns)
{
    const struct {
        const char *text;
        const char *warning;
    } cases[] = {
        { "abc", "Json parse error" },
        { "1, 2", "Json parse error" },
        { "", "jsonStr is empty." },
        { "   ", "jsonStr is empty." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Created inside the loop and ahead of the wrapper: the constructor itself emits the
        // warning, and a fresh capture keeps one case's message from satisfying the next.
        MessageCapture warnings;
        const JsonWrapper json{ QString(c.text) };
        EXPECT_TRUE(warnings.warningText().contains(c.warning)) << qPrintable(warnings.warningText());
        EXPECT_FALSE(json.isObject());
        EXPECT_FALSE(json.isArray());
    }
    // Null is checked only for text that fails to parse. Blank text gives kMax, and the operation
    // table expects a default-built kMax wrapper to be undefined rather than null.
    EXPECT_TRUE(JsonWrapper(QString("abc")).isNull());
}

// Covers both successful paths, a container and a lone scalar. A scalar must not leave a parse
// warning behind even though it is no array or object.
TEST(JsonWrapperParse, ValidTextWarnsNothing)
{
    MessageCapture warnings;
    // The temporaries are built only for their side effects; both constructors have finished by
    // the time the captured text is read.
    JsonWrapper(QString("{\"a\": [1, \"x\"]}"));
    JsonWrapper(QString("7"));
    EXPECT_TRUE(warnings.warningText().isEmpty()) << qPrintable(warnings.warningText());
}

// ---------------------------------------------------------------------------
// Every operation against every kind

// Columns of the table below.
enum Column { DocObject, DocArray, DocInvalid, Array, Object, ValueObject, ValueArray, ValueNumber, Max, ColumnCount };

// The order must follow Column, as must the wrappers from columnWrappers() and the expected
// strings of each row. All of them are indexed by the same number, so a new kind needs an entry at
// the same position in each.
const char *const kColumnNames[ColumnCount] = {
    "kDoc object", "kDoc array", "kDoc invalid", "kArray", "kObject", "kValue object", "kValue array", "kValue number", "kMax",
};

// Holds the same object and the same array in several kinds, so that differences between columns
// come from the kind and not from the data. The member named "0" makes an integer index on an
// object observable: j[0] finds "zero" there, while j[7] finds nothing.
std::vector<JsonWrapper> columnWrappers()
{
    // QJsonObject orders its keys, so "0" comes before "a" in the expected output although "a" is
    // listed first here.
    const QJsonObject object{ { "a", 1 }, { "0", "zero" } };
    const QJsonArray array{ 10, 20 };
    return {
        JsonWrapper(QString("{\"a\": 1, \"0\": \"zero\"}")),
        JsonWrapper(QString("[10, 20]")),
        JsonWrapper(QString("not json")),
        JsonWrapper(array),
        JsonWrapper(object),
        JsonWrapper(QJsonValue(object)),
        JsonWrapper(QJsonValue(array)),
        JsonWrapper(QJsonValue(5)),
        JsonWrapper(),
    };
}

// One operation with its expected outcome for each column. A row with too few strings still
// compiles: the remaining pointers are null and become null QStrings, which compare equal to empty
// text, so give every column explicitly.
struct OperationRow
{
    const char *name;
    // Takes the wrapper by value, so that editing rows such as set or insert change a private copy
    // and later rows still see the original data.
    std::function<QString(JsonWrapper)> operation;
    // Either the operation's text or "throws: " followed by the complete message, compared as a
    // whole including punctuation.
    const char *expected[ColumnCount];
};

// Kinds with the same content can still differ. An absent key reads as null from a kDoc or kValue
// object but throws from a kObject, and an integer index works as a key on kObject and on a kValue
// object but throws on a kDoc object. An index past the end of an array is not null, hence "false"
// in the [7] row. Assigning a QJsonValue throws in each column, so the text "assigned" is never an
// expected outcome.
const OperationRow kOperationRows[] = {
    { "[0]", [](JsonWrapper j) { return j[0].toJson(false); },
      { "throws: [index] is applied for mDoc which is not Array.", "10",
        "throws: [index] is applied for mDoc which is not Array.", "10", "\"zero\"", "\"zero\"", "10",
        "throws: [index] is applied for kValue.", "throws: [index] is applied for kMax." } },
    { "[7] of an object", [](JsonWrapper j) { return text(j[7].isNull()); },
      { "throws: [index] is applied for mDoc which is not Array.", "false",
        "throws: [index] is applied for mDoc which is not Array.", "false", "true", "true", "false",
        "throws: [index] is applied for kValue.", "throws: [index] is applied for kMax." } },
    { "[\"a\"]", [](JsonWrapper j) { return j["a"].toJson(false); },
      { "1", "throws: [a] is applied for mDoc which is not Object.",
        "throws: [a] is applied for mDoc which is not Object.", "throws: [a] is applied for kArray.", "1", "1",
        "throws: [a] is applied for kValue.", "throws: [a] is applied for kValue.", "throws: [a] is applied for kMax." } },
    { "[\"b\"] missing", [](JsonWrapper j) { return j["b"].toJson(false); },
      { "null", "throws: [b] is applied for mDoc which is not Object.",
        "throws: [b] is applied for mDoc which is not Object.", "throws: [b] is applied for kArray.",
        "throws: mObject doesn't have key: b", "null", "throws: [b] is applied for kValue.",
        "throws: [b] is applied for kValue.", "throws: [b] is applied for kMax." } },
    { "containsKey", [](JsonWrapper j) { return text(j.containsKey("a")) + text(j.containsKey("b")); },
      { "truefalse", "throws: containsKey() is called for mDoc which is not Object.",
        "throws: containsKey() is called for mDoc which is not Object.", "throws: containsKey() is called for kArray.",
        "truefalse", "truefalse", "throws: containsKey() is called for kValue.",
        "throws: containsKey() is called for kValue.", "throws: containsKey() is called for kMax." } },
    { "keys", [](JsonWrapper j) { return j.keys().join(","); },
      { "0,a", "throws: keys() is called for mDoc which is not Object.",
        "throws: keys() is called for mDoc which is not Object.", "throws: keys() is called for kArray", "0,a", "0,a",
        "throws: keys() is called for kValue.", "throws: keys() is called for kValue.",
        "throws: keys() is called for kMax." } },
    { "length", [](JsonWrapper j) { return QString::number(j.length()); },
      { "throws: length() is called for mDoc which is not Array.", "2",
        "throws: length() is called for mDoc which is not Array.", "2", "throws: length() is called for kObject.",
        "throws: length() is called for kValue.", "2", "throws: length() is called for kValue.",
        "throws: length() is called for kMax." } },
    { "toArray", [](JsonWrapper j) { return JsonWrapper(j.toArray()).toJson(false); },
      { "throws: toArray() is called for kDoc.", "[10,20]", "throws: toArray() is called for kDoc.", "[10,20]",
        "throws: toArray() is called for kObject.", "throws: toArray() is called for kValue.", "[10,20]",
        "throws: toArray() is called for kValue.", "throws: toArray() is called for kMax." } },
    { "toObject", [](JsonWrapper j) { return JsonWrapper(j.toObject()).toJson(false); },
      { "{\"0\":\"zero\",\"a\":1}", "throws: toObject(): mDoc which is not Object.",
        "throws: toObject(): mDoc which is not Object.", "throws: toObject(): applied for kArray.",
        "{\"0\":\"zero\",\"a\":1}", "{\"0\":\"zero\",\"a\":1}", "throws: toObject(): applied for kValue.",
        "throws: toObject(): applied for kValue.", "throws: toObject(): applied for kMax." } },
    { "toValue", [](JsonWrapper j) { return JsonWrapper(j.toValue()).toJson(false); },
      { "throws: toValue() is called for kDoc.", "throws: toValue() is called for kDoc.",
        "throws: toValue() is called for kDoc.", "throws: toValue() is called for kArray.",
        "throws: toValue() is called for kObject.", "{\"0\":\"zero\",\"a\":1}", "[10,20]", "5",
        "throws: toValue() is called for kMax." } },
    { "toString", [](JsonWrapper j) { return j.toString(); },
      { "kDoc", "kDoc", "kDoc", "kArray(2)", "kObject(0, a)", "", "", "", "" } },
    { "isObject isArray", [](JsonWrapper j) { return text(j.isObject()) + " " + text(j.isArray()); },
      { "true false", "false true", "false false", "false true", "true false", "true false", "false true",
        "false false", "false false" } },
    { "isNull isUndefined", [](JsonWrapper j) { return text(j.isNull()) + " " + text(j.isUndefined()); },
      { "false false", "false false", "true false", "false false", "false false", "false false", "false false",
        "false false", "false true" } },
    { "toJson", [](JsonWrapper j) { return j.toJson(false); },
      { "{\"0\":\"zero\",\"a\":1}", "[10,20]", "", "[10,20]", "{\"0\":\"zero\",\"a\":1}", "{\"0\":\"zero\",\"a\":1}",
        "[10,20]", "5", "" } },
    { "= value", [](JsonWrapper j) { j = QJsonValue(1); return QString("assigned"); },
      { "throws: = is applied for kDoc.", "throws: = is applied for kDoc.", "throws: = is applied for kDoc.",
        "throws: = is applied for kArray.", "throws: = is applied for kObject.", "throws: = is applied for kValue.",
        "throws: = is applied for kValue.", "throws: = is applied for kValue.", "throws: = is applied for kMax." } },
    { "set(key)", [](JsonWrapper j) { return j.set("a", 2).toJson(false); },
      { "{\"0\":\"zero\",\"a\":2}", "throws: set() is called for kDoc.", "throws: set() is called for kDoc.",
        "throws: set() is called for kArray.", "{\"0\":\"zero\",\"a\":2}", "{\"0\":\"zero\",\"a\":2}",
        "throws: set() is called for kValue.", "throws: set() is called for kValue.",
        "throws: set() is called for kMax." } },
    { "setEmptyArray(key)", [](JsonWrapper j) { return j.setEmptyArray("n").toJson(false); },
      { "{\"0\":\"zero\",\"a\":1,\"n\":[]}", "throws: setEmptyArray(QString) is called for kDoc.",
        "throws: setEmptyArray(QString) is called for kDoc.", "throws: setEmptyArray(QString) is called for kArray.",
        "{\"0\":\"zero\",\"a\":1,\"n\":[]}", "{\"0\":\"zero\",\"a\":1,\"n\":[]}",
        "throws: setEmptyArray(QString) is called for kValue.", "throws: setEmptyArray(QString) is called for kValue.",
        "throws: setEmptyArray(QString) is called for kMax." } },
    { "setEmptyObject(key)", [](JsonWrapper j) { return j.setEmptyObject("n").toJson(false); },
      { "{\"0\":\"zero\",\"a\":1,\"n\":{}}", "throws: setEmptyObject(QString) is called for kDoc.",
        "throws: setEmptyObject(QString) is called for kDoc.", "throws: setEmptyObject(QString) is called for kArray.",
        "{\"0\":\"zero\",\"a\":1,\"n\":{}}", "{\"0\":\"zero\",\"a\":1,\"n\":{}}",
        "throws: setEmptyObject(QString) is called for kValue.",
        "throws: setEmptyObject(QString) is called for kValue.",
        "throws: setEmptyObject(QString) is called for kMax." } },
    { "set(index)", [](JsonWrapper j) { return j.set(1, 7).toJson(false); },
      { "throws: set() is called for kDoc.", "[10,7]", "throws: set() is called for kDoc.", "[10,7]",
        "throws: set() is called for kObject.", "throws: set() is called for kValue.", "[10,7]",
        "throws: set() is called for kValue.", "throws: set() is called for kMax." } },
    { "setEmptyArray(index)", [](JsonWrapper j) { return j.setEmptyArray(0).toJson(false); },
      { "throws: setEmptyArray(int) is called for kDoc.", "[[],20]", "throws: setEmptyArray(int) is called for kDoc.",
        "[[],20]", "throws: setEmptyArray(int) is called for kObject.",
        "throws: setEmptyArray(int) is called for kValue.", "[[],20]",
        "throws: setEmptyArray(int) is called for kValue.", "throws: setEmptyArray(int) is called for kMax." } },
    { "setEmptyObject(index)", [](JsonWrapper j) { return j.setEmptyObject(0).toJson(false); },
      { "throws: setEmptyObject(int) is called for kDoc.", "[{},20]",
        "throws: setEmptyObject(int) is called for kDoc.", "[{},20]",
        "throws: setEmptyObject(int) is called for kObject.", "throws: setEmptyObject(int) is called for kValue.",
        "[{},20]", "throws: setEmptyObject(int) is called for kValue.",
        "throws: setEmptyObject(int) is called for kMax." } },
    { "insert", [](JsonWrapper j) { return j.insert(1, QJsonValue("x")).toJson(false); },
      { "throws: insert() is called for kDoc.", "[10,\"x\",20]", "throws: insert() is called for kDoc.",
        "[10,\"x\",20]", "throws: insert() is called for kObject.", "throws: insert() is called for kValue.",
        "[10,\"x\",20]", "throws: insert() is called for kValue.", "throws: insert() is called for kMax." } },
};

TEST(JsonWrapperKinds, OperationsGiveResultOrErrorText)
{
    // Built once and const: the rows share these wrappers and rely on the by-value parameter for
    // isolation.
    const std::vector<JsonWrapper> wrappers = columnWrappers();
    for (const OperationRow &row : kOperationRows) {
        for (int column = 0; column < ColumnCount; ++column) {
            // Names the row and the column, because the comparison sits on one line for the entire
            // table and a failure would otherwise not say which pairing broke.
            SCOPED_TRACE(std::string(row.name) + " on " + kColumnNames[column]);
            // The lambda captures by reference, which is fine because outcome() calls it before
            // returning. Mismatches don't stop the loops, so one run lists each differing cell.
            EXPECT_EQ(outcome([&] { return row.operation(wrappers[column]); }), QString(row.expected[column]));
        }
    }
}

// ---------------------------------------------------------------------------
// Reading members and conversions

TEST(JsonWrapperRead, IndexOutsideArrayGivesUndefinedWithoutThrowing)
{
    // With two elements, 0 and 1 are the valid indexes. 2 is the first one past the end, 5 lies
    // further out and -1 lies before the start; all three read as undefined and then convert to 0.
    // Writing to such an index throws instead.
    const JsonWrapper json(QJsonArray{ 10, 20 });
    EXPECT_EQ(json[1].toInt(), 20);
    for (int index : { 2, 5, -1 }) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(json[index].isUndefined());
        EXPECT_EQ(json[index].toInt(), 0);
    }
}

// An absent key in a parsed object gives a usable wrapper, so callers can read optional members
// without testing for them first. It reports null, whereas an index outside an array reports
// undefined.
TEST(JsonWrapperRead, MissingMemberReadsAsNeutralValues)
{
    const JsonWrapper json(QString("{\"a\": 1}"));
    const JsonWrapper missing = json["b"];
    EXPECT_TRUE(missing.isNull());
    EXPECT_FALSE(missing.isUndefined());
    EXPECT_EQ(missing.toInt(), 0);
    EXPECT_FALSE(missing.toBool());
    EXPECT_EQ(missing.toDouble(), 0.0);
    EXPECT_TRUE(missing.toString().isEmpty());
    // A null QString also counts as empty, so this separate check is what ensures that the result
    // is an empty string and not a null one.
    EXPECT_FALSE(missing.toString().isNull());
}

// Each subscript gives another wrapper, so keys and indexes can be chained: "list" leads to an
// array of length 1, [0] to its object, and "tags" then [1] to the second string, "y".
TEST(JsonWrapperRead, NestedMembersByKeyAndIndex)
{
    const JsonWrapper json(QString("{\"list\": [{\"id\": 3, \"tags\": [\"x\", \"y\"]}]}"));
    EXPECT_EQ(json["list"][0]["id"].toInt(), 3);
    EXPECT_EQ(json["list"][0]["tags"][1].toString(), "y");
    EXPECT_EQ(json["list"].length(), 1);
}

// One source value with the results expected from each getter. The getters don't convert between
// JSON types: a value of another type yields 0, false, 0.0 or an empty string.
struct ConversionCase
{
    const char *name;
    QJsonValue value;
    // Is 0 not only for non-numbers but also for numbers that an int can't hold exactly, whether
    // through a fraction or through size.
    int toInt;
    bool toBool;
    double toDouble;
    const char *toString;
};

TEST(JsonWrapperRead, ConversionsOfValues)
{
    const ConversionCase cases[] = {
        { "integral number", 3.0, 3, false, 3.0, "" },
        { "negative number", -12, -12, false, -12.0, "" },
        { "fraction", 2.5, 0, false, 2.5, "" },
        { "int minimum", double(INT_MIN), INT_MIN, false, double(INT_MIN), "" },
        { "above int", 3e9, 0, false, 3e9, "" },
        { "below int", -3e9, 0, false, -3e9, "" },
        { "true", true, 0, true, 0.0, "" },
        { "false", false, 0, false, 0.0, "" },
        { "numeric text", "7", 0, false, 0.0, "7" },
        { "empty text", "", 0, false, 0.0, "" },
        { "null", QJsonValue(), 0, false, 0.0, "" },
        { "undefined", QJsonValue(QJsonValue::Undefined), 0, false, 0.0, "" },
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const JsonWrapper json(c.value);
        EXPECT_EQ(json.toInt(), c.toInt);
        EXPECT_EQ(json.toBool(), c.toBool);
        EXPECT_EQ(json.toDouble(), c.toDouble);
        EXPECT_EQ(json.toString(), QString(c.toString));
        // EXPECT_EQ can't tell a null QString from an empty one, so the guarantee of a non-null
        // result needs its own check for each value.
        EXPECT_FALSE(json.toString().isNull());
        // The type tests are compared with those of the source QJsonValue, so wrapping a value
        // must not change the type it reports.
        EXPECT_EQ(json.isDouble(), c.value.isDouble());
        EXPECT_EQ(json.isBool(), c.value.isBool());
        EXPECT_EQ(json.isString(), c.value.isString());
    }
}

// A document that contains a number is not itself a number: the getters don't look inside "[1]".
// The calls fall back to false and 0 instead of throwing, also on a default-built wrapper.
TEST(JsonWrapperRead, TestsOnlyReportValuesOfAKValue)
{
    const JsonWrapper doc(QString("[1]"));
    EXPECT_FALSE(doc.isDouble());
    EXPECT_EQ(doc.toInt(), 0);
    EXPECT_FALSE(JsonWrapper().isString());
}

// Containers use Qt's indented form, four spaces per level and a newline at the end. Scalars get
// no trailing newline, and strings are still quoted and escaped, so a"b is written with a
// backslash before the inner quote.
TEST(JsonWrapperRead, IndentedJson)
{
    EXPECT_EQ(JsonWrapper(QString("{\"a\":[1]}")).toJson(true), "{\n    \"a\": [\n        1\n    ]\n}\n");
    EXPECT_EQ(JsonWrapper(QJsonValue(7)).toJson(true), "7");
    EXPECT_EQ(JsonWrapper(QJsonValue()).toJson(true), "null");
    EXPECT_EQ(JsonWrapper(QJsonValue("a\"b")).toJson(true), "\"a\\\"b\"");
}

// ---------------------------------------------------------------------------
// Editing

TEST(JsonWrapperEdit, SetOnEmptyDocumentObject)
{
    // An object without members must still count as an object document; otherwise set() would
    // throw as it does for other kDoc content.
    JsonWrapper json(QString("{}"));
    json.set("a", 5);
    EXPECT_EQ(json.toJson(false), "{\"a\":5}");
}

// Stores each supported value type through one chain of set() calls and reads the types back from
// the output. The plain literal matters because C++ prefers converting a char pointer to bool over
// building a QString from it; an overload set that let this happen would store true instead of
// "lit".
TEST(JsonWrapperEdit, KeyFormsStoreTheirTypes)
{
    JsonWrapper json(QJsonObject{});
    json.set("text", QString("t"))
            .set("literal", "lit")
            .set("int", 1)
            .set("double", 1.5)
            .set("bool", true)
            .set("array", QJsonArray{ 1 })
            .set("object", QJsonObject{ { "k", 2 } })
            .set("value", QJsonValue());
    // Keys appear in sorted order, not in the order of the set() calls, because QJsonObject keeps
    // them that way.
    EXPECT_EQ(json.toJson(false), "{\"array\":[1],\"bool\":true,\"double\":1.5,\"int\":1,\"literal\":\"lit\","
                                  "\"object\":{\"k\":2},\"text\":\"t\",\"value\":null}");
}

TEST(JsonWrapperEdit, IndexFormsStoreTheirTypes)
{
    // set() by index replaces an element and doesn't grow the array, so eight placeholders are
    // needed for the indexes 0 to 7.
    JsonWrapper json(QString("[0, 0, 0, 0, 0, 0, 0, 0]"));
    json.set(0, QString("t"))
            .set(1, "lit")
            .set(2, 1)
            .set(3, 1.5)
            .set(4, false)
            .set(5, QJsonArray{})
            .set(6, QJsonObject{})
            .set(7, QJsonValue());
    EXPECT_EQ(json.toJson(false), "[\"t\",\"lit\",1,1.5,false,[],{},null]");
}

// With two elements, set and the setEmpty calls accept 0 and 1, while insert also accepts 2, the
// position after the last element. That is why the cases use 2 for the former and 3 for insert.
TEST(JsonWrapperEdit, IndexOutsideArrayThrows)
{
    const struct {
        const char *name;
        std::function<void(JsonWrapper &)> edit;
    } cases[] = {
        { "set past the end", [](JsonWrapper &j) { j.set(2, 1); } },
        { "set negative", [](JsonWrapper &j) { j.set(-1, 1); } },
        { "setEmptyArray past the end", [](JsonWrapper &j) { j.setEmptyArray(2); } },
        { "setEmptyObject past the end", [](JsonWrapper &j) { j.setEmptyObject(2); } },
        { "insert beyond the end", [](JsonWrapper &j) { j.insert(3, QJsonValue(1)); } },
        { "insert negative", [](JsonWrapper &j) { j.insert(-1, QJsonValue(1)); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilt for each case, so the final comparison shows that this one failed edit left the
        // array untouched.
        JsonWrapper json(QJsonArray{ 10, 20 });
        EXPECT_THROW(c.edit(json), JsonWrapperException);
        EXPECT_EQ(json.toJson(false), "[10,20]");
    }
}

// An index equal to the length is valid for insert. The calls run in turn on the same wrapper: 30
// at index 2 gives [10,20,30], then 0 at index 0 moves everything up to [0,10,20,30].
TEST(JsonWrapperEdit, InsertAtLengthAppends)
{
    JsonWrapper json(QJsonArray{ 10, 20 });
    json.insert(2, QJsonValue(30)).insert(0, QJsonValue(0));
    EXPECT_EQ(json.toJson(false), "[0,10,20,30]");
}

// Subscripting returns a copy, so a nested edit reaches the outer JSON only when the changed
// member is written back with set().
TEST(JsonWrapperEdit, MemberCopyIsIndependentOfTheWrapper)
{
    JsonWrapper outer(QString("{\"inner\": {\"x\": 1}}"));
    JsonWrapper inner = outer["inner"];
    inner.set("x", 2);
    EXPECT_EQ(outer.toJson(false), "{\"inner\":{\"x\":1}}");

    outer.set("inner", inner.toObject());
    EXPECT_EQ(outer.toJson(false), "{\"inner\":{\"x\":2}}");
}

// Copying a wrapper must behave like copying a value for the parsed, the object and the value kind
// alike. Both sides are checked, since an edit that was simply lost would also leave the original
// at 1.
TEST(JsonWrapperEdit, CopiesDoNotShareEdits)
{
    const std::vector<JsonWrapper> wrappers = {
        JsonWrapper(QString("{\"a\": 1}")),
        JsonWrapper(QJsonObject{ { "a", 1 } }),
        JsonWrapper(QJsonValue(QJsonObject{ { "a", 1 } })),
    };
    for (const JsonWrapper &original : wrappers) {
        SCOPED_TRACE(original.type());
        JsonWrapper copy = original;
        copy.set("a", 2);
        EXPECT_EQ(original["a"].toInt(), 1);
        EXPECT_EQ(copy["a"].toInt(), 2);
    }
}

// An edit changes the content in place and must not turn a kDoc into a kArray or unwrap a kValue;
// the results of later operations depend on the kind.
TEST(JsonWrapperEdit, EditsKeepTheKind)
{
    JsonWrapper doc(QString("[1]"));
    JsonWrapper value(QJsonValue(QJsonArray{ 1 }));
    doc.set(0, 2);
    value.set(0, 2);
    EXPECT_EQ(doc.type(), JsonWrapper::kDoc);
    EXPECT_EQ(value.type(), JsonWrapper::kValue);
    EXPECT_EQ(value[0].toInt(), 2);
}

// ---------------------------------------------------------------------------
// Errors

TEST(JsonWrapperError, ErrorHandlerThrowsTheMessage)
{
    // errorHandler() must leave by exception. If it returned, FAIL() would record the failure and
    // end the whole test, so the second message would not be tried.
    try {
        JsonWrapper::errorHandler("Failed to load SceneObjectData");
        FAIL() << "no exception";
    } catch (const JsonWrapperException &e) {
        EXPECT_EQ(e.toString(), "Failed to load SceneObjectData");
    }
    try {
        // A non-ASCII message shows that the exception keeps the text intact on its way through,
        // which an ASCII-only message could not reveal.
        JsonWrapper::errorHandler(QString::fromUtf8("f\xC3\xBCr"));
        FAIL() << "no exception";
    } catch (const JsonWrapperException &e) {
        EXPECT_EQ(e.toString(), QString::fromUtf8("f\xC3\xBCr"));
    }
}

// ---------------------------------------------------------------------------
// Hand-built JSON

struct JsonStringCase
{
    // Also becomes part of the test's name, so names must stay distinct after characters other
    // than letters and digits are replaced by underscores.
    const char *name;
    QVariant value;
    const char *expected;
};

class JsonWrapperJsonStringTest : public testing::TestWithParam<JsonStringCase>
{
};

TEST_P(JsonWrapperJsonStringTest, RendersValue)
{
    EXPECT_EQ(JsonWrapper::getJsonString(GetParam().value), QString(GetParam().expected));
}

// Inserts the keys out of order on purpose: QVariantMap sorts them, so the rendered text must
// start with imageId, then refresh, then region.
QVariantMap orderedMap()
{
    QVariantMap map;
    map.insert("region", 4);
    map.insert("refresh", true);
    map.insert("imageId", 12);
    return map;
}

// Integers keep their full range: the largest quint64 is rendered digit by digit, which a detour
// through double would lose. Doubles have six decimals and no exponent, even 1e20, and non-finite
// ones become null because JSON has no notation for them. Lists and maps put a space inside each
// bracket, so an empty list has two spaces between its brackets. The hash here has a single entry
// because QHash promises no order. Types without a rendering give "?", which is not valid JSON.
INSTANTIATE_TEST_SUITE_P(Values, JsonWrapperJsonStringTest, testing::Values(
    JsonStringCase{ "true", true, "true" },
    JsonStringCase{ "false", false, "false" },
    JsonStringCase{ "int", 42, "42" },
    JsonStringCase{ "negative int", -7, "-7" },
    JsonStringCase{ "unsigned int", 4000000000u, "4000000000" },
    JsonStringCase{ "64-bit int", qint64(-5000000000), "-5000000000" },
    JsonStringCase{ "unsigned 64-bit int", std::numeric_limits<quint64>::max(), "18446744073709551615" },
    JsonStringCase{ "double", 1.5, "1.500000" },
    JsonStringCase{ "zero double", 0.0, "0.000000" },
    JsonStringCase{ "tenth", 0.1, "0.100000" },
    JsonStringCase{ "negative double", -2.25, "-2.250000" },
    JsonStringCase{ "large double", 1e20, "100000000000000000000.000000" },
    JsonStringCase{ "not a number", std::numeric_limits<double>::quiet_NaN(), "null" },
    JsonStringCase{ "infinity", std::numeric_limits<double>::infinity(), "null" },
    JsonStringCase{ "negative infinity", -std::numeric_limits<double>::infinity(), "null" },
    JsonStringCase{ "string", QString("a\"b\\c\nd"), "\"a\\\"b\\\\c\\nd\"" },
    JsonStringCase{ "empty string", QString(""), "\"\"" },
    JsonStringCase{ "list", QVariantList{ 1, 2.5, true }, "[ 1, 2.500000, true ]" },
    JsonStringCase{ "empty list", QVariantList{}, "[  ]" },
    JsonStringCase{ "nested list", QVariantList{ QVariantList{ 1 }, QString("x") }, "[ [ 1 ], \"x\" ]" },
    JsonStringCase{ "list with a non-finite number", QVariantList{ qInf(), 1 }, "[ null, 1 ]" },
    JsonStringCase{ "string list", QStringList{ "x", "y\"" }, "[ \"x\", \"y\\\"\" ]" },
    JsonStringCase{ "hash of one", QVariantHash{ { "k\"", 1 } }, "{ \"k\\\"\": 1 }" },
    JsonStringCase{ "empty hash", QVariantHash{}, "{  }" },
    JsonStringCase{ "map in key order", orderedMap(), "{ \"imageId\": 12, \"refresh\": true, \"region\": 4 }" },
    JsonStringCase{ "invalid", QVariant(), "?" },
    JsonStringCase{ "character", QVariant(QChar('x')), "?" }),
    [](const testing::TestParamInfo<JsonStringCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in generated names, so "64-bit
        // int" becomes "64_bit_int".
        std::string name = info.param.name;
        // The cast to unsigned char below is needed because isalnum() is undefined for negative
        // values other than EOF, and char may be signed.
        for (char &c : name) {
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

// Compares parsed objects rather than text, as the order of several hash entries isn't fixed. The
// tab in "name" and the nested list show that escaping and recursion still give text that Qt's
// parser accepts.
TEST(JsonWrapperJsonString, HashWithSeveralEntriesIsValidJson)
{
    const QVariantHash hash{ { "region", 0 }, { "sceneId", 3 }, { "name", QString("a\tb") }, { "ids", QVariantList{ 1, 2 } } };
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(JsonWrapper::getJsonString(hash).toUtf8(), &error);
    // Stops here on a parse error, since comparing the empty object of a failed parse would only
    // add a misleading second failure.
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    const QJsonObject expected{ { "region", 0 }, { "sceneId", 3 }, { "name", "a\tb" }, { "ids", QJsonArray{ 1, 2 } } };
    EXPECT_EQ(doc.object(), expected);
}

// Both fallbacks, null for a non-finite number and "?" for an unknown type, replace the real
// value, so the warning is the only sign that data was lost. The returned text itself is covered
// by the parameterized cases.
TEST(JsonWrapperJsonString, WarnsForValuesItCannotRender)
{
    const struct {
        QVariant value;
        const char *warning;
    } cases[] = {
        { std::numeric_limits<double>::quiet_NaN(), "Non-finite" },
        { QVariant(), "Unknown type" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.warning);
        MessageCapture warnings;
        JsonWrapper::getJsonString(c.value);
        EXPECT_TRUE(warnings.warningText().contains(c.warning)) << qPrintable(warnings.warningText());
    }
}

TEST(JsonWrapperEscape, EscapesAsJsonStringContent)
{
    const struct {
        QString text;
        const char *expected;
    } cases[] = {
        { "plain", "plain" },
        { "\"", "\\\"" },
        { "\\", "\\\\" },
        { "\b\f\n\r\t", "\\b\\f\\n\\r\\t" },
        { QString(QChar(0)), "\\u0000" },
        { QString(QChar(0x1f)), "\\u001f" },
        { "/", "/" },
        { QString(QChar(0x7f)), "\x7f" },
        { QString::fromUtf8("\xC3\xA9\xE2\x82\xAC"), "\xC3\xA9\xE2\x82\xAC" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        EXPECT_EQ(JsonWrapper::escapeString(c.text), QString::fromUtf8(c.expected));
    }
}

// Uses Qt's own JSON writer as the reference for the characters 0 to 127, so no hand-written list
// of escapes has to be kept complete.
TEST(JsonWrapperEscape, MatchesQtWriterForEveryAsciiCharacter)
{
    QString text;
    for (ushort code = 0; code < 0x80; ++code)
        text += QChar(code);
    // Adds a character that takes two QChars in a QString, which must not be split or escaped by
    // halves, and the line separator U+2028, which JSON allows unescaped.
    text += QString::fromUtf8("\xF0\x9F\x98\x80\xE2\x80\xA8");
    // The text is put in a one-element array because QJsonDocument is built from an array or an
    // object. Compact output then adds just a bracket and a quote on each side, which the
    // comparison puts around the escaped text.
    const QString written = QString::fromUtf8(QJsonDocument(QJsonArray{ text }).toJson(QJsonDocument::Compact));
    EXPECT_EQ("[\"" + JsonWrapper::escapeString(text) + "\"]", written);
}

} // namespace
