/*
 * Pins down the JSON form, default values, comparison and undoable editing of object commands. A
 * command is an envelope of id, commandType, ignored and instanceConfigurable, followed by a
 * payload whose member name and fields depend on the type. The plain tests build commands from
 * JSON or set fields on fresh ones, with no project around them. The ObjCommandEditTest tests put
 * commands into action 1 of object 5, edit them through setValue or ModifyObjectDataCommand inside
 * and outside undo sequences, and then step back with undo.
 */
#include "ProjectData.h"
#include "ProjectData/ModifyObjectDataCommand.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SwitchVariableReferences.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"
#include "JsonTextFixture.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <functional>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUndoStack>

#include <memory>

namespace {

// One row of the golden table. The payload keys are joined by spaces so that a row can be split
// into a list; an empty text, as for types 10, 12, 32 and 35, means that there are no named keys
// to compare. A new payload field has to be added here at the position where it is written.
struct KindCase {
    int type;
    const char *key;
    const char *keys; // the payload's keys in written order
};

// Every live built-in kind and a plug-in kind, with the golden key order of its payload.
const KindCase kKinds[] = {
    { 0, "templateMove", "moveType horizontalMoveStartRight horizontalMoveDuration300 horizontalInfinite verticalMoveStartDown "
                         "verticalMoveDuration300 verticalInfinite randomMoveDuration300 randomMoveStop300 "
                         "nearPlayerLockedPlayerPrior apartNearPlayerLockedPlayerPrior fallFromStep "
                         "ignoreOtherObjectWallArea ignoreWall" },
    { 1, "objectLock", "lockTouchedObject lockViewportLightObject lockObjectOnScreen objectTypeByType objectType objectId "
                       "useType switchId switchCondition variableId compareVariableOperator compareValueType compareValue "
                       "compareVariableObjectId compareVariableQualifierId compareVariableId" },
    { 2, "objectCreate", "objectId createPosition useConnect connectId adjustX adjustY probability childObject useRotation "
                         "lowerPriority gridMagnet" },
    { 3, "objectChange", "objectId createPosition takeOverVariables takeOverSwitches useConnect connectId adjustX adjustY "
                         "probability" },
    { 4, "objectMove", "moveType angle moveDistance posX posY centerObjectId centerQualifierId centerAdjustX centerAdjustY "
                       "useObjectParameter changeMoveSpeed moveDuration300 targettingType targetObjectType targetObjectId "
                       "targetQualifierId playerObject enemyObject fitDispDirToMoveDir dispWhileMoving "
                       "stopActionWhileMoving stopAnimWhileMoving finalGridMagnet useInertia" },
    { 5, "objectPushPull", "effectRangeBaseConnect effectRangeBaseConnectId directionType angle connectId rectangle "
                           "rectangleDistance rectangleHeight circleDistance arcAngle effectDirectionType effectDirection "
                           "effectValue distanceEffect nearValue farValue oneTimeEffect targettingType targetObjectType "
                           "targetObjectId targetQualifierId playerObject enemyObject" },
    { 7, "layerMove", "layerIndex" },
    { 8, "attackSetting", "attackChange playerAttackArea enemyAttackArea tileAttackArea attributeType attributePresetId "
                          "attributeValue" },
    { 9, "bulletFire", "bulletId connectId" },
    { 10, "disappear", "" },
    { 11, "disappearObjectRecover", "objectId" },
    { 12, "disable", "" },
    { 13, "disableObjectEnable", "objectId" },
    { 17, "objectFilterEffect", "effectType noise mosaic monochrome sepia negaPosiReverse defocus chromaticAberration "
                                "darkness imageId imageTransparency imagePlacement fillA fillR fillG fillB duration300" },
    { 18, "objectFilterEffectRemove", "removeBit duration300" },
    { 19, "sceneEffect", "layerIndex filterEffect" },
    { 20, "sceneEffectRemove", "layerIndex removeBit duration300" },
    { 21, "sceneGravityChange", "gravity direction duration300 durationUnlimited" },
    { 23, "sceneRotateFlip", "type rotationFlag rotation absoluteRotation flipX flipY duration300" },
    { 24, "cameraAreaChange", "xRate yRate duration300" },
    { 25, "soundPlay", "soundType seId voiceId bgmId loop fadein duration300 volume pan pitch" },
    { 26, "messageShow", "textFlag textId variableObjectId variableQualifierId variableId fontId digitFlag digits "
                         "zeroPadding comma withoutDecimalPlaces colorA colorR colorG colorB windowType templateId "
                         "imageId windowTransparency windowWidth windowHeight positionType useConnect connectId adjustX "
                         "adjustY topBottomMargin leftRightMargin horzAlign vertAlign duration300 durationUnlimited "
                         "actionChangeHide closeByKey keyId objectStop gameStop priorityMostFront" },
    { 27, "scrollMessageShow", "textId colorA colorR colorG colorB backgroundType templateId imageId "
                               "backgroundTransparency backgroundWidth backgroundHeight positionType useConnect connectId "
                               "adjustX adjustY horzAlign topBottomMargin leftRightMargin scrollSpeed scrollUp "
                               "actionChangeHide speedUpByKey keyId objectStop gameStop priorityMostFront" },
    { 28, "effectShow", "effectId positionType useConnect connectId adjustX adjustY duration300 durationUnlimited" },
    { 29, "movieShow", "movieId loop volume defaultSize width height positionType useConnect connectId vertAlign "
                       "horzAlign adjustX adjustY stopObject stopGame fillBlack priority priorityMostFront" },
    { 30, "imageShow", "imageId defaultSize width height positionType useConnect connectId vertAlign horzAlign adjustX "
                       "adjustY duration300 durationUnlimited closeByOk stopObject stopGame priority priorityMostFront" },
    { 31, "switchVariableChange", "swtch switchObjectId switchQualifierId switchId switchValue variableObjectId "
                                  "variableQualifierId variableId variableAssignOperator variableAssignValueType "
                                  "assignValue assignVariableObjectId assignVariableQualifierId assignVariableId "
                                  "randomMin randomMax assignScript useCoffeeScript javaScript" },
    { 32, "switchVariableReset", "" },
    { 33, "gameSpeedChange", "gameSpeed duration300 durationUnlimited targetObject targetEffect targetTile targetMenu "
                             "targettingType targetObjectType targetObjectId targetQualifierId excludePlayerObject "
                             "excludeEnemyObject" },
    { 34, "wait", "duration300 stopGame" },
    { 35, "sceneTerminate", "" },
    { 38, "directionMove", "direction directionId" },
    { 39, "forthBackMoveTurn", "moveType turnType directionId" },
    { 40, "actionExec", "objectId qualifierId actionId" },
    { 41, "particleShow", "particleId positionType useConnect connectId adjustX adjustY duration300 durationUnlimited" },
    { 42, "timer", "start timerVariableObjectId timerVariableQualifierId timerVariableId countUp secondType second300 "
                   "secondVariableObjectId secondVariableQualifierId secondVariableId" },
    { 43, "sceneShake", "duration300 fadeIn fadeOut interval300 height heightDispersion width widthDispersion" },
    { 44, "effectRemove", "effectId targettingType targetObjectType targetObjectId" },
    { 45, "particleRemove", "particleId targettingType targetObjectType targetObjectId" },
    { 46, "layerHide", "layerIndex exceptFlag" },
    { 47, "layerShow", "layerIndex exceptFlag" },
    { 48, "layerDisable", "layerIndex exceptFlag" },
    { 49, "layerEnable", "layerIndex exceptFlag" },
    { 50, "scriptEvaluate", "script useCoffeeScript javaScript" },
    { 51, "soundStop", "soundType fadeout duration300" },
    { 52, "menuShow", "layerId useEffect effectType fadein duration300" },
    { 53, "menuHide", "hideExceptInitial useEffect effectType fadeout duration300" },
    { 54, "displayDirectionMove", "moveDistance reverse" },
    { 1203, "custom", "customId valueJson" },
};

// The keys of an object's text in the order written.
QStringList keysInOrder(const QString &text)
{
    // The raw text is searched because QJsonObject sorts its keys, so parsing would lose the
    // written order. The pattern wants a quoted word, a colon and one space, and it does not look
    // at nesting: keys of an inner object end up in the same flat list.
    QStringList keys;
    QRegularExpressionMatchIterator it = QRegularExpression("\"(\\w+)\": ").globalMatch(text);
    while (it.hasNext())
        keys.append(it.next().captured(1));
    return keys;
}

// A value of the same type that no default holds.
QJsonValue changed(const QJsonValue &value, int seed)
{
    // Booleans flip, strings gain a quote and a line break so that escaping is exercised, and an
    // object is taken to be a filter effect. Numbers grow by the seed, so 300 with seed 3 becomes
    // 303. The seed must not be zero, or a number would keep its default and the test would prove
    // nothing about it.
    if (value.isBool())
        return !value.toBool();
    if (value.isString())
        return QString("text \"%1\"\n").arg(seed);
    if (value.isObject())
        return QJsonObject { { "effectType", 8 }, { "imageId", seed }, { "noise", seed + 1 } };
    return value.toDouble() + seed;
}

// Takes ownership of the raw pointer that fromJson returns. The result is null when the JSON is
// refused, so tests assert on it before they dereference it.
std::unique_ptr<ObjCommand> readCommand(const QJsonObject &json)
{
    return std::unique_ptr<ObjCommand>(ObjCommand::fromJson(JsonWrapper(json)));
}

// Both flags are true, unlike the false that an absent flag reads as, so a reader that skipped
// them would be noticed. Id 3 is also the commandId that the edit tests use to address the first
// command. An empty key leaves the envelope without a payload.
QJsonObject commandJson(int type, const QString &key, const QJsonValue &payload)
{
    QJsonObject json { { "id", 3 }, { "commandType", type }, { "ignored", true }, { "instanceConfigurable", true } };
    if (!key.isEmpty())
        json.insert(key, payload);
    return json;
}

} // namespace

