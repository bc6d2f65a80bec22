#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <memory>

namespace {

template<class R>
std::unique_ptr<R> roundTrip(const R &record, bool excludeUnused = false)
{
    return std::unique_ptr<R>(R::fromJson(record.toJson(QString(), excludeUnused)));
}

QJsonObject parsed(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

} // namespace

TEST(SwitchVariableConditionTest, DefaultsRoundTripInTheirSixteenLineForm)
{
    const SwitchVariableCondition condition;
    const QString text = condition.toJson(QString(), false);
    const QStringList lines = text.split('\n');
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
    EXPECT_TRUE(assign.toJson("  ", false).startsWith("  {\n  \t\"swtch\": true,"));
}

TEST(SwitchVariableConditionTest, MissingMembersReadAsZeroExceptTheOptionalOnes)
{
    const QJsonDocument document(QJsonObject { { "switchId", 4 } });
    std::unique_ptr<SwitchVariableCondition> condition(SwitchVariableCondition::fromJson(JsonWrapper(document)));
    ASSERT_TRUE(condition);
    EXPECT_FALSE(condition->swtch);
    EXPECT_EQ(condition->compareOperator, 0);
    EXPECT_EQ(condition->switchObjectId, 0);
    EXPECT_EQ(condition->switchQualifierId, -1);
    EXPECT_EQ(condition->variableQualifierId, -1);
    EXPECT_EQ(condition->comparedVariableQualifierId, -1);

    std::unique_ptr<SwitchVariableAssign> assign(SwitchVariableAssign::fromJson(QString("{\"assignScript\": \"x\"}")));
    ASSERT_TRUE(assign);
    EXPECT_FALSE(assign->useCoffeeScript);
    EXPECT_EQ(assign->javaScript, QString());
    EXPECT_EQ(assign->assignScript, "x");

    for (const QString &bad : { QString("3"), QString("[1, 2]"), QString("{not json"), QString() }) {
        EXPECT_EQ(SwitchVariableCondition::fromJson(bad), nullptr) << qPrintable(bad);
        EXPECT_EQ(SwitchVariableAssign::fromJson(bad), nullptr) << qPrintable(bad);
    }
    EXPECT_EQ(SwitchVariableCondition::fromJson(JsonWrapper(QJsonArray { 1 })), nullptr);
}

TEST(SwitchVariableConditionTest, UnusedReferencesAreWrittenAsNoneOnRequest)
{
    SwitchVariableCondition condition;
    condition.variableObjectId = 0;
    condition.variableId = 3;
    condition.compareValueType = 1;
    condition.comparedVariableObjectId = 0;
    condition.comparedVariableId = 4;
    condition.comparedValue = 1.5;
    QJsonObject written = parsed(condition.toJson(QString(), true));
    EXPECT_EQ(written.value("variableId").toInt(), -1);
    EXPECT_EQ(written.value("comparedVariableId").toInt(), -1) << "a switch uses no compared variable";
    EXPECT_EQ(written.value("compareValueType").toInt(), 1);
    EXPECT_TRUE(condition.toJson(QString(), false).contains("\"comparedValue\": 1.500000"));

    condition.swtch = false;
    written = parsed(condition.toJson(QString(), true));
    EXPECT_EQ(written.value("switchId").toInt(), -1);
    EXPECT_EQ(written.value("comparedVariableId").toInt(), 4);

    SwitchVariableAssign assign;
    assign.swtch = false;
    assign.variableAssignValueType = 1;
    assign.assignVariableId = 7;
    assign.switchId = 2;
    written = parsed(assign.toJson(QString(), true));
    EXPECT_EQ(written.value("assignVariableId").toInt(), 7);
    EXPECT_EQ(written.value("switchId").toInt(), -1);
}

TEST(SwitchVariableConditionTest, ScriptsAreEscapedAndReadBackUnchanged)
{
    SwitchVariableAssign assign;
    assign.swtch = false;
    assign.variableAssignValueType = 3;
    assign.assignScript = "say \"hi\" \\ \nnext";
    assign.useCoffeeScript = true;
    assign.javaScript = "a = \"b\";";
    const QString text = assign.toJson(QString(), false);
    EXPECT_TRUE(text.contains("\"javaScript\": \"a = \\\"b\\\";\"")) << qPrintable(text);
    auto back = roundTrip(assign);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->assignScript, assign.assignScript);
    EXPECT_TRUE(*back == assign);
}

