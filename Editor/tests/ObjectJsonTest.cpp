/*
 * Checks how object definitions are read from JSON and written back: nothing may be lost on the
 * way, older keys must still be understood, and broken parts must fail or fall back in a fixed
 * way. Most tests start from one large JSON fixture, change a few members, read it into an
 * ObjectData and compare either its fields or the document it writes. The others feed single
 * records to their readers, or go through a project folder on disk to cover load, undo and save
 * together. Preview data is covered too; it is handed to the object with setValue and used up by
 * the next document that asks for previews, so the order of calls matters there.
 */
#include "MessageCapture.h"
#include "ProjectFolder.h"
#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/FilterEffect.h"
#include "ProjectData/LinkInputCondition.h"
#include "ProjectData/ObjActionLinkCondition.h"
#include "ProjectData/ObjectActionProgramSetting.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

// The seed makes neighbouring fields differ, so two swapped members are noticed. Seed 3 gives the
// int 10, the bool false and the double 1234567.55, which needs more digits than a short number
// format keeps. The text carries a quote, a backslash, a newline, a tab and a non-ASCII letter to
// exercise escaping. Other field types give a null value.
QJsonValue sampleValue(FieldType type, int seed)
{
    switch (type) {
    case FieldType::Int: return 7 + seed;
    case FieldType::Bool: return seed % 2 == 0;
    case FieldType::Double:
    case FieldType::Fixed: return 0.1 * seed + 1234567.25;
    case FieldType::Text: return QString("t\"\\%1\n\tü").arg(seed);
    default: return QJsonValue();
    }
}

// A payload of the kind with every member away from its default.
QJsonObject payloadJson(int kind)
{
    // The seed starts at the kind and goes up with each field written, so a kind 3 with two int
    // fields gets 10 and 11. Legacy fields are left out and use no seed: they are read from older
    // documents and have no place in the written one, which is later compared with this payload.
    QJsonObject payload;
    int seed = kind;
    for (const auto &field : ObjActionLinkConditionPayload(kind).table().fields()) {
        if (field.type != FieldType::Legacy)
            payload.insert(field.key, sampleValue(field.type, seed++));
    }
    return payload;
}

// Builds a condition with the common fields and, where the type has a payload kind, the payload
// under that kind's member name. A type without a kind gets no such member, which is also how the
// writer leaves it out, so both sides can be compared as whole objects. The ignored flag
// alternates with the type: type 4 gives true, type 5 false.
QJsonObject conditionJson(int id, int type)
{
    QJsonObject condition { { "id", id }, { "ignored", type % 2 == 0 }, { "type", type }, { "condAnd", false },
                            { "notFlag", true } };
    const int kind = ObjActionLinkConditionPayload::kindOfType(type);
    if (kind >= 0)
        condition.insert(ObjActionLinkConditionPayload::memberKey(kind), payloadJson(kind));
    return condition;
}

// Each end is a triple of type, id and shortcut index, where -1 means no shortcut box: 0, 2, 0 is
// the first box of action 2, and 2, 7, -1 is group 7. Giving bunch ids also sets the members that
// go with them, so the ids 4, 1, 9 make the link invisible with a num of 3. The colour 1, 2, 3
// with alpha 200 is expected again by the test of the last colours.
QJsonObject linkJson(int id, QJsonArray ends, const QJsonArray &conditions, QJsonArray bunchIds = QJsonArray())
{
    return { { "id", id }, { "typeIdPair", ends }, { "linkType", 0 }, { "priority", 3 }, { "a", 200 }, { "r", 1 },
             { "g", 2 }, { "b", 3 }, { "changeConditionType", 0 }, { "noInput", true }, { "useInput", true },
             { "inputConditionList", QJsonArray { QJsonObject { { "id", 1 }, { "useKey", false }, { "operationKeyId", 4 },
                                                                { "triggerType", 2 }, { "directionInputType", 1 },
                                                                { "directionBit", 990 }, { "condAnd", false } } } },
             { "linkConditionList", conditions }, { "memo", "m" },
             { "coordList", QJsonArray { QJsonArray { 1, 2 }, QJsonArray { -3, 4 } } },
             { "endPointFactor", QJsonArray { 450, -1 } }, { "visible", bunchIds.isEmpty() }, { "num", bunchIds.size() },
             { "actionLinkIdList", bunchIds } };
}

// Several values here are relied on by the tests below. The speeds 0.1, 1e-7 and 1234567.0 are
// awkward to print without loss, 160.0 and 12.5 have short forms, motion 4 is what a previewed
// command inherits, and the wait of 60 must differ from the previewed wait of 87 so that the two
// can be told apart.
QJsonObject actionJson(int id, const QJsonArray &shortcuts)
{
    return { { "id", id }, { "name", QString("act%1").arg(id) }, { "a", 255 }, { "r", 10 }, { "g", 20 }, { "b", 30 },
             { "animMotionId", 4 }, { "takeOverMotion", true }, { "jumpable", true }, { "enableCustomizedJump", true },
             { "ignoreMoveInput", false }, { "keepDirection", true }, { "ignoreGravity", false }, { "gravity", 12.5 },
             { "moveSpeed", 0.1 }, { "upDownMoveSpeed", 1e-7 }, { "jumpSpeed", 1234567.0 }, { "turnSpeed", 160.0 },
             { "objCommandList", QJsonArray { QJsonObject { { "id", 1 }, { "commandType", 34 },
                                                            { "wait", QJsonObject { { "duration300", 60 } } } } } },
             { "memo", "" }, { "x", 10.5 }, { "y", -20.0 }, { "width", 160.0 }, { "height", 64.0 },
             { "shortcutList", shortcuts } };
}