TEST(ObjCommandTest, EveryKindWritesItsPayloadInGoldenKeyOrderAndReadsBackEqual)
{
    for (const KindCase &kind : kKinds) {
        SCOPED_TRACE(kind.key);
        ObjCommand fresh;
        // Setting the type is enough to make the payload of that kind current, filled with its
        // defaults. This is what lets one loop take the defaults of each row without any JSON
        // input.
        fresh.setField("commandType", kind.type);
        const QJsonObject defaults = parsed(fresh.toJson());
        ASSERT_TRUE(defaults.contains(kind.key));
        const QString written = fresh.toJson();
        const QStringList golden = QString(kind.keys).split(' ', Qt::SkipEmptyParts);
        const QStringList allKeys = keysInOrder(written);
        // The first five keys are the envelope and the payload's own name; from position 5 on, the
        // list holds what is inside the payload.
        EXPECT_EQ(allKeys.mid(0, 5), (QStringList { "id", "commandType", "ignored", "instanceConfigurable", kind.key }));
        // Type 19 nests a filter effect whose inner keys the text search would collect as well,
        // and type 32 holds a list instead of named fields, so neither is compared with its row.
        if (kind.type != 19 && kind.type != 32)
            EXPECT_EQ(allKeys.mid(5), golden);

        // Every value changed from its default survives a write and a read.
        QJsonObject payload = defaults.value(kind.key).toObject();
        // Starting at 1 changes the very first number too. Counting up gives fields that share a
        // default different values, so two fields read into each other's place would show.
        int seed = 1;
        for (auto it = payload.begin(); it != payload.end(); ++it)
            it.value() = changed(it.value(), seed++);
        // The payload of type 32 is an array of entries, which the value-by-value change above
        // cannot produce, so one is written out by hand.
        const QJsonValue payloadValue = kind.type == 32
                ? QJsonValue(QJsonArray { QJsonObject { { "swtch", false }, { "objectId", 4 }, { "itemId", 9 } } })
                : QJsonValue(payload);
        auto command = readCommand(commandJson(kind.type, kind.key, payloadValue));
        ASSERT_TRUE(command);
        const QJsonObject again = parsed(command->toJson());
        // The changed filter effect has just three keys, but the command writes its other settings
        // as well. Comparing the whole payload would therefore fail, so the image id stands for
        // the rest.
        if (kind.type == 19) {
            EXPECT_EQ(again.value(kind.key).toObject().value("filterEffect").toObject().value("imageId").toInt(),
                      payload.value("filterEffect").toObject().value("imageId").toInt());
        } else {
            EXPECT_EQ(again.value(kind.key), payloadValue);
        }
        // Reading the written text back checks both the comparison operator and the text. The text
        // check would also catch a field that is written but left out of the comparison.
        auto reread = readCommand(again);
        ASSERT_TRUE(reread);
        EXPECT_TRUE(*reread == *command);
        EXPECT_EQ(reread->toJson(), command->toJson()) << "a second round is byte-identical";
        EXPECT_FALSE(command->getQmlName().isEmpty());
    }
}