TEST(SwitchVariableConditionTest, EquivalenceComparesOnlyWhatTheKindUses)
{
    SwitchVariableCondition a;
    a.swtch = false;
    a.compareValueType = 1;
    SwitchVariableCondition b = a;
    b.comparedValue = 9.0;
    EXPECT_TRUE(a.isEquivalent(b));
    EXPECT_FALSE(a == b);
    a.compareValueType = b.compareValueType = 0;
    EXPECT_FALSE(a.isEquivalent(b));
    a.comparedValue = b.comparedValue = std::nan("");
    EXPECT_FALSE(a.isEquivalent(b)) << "not a number never matches";

    SwitchVariableAssign x;
    x.swtch = false;
    x.variableAssignValueType = 2;
    SwitchVariableAssign y = x;
    y.assignScript = "other";
    EXPECT_TRUE(x.isEquivalent(y));
    y.randomMax = 3;
    EXPECT_FALSE(x.isEquivalent(y));
}

TEST(SwitchVariableConditionTest, CodeTablesAnswerBothWaysAndWarnOutsideThem)
{
    EXPECT_EQ(SwitchVariableCondition::compareOperatorStringByType(5), "!=");
    EXPECT_EQ(SwitchVariableCondition::compareOperatorTypeByString(">="), 3);
    EXPECT_EQ(SwitchVariableAssign::assignOperatorTypeByString("%="), 5);
    EXPECT_EQ(SwitchVariableAssign::assignValueStringByType(2), "random");
    MessageCapture messages;
    EXPECT_EQ(SwitchVariableCondition::compareOperatorTypeByString("=>"), 6);
    EXPECT_EQ(SwitchVariableCondition::compareOperatorStringByType(6), QString());
    EXPECT_EQ(SwitchVariableAssign::assignValueTypeByString("constant"), 4);
    EXPECT_EQ(SwitchVariableAssign::assignOperatorTypeByString("=="), 6);
    EXPECT_EQ(messages.warnings().size(), 4);

    SwitchVariableCondition condition;
    EXPECT_FALSE(condition.getValue("nope").isValid());
    condition.setValue("switchId", "12");
    EXPECT_EQ(condition.getValue("switchId"), QVariant(12));
    condition.setValue("nope", 1);
    EXPECT_EQ(messages.count("invalid propertyName"), 2);
}

TEST(SwitchVariableConditionTest, LabelsNameTheSwitchOrVariableAndTheValue)
{
    ProjectData project;
    SwitchVariableCondition condition;
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Switch (None) is ON");
    condition.swtch = false;
    condition.comparedValue = 1.5;
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Variable (None) = 1.50");
    condition.compareValueType = 2;
    EXPECT_EQ(SwitchVariableCondition::getLabel(-1, condition), "Variable (None) = NaN");

    SwitchVariableAssign assign;
    assign.switchValue = 2;
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = !Switch (None)");
    assign.switchValue = 0;
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = Switch ON");
    assign.switchValue = 7;
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Switch (None) = Switch ") << "no word outside the table";
    assign.swtch = false;
    assign.variableAssignOperator = 1;
    assign.variableAssignValueType = 2;
    assign.randomMin = 1;
    assign.randomMax = 6;
    EXPECT_EQ(SwitchVariableAssign::getLabel(-1, assign), "Variable (None) += Random 1 .. 6");
}
