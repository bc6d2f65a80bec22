/*
 * Exercises the condition and assignment records through JSON text and back, through full and
 * partial equality, and through their code tables and labels. Fields are reached by name: setField
 * stores a value, the typed getters read it, and fromJson hands back a new record or null. Which
 * fields count depends on swtch and on the value type code, and the writing, comparing and
 * labelling tests all lean on that rule. The last test installs an application-wide translator and
 * removes it again before checking its results.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "tool/JsonWrapper.h"
#include "JsonTextFixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

#include <cmath>
#include <memory>

namespace {

// Writes the record without indentation and parses that text again. The raw pointer from fromJson
// is owned by the returned unique_ptr; a failed parse arrives as null, so callers assert the
// pointer before they dereference it.
template<class R>
std::unique_ptr<R> roundTrip(const R &record, bool excludeUnused = false)
{
    return std::unique_ptr<R>(R::fromJson(record.toJson(QString(), excludeUnused)));
}

} // namespace

TEST(SwitchVariableConditionTest, DefaultsRoundTripInTheirSixteenLineForm)
{
    const SwitchVariableCondition condition;
    const QString text = condition.toJson(QString(), false);
    const QStringList lines = text.split('\n');
    // Sixteen lines are the two braces and fourteen lines between them. The index therefore equals
    // the member's position: at(1) is the first member, and at(14) is the last, which is why it
    // alone is expected without a trailing comma.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.first(), "{");
    EXPECT_EQ(lines.at(1), "\t\"swtch\": true,");
    EXPECT_EQ(lines.at(11), "\t\"comparedValue\": 0.000000,");
    EXPECT_EQ(lines.at(14), "\t\"comparedVariableId\": -1");
    EXPECT_EQ(lines.last(), "}");
    auto back = roundTrip(condition);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == condition);

    const SwitchVariableAssign assign;
    auto assignBack = roundTrip(assign);
    ASSERT_TRUE(assignBack);
    EXPECT_TRUE(*assignBack == assign);
    // The first argument is put in front of the opening brace and of the member line, and the
    // member's own tab comes after it.
    EXPECT_TRUE(assign.toJson("  ", false).startsWith("  {\n  \t\"swtch\": true,"));
}

TEST(SwitchVariableConditionTest, MissingMembersReadAsZeroExceptTheOptionalOnes)
{
    // Only switchId is present, so every value checked below comes from the reader's fallback.
    // That fallback is not the constructor's default: a new condition writes swtch as true, while
    // an absent swtch reads as false.
    const QJsonDocument document(QJsonObject { { "switchId", 4 } });
    std::unique_ptr<SwitchVariableCondition> condition(SwitchVariableCondition::fromJson(JsonWrapper(document)));
    ASSERT_TRUE(condition);
    EXPECT_FALSE(condition->boolField("swtch"));
    EXPECT_EQ(condition->intField("compareOperator"), 0);
    EXPECT_EQ(condition->intField("switchObjectId"), 0);
    // The qualifier ids are the optional members: absent, they read as -1, whereas an absent
    // switchObjectId reads as 0.
    EXPECT_EQ(condition->intField("switchQualifierId"), -1);
    EXPECT_EQ(condition->intField("variableQualifierId"), -1);
    EXPECT_EQ(condition->intField("comparedVariableQualifierId"), -1);

    std::unique_ptr<SwitchVariableAssign> assign(SwitchVariableAssign::fromJson(QString("{\"assignScript\": \"x\"}")));
    ASSERT_TRUE(assign);
    EXPECT_FALSE(assign->boolField("useCoffeeScript"));
    EXPECT_EQ(assign->textField("javaScript"), QString());
    EXPECT_EQ(assign->textField("assignScript"), "x");

    // A bare number, an array, broken text and empty text have in common that none yields a JSON
    // object, and both record kinds answer each of them with null.
    for (const QString &bad : { QString("3"), QString("[1, 2]"), QString("{not json"), QString() }) {
        EXPECT_EQ(SwitchVariableCondition::fromJson(bad), nullptr) << qPrintable(bad);
        EXPECT_EQ(SwitchVariableAssign::fromJson(bad), nullptr) << qPrintable(bad);
    }
    // The overload taking an already parsed wrapper refuses an array too, so the check does not
    // depend on parsing text.
    EXPECT_EQ(SwitchVariableCondition::fromJson(JsonWrapper(QJsonArray { 1 })), nullptr);
}

TEST(SwitchVariableConditionTest, UnusedReferencesAreWrittenAsNoneOnRequest)
{
    SwitchVariableCondition condition;
    condition.setField("variableObjectId", 0);
    // The record is still a switch condition at this point, so the variable ids 3 and 4 set here
    // are unused references. With the flag true they are written as -1.
    condition.setField("variableId", 3);
    condition.setField("compareValueType", 1);
    condition.setField("comparedVariableObjectId", 0);
    condition.setField("comparedVariableId", 4);
    condition.setField("comparedValue", 1.5);
    QJsonObject written = parsed(condition.toJson(QString(), true));
    EXPECT_EQ(written.value("variableId").toInt(), -1);
    EXPECT_EQ(written.value("comparedVariableId").toInt(), -1) << "a switch uses no compared variable";
    EXPECT_EQ(written.value("compareValueType").toInt(), 1);
    // Without the flag the values are written as held, a double with six decimals: 1.5 becomes
    // 1.500000.
    EXPECT_TRUE(condition.toJson(QString(), false).contains("\"comparedValue\": 1.500000"));

    // Turning the same record into a variable condition swaps the halves: switchId is now the
    // unused one. The compared id comes out as 4 again, which shows that the earlier write put -1
    // into the text only and left the record alone.
    condition.setField("swtch", false);
    written = parsed(condition.toJson(QString(), true));
    EXPECT_EQ(written.value("switchId").toInt(), -1);
    EXPECT_EQ(written.value("comparedVariableId").toInt(), 4);

    SwitchVariableAssign assign;
    assign.setField("swtch", false);
    // Value type 1 takes the value from another variable, so assignVariableId 7 is in use and
    // survives, while switchId 2 has no meaning for a variable assignment and is dropped.
    assign.setField("variableAssignValueType", 1);
    assign.setField("assignVariableId", 7);
    assign.setField("switchId", 2);
    written = parsed(assign.toJson(QString(), true));
    EXPECT_EQ(written.value("assignVariableId").toInt(), 7);
    EXPECT_EQ(written.value("switchId").toInt(), -1);
}

TEST(SwitchVariableConditionTest, ScriptsAreEscapedAndReadBackUnchanged)
{
    SwitchVariableAssign assign;
    assign.setField("swtch", false);
    assign.setField("variableAssignValueType", 3);
    // Quotes, a backslash and a line break are characters JSON text cannot hold bare, so each
    // needs an escape on writing and must turn back into the same character on reading.
    assign.setField("assignScript", "say \"hi\" \\ \nnext");
    assign.setField("useCoffeeScript", true);
    assign.setField("javaScript", "a = \"b\";");
    const QString text = assign.toJson(QString(), false);
    // The held text has two quotes, and each gets one backslash in the output; the remaining
    // backslashes in this literal belong to C++.
    EXPECT_TRUE(text.contains("\"javaScript\": \"a = \\\"b\\\";\"")) << qPrintable(text);
    auto back = roundTrip(assign);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->textField("assignScript"), assign.textField("assignScript"));
    EXPECT_TRUE(*back == assign);
}

TEST(SwitchVariableConditionTest, EquivalenceComparesOnlyWhatTheKindUses)
{
    SwitchVariableCondition a;
    a.setField("swtch", false);
    // Type 1 compares with another variable, so the constant is idle: 0.0 against 9.0 does not
    // disturb isEquivalent, but the plain == looks at it and differs.
    a.setField("compareValueType", 1);
    SwitchVariableCondition b = a;
    b.setField("comparedValue", 9.0);
    EXPECT_TRUE(a.isEquivalent(b));
    EXPECT_FALSE(a == b);
    // Type 0 compares with the constant, so the same 0.0 and 9.0 now decide the result.
    a.setField("compareValueType", 0);
    b.setField("compareValueType", 0);
    EXPECT_FALSE(a.isEquivalent(b));
    // setField reports the refused NaN by returning false, and the field keeps its previous 0.0.
    EXPECT_FALSE(a.setField("comparedValue", std::nan(""))) << "no record holds a value JSON cannot write";
    EXPECT_EQ(a.doubleField("comparedValue"), 0.0);

    SwitchVariableAssign x;
    x.setField("swtch", false);
    // With type 2 the value is drawn at random: the script text is ignored, but the upper bound of
    // the range counts.
    x.setField("variableAssignValueType", 2);
    SwitchVariableAssign y = x;
    y.setField("assignScript", "other");
    EXPECT_TRUE(x.isEquivalent(y));
    y.setField("randomMax", 3);
    EXPECT_FALSE(x.isEquivalent(y));
}

TEST(SwitchVariableConditionTest, CodeTablesAnswerBothWaysAndWarnOutsideThem)
{
    EXPECT_EQ(SwitchVariableCondition::compareOperatorStringByType(5), "!=");
    EXPECT_EQ(SwitchVariableCondition::compareOperatorTypeByString(">="), 3);
    EXPECT_EQ(SwitchVariableAssign::assignOperatorTypeByString("%="), 5);
    EXPECT_EQ(SwitchVariableAssign::assignValueStringByType(2), "random");
    // Capturing starts after the lookups that succeed, so the four warnings counted below belong
    // one each to the four failing lookups.
    MessageCapture messages;
    // An unknown word is answered with a number outside the table, not with -1: 6 for both
    // operator tables and 4 for the value types. Turned back into text, operator 6 gives an empty
    // string.
    EXPECT_EQ(SwitchVariableCondition::compareOperatorTypeByString("=>"), 6);
    EXPECT_EQ(SwitchVariableCondition::compareOperatorStringByType(6), QString());
    EXPECT_EQ(SwitchVariableAssign::assignValueTypeByString("constant"), 4);
    EXPECT_EQ(SwitchVariableAssign::assignOperatorTypeByString("=="), 6);
    EXPECT_EQ(messages.warnings().size(), 4);

    SwitchVariableCondition condition;
    EXPECT_FALSE(condition.getValue("nope").isValid());
    // setValue converts to the field's own type: the text "12" is read back as the integer 12.
    condition.setValue("switchId", "12");
    EXPECT_EQ(condition.getValue("switchId"), QVariant(12));
    condition.setValue("nope", 1);
    // One message comes from reading the unknown name and one from writing it.
    EXPECT_EQ(messages.count("invalid propertyName"), 2);
}

TEST(SwitchVariableConditionTest, LabelsNameTheSwitchOrVariableAndTheValue)
{
    ProjectData project;
    SwitchVariableCondition condition;
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Switch (None) is ON");
    condition.setField("swtch", false);
    condition.setField("comparedValue", 1.5);
    // Labels show two decimals, unlike the six in JSON.
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Variable (None) = 1.50");
    // Value type 2 tests for NaN, so the constant 1.5 still held by the record no longer appears.
    condition.setField("compareValueType", 2);
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Variable (None) = NaN");

    SwitchVariableAssign assign;
    // Switch value 2 means toggling, which the label writes as the switch set to its own negation.
    assign.setField("switchValue", 2);
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = !Switch (None)");
    assign.setField("switchValue", 0);
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = Switch ON");
    assign.setField("switchValue", 7);
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = Switch ") << "no word outside the table";
    assign.setField("swtch", false);
    assign.setField("variableAssignOperator", 1);
    assign.setField("variableAssignValueType", 2);
    assign.setField("randomMin", 1);
    assign.setField("randomMax", 6);
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Variable (None) += Random 1 .. 6");
}

// The compared variable of a condition is named in the untranslated "Variable %1"; the source
// variable of an assignment in the translated one.
TEST(SwitchVariableConditionTest, OnlyTheAssignmentsSourceVariableIsNamedInTheTranslatedWord)
{
    ProjectData project;
    QTranslator translator;
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    // Asked for after the translator is installed, so that this name is in the same language as
    // the one inside the labels.
    const QString none = ProjectData::instance()->getVariableName(-1, -1, -1, -1);
    const QString translatedWord = QCoreApplication::translate("Gui", "Variable %1").arg(none);
    // Guards the test itself: if the translated word equalled the source word, the two labels
    // could not be told apart.
    ASSERT_NE(translatedWord, QString("Variable %1").arg(none));

    SwitchVariableCondition condition;
    condition.setField("swtch", false);
    condition.setField("compareValueType", 1);
    SwitchVariableAssign assign;
    assign.setField("swtch", false);
    assign.setField("variableAssignValueType", 1);
    const QString conditionLabel = SwitchVariableCondition::getLabel(-1, condition);
    const QString assignLabel = SwitchVariableAssign::getLabel(-1, assign);
    // Both labels are already plain strings here, so the translator can go before they are
    // checked, and tests that run later are not affected by it.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_TRUE(conditionLabel.endsWith(" Variable " + none)) << conditionLabel.toStdString();
    EXPECT_TRUE(assignLabel.endsWith(" " + translatedWord)) << assignLabel.toStdString();
}