// An object with every link-condition kind, bunch links, shortcuts and every settings record.
QJsonObject fixtureJson()
{
    // Types 0 to 25 take the ids 1 to 26, and the three odd types after them the ids 27 to 29.
    // That makes 29 conditions, the number the project test expects to find in the saved file.
    QJsonArray conditions;
    int id = 1;
    for (int type = 0; type < 26; type++)
        conditions.append(conditionJson(id++, type));
    // These types lie outside the plain range: they must keep their number through a round trip
    // even where they have no payload kind.
    for (int type : { 1203, -1, 30 })
        conditions.append(conditionJson(id++, type));
    const QJsonObject filter { { "effectType", 8 }, { "noise", 1 }, { "mosaic", 2 }, { "monochrome", 3 }, { "sepia", 4 },
                               { "negaPosiReverse", 5 }, { "defocus", 6 }, { "chromaticAberration", 7 }, { "darkness", 8 },
                               { "imageId", 9 }, { "imageTransparency", 10 }, { "imagePlacement", 4 }, { "fillA", 1 },
                               { "fillR", 2 }, { "fillG", 3 }, { "fillB", 4 }, { "duration300", 5 } };
    // The record comes in by value, so each caller gets its own copy with an id and a name added.
    // The seeds differ from list to list, which keeps the settings distinguishable.
    auto withSettings = [](QJsonObject record, int seed) {
        record.insert("id", seed);
        record.insert("name", QString("setting %1").arg(seed));
        return record;
    };
    // No physicsPartList, commonActionGroup or folder member is given, so the reader has to supply
    // what belongs there; tests that need one of them insert it. The bunch ids of link 2 are out
    // of order on purpose of comparison: they are read into a set.
    QJsonObject object {
        { "id", 5 }, { "name", "Hero \"one\"" }, { "type", 1 }, { "animationId", 3 }, { "operatable", true },
        { "priority", 2 }, { "initialActionId", 1 }, { "initialDisplayDirection", 45.125 }, { "memo", "line\nbreak" },
        { "hp", 30 }, { "minAttack", 4 }, { "invincibleDuration300", 450 }, { "horizontalMove", 0.1 },
        { "forwardMove", 2.0 }, { "gravity", 1e-9 }, { "dispPriority", 6 },
        { "actionList", QJsonArray { actionJson(1, QJsonArray()),
                                     actionJson(2, QJsonArray { QJsonObject { { "x", 10 }, { "y", 20 }, { "width", 40 },
                                                                              { "height", 30.5 } } }) } },
        { "actionLinkList", QJsonArray {
              linkJson(1, { QJsonArray { 0, 1, -1 }, QJsonArray { 0, 2, 0 } }, conditions),
              linkJson(2, { QJsonArray { 2, 7, -1 }, QJsonArray { 0, 1, -1 } }, QJsonArray(), QJsonArray { 4, 1, 9 }) } },
        { "actionGroupList", QJsonArray { QJsonObject { { "id", 7 }, { "name", "g" }, { "actionIdList", QJsonArray { 2 } },
                                                        { "x", 1 }, { "y", 2 }, { "width", 3 }, { "height", 4 },
                                                        { "collapsed", true } } } },
        { "additionalDisplayList", QJsonArray { QJsonObject { { "id", 1 }, { "showText", true }, { "textId", 3 },
                                                              { "rotation", 22.5 } } } },
        { "disappearSettingFlag", true },
        { "disappearSetting", QJsonObject { { "decrement", 2 }, { "objCommandList", QJsonArray() } } },
        { "fireBulletSettingFlag", true },
        { "fireBulletSettingList", QJsonArray { withSettings({ { "freeBulletMoveSpeed", 1.5 } }, 1) } },
        { "effectSettingList", QJsonArray { withSettings({ { "animationType", 1 }, { "particleId", 9 } }, 2) } },
        { "connectSettingList", QJsonArray { withSettings({ { "objectId", 8 }, { "systemSwitchId", 1005 } }, 3) } },
        { "moveDispDirectionSetting", QJsonObject { { "upOperationKeyId", 4 },
                                                    { "actionInfoList", QJsonArray { QJsonObject { { "id", 1 }, { "actionId", 2 },
                                                                                                   { "disabled", true } } } } } },
        { "physicsSetting", QJsonObject { { "affectPhysics", true }, { "templateId", 2 }, { "density", 0.3 },
                                          { "nonCollisionGroup", QJsonArray { 2, 5 } } } },
        { "viewportLightSettingList", QJsonArray { withSettings({ { "rotation", 0.7 } }, 4) } },
        { "commonActionSettingFlag", true },
        { "commonActionSettingList", QJsonArray { QJsonObject {
              { "id", 1 }, { "objActionLink", linkJson(11, { QJsonArray { 0, 3, -1 }, QJsonArray { 0, 1, -1 } }, QJsonArray()) },
              { "objAction", actionJson(3, QJsonArray()) },
              { "objActionLink2", linkJson(12, { QJsonArray { 0, 1, -1 }, QJsonArray { 0, 3, -1 } }, QJsonArray()) } } } },
        { "aroundCharacterViewSetting", QJsonObject { { "viewType", 2 } } },
        { "invincibleSettingList", QJsonArray { withSettings({ { "filterEffect", filter } }, 5) } },
        { "damagedSettingList", QJsonArray { withSettings({ { "filterEffect", filter }, { "damagedScript", "x < 1" } }, 6) } },
        { "variableList", QJsonArray { QJsonObject { { "id", 2001 }, { "name", "own" }, { "initialValue", 0.5 },
                                                     { "toBeSaved", true }, { "memo", "" }, { "folder", false } } } },
        { "switchList", QJsonArray { QJsonObject { { "id", 2100 }, { "name", "folder" }, { "folder", true },
                                                   { "children", QJsonArray { QJsonObject { { "id", 2001 }, { "name", "door" },
                                                                                            { "initialValue", true },
                                                                                            { "toBeSaved", true },
                                                                                            { "folder", false } } } } } } },
        { "priorityInPhysics", 3 },
    };
    return object;
}

// Takes ownership of what the reader returns. A failed read gives a null pointer, which the tests
// check before they use the object.
std::unique_ptr<ObjectData> readObject(const QJsonObject &json)
{
    return std::unique_ptr<ObjectData>(ObjectData::fromJson(JsonWrapper(json)));
}

std::unique_ptr<ObjectData> readText(const QString &text)
{
    return std::unique_ptr<ObjectData>(ObjectData::fromJson(JsonWrapper(text)));
}

// Writes the document as the project file has it. The first string is left empty and the second
// takes extra members to put at the end; the three flags, in order, cut the text down to id and
// name, add preview data, and write unused ids as -1.
QString document(const ObjectData &object)
{
    return object.toJson(QString(), QString(), false, false, false);
}

class ObjectJsonTest : public ::testing::Test
{
protected:
    // Declared before the project, so it exists for the project's whole life. Edits made through
    // the project or its objects are recorded and taken back here.
    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

TEST_F(ObjectJsonTest, AnObjectWithEveryConditionKindSurvivesWriteReadWriteByteForByte)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    ASSERT_TRUE(object);
    // Reading and writing again must give the same bytes. That alone would not notice a member
    // dropped by the very first read, since both documents would lack it; the comparison with the
    // fixture's own conditions further down closes that gap.
    const QString first = document(*object);
    std::unique_ptr<ObjectData> again = readText(first);
    ASSERT_TRUE(again) << first.toStdString();
    EXPECT_EQ(document(*again), first);

    QJsonParseError error;
    const QJsonObject parsed = QJsonDocument::fromJson(first.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray written = parsed.value("actionLinkList").toArray().first().toObject().value("linkConditionList").toArray();
    const QJsonArray original = fixtureJson().value("actionLinkList").toArray().first().toObject().value("linkConditionList").toArray();
    // Checked with ASSERT because the loop indexes both arrays by the same number.
    ASSERT_EQ(written.size(), original.size());
    // QJsonObject comparison ignores the order of keys but not an extra or absent one, so each
    // condition must come back with exactly the members it went in with.
    for (int i = 0; i < written.size(); i++)
        EXPECT_EQ(written[i].toObject(), original[i].toObject()) << "condition of type " << original[i]["type"].toInt();
    EXPECT_EQ(parsed.value("priorityInPhysics").toInt(), 3);
    // The fixture lists 4, 1, 9; a set has no order, so this compares membership alone.
    EXPECT_EQ(again->actionLinkList[1].actionLinkIdList, QSet<int>({ 1, 4, 9 }));
    EXPECT_EQ(again->actionList[1].shortcutList.first().doubleField("height"), 30.5);
}

TEST_F(ObjectJsonTest, NumbersReadBackEqualAndShortFormsStayShort)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    const QString text = document(*object);
    std::unique_ptr<ObjectData> again = readText(text);
    // A reference into the second object, which therefore has to stay alive to the end of the
    // test.
    const ObjAction &action = again->actionList.first();
    EXPECT_EQ(action.doubleField("moveSpeed"), 0.1);
    EXPECT_EQ(action.doubleField("upDownMoveSpeed"), 1e-7);
    EXPECT_EQ(action.doubleField("jumpSpeed"), 1234567.0);
    // With six fixed decimals 1e-9 would be written as 0.000000 and read back as 0. Equality here
    // shows that the document uses more digits where six would lose the value.
    EXPECT_EQ(again->field("gravity").toDouble(), 1e-9);
    EXPECT_EQ(again->field("initialDisplayDirection").toDouble(), 45.125);

    // An action writes its doubles in the shortest form, 160.0 as 160, while the object's own
    // members are written with six decimals, 45.125 as 45.125000. Both forms are checked as text
    // since a parsed comparison can't tell them apart.
    const QString actionText = action.toJson();
    EXPECT_TRUE(actionText.contains("\t\"turnSpeed\": 160,\n")) << actionText.toStdString();
    EXPECT_TRUE(actionText.contains("\t\"gravity\": 12.5,\n"));
    EXPECT_TRUE(actionText.contains("\t\"moveSpeed\": 0.1,\n"));
    EXPECT_TRUE(actionText.contains("\t\"shortcutList\": []")) << "an empty shortcut list has no blanks";
    EXPECT_TRUE(text.contains("\t\"initialDisplayDirection\": 45.125000,\n")) << "the document's doubles are fixed";
    EXPECT_TRUE(text.contains("\t\"hp\": 30,\n"));
    // A shortcut box is written on one line and with fixed decimals, unlike the action that holds
    // it.
    EXPECT_EQ(again->actionList[1].shortcutList.first().toJson(),
              "{\"x\":10.000000,\"y\":20.000000,\"width\":40.000000,\"height\":30.500000}");
}