TEST(ObjCommandTest, KindsWithoutPayloadWriteTheFourCommonKeysOnly)
{
    // None of these numbers has a payload kind, and 999 lies just below 1000, which is read as a
    // plug-in type further down. The number itself is kept, so a command of an unknown type is not
    // turned into another one by a load and a save. The wait payload supplied with it is ignored.
    for (int type : { 22, 60, -1, 6, 999 }) {
        auto command = readCommand(commandJson(type, "wait", QJsonObject { { "duration300", 5 } }));
        ASSERT_TRUE(command);
        EXPECT_EQ(command->commandType(), type);
        EXPECT_EQ(keysInOrder(command->toJson()), (QStringList { "id", "commandType", "ignored", "instanceConfigurable" }));
        EXPECT_TRUE(command->getQmlName().isEmpty());
        EXPECT_EQ(command->payload(), nullptr);
    }
    // The page name follows the current type: changing it from 1203 to 34 on the same command
    // gives the wait page at once.
    ObjCommand plugin;
    plugin.setField("commandType", 1203);
    EXPECT_EQ(plugin.getQmlName(), "ObjectActionCommandCustomSetting.qml");
    plugin.setField("commandType", 34);
    EXPECT_EQ(plugin.getQmlName(), "ObjectActionCommandWaitSetting.qml");
}

TEST(ObjCommandTest, EnvelopeReadsAbsentMembersAsZeroAndKeepsPayloadDefaults)
{
    // An empty object is still a command. Only a value that is no object, like the number below,
    // is refused with null.
    EXPECT_FALSE(readCommand(QJsonObject()) == nullptr);
    {
        // The capture has to exist before the read, because it collects messages while it lives.
        // The braces end it before the remaining reads. The refusal is expected as a single debug
        // line and must not appear as a warning.
        MessageCapture capture;
        std::unique_ptr<ObjCommand> none(ObjCommand::fromJson(JsonWrapper(QJsonValue(5))));
        EXPECT_FALSE(none) << "a number is no command";
        const QStringList told = capture.debugLines().filter("ObjCommand::fromJson");
        ASSERT_EQ(told.size(), 1) << capture.debugLines().join('\n').toStdString();
        EXPECT_TRUE(told.first().contains(QRegularExpression("ObjCommand::fromJson \\d+ \\[id\\] is applied for kValue\\.$")))
                << told.first().toStdString();
        EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
    }

    // The payload member is missing altogether here, so stopGame keeps its default of true. A wait
    // payload that is present but empty reads stopGame as false instead, as the next test's table
    // shows. Both cases have to stay distinct when the reader is changed.
    auto bare = readCommand(QJsonObject { { "commandType", 34 } });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id(), 0);
    EXPECT_FALSE(bare->boolField("instanceConfigurable"));
    EXPECT_EQ(bare->payload()->intField("duration300"), 0) << "the wait payload keeps its defaults";
    EXPECT_TRUE(bare->payload()->boolField("stopGame"));

    auto kindZero = readCommand(QJsonObject { { "id", 2 } });
    EXPECT_EQ(kindZero->commandType(), 0) << "a command without a type is a template move";
}

