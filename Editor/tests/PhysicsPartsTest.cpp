/*
 * Checks the physics parts of a scene: how each kind is written to JSON and read back, how mass
 * follows size and density, how edits are grouped into undo steps, and how a rope's points are
 * divided. The fixture holds one scene in a project, and parts are put straight into that scene
 * without creating undo steps. Edits then go through the project or the part's physics record, and
 * they become undo steps when made between a begin and an end call of the undo object. Outside
 * such a pair the value is simply assigned.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PhysicsData.h"
#include "ProjectData/PhysicsDiskData.h"
#include "ProjectData/PhysicsExplosionData.h"
#include "ProjectData/PhysicsForceData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The undo object is declared before the project, so it is built first and destroyed last. The
// scene pointer is a shortcut to the scene held by the project.
class PhysicsPartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The id has to be set for the edits to work, because they find the scene through kSceneId
        // and not through this pointer.
        scene = new SceneData();
        scene->setId(kSceneId);
        project.collection<SceneData>().appendData(scene);
    }

    // Appends directly to the scene's list, so the undo index does not move and tests can count
    // steps from a known place. The returned pointer is the one in the list and shows later edits.
    // Ids must differ within a test, since edits look parts up by them.
    ScenePartData *addPart(int id, int type)
    {
        auto *part = new ScenePartData();
        part->setId(id);
        part->name = QString("part %1").arg(id);
        part->partType = Gui::PartTypePhysics;
        part->layerIndex = 0;
        part->physics.type = type;
        scene->scenePartList.items.append(part);
        return part;
    }

    // Runs the edit as one undo step. The name matters: consecutive steps of the same name may be
    // joined, so tests that reuse the default name rely on that joining, or show that it does not
    // happen.
    void single(const std::function<void()> &edit, const QString &name = "edit")
    {
        undoRedo.beginSingle(name);
        edit();
        undoRedo.endSingle();
    }

    // Goes through the project, which finds the part by scene and part id; the first argument says
    // that the part belongs to a scene and not to an object's layout. The name may carry a prefix
    // such as "#" that changes what else is updated.
    void set(int partId, const QString &name, const QVariant &value)
    {
        project.setScenePartDataValue(true, kSceneId, partId, name, value);
    }

    // The index is the number of steps now applied, so it goes down again on undo.
    int steps() const { return undoRedo.undoStack()->index(); }

    // fromJson hands over a new object or null when the text can't be read, so callers have to
    // test the result before they use it.
    static std::unique_ptr<ScenePartData> read(const QString &text)
    {
        return std::unique_ptr<ScenePartData>(ScenePartData::fromJson(JsonWrapper(text)));
    }

    // With excludeUnused, references that have no effect are written as -1; the part in memory is
    // left as it is.
    static QString write(const ScenePartData &part, bool excludeUnused = false)
    {
        return part.toJson("\t\t", QString(), false, excludeUnused);
    }

    static constexpr int kSceneId = 3;
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
};

} // namespace

TEST_F(PhysicsPartsTest, EveryKindRoundTripsAndWritesOnlyItsLiveRecord)
{
    struct Case {
        int type;
        const char *key;
        QVariantMap values;
    };
    // The values are chosen to differ from what a fresh record holds, across numbers, flags, lists
    // and references, so a member lost on the way would show. "length-" sets a rope's length
    // without dividing its points again, which would overwrite the points given below.
    const QList<Case> cases {
        { Gui::PhysicsTypeDisk, "disk", { { "x", 12.5 }, { "mass", 2.25 }, { "nonCollisionGroup", QVariantList { 1, 25 } },
                                          { "coloring", false }, { "imageId", 4 } } },
        { Gui::PhysicsTypeRectangle, "rectangle", { { "width", 96.0 }, { "templateId", 2 }, { "scaling", 1.5 } } },
        { Gui::PhysicsTypePin, "pin", { { "upperId", 4 }, { "lowerSubId", 2 }, { "lowerX", -7 } } },
        { Gui::PhysicsTypeRope, "rope", { { "length-", 2.5 }, { "connectId2", 9 }, { "nonCollisionGroup", QVariantList { 3 } } } },
        { Gui::PhysicsTypeSpring, "spring", { { "naturalLength", 1.25 }, { "fixConnectAngle2", true }, { "connectY1", 5 } } },
        { Gui::PhysicsTypeAxis, "axis", { { "rpm", 30.0 }, { "enableBySwitch", true }, { "brakeSwitchId", 6 },
                                          { "useVerificationKey", true }, { "brakeKeyId", 2 } } },
        { Gui::PhysicsTypeExplosion, "explosion", { { "duration300", 450 }, { "effectiveDistance", 64.5 },
                                                    { "connectSubId", 3 } } },
        { Gui::PhysicsTypeForce, "force", { { "attractiveForce", true }, { "bandWidth", 20.0 },
                                            { "repulsiveForceSwitchId", 8 } } },
    };
    for (const Case &c : cases) {
        ScenePartData *part = addPart(10 + c.type, c.type);
        // A scene id of -1 is enough here: no transaction is open, so the value is assigned to the
        // record at hand.
        for (auto value = c.values.cbegin(); value != c.values.cend(); ++value)
            part->physics.setValue(true, -1, part->getId(), value.key(), value.value());
        // Given to each kind, not just the rope. For the others the key count below shows that the
        // rope record is not written.
        part->physics.rope.pointList = { QPointF(100, 20), QPointF(104.8, 20) };
        const QString text = write(*part);
        const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
        ASSERT_FALSE(json.isEmpty()) << text.toStdString();
        EXPECT_EQ(json.value("type").toInt(), c.type);
        EXPECT_TRUE(json.value(c.key).isObject()) << c.key;
        EXPECT_EQ(json.size(), 10) << "the envelope, the type and the live record alone: " << text.toStdString();
        std::unique_ptr<ScenePartData> again = read(text);
        ASSERT_TRUE(again) << text.toStdString();
        // Comparing whole texts also catches a change in number form or key order, which a
        // comparison of parsed values would miss.
        EXPECT_EQ(write(*again), text) << c.key;
        for (auto value = c.values.cbegin(); value != c.values.cend(); ++value) {
            // The trailing minus belongs to setting alone; the value is read back under the plain
            // name.
            const QString name = value.key() == "length-" ? "length" : value.key();
            EXPECT_EQ(again->getValue(name), part->getValue(name)) << c.key << " " << name.toStdString();
        }
    }
    // The rope keeps its points as written.
    const QString rope = write(*scene->scenePartList.getData(10 + Gui::PhysicsTypeRope));
    // Whole numbers are written without decimals, while 104.8 keeps its fraction.
    EXPECT_TRUE(rope.contains("\"pointList\": [ [100, 20], [104.8, 20] ]")) << rope.toStdString();
    EXPECT_TRUE(rope.contains("\t\"nonCollisionGroup\": [ 3 ]")) << "kind members carry one tab";

    // A scene with every kind comes out of a second round byte-identical.
    QJsonArray partList;
    // Each part is written and parsed again to build the scene's list, so the scene is read from
    // the same form a document has.
    for (const ScenePartData *part : scene->scenePartList.items)
        partList.append(QJsonDocument::fromJson(write(*part).toUtf8()).object());
    std::unique_ptr<SceneData> first(SceneData::fromJson(JsonWrapper(QJsonObject { { "id", 9 }, { "name", "every kind" }, { "scenePartList", partList } })));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->scenePartList.items.size(), cases.size());
    // Going through QJsonObject does not keep the order of keys, so the first scene's own output
    // is the reference for the second round.
    const QString sceneText = first->toJson("\t\t", QString(), false, false, false);
    std::unique_ptr<SceneData> second(SceneData::fromJson(JsonWrapper(sceneText)));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->toJson("\t\t", QString(), false, false, false), sceneText);
}

TEST_F(PhysicsPartsTest, NumberFormsDefaultsAndExcludedReferences)
{
    // A record without a kind writes its type and nothing else, as there is no live record to go
    // with it.
    PhysicsData fresh;
    EXPECT_EQ(fresh.type, -1);
    EXPECT_EQ(fresh.toJson(QString(), false), "{\n\t\"type\": -1\n}");

    ScenePartData *disk = addPart(1, Gui::PhysicsTypeDisk);
    const QString diskText = write(*disk);
    // The number form depends on the member: density has six decimals, while the width of 16 is
    // written bare.
    EXPECT_TRUE(diskText.contains("\"density\": 1.000000")) << diskText.toStdString();
    EXPECT_TRUE(diskText.contains("\"width\": 16,")) << diskText.toStdString();
    EXPECT_TRUE(diskText.contains("\"nonCollisionGroup\": [  ]")) << diskText.toStdString();
    std::unique_ptr<ScenePartData> read1 = read(diskText);
    ASSERT_TRUE(read1);
    EXPECT_TRUE(read1->physics.disk.nonCollisionGroup.isEmpty());

    // References that cannot matter are written as -1 and kept in memory.
    disk->physics.setValue(true, -1, 1, "imageId", 7);
    EXPECT_TRUE(write(*disk, true).contains("\"imageId\": -1"));
    EXPECT_EQ(disk->getValue("imageId").toInt(), 7);
    ScenePartData *axis = addPart(2, Gui::PhysicsTypeAxis);
    axis->physics.setValue(true, -1, 2, "rightRotationSwitchId", 5);
    axis->physics.setValue(true, -1, 2, "brakeKeyId", 3);
    const QString excluded = write(*axis, true);
    EXPECT_TRUE(excluded.contains("\"rightRotationSwitchId\": -1") && excluded.contains("\"brakeKeyId\": -1"));
    EXPECT_TRUE(excluded.contains("\"invisible\": true")) << "an axis starts invisible";
    // The same axis without the exclusion still writes 5, so the -1 above came from the writing
    // and not from a change to the part.
    EXPECT_TRUE(write(*axis).contains("\"rightRotationSwitchId\": 5"));

    // Switching the kind keeps each kind's values; only the live one is written.
    disk->physics.setValue(true, -1, 1, "x", 40);
    disk->physics.setValue(true, -1, 1, "type", Gui::PhysicsTypeRectangle);
    EXPECT_DOUBLE_EQ(disk->physics.disk.doubleField("x"), 40);
    // The text holds the rectangle alone, so the disk's x of 40 does not survive a save and load;
    // in the part read back it is 0.
    std::unique_ptr<ScenePartData> rectangle = read(write(*disk));
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->physics.type, Gui::PhysicsTypeRectangle);
    EXPECT_DOUBLE_EQ(rectangle->physics.disk.doubleField("x"), 0);

    // Int members take a fractional value rounded.
    ScenePartData *pin = addPart(3, Gui::PhysicsTypePin);
    // 10.6 becomes 11: the value is rounded, not cut off.
    pin->physics.setValue(true, -1, 3, "upperX", 10.6);
    EXPECT_EQ(pin->getValue("upperX"), QVariant(11));
    EXPECT_EQ(QVariant(0), pin->physics.spring.getValue("lengthOnLayout"));
}

TEST_F(PhysicsPartsTest, ReadingTakesMissingNumbersAsZeroAndFailsMissingLists)
{
    MessageCapture messages;
    struct Case {
        const char *json;
        bool reads;
    };
    // A missing number is tolerated, but a missing list, a missing record for a known type, or a
    // point that is not a pair makes the whole part fail. An unknown type such as 12 has no record
    // to look for and is therefore read.
    const QList<Case> cases {
        { R"({ "id": 1, "partType": 1, "type": 0, "disk": { "width": 8, "nonCollisionGroup": [] } })", true },
        { R"({ "id": 2, "partType": 1, "type": 0, "disk": { "width": 8 } })", false },
        { R"({ "id": 3, "partType": 1, "disk": { "nonCollisionGroup": [ 2 ] } })", true },
        { R"({ "id": 4, "partType": 1, "type": 5 })", false },
        { R"({ "id": 5, "partType": 1, "type": 3, "rope": { "nonCollisionGroup": [], "pointList": [ 4 ] } })", false },
        { R"({ "id": 6, "partType": 1, "type": 3, "rope": { "nonCollisionGroup": [], "pointList": [ [10, 20] ] } })", true },
        { R"({ "id": 7, "partType": 1, "type": 2, "pin": { "upperId": 3 } })", true },
        { R"({ "id": 8, "partType": 1, "type": 6, "explosion": { "strength": 2 } })", true },
        { R"({ "id": 9, "partType": 1, "type": 12 })", true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(read(c.json) != nullptr, c.reads) << c.json;
    // The second, fourth and fifth cases fail, which gives at least three messages.
    EXPECT_GE(messages.count("Failed to load PhysicsData"), 3);

    std::unique_ptr<ScenePartData> disk = read(cases[0].json);
    // A fresh disk has a mass of 1, so the 0 shows that reading does not fall back on the values
    // of a new part.
    EXPECT_DOUBLE_EQ(disk->getValue("mass").toDouble(), 0.0) << "missing numbers read as 0, not the default";
    EXPECT_EQ(read(cases[2].json)->physics.type, Gui::PhysicsTypeDisk) << "a missing type reads as a disk";
    EXPECT_EQ(read(cases[5].json)->physics.rope.pointList, QList<QPointF>({ QPointF(10, 20) }));
    std::unique_ptr<ScenePartData> pin = read(cases[6].json);
    // Sub ids are the exception to the rule of missing numbers: they read as -1, no sub-part,
    // because 0 could be taken for an id.
    EXPECT_EQ(pin->getValue("upperSubId").toInt(), -1) << "an older file without sub ids";
    EXPECT_EQ(pin->getValue("upperX").toInt(), 0);
    std::unique_ptr<ScenePartData> explosion = read(cases[7].json);
    EXPECT_EQ(explosion->getValue("connectSubId").toInt(), -1);
    EXPECT_EQ(explosion->getValue("keyId").toInt(), 0);
    // An unknown kind is kept as it is and answers only its type.
    std::unique_ptr<ScenePartData> unknown = read(cases[8].json);
    EXPECT_EQ(unknown->getValue("type").toInt(), 12);
    EXPECT_FALSE(unknown->getValue("width").isValid());
    // The line break right after the number shows that nothing follows the type: no record is
    // written for a kind that is not known.
    EXPECT_TRUE(write(*unknown).contains("\"type\": 12\n"));
    // The kinds run from 0 to 7, so 8 and -1 lie just outside either end. Each call gives an empty
    // result and one message.
    EXPECT_EQ(PhysicsData::getTypeName(8), QString());
    EXPECT_TRUE(PhysicsData::getTypeImage(-1).isNull());
    EXPECT_GE(messages.count("Bad type"), 2);
}

TEST_F(PhysicsPartsTest, KindReadersTellOfFailuresAsDebugLinesAndGettersOfUnknownKeysWarnWithTheirLine)
{
    // The record classes are called through functions, so that the same checks can run on each of
    // them.
    struct Case {
        QString name;
        std::function<bool(const JsonWrapper &)> reads;
        std::function<QVariant(const QString &)> value;
    };
    const QList<Case> cases {
        { "PhysicsDiskData",
          [](const JsonWrapper &json) { return std::unique_ptr<PhysicsDiskData>(PhysicsDiskData::fromJson(json)) != nullptr; },
          [](const QString &key) { return PhysicsDiskData().getValue(key); } },
        { "PhysicsExplosionData",
          [](const JsonWrapper &json) {
              return std::unique_ptr<PhysicsExplosionData>(PhysicsExplosionData::fromJson(json)) != nullptr;
          },
          [](const QString &key) { return PhysicsExplosionData().getValue(key); } },
        { "PhysicsForceData",
          [](const JsonWrapper &json) { return std::unique_ptr<PhysicsForceData>(PhysicsForceData::fromJson(json)) != nullptr; },
          [](const QString &key) { return PhysicsForceData().getValue(key); } },
    };
    for (const Case &c : cases) {
        // A new capture for each class, so that the counts start from zero.
        MessageCapture messages;
        // The number 3 is not an object, so the reader has nothing to read from and returns null.
        EXPECT_FALSE(c.reads(JsonWrapper(QJsonValue(3)))) << qPrintable(c.name);
        EXPECT_EQ(messages.debugLines().filter(c.name + "::fromJson").size(), 1) << qPrintable(c.name);
        // A failed read is told as a debug line alone; a warning here would be a second report of
        // the same failure.
        EXPECT_TRUE(messages.warnings().filter(c.name + "::fromJson").isEmpty()) << qPrintable(c.name);

        EXPECT_FALSE(c.value("noSuchKey").isValid());
        const QStringList warnings = messages.warnings().filter("Unknown propertyName");
        // Asserted, not just expected, because the first entry of the list is read next.
        ASSERT_EQ(warnings.size(), 1) << qPrintable(c.name);
        // The pattern asks for a number between the function and the message, and leaves its value
        // open so that moving code does not break the test.
        EXPECT_TRUE(QRegularExpression(QString("%1::getValue \\d+ Unknown propertyName \"noSuchKey\"").arg(c.name))
                            .match(warnings[0])
                            .hasMatch())
                << qPrintable(warnings[0]);
    }
}

TEST_F(PhysicsPartsTest, MassAndDensityFollowEachOther)
{
    struct Case {
        int type;
        double width;
        double height;
        const char *name;
        double value;
        const char *result;
        double expected;
    };
    // 48 pixels are one metre, and mass is density times area. A 48 x 48 rectangle with density 2
    // weighs 2; a disk of that size has an area of pi / 4 and weighs pi / 2. At 16 pixels, a third
    // of a metre, the disk weighs pi / 36. Setting a mass of 3 on 2 x 1 metres gives density 1.5,
    // and with no area the density is 99999 instead of a division by zero. Without "#" nothing
    // else follows: the mass stays 1.
    const QList<Case> cases {
        { Gui::PhysicsTypeDisk, 48, 48, "#density", 2, "mass", M_PI / 2 },
        { Gui::PhysicsTypeRectangle, 48, 48, "#density", 2, "mass", 2 },
        { Gui::PhysicsTypeDisk, 16, 16, "#width", 16, "mass", M_PI / 36 },
        { Gui::PhysicsTypeRectangle, 16, 48, "#*width", 96, "mass", 2 },
        { Gui::PhysicsTypeRectangle, 16, 48, "#height", 16, "mass", 1.0 / 9 },
        { Gui::PhysicsTypeRectangle, 96, 48, "#mass", 3, "density", 1.5 },
        { Gui::PhysicsTypeRectangle, 0, 48, "#mass", 3, "density", 99999 },
        { Gui::PhysicsTypeDisk, 48, 0, "#mass", 3, "density", 99999 },
        { Gui::PhysicsTypeDisk, 48, 48, "density", 5, "mass", 1 },
    };
    int id = 1;
    for (const Case &c : cases) {
        ScenePartData *part = addPart(id, c.type);
        // Set without the prefix, so the mass stays at its starting value and the change checked
        // below comes from the one edit under test.
        part->physics.setValue(true, -1, id, "width", c.width);
        part->physics.setValue(true, -1, id, "height", c.height);
        set(id, c.name, c.value);
        EXPECT_NEAR(part->getValue(c.result).toDouble(), c.expected, 1e-9) << c.name << " " << id;
        // Mostly for the two shapes without area, where a plain division would give infinity.
        EXPECT_TRUE(std::isfinite(part->getValue("density").toDouble()));
        id++;
    }

    // A new width and the mass it gives are one step.
    ScenePartData *disk = addPart(20, Gui::PhysicsTypeDisk);
    const int before = steps();
    // Two sizes and the masses they lead to are recorded in one step. With density 1 the disk of
    // one metre weighs pi / 4.
    single([&] { set(20, "#width", 48.0); set(20, "#height", 48.0); }, "setPhysicsDisk width");
    EXPECT_NEAR(disk->getValue("mass").toDouble(), M_PI / 4, 1e-9);
    EXPECT_EQ(steps(), before + 1);
    undoRedo.undo();
    // One undo returns the sizes and also the mass of 1, which had been worked out anew twice in
    // between.
    EXPECT_DOUBLE_EQ(disk->getValue("width").toDouble(), 16);
    EXPECT_DOUBLE_EQ(disk->getValue("mass").toDouble(), 1.0);
}

TEST_F(PhysicsPartsTest, EditsMergeByPartAndMemberAndStructuralOnesStaySeparate)
{
    ScenePartData *a = addPart(1, Gui::PhysicsTypeDisk);
    ScenePartData *b = addPart(2, Gui::PhysicsTypeDisk);
    const int before = steps();
    MessageCapture messages;
    // Both edits use the default name and the same member, so the second is folded into the first
    // and the undo goes straight from 30 to 16.
    single([&] { set(1, "width", 20); });
    single([&] { set(1, "width", 30); });
    EXPECT_EQ(steps(), before + 1) << "the same member of the same part merges";
    single([&] { set(1, "height", 30); }, "other");
    // The name matches but the part does not. The two edits share one undo step and are kept side
    // by side in it, so the single undo below returns both heights.
    single([&] { set(2, "height", 30); }, "other");
    EXPECT_EQ(messages.count("unmerged(2)"), 1);
    undoRedo.undo();
    EXPECT_DOUBLE_EQ(a->getValue("height").toDouble(), 16);
    EXPECT_DOUBLE_EQ(b->getValue("height").toDouble(), 16);
    undoRedo.undo();
    EXPECT_DOUBLE_EQ(a->getValue("width").toDouble(), 16) << "one undo returns before the first of the merged edits";

    // Group lists never merge: each edit is undone on its own.
    const int groups = steps();
    // These use the default name too, so it is the kind of value that keeps the steps apart, not
    // the name.
    single([&] { set(1, "nonCollisionGroup", QVariantList { 1 }); });
    single([&] { set(1, "nonCollisionGroup", QVariantList { 1, 2 }); });
    EXPECT_EQ(steps(), groups + 2);
    undoRedo.undo();
    EXPECT_EQ(a->physics.disk.nonCollisionGroup, QList<int>({ 1 }));

    // An equal value inside a transaction is still an edit; outside, it is assigned.
    const int equal = steps();
    // x is 0 already, yet a step is added. This differs from a rope's division count, where an
    // equal value adds none.
    single([&] { set(2, "x", 0); }, "equal");
    EXPECT_EQ(steps(), equal + 1);
    set(2, "x", 4);
    EXPECT_EQ(steps(), equal + 1);

    // The kind changes alone and comes back on undo.
    a->physics.disk.setField("x", 7);
    // The real scene id is passed because the edit is recorded and its undo has to find the part
    // again.
    single([&] { a->physics.setValue(true, kSceneId, 1, "type", 1); }, "type");
    EXPECT_EQ(a->physics.type, 1);
    EXPECT_DOUBLE_EQ(a->physics.disk.doubleField("x"), 7);
    undoRedo.undo();
    EXPECT_EQ(a->physics.type, 0);
    EXPECT_DOUBLE_EQ(a->getValue("x").toDouble(), 7);
}

TEST_F(PhysicsPartsTest, RopeLengthAndPointsAreUndoneTogether)
{
    ScenePartData *part = addPart(1, Gui::PhysicsTypeRope);
    PhysicsRopeData &rope = part->physics.rope;
    // The rope runs from (0, 0) to (96, 0), which is two metres at 48 pixels to the metre.
    rope.setField("connectX2", 96);
    rope.pointList = { QPointF(30, 0), QPointF(60, 0), QPointF(90, 0) };
    // The count is not a number of points but of pieces: three points cut the rope into four.
    EXPECT_EQ(part->getValue("divisionCount").toInt(), 4);

    const int before = steps();
    // A length of 2 metres fits the distance of the ends, so the points move from 30, 60 and 90 to
    // about 24, 48 and 72. The tolerance allows for the division being worked out along a curve.
    single([&] { set(1, "length", 2); });
    EXPECT_EQ(steps(), before + 1) << "the length and the re-division are one step";
    EXPECT_EQ(rope.pointList.size(), 3);
    EXPECT_NEAR(rope.pointList[0].x(), 24, 0.5) << "re-divided for the length: a quarter of the way";
    EXPECT_NEAR(rope.pointList[2].x(), 72, 0.5);
    undoRedo.beginSequence("both");
    set(1, "divisionCount", 2);
    undoRedo.endSequence();
    EXPECT_EQ(rope.pointList.size(), 1);
    // Undone in reverse order: first the three points come back, then the length of 0 along with
    // the places the points had at the start.
    undoRedo.undo();
    EXPECT_EQ(rope.pointList.size(), 3);
    undoRedo.undo();
    EXPECT_DOUBLE_EQ(rope.doubleField("length"), 0);
    EXPECT_EQ(rope.pointList, QList<QPointF>({ QPointF(30, 0), QPointF(60, 0), QPointF(90, 0) }));

    // An equal value does nothing at all; "length-" keeps the points.
    const int equal = steps();
    // The count is 4 already, so even inside a transaction nothing is recorded. Dividing again
    // would shift points that were placed by hand.
    single([&] { set(1, "divisionCount", 4); });
    EXPECT_EQ(steps(), equal);
    set(1, "length-", 3);
    EXPECT_DOUBLE_EQ(rope.doubleField("length"), 3);
    EXPECT_EQ(rope.pointList.size(), 3);

    // Point operations: a deleted point comes back at its place.
    undoRedo.beginSequence("points");
    // The arguments after the scene flag are the scene id, the part id and the index in pointList,
    // which does not count the rope's start.
    rope.deletePoint(true, kSceneId, 1, 1);
    undoRedo.endSequence();
    EXPECT_EQ(rope.pointList, QList<QPointF>({ QPointF(30, 0), QPointF(90, 0) }));
    undoRedo.undo();
    EXPECT_EQ(rope.pointList[1], QPointF(60, 0));
    undoRedo.redo();
    EXPECT_EQ(rope.pointList.size(), 2);
    undoRedo.undo();
    undoRedo.beginSequence("points");
    // Index 99 is past the list, so the point is added at the end. The point set next and the
    // shift by (1, 1) build on that: (31, 2) becomes (32, 3) and the new (95, 5) becomes (96, 6).
    rope.insertPoint(true, kSceneId, 1, 99, QPointF(95, 5));
    rope.setPoint(true, kSceneId, 1, 0, 31, 2);
    rope.movePointList(true, kSceneId, 1, 1, 1);
    undoRedo.endSequence();
    EXPECT_EQ(rope.pointList, QList<QPointF>({ QPointF(32, 3), QPointF(61, 1), QPointF(91, 1), QPointF(96, 6) }));
    // The three operations were made in one sequence, so one undo takes them back together.
    undoRedo.undo();
    EXPECT_EQ(rope.pointList, QList<QPointF>({ QPointF(30, 0), QPointF(60, 0), QPointF(90, 0) }));
    rope.deletePoint(true, kSceneId, 1, 5);
    EXPECT_EQ(rope.pointList.size(), 3) << "an index past the list changes nothing";

    // Straightening spreads the points between the ends.
    rope.setField("connectY2", 40);
    rope.setField("connectX2", 100);
    // The number of points stays at three, and they are placed at the quarters of the line from
    // (0, 0) to (100, 40). The length of 3 set above has no influence.
    rope.updatePointList(true, kSceneId, 1);
    EXPECT_EQ(rope.pointList, QList<QPointF>({ QPointF(25, 10), QPointF(50, 20), QPointF(75, 30) }));
}

TEST_F(PhysicsPartsTest, RopeDivisionFollowsTheCurveAndItsLength)
{
    struct Case {
        QPointF start;
        QPointF end;
        QList<QPointF> points;
        double length;
        int count;
        QList<QPointF> expected;
    };
    // A count of n gives n - 1 points, spaced by length x 48 / n and centred on the middle of the
    // curve. Length 2 with 4 pieces spaces them by 24, length 4 by 48, which carries the last
    // point past the end at 96, and length 0 puts them together in the middle. One piece needs no
    // point.
    const QList<Case> cases {
        { { 0, 0 }, { 96, 0 }, {}, 2, 4, { { 24.75, 0 }, { 48.75, 0 }, { 72.75, 0 } } },
        { { 0, 0 }, { 96, 0 }, {}, 4, 4, { { 1.5, 0 }, { 49.5, 0 }, { 97.5, 0 } } },
        { { 0, 0 }, { 96, 0 }, {}, 0, 3, { { 48, 0 }, { 48, 0 } } },
        { { 0, 0 }, { 96, 0 }, {}, 2, 1, {} },
        // A curve of no length (ends one above the other, no points) still gives finite points.
        { { 10, 0 }, { 10, 96 }, {}, 2, 4, { { 10, 24 }, { 10, 48 }, { 10, 72 } } },
    };
    for (const Case &c : cases) {
        const QList<QPointF> points = PhysicsRopeData::dividedPoints(c.start, c.end, c.points, c.length, c.count);
        // The sizes have to agree before the loop, which reads both lists by the same index.
        ASSERT_EQ(points.size(), c.expected.size()) << c.length << " " << c.count;
        for (int i = 0; i < points.size(); i++) {
            EXPECT_NEAR(points[i].x(), c.expected[i].x(), 1e-3) << c.length << " point " << i;
            EXPECT_NEAR(points[i].y(), c.expected[i].y(), 1e-3) << c.length << " point " << i;
        }
    }
    // Three points re-divided into two halves keep one point in the middle of the arc.
    const QList<QPointF> half = PhysicsRopeData::dividedPoints({ 0, 0 }, { 96, 0 },
                                                               { { 24, 0 }, { 48, 0 }, { 72, 0 } }, 2, 2);
    ASSERT_EQ(half.size(), 1);
    EXPECT_NEAR(half[0].x(), 48, 1);

    PhysicsRopeData rope;
    rope.setField("width", 4);
    // A width of 4 reaches 2 to either side of the line, with the edge included, so 2 and -2 are
    // on the rope and 3 is not.
    EXPECT_TRUE(rope.isPointOnRope({ 50, 2 }, { 0, 0 }, { 100, 0 }));
    EXPECT_TRUE(rope.isPointOnRope({ 50, -2 }, { 0, 0 }, { 100, 0 }));
    EXPECT_FALSE(rope.isPointOnRope({ 50, 3 }, { 0, 0 }, { 100, 0 }));
    EXPECT_FALSE(rope.isPointOnRope({ 50, 50 }, { 10, 10 }, { 10, 10 })) << "ends at one place make no band";
}

TEST_F(PhysicsPartsTest, ObjectLayoutPartsLinkToTheObjectAndKeepTheirOrder)
{
    // With false the id names an object, and the link also opens the physics region within it;
    // with true it names a scene and needs no sub-region.
    EXPECT_EQ(JsonWrapper(PhysicsData::getJumpLinkJson(false, 5, 7)).toObject(),
              QJsonObject({ { "region", Gui::RegionObject }, { "objectId", 5 }, { "subRegion", Gui::SubRegionPhysics },
                            { "scenePartId", 7 }, { "refresh", true } }));
    EXPECT_EQ(JsonWrapper(PhysicsData::getJumpLinkJson(true, 3, 7)).toObject(),
              QJsonObject({ { "region", Gui::RegionScene }, { "sceneId", 3 }, { "scenePartId", 7 },
                            { "refresh", true } }));

    // The built-in material templates, by their ids.
    const QVariantList materials = project.getPhysicsMaterialList();
    // Asserted because the entries are read by index below.
    ASSERT_EQ(materials.size(), 5);
    EXPECT_EQ(materials[1].toMap().value("name").toString(), QString::fromUtf8("鉄"));
    EXPECT_DOUBLE_EQ(materials[1].toMap().value("density").toDouble(), 7870.0);
    EXPECT_DOUBLE_EQ(materials[0].toMap().value("friction").toDouble(), 0.54);

    // A spring's length on the layout is the distance of its ends in metres.
    ScenePartData *spring = addPart(1, Gui::PhysicsTypeSpring);
    spring->physics.spring.setField("connectX2", 96);
    // The ends are 96 pixels apart, and 96 / 48 gives 2 metres.
    EXPECT_DOUBLE_EQ(project.getScenePartDataValue(true, kSceneId, 1, "lengthOnLayout").toDouble(), 2.0);
    EXPECT_EQ(project.getScenePartDataValue(true, kSceneId, 1, "type").toInt(), Gui::PhysicsTypeSpring);
}

// The material templates keep the names their file gives, whatever language the interface shows.
TEST(PhysicsMaterialListTest, TheTemplatesAreNamedAsTheirFileNamesThemInAnyLanguage)
{
    QTranslator translator;
    // Asserted before the translator is installed: without a loaded translation the test would
    // pass without showing anything.
    ASSERT_TRUE(translator.load("en_US", EDITOR_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    QStringList names;
    // The names are collected while the translator is active, since a translated name could show
    // up at no other time.
    for (const QVariant &material : PhysicsData::getMaterialList())
        names << material.toMap().value("name").toString();
    // Removed before the comparison, so that the tests that follow run without the translation
    // whatever the result is.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(names, QStringList({ "金", "鉄", "ゴム", "石", "木材" }));
}