TEST_F(ObjectJsonTest, ConditionTextsFollowTheBlockForm)
{
    // Starts as type 0 with its wallTouched payload; the same condition is then switched through
    // other types, so each check also shows that the payload follows the type.
    std::unique_ptr<ObjActionLinkCondition> wall(ObjActionLinkCondition::fromJson(JsonWrapper(QJsonObject {
            { "id", 1 }, { "ignored", false }, { "type", 0 }, { "condAnd", true }, { "notFlag", false },
            { "wallTouched", QJsonObject { { "wallBit", 15 } } } })));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->toJson(), "{\n\t\"id\": 1,\n\t\"ignored\": false,\n\t\"type\": 0,\n\t\"condAnd\": true,\n"
                              "\t\"notFlag\": false,\n\t\"wallTouched\": {\n\t\"wallBit\": 15\n}\n}");
    // Type 18 has a payload kind without fields: the block is still written, with an empty line
    // between its braces.
    wall->setField("type", 18);
    EXPECT_TRUE(wall->toJson().endsWith("\t\"notFlag\": false,\n\t\"animationFinished\": {\n\n}\n}"));
    // Type 999 has no payload kind. The block disappears and so must the comma after notFlag, or
    // the text would no longer be valid JSON.
    wall->setField("type", 999);
    EXPECT_TRUE(wall->toJson().endsWith("\t\"notFlag\": false\n}"));
    // The type has to be set first, because it decides which payload payload() returns;
    // probability belongs to the payload of type 15.
    wall->setField("type", 15);
    wall->payload()->setField("probability", 33.333333);
    EXPECT_TRUE(wall->toJson().contains("\"probability\": 33.333333\n")) << "no digits are lost";
    wall->payload()->setField("probability", 12.5);
    EXPECT_TRUE(wall->toJson().contains("\"probability\": 12.5\n"));
}

TEST_F(ObjectJsonTest, ExcludeUnusedWritesUnusedIdsAsMinusOneAndKeepsThem)
{
    // With objectType 0 the objectId counts as unused. The flag changes the written text alone: -1
    // when unused ids are left out, 12 otherwise, and the stored 12 stays, so the value is still
    // there if the type is changed later.
    std::unique_ptr<ObjActionLinkCondition> near(ObjActionLinkCondition::fromJson(JsonWrapper(QJsonObject {
            { "id", 1 }, { "type", 7 }, { "objectNear", QJsonObject { { "objectType", 0 }, { "objectId", 12 } } } })));
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->toJson(QString(), true).contains("\"objectId\": -1\n"));
    EXPECT_TRUE(near->toJson(QString(), false).contains("\"objectId\": 12\n"));
    EXPECT_EQ(near->payload()->intField("objectId"), 12);

    // Here the value itself decides: 1005 is written as -1 and 12 as it stands, both with the flag
    // set.
    ObjConnectSetting connect;
    connect.setField("systemSwitchId", 1005);
    EXPECT_TRUE(connect.toJson(QString(), true).contains("\"systemSwitchId\": -1,"));
    connect.setField("systemSwitchId", 12);
    EXPECT_TRUE(connect.toJson(QString(), true).contains("\"systemSwitchId\": 12,"));
}