// Once a payload object is present, an absent key usually reads as zero, false or empty text
// rather than as the kind's default. Exceptions in the table are ids such as qualifierId, which
// read as -1, and the duration and volume of soundPlay, which stay at 300 and 100.
TEST(ObjCommandTest, AbsentPayloadKeysReadAsZeroUnlessReadOnlyWhenPresent)
{
    struct Case {
        int type;
        const char *key;
        QJsonValue payload;
        QVariantMap expected;
    };
    // Fractions are read in two ways, depending on the field. forthBackMoveTurn cuts towards zero,
    // so 1.7 becomes 1 and -2.5 becomes -2, while directionMove takes 2.5 as no integer and gives
    // 0. Likewise objectId 3.9 gives 3 in actionExec but 0 in objectCreate. Values of the wrong
    // type, such as the text "2" or a 1 for a flag, read as zero or false. In actionExec,
    // scenePartId 12 fills in for an absent qualifierId, but a present qualifierId of 5 wins over
    // it.
    const Case cases[] = {
        { 4, "objectMove", QJsonObject(),
          { { "moveType", 0 }, { "angle", 0.0 }, { "useObjectParameter", false }, { "centerQualifierId", -1 },
            { "targetQualifierId", -1 } } },
        { 5, "objectPushPull", QJsonObject { { "rectangleDistance", 4 } },
          { { "rectangleHeight", 0 }, { "effectRangeBaseConnectId", -1 }, { "rectangle", false } } },
        { 39, "forthBackMoveTurn", QJsonObject { { "moveType", 1.7 }, { "turnType", -2.5 } }, { { "moveType", 1 }, { "turnType", -2 } } },
        { 38, "directionMove", QJsonObject { { "directionId", 2.5 } }, { { "directionId", 0 } } },
        { 0, "templateMove", QJsonObject { { "moveType", "2" } }, { { "moveType", 0 } } },
        { 40, "actionExec", QJsonObject { { "objectId", 3.9 }, { "scenePartId", 12 }, { "actionId", 2 } },
          { { "objectId", 3 }, { "qualifierId", 12 }, { "actionId", 2 } } },
        { 40, "actionExec", QJsonObject { { "qualifierId", 5 }, { "scenePartId", 12 } }, { { "qualifierId", 5 } } },
        { 2, "objectCreate", QJsonObject { { "objectId", 3.9 } }, { { "objectId", 0 } } },
        { 3, "objectChange", QJsonObject(), { { "takeOverVariables", false } } },
        { 11, "disappearObjectRecover", QJsonObject(), { { "objectId", -1 } } },
        { 9, "bulletFire", QJsonObject(), { { "bulletId", 0 } } },
        { 25, "soundPlay", QJsonObject { { "soundType", 2 }, { "bgmId", 7 } },
          { { "seId", 0 }, { "voiceId", 0 }, { "duration300", 300 }, { "volume", 100 } } },
        { 51, "soundStop", QJsonObject(), { { "duration300", 0 } } },
        { 46, "layerHide", QJsonObject { { "layerIndex", 1.5 }, { "exceptFlag", 1 } },
          { { "layerIndex", 0 }, { "exceptFlag", false } } },
        { 43, "sceneShake", QJsonObject(), { { "duration300", 0 }, { "interval300", 0 }, { "width", 0 } } },
        { 26, "messageShow", QJsonObject(),
          { { "textFlag", true }, { "variableId", -1 }, { "fontId", -1 }, { "textId", 0 }, { "colorA", 0 },
            { "priorityMostFront", false } } },
        { 31, "switchVariableChange", QJsonObject(),
          { { "switchObjectId", -1 }, { "variableQualifierId", -1 }, { "variableObjectId", 0 }, { "swtch", false } } },
        { 34, "wait", QJsonObject(), { { "stopGame", false } } },
        { 1000, "custom", QJsonObject(), { { "valueJson", "" } } },
        { 30, "imageShow", QJsonObject { { "closeByOk", "yes" } }, { { "closeByOk", false } } },
        { 29, "movieShow", QJsonObject { { "volume", 50.5 } }, { { "volume", 0 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        auto command = readCommand(commandJson(c.type, c.key, c.payload));
        // Both pointers are asserted because a type without a kind yields a command whose payload
        // is null, and the loop below would dereference it.
        ASSERT_TRUE(command && command->payload());
        for (auto it = c.expected.begin(); it != c.expected.end(); ++it)
            EXPECT_EQ(command->payload()->field(it.key()), it.value()) << it.key().toStdString();
    }
}

TEST(ObjCommandTest, UnreadablePayloadsKeepTheKindDefaultsAndEmptyKindsAlwaysRead)
{
    // A number where an object is expected does not refuse the command. The payload is left at the
    // defaults of its kind, which for layerMove means index -1 and not 0.
    auto number = readCommand(commandJson(7, "layerMove", 5));
    EXPECT_EQ(number->payload()->intField("layerIndex"), -1);
    auto reset = readCommand(commandJson(32, "switchVariableReset", QJsonArray { 3 }));
    EXPECT_TRUE(reset->payload()->resetList.isEmpty()) << "one bad element drops the whole list";
    // The nested filter effect follows the same split as a payload: when it is missing, noise
    // stays at its default of 100, and when it is present but empty, noise reads as 0.
    auto missingFilter = readCommand(commandJson(19, "sceneEffect", QJsonObject { { "layerIndex", 2 } }));
    EXPECT_EQ(missingFilter->payload()->filterEffect.intField("noise"), 100);
    auto emptyFilter = readCommand(commandJson(19, "sceneEffect", QJsonObject { { "filterEffect", QJsonObject() } }));
    EXPECT_EQ(emptyFilter->payload()->filterEffect.intField("noise"), 0);
    for (int type : { 10, 12, 35 }) {
        // The member name is derived from the type, so the array really lands where the payload is
        // looked for. These kinds have no fields to read, so the array is passed over and an empty
        // object is written. The line break straight after the braces shows that the payload comes
        // last, with no comma behind it.
        auto command = readCommand(commandJson(type, ObjCommandPayload::memberKey(ObjCommandPayload::kindOfType(type)),
                                        QJsonArray { 1, 2 }));
        EXPECT_TRUE(command->toJson().contains(": {}\n")) << type;
    }
}

TEST(ObjCommandTest, LayoutFollowsTheIndentButPayloadLinesStayOneTabIn)
{
    auto command = readCommand(commandJson(34, "wait", QJsonObject { { "duration300", 60 }, { "stopGame", false } }));
    // The indent passed in shifts the envelope only. Payload lines keep a single tab and the
    // payload's closing brace has none, so the nesting looks uneven at any deeper level. The text
    // is compared byte for byte; tidying the layout would change what is written to project files.
    EXPECT_EQ(command->toJson("\t\t"), "\t\t{\n\t\t\t\"id\": 3,\n\t\t\t\"commandType\": 34,\n\t\t\t\"ignored\": true,\n"
                                        "\t\t\t\"instanceConfigurable\": true,\n\t\t\t\"wait\": {\n\t\"duration300\": 60,\n"
                                        "\t\"stopGame\": false\n}\n\t\t}");
    // The reset list is written on one line, with a tab between the colon and the bracket. An
    // empty list keeps both inner spaces, which is why the check below expects two spaces between
    // the brackets.
    auto reset = readCommand(commandJson(32, "switchVariableReset",
                                  QJsonArray { QJsonObject { { "swtch", true }, { "objectId", 0 }, { "itemId", 2 } },
                                               QJsonObject { { "swtch", false }, { "objectId", -2 }, { "itemId", 5 } } }));
    EXPECT_TRUE(reset->toJson().contains("\"switchVariableReset\": \t[ { \"swtch\": true, \"objectId\": 0, \"itemId\": 2 }, "
                                         "{ \"swtch\": false, \"objectId\": -2, \"itemId\": 5 } ]"));
    ObjCommand emptyReset;
    emptyReset.setField("commandType", 32);
    EXPECT_TRUE(emptyReset.toJson().contains("\"switchVariableReset\": \t[  ]"));
    // Floating-point fields are written with six decimals even when the value is whole, so 90
    // becomes 90.000000 and 1.25 becomes 1.250000.
    auto numbers = readCommand(commandJson(5, "objectPushPull", QJsonObject { { "effectDirection", 90 }, { "angle", 123.4567 } }));
    EXPECT_TRUE(numbers->toJson().contains("\"effectDirection\": 90.000000"));
    auto assign = readCommand(commandJson(31, "switchVariableChange", QJsonObject { { "assignValue", 1.25 } }));
    EXPECT_TRUE(assign->toJson().contains("\"assignValue\": 1.250000"));
}

TEST(ObjCommandTest, ExcludeUnusedWritesMinusOneForIdsTheSettingsDoNotUse)
{
    struct Case {
        int type;
        const char *key;
        QJsonObject payload;
        QVariantMap written;
    };
    // The selector fields decide which ids count as used. With swtch true, switchId 2 stays and
    // variableId 4 is written as -1; with swtch false it is switchId that goes. The imageId of a
    // filter effect survives effectType 8 but not effectType 1. Not every idle id is cleaned:
    // targetQualifierId 3 in the first row stays although targetObjectId beside it is dropped.
    const Case cases[] = {
        { 4, "objectMove", { { "moveType", 0 }, { "centerObjectId", 5 }, { "targettingType", 0 }, { "targetObjectId", 4 }, { "targetQualifierId", 3 } },
          { { "centerObjectId", -1 }, { "targetObjectId", -1 }, { "targetQualifierId", 3 } } },
        { 31, "switchVariableChange", { { "swtch", true }, { "switchId", 2 }, { "variableId", 4 }, { "assignVariableId", 6 } },
          { { "switchId", 2 }, { "variableId", -1 }, { "assignVariableId", -1 } } },
        { 31, "switchVariableChange", { { "swtch", false }, { "switchId", 2 }, { "variableAssignValueType", 1 }, { "assignVariableId", 6 } },
          { { "switchId", -1 }, { "assignVariableId", 6 } } },
        { 42, "timer", { { "secondType", 0 }, { "secondVariableId", 3 }, { "timerVariableId", 4 } },
          { { "secondVariableId", -1 }, { "timerVariableId", 4 } } },
        { 1, "objectLock", { { "useType", 2 }, { "switchId", 3 }, { "variableId", 4 }, { "compareVariableId", 5 }, { "objectType", 1 }, { "objectId", 6 } },
          { { "switchId", -1 }, { "variableId", -1 }, { "compareVariableId", -1 }, { "objectId", 6 } } },
        { 25, "soundPlay", { { "soundType", 1 }, { "seId", 3 }, { "voiceId", 4 } }, { { "seId", -1 }, { "voiceId", 4 } } },
        { 44, "effectRemove", { { "targettingType", 5 }, { "targetObjectId", 3 } }, { { "targetObjectId", -1 } } },
        { 26, "messageShow", { { "textFlag", true }, { "textId", 7 }, { "variableId", 3 }, { "windowType", 0 }, { "imageId", 12 }, { "templateId", 2 } },
          { { "textId", 7 }, { "variableId", -1 }, { "imageId", -1 }, { "templateId", 2 } } },
        { 27, "scrollMessageShow", { { "speedUpByKey", false }, { "keyId", 4 } }, { { "keyId", -1 } } },
        { 33, "gameSpeedChange", { { "targettingType", 0 }, { "targetObjectId", 5 } }, { { "targetObjectId", -1 } } },
        { 17, "objectFilterEffect", { { "effectType", 1 }, { "imageId", 4 } }, { { "imageId", -1 } } },
        { 17, "objectFilterEffect", { { "effectType", 8 }, { "imageId", 4 } }, { { "imageId", 4 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        auto command = readCommand(commandJson(c.type, c.key, c.payload));
        // The second argument turns the cleaning on. Rows list just the fields of interest, and
        // values are compared as integers.
        const QJsonObject cleaned = parsed(command->toJson(QString(), true)).value(c.key).toObject();
        for (auto it = c.written.begin(); it != c.written.end(); ++it)
            EXPECT_EQ(cleaned.value(it.key()).toInt(), it.value().toInt()) << it.key().toStdString();
        // Writing once more without cleaning must show the values as they were read. Cleaning
        // therefore works on the output alone, and a user who switches a setting back finds the
        // old id again.
        const QJsonObject kept = parsed(command->toJson()).value(c.key).toObject();
        for (auto it = c.payload.begin(); it != c.payload.end(); ++it)
            EXPECT_EQ(kept.value(it.key()), it.value()) << "the record keeps " << it.key().toStdString();
    }
}

TEST(ObjCommandTest, CommandsCompareMemberWiseAndChangingTheTypeKeepsOtherPayloads)
{
    auto a = readCommand(commandJson(34, "wait", QJsonObject { { "duration300", 60 } }));
    auto b = readCommand(commandJson(34, "wait", QJsonObject { { "duration300", 60 } }));
    EXPECT_TRUE(*a == *b);
    // Comparing lists relies on the same operator for the elements, so commands built separately
    // are equal by value and not by address.
    EXPECT_TRUE(QList<ObjCommand> { *a } == QList<ObjCommand> { *b });
    b->payload()->setField("duration300", 61);
    EXPECT_FALSE(*a == *b);

    // No project or undo stack is created in this test, and with -1 as the object the change is
    // made directly on the command. The type goes from 34 to 42 and back, and duration300 is still
    // 60 afterwards: each kind's payload is kept while another one is current.
    a->setValue(-1, ObjCommand::Action, 1, "commandType", 42);
    EXPECT_EQ(a->payload()->intField("second300"), 300) << "the timer payload as it was";
    a->setValue(-1, ObjCommand::Action, 1, "commandType", 34);
    EXPECT_EQ(a->payload()->intField("duration300"), 60) << "the wait payload survives the round";
}

TEST(ObjCommandTest, LayerRenumberingMovesIndicesAndDropsRemovedLayers)
{
    // The position in the map is the old layer index and the value is the new one, with -1 for a
    // removed layer. Here layer 0 stays, layer 1 is gone and layer 2 moves up to 1.
    const QList<int> map { 0, -1, 1 };
    struct Case {
        int type;
        int index;
        int expected;
    };
    // Index 2 becomes 1 and index 1 becomes -1. Indices that the map does not cover, -1 below it
    // and 7 above it, must pass through unchanged rather than be used for a lookup. Types 7 and 19
    // show that the renumbering is not limited to hiding layers.
    for (const Case &c : { Case { 46, 2, 1 }, Case { 46, 1, -1 }, Case { 46, 0, 0 }, Case { 46, -1, -1 },
                           Case { 7, 2, 1 }, Case { 19, 2, 1 }, Case { 46, 7, 7 } }) {
        ObjCommand command;
        command.setField("commandType", c.type);
        command.payload()->setField("layerIndex", c.index);
        command.replaceLayerIndex(false, -1, -1, ObjCommand::Action, 1, map);
        EXPECT_EQ(command.payload()->intField("layerIndex"), c.expected) << c.type << " " << c.index;
    }
    // A menu command refers to its layer by id, not by index, so it is cleared on a match instead
    // of being renumbered. Removing layer 6 leaves the 5 alone; removing layer 5 sets it to -1.
    ObjCommand menu;
    menu.setField("commandType", 52);
    menu.payload()->setField("layerId", 5);
    menu.clearLayerId(false, -1, -1, ObjCommand::Action, 1, 6);
    EXPECT_EQ(menu.payload()->intField("layerId"), 5);
    menu.clearLayerId(false, -1, -1, ObjCommand::Action, 1, 5);
    EXPECT_EQ(menu.payload()->intField("layerId"), -1);
}

namespace {

// Builds an object with one action, id 1, that carries the given commands; the remaining lists are
// present but empty. The edit tests depend on that id, because they address commands by actionId
// 1.
QJsonObject objectWithCommands(int id, const QJsonArray &commands)
{
    QJsonObject json { { "id", id }, { "name", "o" },
                       { "disappearSetting", QJsonObject { { "objCommandList", QJsonArray() } } },
                       { "moveDispDirectionSetting", QJsonObject() },
                       { "physicsSetting", QJsonObject { { "nonCollisionGroup", QJsonArray { 1 } } } },
                       { "aroundCharacterViewSetting", QJsonObject() } };
    for (const char *list : { "actionLinkList", "actionGroupList", "fireBulletSettingList", "effectSettingList",
                              "connectSettingList", "viewportLightSettingList", "commonActionSettingList",
                              "invincibleSettingList", "damagedSettingList" })
        json.insert(list, QJsonArray());
    json.insert("actionList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "a" }, { "objCommandList", commands },
                                                         { "shortcutList", QJsonArray() } } });
    return json;
}

// Places object 5 in a project with a wait command, id 3, and a layerHide command, id 4. After
// SetUp the object sits in the project's collection, and the pointer kept here is only a handle to
// it. Edits that name object 5 find it through the project, so a command outside that collection
// would not do for these tests.
class ObjCommandEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QJsonArray commands {
            commandJson(34, "wait", QJsonObject { { "duration300", 60 } }),
            QJsonObject { { "id", 4 }, { "commandType", 46 }, { "layerHide", QJsonObject { { "layerIndex", 2 } } } },
        };
        object = ObjectData::fromJson(JsonWrapper(objectWithCommands(5, commands)));
        ASSERT_TRUE(object);
        project.collection<ObjectData>().appendData(object);
    }

    // The list is fetched anew at each use, so no test has to hold a reference to an element
    // across an edit that may replace or reallocate it.
    QList<ObjCommand> &commands() { return object->actionList[0].objCommandList; }

    UndoRedo undoRedo;
    ProjectData project;
    ObjectData *object = nullptr;
};

} // namespace

// A field set on the object's page leads back to its action; a layer change that the scene
// caused leads to the object alone.
TEST_F(ObjCommandEditTest, FieldEditsJumpToTheActionAndLayerEditsToTheObject)
{
    // The lambdas capture the fixture by reference and run later, inside the sequence that the
    // loop opens, so nothing is edited while the table is built.
    const struct {
        const char *edit;
        std::function<void()> run;
        QString jump;
    } cases[] = {
        { "flag", [&] { commands()[0].setValue(5, ObjCommand::Action, 1, "ignored", false); },
          ObjectData::getObjectLinkJson(5, { { "objectActionProgram", true }, { "actionId", 1 } }) },
        { "layer index", [&] { commands()[1].replaceLayerIndex(false, 5, -1, ObjCommand::Action, 1, { 0, -1, 1 }); },
          ObjectData::getObjectLinkJson(5, {}) },
        { "layer id", [&] {
              // setField changes the command without adding an undo step, so clearLayerId is the
              // only recorded edit of this case. The layer id is set to 3 first because clearing
              // acts only on a matching id.
              commands()[1].setField("commandType", 52);
              commands()[1].payload()->setField("layerId", 3);
              commands()[1].clearLayerId(false, 5, -1, ObjCommand::Action, 1, 3);
          }, ObjectData::getObjectLinkJson(5, {}) },
    };
    for (const auto &c : cases) {
        undoRedo.beginSequence("edit");
        c.run();
        undoRedo.endSequence();
        // The link is read after an undo, since stepping back is what should take the user to the
        // edited place. Undoing also restores the field before the next case runs on the same
        // object.
        undoRedo.undo();
        EXPECT_EQ(project.getPendingJumpLink(), c.jump) << c.edit;
    }
}

TEST_F(ObjCommandEditTest, FlagAndLayerEditsAreUndoableSteps)
{
    // Two edits on different commands share one sequence, so a single undo has to bring back both
    // ignored and layer index 2, and a single redo has to apply them again.
    undoRedo.beginSequence("flags");
    commands()[0].setValue(5, ObjCommand::Action, 1, "ignored", false);
    commands()[1].replaceLayerIndex(false, 5, -1, ObjCommand::Action, 1, { 0, -1, 1 });
    undoRedo.endSequence();
    EXPECT_FALSE(commands()[0].boolField("ignored"));
    EXPECT_EQ(commands()[1].payload()->intField("layerIndex"), 1);
    undoRedo.undo();
    EXPECT_TRUE(commands()[0].boolField("ignored"));
    EXPECT_EQ(commands()[1].payload()->intField("layerIndex"), 2);
    undoRedo.redo();
    EXPECT_EQ(commands()[1].payload()->intField("layerIndex"), 1);

    // Outside a transaction the edit is still a step of its own.
    const int steps = undoRedo.undoStack()->count();
    commands()[0].setValue(5, ObjCommand::Action, 1, "instanceConfigurable", false);
    EXPECT_FALSE(commands()[0].boolField("instanceConfigurable"));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);

    // A payload key changes only inside a transaction.
    commands()[0].setValue(5, ObjCommand::Action, 1, "duration300", 90);
    EXPECT_EQ(commands()[0].payload()->intField("duration300"), 60);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    // The same call that was passed over a moment ago now reaches the payload, and 60 becomes 90,
    // because a sequence is open.
    undoRedo.beginSequence("payload");
    commands()[0].setValue(5, ObjCommand::Action, 1, "duration300", 90);
    undoRedo.endSequence();
    EXPECT_EQ(commands()[0].payload()->intField("duration300"), 90);
}

TEST_F(ObjCommandEditTest, PayloadTextFromTheSettingsPageReplacesThePayloadWithUndo)
{
    undoRedo.beginSequence("apply");
    // The target is addressed in two steps, actionId 1 for the action and commandId 3 for the
    // command within it. The name applyJson says that the value is the text of a whole payload
    // rather than of one field. The lambda is called on the spot to fill the hash inside the
    // argument list.
    ModifyObjectDataCommand::Register(5, [] {
        PropertyHash target("target", "applyJson");
        target.insert("commandId", 3);
        target.insert("actionId", 1);
        return target;
    }(), QString("{\"duration300\": 300, \"stopGame\": false}"), QString());
    undoRedo.endSequence();
    EXPECT_EQ(commands()[0].payload()->intField("duration300"), 300);
    EXPECT_FALSE(commands()[0].payload()->boolField("stopGame"));
    undoRedo.undo();
    EXPECT_EQ(commands()[0].payload()->intField("duration300"), 60);
}

namespace {

// Builds the address of a command in action 1. Callers add further keys to reach deeper, such as
// filterEffect for a setting of the nested effect or index for an entry of the reset list.
PropertyHash commandTarget(const QString &name, int commandId)
{
    PropertyHash target("target", name);
    target.insert("commandId", commandId);
    target.insert("actionId", 1);
    return target;
}

} // namespace

TEST_F(ObjCommandEditTest, PayloadTextForAKindWithoutAPayloadSaysSoAndChangesNothing)
{
    commands()[0].setField("commandType", 22);
    // This is a copy, not a reference, so it still holds the old state when the live command is
    // compared with it. Type 22 was set beforehand, so the copy includes it and the later checks
    // do not mistake it for a change.
    const ObjCommand before = commands()[0];
    MessageCapture capture;
    undoRedo.beginSequence("apply");
    ModifyObjectDataCommand::Register(5, commandTarget("applyJson", 3), QString("{\"duration300\": 300}"), QString());
    undoRedo.endSequence();
    EXPECT_TRUE(capture.hasWarning("not implemented 22")) << capture.warningText().toStdString();
    EXPECT_TRUE(commands()[0] == before);
    // Undo is called even though nothing was changed, to show that stepping back does not disturb
    // the command either.
    undoRedo.undo();
    EXPECT_TRUE(commands()[0] == before);
}

// Inside a transaction a payload key is handed to the edit command even for a kind without a
// payload: the step is taken, and the command keeps its fields.
TEST_F(ObjCommandEditTest, APayloadKeyOfAKindWithoutAPayloadReachesTheEditCommand)
{
    commands()[0].setField("commandType", 22);
    const ObjCommand before = commands()[0];
    // The case only means something when there is no payload, so that is asserted before the edit.
    ASSERT_EQ(before.payload(), nullptr);
    MessageCapture capture;
    undoRedo.beginSequence("payload");
    commands()[0].setValue(5, ObjCommand::Action, 1, "duration300", 90);
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->count(), 1);
    // With no payload to look at, a dropped key and a delivered one would leave the command
    // equally unchanged. The child count tells them apart: the sequence is one entry on the stack,
    // and its one child is the edit that received the key.
    EXPECT_EQ(undoRedo.undoStack()->command(0)->childCount(), 1) << "the name was dropped before the edit command";
    EXPECT_TRUE(commands()[0] == before);
    undoRedo.undo();
    EXPECT_TRUE(commands()[0] == before);
}

// The filter effect of an object's or a scene's effect command, whole or one setting at a time.
TEST_F(ObjCommandEditTest, TheFilterEffectOfAnEffectCommandIsReplacedOrEditedWithUndo)
{
    // Types 17 and 19 both carry a filter effect, and both must accept the same two kinds of edit.
    // The effect is copied up front so that the final comparison does not depend on knowing the
    // defaults.
    for (int kind : { 17, 19 }) {
        commands()[0].setField("commandType", kind);
        const FilterEffect before = commands()[0].payload()->filterEffect;
        undoRedo.beginSequence("whole");
        ModifyObjectDataCommand::Register(5, commandTarget("filterEffect", 3),
                                          QString("{\"effectType\": 2, \"noise\": 40}"), QString());
        undoRedo.endSequence();
        EXPECT_EQ(commands()[0].payload()->filterEffect.intField("noise"), 40) << kind;
        EXPECT_EQ(commands()[0].payload()->filterEffect.intField("effectType"), 2) << kind;

        // The target names the setting itself, and the added filterEffect key says that mosaic
        // belongs to the nested effect and not to the payload around it.
        PropertyHash field = commandTarget("mosaic", 3);
        field.insert("filterEffect", true);
        undoRedo.beginSequence("field");
        ModifyObjectDataCommand::Register(5, field, 7, QString());
        undoRedo.endSequence();
        EXPECT_EQ(commands()[0].payload()->filterEffect.intField("mosaic"), 7) << kind;
        // Two sequences were recorded, so two undos are needed: the first takes back mosaic 7, the
        // second the replaced effect with noise 40.
        undoRedo.undo();
        undoRedo.undo();
        EXPECT_EQ(commands()[0].payload()->filterEffect.intField("noise"), before.intField("noise")) << kind;
        EXPECT_EQ(commands()[0].payload()->filterEffect.intField("mosaic"), before.intField("mosaic")) << kind;
    }
}