TEST_F(ObjectJsonTest, OlderKeysAreReadIntoTheCurrentMembers)
{
    // One older form per case: the JSON to read, a function that fetches the member it should end
    // up in, and the value expected there. The result is a QVariant so that one case can compare
    // several values as a list.
    struct Case {
        // Used for the trace and also looked up as a quoted key in the written document, so a case
        // about a renamed key must bear exactly that key as its name.
        const char *name;
        QJsonObject object;
        std::function<QVariant(ObjectData &)> read;
        QVariant expected;
    };
    // Copies the fixture, takes keys away and then adds or replaces others. The current key has to
    // be removed where the fixture has it, as with hp for initialHp, so that the older key is the
    // sole source of the value.
    const auto base = [](const QJsonObject &extra, const QStringList &removed = QStringList()) {
        QJsonObject json = fixtureJson();
        for (const QString &key : removed)
            json.remove(key);
        for (auto it = extra.begin(); it != extra.end(); ++it)
            json.insert(it.key(), it.value());
        return json;
    };
    // A list with a single condition, its payload stored under the given member name. That name
    // may be an older one, as with burriedInWall.
    const auto condition = [](int type, const char *member, const QJsonObject &payload) {
        return QJsonArray { QJsonObject { { "id", 1 }, { "type", type }, { member, payload } } };
    };
    // A bare link with its three lists present but empty; members in extra replace them. It sets
    // no linkType, so the value a case reads back was worked out from the ends.
    const auto link = [](const QJsonObject &extra) {
        QJsonObject json { { "id", 1 }, { "inputConditionList", QJsonArray() }, { "linkConditionList", QJsonArray() },
                           { "coordList", QJsonArray() } };
        for (auto it = extra.begin(); it != extra.end(); ++it)
            json.insert(it.key(), it.value());
        return QJsonArray { json };
    };
    // An actionIdPair of 3 and 5 wins over the typeIdPair beside it, and two action ends give
    // linkType 0. An end of two numbers gets shortcut index -1, and a start at a group gives
    // linkType 2. A direction n becomes the bit 1 << n: 3 gives 8 and 10 gives 1024. The highest
    // accepted is 30, as 31 would reach the sign bit of an int; 31, 40 and -1 give 0. Where the
    // newer key is present its value is kept, so direction 3 beside directionBit 5 reads as 5.
    const Case cases[] = {
        { "initialHp", base({ { "initialHp", 7 } }, { "hp" }), [](ObjectData &o) { return o.field("hp"); }, 7 },
        { "initialAttack", base({ { "initialAttack", 3 } }, { "minAttack" }),
          [](ObjectData &o) { return o.field("minAttack"); }, 3 },
        { "winkDuration300", base({ { "winkDuration300", 90 } }), [](ObjectData &o) { return o.field("winkInterval300"); }, 90 },
        { "animActionId", base({ { "actionList", QJsonArray { QJsonObject { { "id", 1 }, { "animActionId", 7 },
                                                                            { "objCommandList", QJsonArray() } } } } }),
          [](ObjectData &o) { return o.actionList.first().field("animMotionId"); }, 7 },
        { "actionIdPair", base({ { "actionLinkList", link({ { "actionIdPair", QJsonArray { 3, 5 } },
                                                            { "typeIdPair", QJsonArray { QJsonArray { 2, 7, -1 }, QJsonArray { 0, 4, -1 } } } }) } }),
          [](ObjectData &o) { return QVariantList { o.actionLinkList.first().ends[0].id, o.actionLinkList.first().ends[1].id,
                                                    o.actionLinkList.first().field("linkType") }; },
          QVariantList { 3, 5, 0 } },
        { "two-number ends", base({ { "actionLinkList", link({ { "typeIdPair", QJsonArray { QJsonArray { 2, 7 }, QJsonArray { 0, 4, 1 } } } }) } }),
          [](ObjectData &o) { return QVariantList { o.actionLinkList.first().ends[0].shortcutIndex,
                                                    o.actionLinkList.first().ends[1].shortcutIndex,
                                                    o.actionLinkList.first().field("linkType") }; },
          QVariantList { -1, 1, 2 } },
        { "inputMappingId", base({ { "actionLinkList", link({ { "inputConditionList", QJsonArray { QJsonObject { { "id", 1 }, { "inputMappingId", 2 } } } } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().inputConditionList.first().field("operationKeyId"); }, 2 },
        { "burriedInWall", base({ { "actionLinkList", link({ { "linkConditionList", condition(22, "burriedInWall", { { "objectId", 9 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("objectId"); }, 9 },
        { "direction", base({ { "actionLinkList", link({ { "linkConditionList", condition(6, "attackAreaNear", { { "direction", 3 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 8 },
        { "direction beside directionBit", base({ { "actionLinkList", link({ { "linkConditionList", condition(7, "objectNear", { { "direction", 3 }, { "directionBit", 5 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 5 },
        { "direction out of range is ignored", base({ { "actionLinkList", link({ { "linkConditionList", condition(11, "objectFacingDirection", { { "direction", 40 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 0 },
        { "direction beyond the keys", base({ { "actionLinkList", link({ { "linkConditionList", condition(11, "objectFacingDirection", { { "direction", 10 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 1 << 10 },
        { "direction 30", base({ { "actionLinkList", link({ { "linkConditionList", condition(7, "objectNear", { { "direction", 30 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 1 << 30 },
        { "direction 31 is ignored", base({ { "actionLinkList", link({ { "linkConditionList", condition(7, "objectNear", { { "direction", 31 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 0 },
        { "negative direction is ignored", base({ { "actionLinkList", link({ { "linkConditionList", condition(6, "attackAreaNear", { { "direction", -1 } }) } }) } }),
          [](ObjectData &o) { return o.actionLinkList.first().linkConditionList.first().payload()->field("directionBit"); }, 0 },
        { "upInputMappingId", base({ { "moveDispDirectionSetting", QJsonObject { { "upInputMappingId", 3 } } } }),
          [](ObjectData &o) { return o.moveDispDirectionSetting.field("upOperationKeyId"); }, 3 },
        { "bulletLocus", base({ { "fireBulletSettingList", QJsonArray { QJsonObject { { "bulletLocus", 5 } } } } }),
          [](ObjectData &o) { return QVariantList { o.fireBulletSettingList.first().field("initialBulletLocus"),
                                                    o.fireBulletSettingList.first().field("nextBulletLocus") }; },
          QVariantList { 0, 2 } },
        { "bulletLocus beside the newer keys", base({ { "fireBulletSettingList", QJsonArray { QJsonObject { { "bulletLocus", 2 }, { "nextBulletLocus", 1 } } } } }),
          [](ObjectData &o) { return QVariantList { o.fireBulletSettingList.first().field("initialBulletLocus"),
                                                    o.fireBulletSettingList.first().field("nextBulletLocus") }; },
          QVariantList { 2, 1 } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ObjectData> object = readObject(c.object);
        // A null object must stop the test here, since the case's function dereferences it.
        ASSERT_TRUE(object);
        EXPECT_EQ(c.read(*object), c.expected);
        EXPECT_FALSE(document(*object).contains(QString("\"%1\"").arg(c.name))) << "older keys are never written";
    }
}

TEST_F(ObjectJsonTest, MissingMembersReadAsTheirKindSays)
{
    // Holds the lists and records that an object can't be read without, most of them empty.
    // Everything else is left out to see what the reader puts in its place.
    QJsonObject json { { "id", 5 }, { "name", "A" }, { "actionList", QJsonArray() }, { "actionLinkList", QJsonArray() },
                       { "actionGroupList", QJsonArray() }, { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray() } } },
                       { "fireBulletSettingList", QJsonArray() }, { "effectSettingList", QJsonArray() },
                       { "connectSettingList", QJsonArray() }, { "moveDispDirectionSetting", QJsonObject() },
                       { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray() } } },
                       { "viewportLightSettingList", QJsonArray() }, { "commonActionSettingList", QJsonArray() },
                       { "aroundCharacterViewSetting", QJsonObject() }, { "invincibleSettingList", QJsonArray() },
                       { "damagedSettingList", QJsonArray() }, { "forwardMove", QJsonValue() } };
    json.remove("forwardMove");
    // The value 5 has to be ignored: without forwardMove none of its group is read, and
    // backwardMove stays at its default of 1.
    json.insert("backwardMove", 5.0);
    std::unique_ptr<ObjectData> object = readObject(json);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->field("priority").toInt(), 0) << "optional: the default stays";
    EXPECT_EQ(object->field("initialActionId").toInt(), 0) << "plain: missing reads as 0";
    // A 1 shows that a default was kept, since a plain member that is absent would read as 0.
    EXPECT_EQ(object->field("hp").toInt(), 1);
    EXPECT_EQ(object->field("minAttack").toInt(), 0);
    EXPECT_EQ(object->field("backwardMove").toDouble(), 1.0) << "the forward group is read only with forwardMove";
    EXPECT_EQ(object->physicsSetting.intField("templateId"), 0);
    // Read without a stored group, the object still has its common action group, under the fixed
    // id.
    EXPECT_EQ(object->commonActionGroup.id(), int(ObjectData::kCommonActionGroupId));
    // The JSON has neither list, so these 35 variables and 10 switches were put in by the reader
    // itself.
    EXPECT_EQ(object->variableList.items.size(), 35);
    EXPECT_EQ(object->switchList.items.size(), 10);
    // The object's own physics part is also created on reading and takes the name of the object.
    // ASSERT guards the access in the next check.
    ASSERT_TRUE(object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId));
    EXPECT_EQ(object->physicsPartList.getData(ObjectData::kSelfPhysicsPartId)->getName(), "A");

    // QJsonValue::toInt gives its default for a number that is not whole, so reading through it
    // would yield 0 here. The reader must cut 450.9 down to 450 instead. A string is not
    // converted: "450" reads as 0.
    json.insert("invincibleDuration300", 450.9);
    EXPECT_EQ(readObject(json)->field("invincibleDuration300").toInt(), 450) << "truncated toward zero";
    json.insert("invincibleDuration300", "450");
    EXPECT_EQ(readObject(json)->field("invincibleDuration300").toInt(), 0);

    MessageCapture capture;
    json.remove("actionList");
    EXPECT_FALSE(readObject(json)) << "a plain list that is missing fails the object";
    EXPECT_FALSE(readObject(QJsonObject { { "id", 1 }, { "physicsSetting", 3 } }));

    // A folder needs no lists to be readable. It gets no built-in variables or switches and no
    // physics part of its own, and it is not operatable, so code that walks all objects will meet
    // entries with these lists empty.
    std::unique_ptr<ObjectData> folder = readObject(QJsonObject { { "id", 5 }, { "name", "A" }, { "folder", true } });
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->operatable());
    EXPECT_TRUE(folder->variableList.items.isEmpty());
    EXPECT_TRUE(folder->physicsPartList.items.isEmpty());
    // With the first flag set the text stops after id and name.
    EXPECT_EQ(folder->toJson(QString(), QString(), true, false, false), "{\n\t\"id\": 5,\n\t\"name\": \"A\"\n}");
}

// A failed object is noted at debug level: the project reader reports what becomes of it.
TEST_F(ObjectJsonTest, AnUnreadableObjectIsNotedAsADebugLine)
{
    MessageCapture capture;
    EXPECT_FALSE(readObject(QJsonObject { { "id", 1 }, { "name", "A" } })) << "no actionList";
    // The pattern wants the reader's name, then a number. The optional quote allows for a name
    // streamed as a QString, which qDebug puts in quotes. Exactly one such line is expected, so a
    // failure noted twice fails the test as well.
    EXPECT_EQ(capture.debugLines().filter(QRegularExpression("ObjectData::fromJson\"? \\d+ ")).size(), 1)
            << qPrintable(capture.debugLines().join('\n'));
    EXPECT_TRUE(capture.warnings().filter("ObjectData::fromJson").isEmpty()) << qPrintable(capture.warningText());
}

// A stored common action group replaces the default one with its own id and name, but the
// finders still take the common id for it.
TEST_F(ObjectJsonTest, AReadCommonActionGroupIsFoundUnderTheCommonIdAndItsOwn)
{
    QJsonObject json = fixtureJson();
    json.insert("commonActionGroup", QJsonObject { { "id", 12 }, { "name", "G" }, { "actionIdList", QJsonArray() },
                                                   { "x", 0.0 }, { "y", 0.0 }, { "width", 64.0 }, { "height", 64.0 } });
    std::unique_ptr<ObjectData> object = readObject(json);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->commonActionGroup.id(), 12);
    EXPECT_EQ(object->commonActionGroup.getValue("name").toString(), "G");
    EXPECT_EQ(object->getActionGroup(ObjectData::kCommonActionGroupId), &object->commonActionGroup);
    EXPECT_EQ(object->getActionGroup(12), &object->commonActionGroup) << "the id it was stored with";
    // An id that belongs neither to a group of the object nor to its common group gives null.
    EXPECT_FALSE(object->getActionGroup(13));

    // The unique_ptr has to let go: it dies at the end of the test body, before the project
    // member, and would otherwise delete an object the collection still holds.
    ObjectData *open = object.release();
    project.collection<ObjectData>().appendData(open);
    // The edit is made inside an undo sequence, and it names the group by the common id although
    // the stored group has the id 12.
    undoRedo.beginSequence("move");
    project.setObjectActionGroupValue(open->id, ObjectData::kCommonActionGroupId, "x", 40.0);
    undoRedo.endSequence();
    EXPECT_EQ(open->commonActionGroup.getValue("x").toDouble(), 40.0) << "an edit under the common id reaches it";
}

// Each graph list hands on the colour of its last record once it is read, even when the object
// fails further on; an empty list leaves the colour as it was.
TEST_F(ObjectJsonTest, EachReadGraphListHandsOnItsLastColour)
{
    // The last colours are shared by the whole process, and reading any object may change them.
    // Setting all three to a known value makes the test independent of the tests run before it.
    const QColor before(1, 2, 3, 4);
    for (auto kind : { ActionGraphEdit::ActionColor, ActionGraphEdit::LinkColor, ActionGraphEdit::GroupColor })
        ActionGraphEdit::setLastColor(kind, before);
    // QColor takes red, green, blue and then alpha, so the members r 40, g 50, b 60 and a 70 are
    // expected below in that order.
    QJsonObject action = actionJson(1, QJsonArray());
    action.insert("r", 40);
    action.insert("g", 50);
    action.insert("b", 60);
    action.insert("a", 70);
    // The list of actions is read and has a record, the list of links is read but empty, and the
    // list of groups is absent, which fails the object. So just the action colour may have moved
    // by then, even though no object comes out.
    QJsonObject failing { { "id", 5 }, { "name", "A" }, { "actionList", QJsonArray { action } },
                          { "actionLinkList", QJsonArray() } };
    EXPECT_FALSE(readObject(failing)) << "no actionGroupList";
    EXPECT_EQ(ActionGraphEdit::lastColor(ActionGraphEdit::ActionColor), QColor(40, 50, 60, 70));
    EXPECT_EQ(ActionGraphEdit::lastColor(ActionGraphEdit::LinkColor), before) << "an empty list hands on nothing";
    EXPECT_EQ(ActionGraphEdit::lastColor(ActionGraphEdit::GroupColor), before);

    // A complete read moves on to the colours of the fixture: its actions are all 10, 20, 30 and
    // opaque, its links 1, 2, 3 with alpha 200.
    std::unique_ptr<ObjectData> read = readObject(fixtureJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(ActionGraphEdit::lastColor(ActionGraphEdit::ActionColor), QColor(10, 20, 30, 255));
    EXPECT_EQ(ActionGraphEdit::lastColor(ActionGraphEdit::LinkColor), QColor(1, 2, 3, 200));
}

// The object's own part in its layout is a plain instance of it: only the id of the object is set.
TEST_F(ObjectJsonTest, TheSelfPhysicsPartIsAnInstanceWithDefaultFields)
{
    std::unique_ptr<ObjectData> read = readObject(fixtureJson());
    ASSERT_TRUE(read);
    const ScenePartData *self = read->physicsPartList.getData(ObjectData::kSelfPhysicsPartId);
    ASSERT_TRUE(self);
    // The fixture's initialActionId is 1. The part does not copy it but keeps the -1 of a fresh
    // instance.
    EXPECT_EQ(self->sceneObject.intField("initialActionId"), -1);
    // Comparing the texts covers all fields that are written, so a further field copied from the
    // object into its part would show up here.
    SceneObjectData expected;
    expected.setField("objectId", 5);
    EXPECT_EQ(self->sceneObject.toJson(QString(), QString()), expected.toJson(QString(), QString()));
    // The priority comes from priorityInPhysics, which is 3 in the fixture.
    EXPECT_EQ(self->priority, 3);
    EXPECT_EQ(self->getName(), read->getName());
}

TEST_F(ObjectJsonTest, TheTextReaderLogsTheDocumentItRead)
{
    MessageCapture capture;
    // This overload takes the text itself, not a JsonWrapper. A folder is used since it can be
    // read from three members.
    std::unique_ptr<ObjectData> object(ObjectData::fromJson(QString("{\"id\": 5, \"name\": \"Marker\", \"folder\": true}")));
    ASSERT_TRUE(object);
    const QStringList lines = capture.debugLines().filter("ObjectData::fromJson");
    // The line is indexed next, so a count other than one has to end the test.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains("\"name\": \"Marker\"")) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].endsWith("false false")) << "neither empty nor null";
}

TEST_F(ObjectJsonTest, TheDocumentLayoutEndsWithTheTreesAndThePhysicsPriority)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    const QString text = document(*object);
    // The indentation and the blank line are part of the format. A changed layout would alter
    // every saved project, even where the data is the same.
    EXPECT_TRUE(text.endsWith("\t\t\t\"priorityInPhysics\": 3\n\n}")) << text.right(200).toStdString();
    // The object does have its own physics part in that list, yet the tree is written empty: that
    // part is left out, and its priority travels as priorityInPhysics.
    EXPECT_TRUE(text.contains("\t\t\t\"physicsPartList\": [\n\t\t\t\t\t\n\t\t\t]")) << "an empty tree";
    // The second argument is put in as the last member, after a comma of its own. The caller hands
    // over finished JSON text, not a key and a value.
    const QString live = object->toJson(QString(), "\"folder\": false", false, true, false);
    EXPECT_TRUE(live.endsWith("3\n,\n\"folder\": false\n}"));
}

namespace {

// The type both goes into the JSON and picks the member name, so kinds must keep the order of the
// Gui::PhysicsType values and type must lie between 0 and 7.
QJsonObject physicsPart(int id, int type, const QJsonObject &kind)
{
    static const char *const kinds[] = { "disk", "rectangle", "pin", "rope", "spring", "axis", "explosion", "force" };
    return { { "id", id }, { "name", QString("part %1").arg(id) }, { "folder", false }, { "partType", 1 },
             { "layerIndex", 0 }, { "priority", 0 }, { "type", type }, { kinds[type], kind } };
}

// Parses what the object writes, so a test can look up members without depending on the layout.
// Text that is not valid JSON gives an empty object, and the lookups then fail.
QJsonObject parsedDocument(ObjectData &object, bool excludeUnused)
{
    return QJsonDocument::fromJson(object.toJson(QString(), QString(), false, false, excludeUnused).toUtf8()).object();
}

// Lists the part ids in the order of the tree. The object's own part is skipped because it is in
// the list without being one of the parts a document names.
QList<int> layoutOrder(const ObjectData &object)
{
    QList<int> ids;
    for (const ScenePartData *part : object.physicsPartList.items) {
        if (part->getId() != ObjectData::kSelfPhysicsPartId)
            ids.append(part->getId());
    }
    return ids;
}

} // namespace

TEST_F(ObjectJsonTest, PhysicsPartsAreWrittenUnderTheirPlaceInTheLayoutSoAReorderIsReadBack)
{
    // New parts all start at priority 0; the running game keys the parts by priority.
    QJsonObject json = fixtureJson();
    json.insert("physicsPartList", QJsonArray { physicsPart(1, Gui::PhysicsTypePin, {}),
                                                physicsPart(2, Gui::PhysicsTypePin, {}),
                                                physicsPart(3, Gui::PhysicsTypePin, {}) });
    std::unique_ptr<ObjectData> object = readObject(json);
    ASSERT_TRUE(object);
    // Takes part 1 behind part 3, so the order 1, 2, 3 becomes 2, 3, 1. The priorities stored in
    // the parts say nothing about it, as all three were read as 0.
    ObjectListEdit(*object).moveScenePart(1, 3, -1);
    ASSERT_EQ(layoutOrder(*object), QList<int>({ 2, 3, 1 }));

    const QJsonObject written = parsedDocument(*object, false);
    // Collected by id, so this checks the number given to each part: part 2 comes first and gets
    // 0, part 3 gets 1, and the moved part 1 gets 2. Had the stored zeros been written, the parts
    // would share one priority.
    QMap<int, int> priorities;
    for (const QJsonValue &part : written.value("physicsPartList").toArray())
        priorities.insert(part["id"].toInt(), part["priority"].toInt());
    EXPECT_EQ(priorities, (QMap<int, int> { { 2, 0 }, { 3, 1 }, { 1, 2 } }));
    EXPECT_EQ(written.value("priorityInPhysics").toInt(), 3) << "the object's own part keeps its priority";

    // Feeds the written JSON back in, which is what a save followed by a load does to the layout.
    std::unique_ptr<ObjectData> again = readObject(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(layoutOrder(*again), QList<int>({ 2, 3, 1 })) << "the reorder survives a save and a reload";
}

TEST_F(ObjectJsonTest, ExcludeUnusedReachesTheActionCommandsAndThePhysicsParts)
{
    // The member name is looked up from the command type, so the test builds and searches the
    // payload under the key the program itself uses.
    const QString soundKey = ObjCommandPayload::memberKey(ObjCommandPayload::kindOfType(25));
    // A voice is played, so the sound effect's id is not used.
    const QJsonArray commands { QJsonObject { { "id", 1 }, { "commandType", 25 },
                                              { soundKey, QJsonObject { { "soundType", 1 }, { "seId", 7 } } } } };
    QJsonObject json = fixtureJson();
    // The same command is planted in the disappear setting, in an action and in the action of a
    // common setting. Each is written by a different record, and the flag has to be handed down to
    // all of them.
    json.insert("disappearSetting", QJsonObject { { "objCommandList", commands } });
    QJsonObject action = actionJson(1, QJsonArray());
    action.insert("objCommandList", commands);
    json.insert("actionList", QJsonArray { action });
    QJsonObject common = json.value("commonActionSettingList").toArray().first().toObject();
    common.insert("objAction", action);
    json.insert("commonActionSettingList", QJsonArray { common });
    // While useVerificationKey is false the rotation key 4 is unused, which makes it the part's
    // counterpart to the sound id.
    json.insert("physicsPartList", QJsonArray { physicsPart(1, Gui::PhysicsTypeAxis, { { "useVerificationKey", false },
                                                                                        { "rightRotationKeyId", 4 } }) });
    std::unique_ptr<ObjectData> object = readObject(json);
    ASSERT_TRUE(object);

    struct Case { bool excludeUnused; int seId; int keyId; };
    // The object is written with the flag first and without it afterwards. Finding 7 and 4 the
    // second time shows that the first writing put -1 in the text and not into the object.
    for (const Case &c : { Case { true, -1, -1 }, Case { false, 7, 4 } }) {
        const QJsonObject written = parsedDocument(*object, c.excludeUnused);
        // A step that leads nowhere gives an undefined value, which toInt turns into 0. That is
        // neither -1 nor 7, so a command lost on the way fails the check too.
        auto seId = [&](const QJsonValue &action) {
            return action["objCommandList"][0][soundKey]["seId"].toInt();
        };
        EXPECT_EQ(seId(written["actionList"][0]), c.seId) << "an action's command, excludeUnused " << c.excludeUnused;
        EXPECT_EQ(seId(written["disappearSetting"]), c.seId) << "a disappearance command, excludeUnused " << c.excludeUnused;
        EXPECT_EQ(seId(written["commonActionSettingList"][0]["objAction"]), c.seId)
                << "a common action's command, excludeUnused " << c.excludeUnused;
        EXPECT_EQ(written["physicsPartList"][0]["axis"]["rightRotationKeyId"].toInt(), c.keyId)
                << "a physics part, excludeUnused " << c.excludeUnused;
    }
    EXPECT_EQ(object->actionList[0].objCommandList[0].payload()->intField("seId"), 7) << "the stored id stays";
}

TEST_F(ObjectJsonTest, DisplayPreviewsAreWrittenOnceInPlaceOfTheirDisplays)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    // The json member is a string that itself holds JSON, hence the double escaping. Display 1
    // exists in the fixture and is replaced by its preview; display 9 does not, so its preview is
    // added at the end of the list.
    object->setValue("setPreviewAdditionalDisplay", "{\"id\": 1, \"json\": \"{\\\"id\\\": 1}\"}");
    object->setValue("setPreviewAdditionalDisplay", "{\"id\": 9, \"json\": \"{\\\"id\\\": 9}\"}");
    // Written without preview data first: this must neither show the previews nor use them up, or
    // the next document would lack them.
    EXPECT_FALSE(document(*object).contains("{\"id\": 9}")) << "kept for a document with preview data";
    const QString preview = object->toJson(QString(), QString(), false, true, false);
    EXPECT_TRUE(preview.contains("\"additionalDisplayList\": [ {\"id\": 1}, {\"id\": 9} ]")) << preview.toStdString();
    // Writing a document with preview data empties the store, although toJson can be called on a
    // const object. A second such document has the stored displays again.
    EXPECT_TRUE(object->previewAdditionalDisplays.isEmpty());
}

TEST_F(ObjectJsonTest, PreviewsMarkTheObjectForThePlayAndUnreadableOnesAreRefused)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    ASSERT_TRUE(object);
    // Takes whatever was marked so far, so that the set read after the preview is down to the
    // preview alone.
    project.takePlayerObjectDirtySet();
    object->setValue("setPreviewAdditionalDisplay", "{\"id\": 1, \"json\": \"{\\\"id\\\": 1}\"}");
    // The object was not added to the project, yet its id turns up in the project's set: the mark
    // is made by id from within setValue.
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { object->getId() });
    // A copy to compare with after the refused texts, since these must leave the earlier preview
    // as it is.
    const QHash<int, QString> kept = object->previewAdditionalDisplays;
    MessageCapture messages;
    // Five ways to be refused: no JSON, an array, no id, no json member, and an id given as a
    // string. Each has to log one message, which makes the five counted below.
    for (const char *bad : { "not json", "[1]", "{\"json\": \"{}\"}", "{\"id\": 2}", "{\"id\": \"2\", \"json\": \"{}\"}" })
        object->setValue("setPreviewAdditionalDisplay", bad);
    EXPECT_EQ(object->previewAdditionalDisplays, kept) << "the earlier preview stays, nothing is added";
    EXPECT_EQ(messages.count("invalid additional display preview"), 5);
    const QString preview = object->toJson(QString(), QString(), false, true, false);
    EXPECT_TRUE(preview.contains("\"additionalDisplayList\": [ {\"id\": 1} ]")) << preview.toStdString();

    // The other two kinds of preview mark the object in the same way. The set is taken after each,
    // so each has to make its own mark.
    object->setValue("setPreviewCommand", "{}");
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { object->getId() });
    object->setValue("previewObjectSimulation", true);
    EXPECT_EQ(project.takePlayerObjectDirtySet(), QSet<int> { object->getId() });
}

// The action that carries a previewed command in the JSON the running game gets, or an empty
// object when the list holds none with that id.
QJsonObject previewAction(const ObjectData &object, bool withPreviewData, int actionId)
{
    const QJsonObject json = QJsonDocument::fromJson(object.toJson(QString(), QString(), false, withPreviewData, false)
                                                         .toUtf8()).object();
    for (const QJsonValue &action : json.value("actionList").toArray()) {
        if (action.toObject().value("id").toInt() == actionId)
            return action.toObject();
    }
    return QJsonObject();
}

TEST_F(ObjectJsonTest, APreviewedCommandIsSentOnceAsAnActionOfItsOwn)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    ASSERT_TRUE(object);
    // Reading this value gives the id that the preview action will have in the document, while
    // setting it stores a preview. The test asks for the id so as not to rely on a fixed number.
    const int previewId = object->getValue("setPreviewCommand").toInt();
    object->setValue("setPreviewCommand", "{\"commonAction\": false, \"actionId\": 2, \"type\": 34, "
                                          "\"json\": \"{\\\"duration300\\\": 87}\"}");
    // Asked for without preview data first; the preview has to survive this for the check that
    // follows.
    EXPECT_TRUE(previewAction(*object, false, previewId).isEmpty()) << "the project file gets no preview action";
    const QJsonObject action = previewAction(*object, true, previewId);
    EXPECT_EQ(action.value("animMotionId").toInt(), 4) << "the action it was picked in lends its motion";
    EXPECT_EQ(action.value("shortcutList").toArray().size(), 1) << "a copy of the action, shortcut boxes and all";
    const QJsonArray commands = action.value("objCommandList").toArray();
    // Action 2 has a command of its own, a wait of 60. The copy must not bring it along, or the
    // game would run it beside the previewed one.
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].toObject().value("commandType").toInt(), 34);
    EXPECT_EQ(commands[0].toObject().value("id").toInt(), -1) << "the previewed command is no command of a list";
    EXPECT_EQ(commands[0].toObject().value("wait").toObject().value("duration300").toInt(), 87);
    EXPECT_TRUE(previewAction(*object, true, previewId).isEmpty()) << "the preview is sent once";

    // What is no preview adds nothing, is cleared all the same, and the document says nothing of it.
    for (const char *text : { "not json", "{\"type\": 34, \"json\": \"{}\"}", "{\"actionId\": 2, \"json\": \"{}\"}",
                              "{\"actionId\": 2, \"type\": 34}", "{\"actionId\": 77, \"type\": 34, \"json\": \"{}\"}" }) {
        SCOPED_TRACE(text);
        MessageCapture messages;
        object->setValue("setPreviewCommand", text);
        // Looks for the action under the same id as before, so neither a half-read preview nor one
        // left over from an earlier round may appear.
        EXPECT_TRUE(previewAction(*object, true, previewId).isEmpty());
        EXPECT_EQ(messages.count("ObjectData::actionListText"), 0);
    }
}

// The previewed command goes to the running game whole: its ids are written even where a
// document that leaves unused ids out is asked for.
TEST_F(ObjectJsonTest, APreviewedCommandKeepsItsUnusedIds)
{
    std::unique_ptr<ObjectData> object = readObject(fixtureJson());
    ASSERT_TRUE(object);
    const int previewId = object->getValue("setPreviewCommand").toInt();
    // A voice is played, so the sound effect's id is an unused one.
    object->setValue("setPreviewCommand", "{\"actionId\": 2, \"type\": 25, "
                                          "\"json\": \"{\\\"soundType\\\": 1, \\\"seId\\\": 7}\"}");
    // Preview data and the leaving out of unused ids are both switched on. A stored command with
    // these values would be written with seId -1, as the ExcludeUnused test shows, but the
    // previewed one must keep its 7.
    const QJsonObject json = QJsonDocument::fromJson(object->toJson(QString(), QString(), false, true, true).toUtf8())
                                     .object();
    QJsonObject preview;
    for (const QJsonValue &action : json.value("actionList").toArray()) {
        if (action["id"].toInt() == previewId)
            preview = action.toObject();
    }
    const QString soundKey = ObjCommandPayload::memberKey(ObjCommandPayload::kindOfType(25));
    const QJsonArray commands = preview.value("objCommandList").toArray();
    // Guards the index below; it fails as well when the preview action was not found and the list
    // is therefore empty.
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0][soundKey]["seId"].toInt(), 7);
}

// A command picked in a common action runs in that setting's own action (setting 1 holds the
// action 3, while the object's action 1 shares its id); one picked in the disappear list (-1)
// runs in the initial action, else in the first. Each source lends its motion (action n has
// the motion 10 + n); the preview action is named as a new action would be, counting the names
// of the object's actions only.
TEST_F(ObjectJsonTest, APreviewedCommandRunsInTheActionItWasPickedFrom)
{
    // The names are given by action id: the first two belong to the object's actions 1 and 2, the
    // third to the common action 3. An empty previewName means that no preview action is expected,
    // and sourceMotion is then not looked at.
    struct Case {
        const char *what;
        int initialActionId;
        const char *preview;
        int sourceMotion;
        QStringList names;
        QString previewName;
    };
    const QStringList plain { "act1", "act2", "act3" };
    // In the case of numbered names the object's own actions are action001 and action004, so the
    // next is action005; counting action009 of the common action would give action010. In the last
    // case neither "walk" nor "action" carries a number, so the count starts at action001 although
    // the source is called action002. With initialActionId 2 the disappear list runs in action 2
    // and its motion 12; with -1 it falls back to action 1 and motion 11.
    const Case cases[] = {
        { "a common action", 1, "\"commonAction\": true, \"actionId\": 1", 13, plain, "action001" },
        { "an action", 1, "\"commonAction\": false, \"actionId\": 2", 12, plain, "action001" },
        { "the disappear list", 2, "\"commonAction\": false, \"actionId\": -1", 12, plain, "action001" },
        { "the disappear list without an initial action", -1, "\"actionId\": -1", 11, plain, "action001" },
        { "an unknown common action", 1, "\"commonAction\": true, \"actionId\": 9", 0, plain, QString() },
        { "numbered names", 1, "\"commonAction\": false, \"actionId\": 2", 12,
          { "action001", "action004", "action009" }, "action005" },
        { "a source named like a new action", 1, "\"commonAction\": true, \"actionId\": 1", 13,
          { "walk", "action", "action002" }, "action001" },
    };
    // The fixture's actions 1 and 2 and the common action 3, named and given their motions.
    const auto objectJson = [](int initialActionId, const QStringList &names) {
        QJsonObject json = fixtureJson();
        json.insert("initialActionId", initialActionId);
        // Ids start at 1 and the names at index 0, hence the shift. Motion 10 + id makes the
        // source of a preview readable from its motion: 13 can come from the common action alone.
        const auto marked = [&](QJsonObject action) {
            const int id = action.value("id").toInt();
            action.insert("name", names[id - 1]);
            action.insert("animMotionId", 10 + id);
            return action;
        };
        QJsonArray actions = json.value("actionList").toArray();
        for (int i = 0; i < actions.size(); i++)
            actions[i] = marked(actions[i].toObject());
        json.insert("actionList", actions);
        // QJsonArray and QJsonObject hand out copies, so the changed action has to be put back
        // into its setting, the setting into the array and the array into the object. A step left
        // out would lose the change without any error.
        QJsonArray settings = json.value("commonActionSettingList").toArray();
        QJsonObject setting = settings[0].toObject();
        setting.insert("objAction", marked(setting.value("objAction").toObject()));
        settings[0] = setting;
        json.insert("commonActionSettingList", settings);
        return json;
    };
    for (const Case &c : cases) {
        // A fresh object for each case, so no preview or name carries over from the one before.
        std::unique_ptr<ObjectData> object = readObject(objectJson(c.initialActionId, c.names));
        ASSERT_TRUE(object);
        const int previewId = object->getValue("setPreviewCommand").toInt();
        object->setValue("setPreviewCommand", QString("{%1, \"type\": 34, \"json\": \"{\\\"duration300\\\": 87}\"}")
                                                  .arg(c.preview));
        const QJsonObject action = previewAction(*object, true, previewId);
        // For the unknown common action 9 the document must have no preview action at all, rather
        // than one taken from some other action.
        if (c.previewName.isEmpty()) {
            EXPECT_TRUE(action.isEmpty()) << c.what << ": nothing to run it in";
            continue;
        }
        EXPECT_EQ(action.value("animMotionId").toInt(), c.sourceMotion) << c.what;
        EXPECT_EQ(action.value("name").toString(), c.previewName) << c.what;
        EXPECT_EQ(action.value("objCommandList").toArray().size(), 1) << c.what;
        EXPECT_EQ(object->actionList[0].textField("name"), c.names[0]) << c.what << ": the object's actions keep theirs";
    }
}

TEST_F(ObjectJsonTest, AProjectWithObjectsLoadsEditsWithUndoSavesAndReopensIdentical)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    QJsonObject object = fixtureJson();
    object.insert("folder", false);
    json.insert("objectList", QJsonArray { object });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // The first save is the reference, not the fixture: reading fills in members the fixture does
    // not have, so the file differs from it in any case.
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    const QByteArray first = folder.read("data/project.json");

    ObjectData *loaded = project.collection<ObjectData>().getData(5);
    ASSERT_TRUE(loaded);
    // Two edits make two undo steps, hence the two calls of undo. One step too few would leave hp
    // at 99 or the switch changed, and the saved bytes would differ.
    loaded->setValue("hp", 99);
    loaded->setSwitchDataValue(7, "initialValue", true);
    undoRedo.undo();
    undoRedo.undo();
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(folder.read("data/project.json"), first) << "undone edits leave the data as it was";

    // Loading what was saved and saving it again must reproduce the file, which shows that the
    // data read in equals the data written out.
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(folder.read("data/project.json"), first);
    const QJsonObject saved = folder.readJson().value("objectList").toArray().first().toObject();
    // The count of the fixture's conditions: 26 for the types 0 to 25 and the three odd ones.
    EXPECT_EQ(saved.value("actionLinkList").toArray().first().toObject().value("linkConditionList").toArray().size(), 29);
}

// A payload member that is plain is read even when it is missing: its reader notes the failure at
// debug level and the kind's default payload stays. The kinds that test for their member first,
// and those without a payload, read nothing and say nothing.
TEST(ObjectRecordReaderTest, AMissingOrUnreadablePayloadKeepsTheDefaultAfterItsReaderSaysSo)
{
    struct Case {
        const char *name;
        QJsonObject condition;
        const char *reader; // the payload reader noting a failure, or none
    };
    // Types 0, 6 and 1003 hand their member to the reader without a look, so it fails and says so,
    // both when the member is absent and when it is the number 3. The others check first and stay
    // silent, even when the member is there but is no object, as with types 18 and 19.
    const Case cases[] = {
        { "wall touched, no member", { { "type", 0 } }, "ObjActionLinkConditionWallTouched::fromJson" },
        { "attack area near, no object", { { "type", 6 }, { "attackAreaNear", 3 } }, "ObjActionLinkConditionAttackAreaNear::fromJson" },
        { "plug-in, no member", { { "type", 1003 } }, "ObjActionLinkConditionCustom::fromJson" },
        { "object wall touched, no member", { { "type", 4 } }, nullptr },
        { "object hit, no member", { { "type", 25 } }, nullptr },
        { "buried in wall, neither member", { { "type", 22 } }, nullptr },
        { "animation finished, not an object", { { "type", 18 }, { "animationFinished", 3 } }, nullptr },
        { "jump top, not an object", { { "type", 19 }, { "jumpTop", "x" } }, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = c.condition;
        // Id and ignored are given values that are easy to recognise, so the checks below show
        // that a bad payload does not cost the condition its common fields.
        json.insert("id", 4);
        json.insert("ignored", true);
        MessageCapture messages;
        std::unique_ptr<ObjActionLinkCondition> read(ObjActionLinkCondition::fromJson(JsonWrapper(json)));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->intField("id"), 4) << "the common fields are kept";
        EXPECT_TRUE(read->boolField("ignored"));
        ASSERT_TRUE(read->payload());
        // A payload newly made for the same kind holds the defaults, so equality means that
        // nothing of the failed read was left behind.
        EXPECT_TRUE(*read->payload() == ObjActionLinkConditionPayload(read->payload()->kind()));
        EXPECT_TRUE(messages.warnings().isEmpty()) << qPrintable(messages.warningText());
        // One line is expected from the named reader. Where none is named no debug line may appear
        // at all, not even from another reader.
        if (c.reader) {
            EXPECT_EQ(messages.debugLines().filter(QRegularExpression(QRegularExpression::escape(c.reader) + "\"? \\d+ ")).size(), 1)
                    << qPrintable(messages.debugLines().join('\n'));
        } else {
            EXPECT_TRUE(messages.debugLines().isEmpty()) << qPrintable(messages.debugLines().join('\n'));
        }
    }
}

namespace {

// Lets readers of unrelated types sit in one table. R needs a static fromJson that takes a
// JsonWrapper and returns a pointer the caller owns; the unique_ptr frees a record that was read
// after all, and the result tells just whether there was one.
template<class R>
std::pair<QString, std::function<bool(const JsonWrapper &)>> reader(const QString &name)
{
    return { name, [](const JsonWrapper &json) { return std::unique_ptr<R>(R::fromJson(json)) != nullptr; } };
}

// A command list element that is no command is left out; the project opens with the other commands.
TEST_F(ObjectJsonTest, AStrayElementAmongTheCommandsIsLeftOutAndTheProjectOpens)
{
    const QJsonObject wait { { "id", 2 }, { "commandType", 34 }, { "wait", QJsonObject { { "duration300", 90 } } } };
    // Puts the number 5 behind the commands already in the record and a good wait after it. The
    // good one comes last on purpose of the check: a reader that stopped at the stray element
    // would lose it. The record is a copy, so the result has to be stored by the caller.
    const auto withStray = [&wait](QJsonObject record) {
        QJsonArray commands = record.value("objCommandList").toArray();
        commands.append(5);
        commands.append(wait);
        record.insert("objCommandList", commands);
        return record;
    };
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    QJsonObject object = fixtureJson();
    object.insert("folder", false);
    object.insert("actionList", QJsonArray { withStray(object.value("actionList").toArray().first().toObject()) });
    object.insert("disappearSetting", withStray(object.value("disappearSetting").toObject()));
    // The common action lies three levels deep, and each level is a copy that must be written back
    // for the stray element to reach the file.
    QJsonArray common = object.value("commonActionSettingList").toArray();
    QJsonObject setting = common.first().toObject();
    setting.insert("objAction", withStray(setting.value("objAction").toObject()));
    common[0] = setting;
    object.insert("commonActionSettingList", common);
    json.insert("objectList", QJsonArray { object });
    folder.writeJson(json);

    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    const ObjectData *loaded = project.collection<ObjectData>().getData(5);
    ASSERT_TRUE(loaded);
    // Pointers are enough here, as the loaded object stays unchanged while the lists are looked
    // at.
    const QList<const QList<ObjCommand> *> lists { &loaded->actionList.first().objCommandList,
                                                   &loaded->disappearSetting.objCommandList,
                                                   &loaded->commonActionSettingList.first().objAction.objCommandList };
    for (const QList<ObjCommand> *commands : lists) {
        // An empty list has no last element, so the test must stop before last() is called on it.
        ASSERT_FALSE(commands->isEmpty());
        EXPECT_EQ(commands->last().id(), 2);
        EXPECT_EQ(commands->last().payload()->intField("duration300"), 90);
    }
    // The action came with one command, so the list 1, 5, 2 leaves two. The disappear setting
    // started empty and keeps the added one.
    EXPECT_EQ(loaded->actionList.first().objCommandList.size(), 2) << "the command before the stray one stays";
    EXPECT_EQ(loaded->disappearSetting.objCommandList.size(), 1);
}

} // namespace

// An unreadable part of an object definition is noted at debug level; the load goes on without it.
TEST(ObjectRecordReaderTest, SettingAndActionReadersNoteAFailureAsADebugLine)
{
    // The name beside each type has to match what its reader logs before "::fromJson", nested
    // types with their outer type included.
    const std::pair<QString, std::function<bool(const JsonWrapper &)>> readers[] = {
        reader<FilterEffect>("FilterEffect"),
        reader<ObjAdditionalDisplay>("ObjAdditionalDisplay"),
        reader<ObjAroundCharacterViewSetting>("ObjAroundCharacterViewSetting"),
        reader<ObjConnectSetting>("ObjConnectSetting"),
        reader<ObjDamagedSetting>("ObjDamagedSetting"),
        reader<ObjDisappearSetting>("ObjDisappearSetting"),
        reader<ObjEffectSetting>("ObjEffectSetting"),
        reader<ObjFireBulletSetting>("ObjFireBulletSetting"),
        reader<ObjInvincibleSetting>("ObjInvincibleSetting"),
        reader<ObjMoveDispDirectionSetting>("ObjMoveDispDirectionSetting"),
        reader<ObjMoveDispDirectionSetting::ActionInfo>("ObjMoveDispDirectionSetting::ActionInfo"),
        reader<ObjPhysicsSetting>("ObjPhysicsSetting"),
        reader<ObjViewportLightSetting>("ObjViewportLightSetting"),
        reader<ObjectActionProgramSetting>("ObjectActionProgramSetting"),
        reader<ObjCommonActionSetting>("ObjCommonActionSetting"),
        reader<ObjAction>("ObjAction"),
        reader<ObjAction::Shortcut>("ObjAction::Shortcut"),
        reader<ObjActionGroup>("ObjActionGroup"),
        reader<ObjActionLink>("ObjActionLink"),
        reader<LinkInputCondition>("LinkInputCondition"),
        reader<ObjActionLinkCondition>("ObjActionLinkCondition"),
    };
    for (const auto &r : readers) {
        SCOPED_TRACE(r.first.toStdString());
        // Created anew for each reader, so the one line counted below can't come from the reader
        // before.
        MessageCapture messages;
        // The number 3 is no JSON object, so none of the records can be read from it and each
        // reader has to return null.
        EXPECT_FALSE(r.second(JsonWrapper(QJsonValue(3))));
        const QString name = r.first + "::fromJson";
        // The name is escaped to be matched literally inside the pattern, and the number that must
        // follow it tells the failure note from another mention of the reader.
        EXPECT_EQ(messages.debugLines().filter(QRegularExpression(QRegularExpression::escape(name) + "\"? \\d+ ")).size(), 1)
                << qPrintable(messages.debugLines().join('\n'));
        EXPECT_TRUE(messages.warnings().filter(name).isEmpty()) << qPrintable(messages.warningText());
    }
}