TEST_F(ObjCommandEditTest, AResetListEntryIsEditedAtItsIndexWithUndo)
{
    commands()[0].setField("commandType", 32);
    // The entries list swtch, objectId and itemId in that order. The two differ, so an edit that
    // landed on the wrong index would be seen.
    commands()[0].payload()->resetList = { { true, 0, 2 }, { true, 5, 7 } };
    const struct {
        const char *name;
        QVariant value;
    } cases[] = { { "swtch", false }, { "objectId", 9 }, { "itemId", 4 } };
    for (const auto &edit : cases) {
        PropertyHash target = commandTarget(edit.name, 3);
        // Index 1 selects the second entry. After the three edits { true, 5, 7 } has become {
        // false, 9, 4 }, and the first entry must still be { true, 0, 2 }.
        target.insert("index", 1);
        undoRedo.beginSequence(edit.name);
        ModifyObjectDataCommand::Register(5, target, edit.value, QString());
        undoRedo.endSequence();
    }
    const QList<ObjCommandPayload::ResetEntry> edited = { { true, 0, 2 }, { false, 9, 4 } };
    EXPECT_TRUE(commands()[0].payload()->resetList == edited);
    // Each field was changed in a sequence of its own, which makes three steps to take back.
    undoRedo.undo();
    undoRedo.undo();
    undoRedo.undo();
    const QList<ObjCommandPayload::ResetEntry> original = { { true, 0, 2 }, { true, 5, 7 } };
    EXPECT_TRUE(commands()[0].payload()->resetList == original);
}

// The command list's toggles name no reset entry: the common fields of a reset command are
// edited like those of any other command.
TEST_F(ObjCommandEditTest, TheCommonFieldsOfAResetCommandAreEditedWithUndo)
{
    commands()[0].setField("commandType", 32);
    commands()[0].payload()->resetList = { { true, 0, 2 } };
    const ObjCommand before = commands()[0];
    const struct {
        const char *name;
        QVariant value;
    } cases[] = { { "ignored", false }, { "instanceConfigurable", false }, { "commandType", 31 } };
    // The edits carry no index, so they must not be taken for changes to a reset entry. The last
    // row changes the type to 31; after the undo the whole command is compared, which shows that
    // the reset list came through the change as well.
    for (const auto &edit : cases) {
        undoRedo.beginSequence(edit.name);
        commands()[0].setValue(5, ObjCommand::Action, 1, edit.name, edit.value);
        undoRedo.endSequence();
        EXPECT_EQ(commands()[0].field(edit.name), edit.value) << edit.name;
        undoRedo.undo();
        EXPECT_TRUE(commands()[0] == before) << edit.name;
    }
}

TEST_F(ObjCommandEditTest, SwitchAndVariableWalkReachesEveryCommandPayload)
{
    // Every reference below uses the number 7, so the id alone cannot tell them apart. Only the
    // kind, switch or variable, and the owner decide which ones are renumbered.
    ObjCommand change;
    change.setField("commandType", 31);
    change.payload()->setField("switchObjectId", -2);
    change.payload()->setField("switchId", 7);
    change.payload()->setField("variableObjectId", 0);
    change.payload()->setField("variableId", 7);
    ObjCommand reset;
    reset.setField("commandType", 32);
    reset.payload()->resetList = { { true, 5, 7 }, { false, 0, 7 } };
    ObjCommand timer;
    timer.setField("commandType", 42);
    timer.payload()->setField("timerVariableObjectId", 0);
    timer.payload()->setField("timerVariableId", 7);
    ObjCommand message;
    message.setField("commandType", 26);
    message.payload()->setField("variableObjectId", -2);
    message.payload()->setField("variableId", 7);
    // Assigning the whole list drops the two commands from SetUp, so the positions checked below
    // are those of this list.
    commands() = { change, reset, timer, message };

    // Switch 7 of object 5 becomes 8; variable 7 of the project becomes 9.
    SwitchVariableReferences::walkProject(&project, [](SwitchVariableReferences::Kind kind, int owner, int *id) {
        // The walk passes a pointer to the stored id, so writing through it renumbers the
        // reference in place. The owner arrives resolved: -2 in the payload is reported as object
        // 5, while 0 stands for the project.
        if (kind == SwitchVariableReferences::Switch && owner == 5 && *id == 7)
            *id = 8;
        if (kind == SwitchVariableReferences::Variable && owner == 0 && *id == 7)
            *id = 9;
    });
    EXPECT_EQ(commands()[0].payload()->intField("switchId"), 8) << "SelfObject names the object itself";
    EXPECT_EQ(commands()[0].payload()->intField("variableId"), 9);
    // In a reset entry, swtch picks the kind. The entry with true and object 5 is a switch and
    // becomes 8, and the one with false and object 0 is a project variable and becomes 9.
    EXPECT_EQ(commands()[1].payload()->resetList[0].itemId, 8);
    EXPECT_EQ(commands()[1].payload()->resetList[1].itemId, 9);
    EXPECT_EQ(commands()[2].payload()->intField("timerVariableId"), 9);
    EXPECT_EQ(commands()[3].payload()->intField("variableId"), 7) << "the object's own variable is not the project's";
}

TEST_F(ObjCommandEditTest, AConnectionPointIsSetUnderEitherOfItsNames)
{
    const int effectShow = 28;
    undoRedo.beginSequence("add");
    ObjCommand command;
    command.setField("id", 7);
    command.setField("commandType", effectShow);
    // The new command is appended behind the two from SetUp, so it is found at position 2
    // afterwards. Its id of 7 is not taken by the others, which makes the lookup by commandId
    // unambiguous.
    object->addCommand(ObjCommand::Action, 1, command);
    undoRedo.endSequence();
    ASSERT_EQ(commands().size(), 3);
    // Both names write the same connectId field: the first round sets 2, the second 4. The name is
    // compared through QString further down because comparing two char pointers would compare
    // addresses and not text.
    for (const char *name : { "connectId", "connectionPointId" }) {
        undoRedo.beginSequence(name);
        ModifyObjectDataCommand::Register(5, [name] {
            PropertyHash target("target", name);
            target.insert("commandId", 7);
            target.insert("actionId", 1);
            return target;
        }(), name == QString("connectId") ? 2 : 4, QString());
        undoRedo.endSequence();
    }
    EXPECT_EQ(commands()[2].payload()->intField("connectId"), 4);
    // Only the latest edit is taken back, so the value returns to 2 from the first name and the
    // added command is still there.
    undoRedo.undo();
    EXPECT_EQ(commands()[2].payload()->intField("connectId"), 2);
}

// A payload that is no object is refused with the failure of the reader's first member access,
// told as a debug line by the JSON helper and again under the reader's name.
TEST(ObjCommandTest, APayloadThatIsNoObjectIsRefusedWithItsReadersFirstFailure)
{
    // The told text is a fragment that must occur in a captured debug line, either the reader's
    // name or the helper's message.
    struct Case { int type; QJsonValue payload; const char *told; };
    // The messages depend on which member a reader asks for first: movieId for type 29, moveType
    // for 4 and gameSpeed for 33. Type 26 starts with a containsKey check and so fails with
    // another message. Reordering the reads in a reader would change the text expected here.
    const Case cases[] = {
        { 26, QJsonArray { 1 }, "ObjCommandMessageShow::fromJson" },
        { 26, QJsonValue(), "containsKey() is called for kValue." },
        { 29, QJsonValue(), "ObjCommandMovieShow::fromJson" },
        { 29, 5, "[movieId] is applied for kValue." },
        { 4, QString("move"), "[moveType] is applied for kValue." },
        { 33, QJsonArray(), "[gameSpeed] is applied for kValue." },
    };
    for (const Case &c : cases) {
        MessageCapture capture;
        // The payload reader is called directly and returns null on refusal. Going through
        // ObjCommand would hide this, because there an unreadable payload leaves the kind's
        // defaults in place.
        std::unique_ptr<ObjCommandPayload> read(
                ObjCommandPayload::fromJson(ObjCommandPayload::kindOfType(c.type), JsonWrapper(c.payload)));
        EXPECT_EQ(read, nullptr) << c.type;
        // The count may exceed one because the helper's message can be repeated under the reader's
        // name. The helper itself must speak exactly once, which shows that reading stops at the
        // first failure instead of trying the other members.
        EXPECT_GE(capture.count(c.told), 1) << c.type << " " << c.told;
        EXPECT_EQ(capture.count("JsonWrapper::errorHandler"), 1) << c.type;
        EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warningText().toStdString();
    }
}
