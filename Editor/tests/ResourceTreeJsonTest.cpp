/*
 * Checks the JSON trees a project builds for choosing scenes, objects, switches, variables,
 * qualifiers and scene parts. A test fills the project's collections through add, asks for a tree
 * as text, and compares a compact one-line rendering of it with the expected one. That rendering
 * goes through parsed, which fails the test on malformed JSON, and then names, which walks the
 * entries recursively. Ids and exact texts are compared directly where the rendering would hide
 * them. The last tests also cover display names of placed instances and the layer names given when
 * no scene is chosen.
 */
#include "ProjectData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/VariableData.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/Gui.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ResourceTreeJsonTest : public ::testing::Test
{
protected:
    // The default parentId of -1 puts the record at the top level. A folder has to be added before
    // its children here only in the sense that their parentId must name its id.
    template<class T>
    T *add(TreeDataTemplate<T> &list, int id, const QString &name, bool folder = false, int parentId = -1)
    {
        return addTreeRecord(list, id, name, folder, parentId);
    }

    // The text must parse: the popup shows nothing otherwise.
    static QJsonObject parsed(const QString &text)
    {
        // A parse error is recorded as a non-fatal failure and an empty object is returned, so the
        // caller goes on and its own comparison fails as well. The failing text is printed with
        // the error.
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        return document.object();
    }

    // The names of the root's entries, folders with their children in brackets.
    static QString names(const QJsonArray &children)
    {
        // Entries are joined by one blank, a separator becomes "-" and a disabled entry gets a
        // trailing "!". For example, "None - Group[Slime!]" is a none entry, a separator and a
        // folder holding one disabled child.
        QStringList parts;
        for (const QJsonValue &value : children) {
            const QJsonObject entry = value.toObject();
            QString text = entry.value("separator").toBool() ? "-" : entry.value("name").toString();
            if (entry.value("folder").toBool())
                text += "[" + names(entry.value("children").toArray()) + "]";
            // A missing "enabled" key counts as enabled; the mark appears just for an explicit
            // false.
            if (entry.contains("enabled") && !entry.value("enabled").toBool())
                text += "!";
            parts.append(text);
        }
        return parts.join(" ");
    }

    // The root entry itself is not rendered, so a tree without children gives the empty text.
    static QString rootNames(const QString &text) { return names(parsed(text).value("children").toArray()); }

    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(ResourceTreeJsonTest, ScenesLeaveOutTheMenuSceneAndFoldersLeftEmpty)
{
    auto &scenes = project.collection<SceneData>();
    // The quotes and the trailing backslash would end or swallow the JSON string if written
    // unescaped; the line break in scene 5 tests the same for control characters.
    add(scenes, 1, "Title \"1\"\\");
    add(scenes, 2, "Menus", true);
    // This is the sole child of folder 2. Once the menu scene is left out the folder has nothing
    // to show, so "Menus" vanishes along with "Empty", which never had a child.
    add(scenes, 99999999, "Menu", false, 2);
    add(scenes, 3, "Empty", true);
    add(scenes, 4, "Stages", true);
    add(scenes, 5, "Stage\n1", false, 4);
    EXPECT_EQ(rootNames(project.getSceneTreeJson()), "Title \"1\"\\ Stages[Stage\n1]");
}

TEST_F(ResourceTreeJsonTest, PlayerCharactersOfTheChosenPlayersAreDisabled)
{
    auto &objects = project.collection<ObjectData>();
    add(objects, 1, "Hero");
    add(objects, 2, "Rival");
    add(objects, 3, "Slime");
    const QVariantList lists = { QVariantList { 1 }, QVariantList { 2 }, QVariantList { 3 } };
    // Bit n of the mask selects the list at index n. 0b101 picks indexes 0 and 2, that is objects
    // 1 and 3, so Hero and Slime are disabled and Rival is not. 0b1000 picks index 3, past the
    // three lists.
    EXPECT_EQ(rootNames(project.getObjectTreeJsonDisablingPlayerCharacters(0b101, lists)), "Hero! Rival Slime!");
    EXPECT_EQ(rootNames(project.getObjectTreeJsonDisablingPlayerCharacters(0b1000, lists)), "Hero Rival Slime")
        << "a player without a list disables nothing";
}

TEST_F(ResourceTreeJsonTest, SwitchListsStartWithNoneAndHideUserItemsOnRequest)
{
    auto &switches = project.collection<SwitchData>();
    add(switches, 12, "Quit the game");
    add(switches, 2000, "door");
    // The second argument decides whether user items are listed: with false, item 2000 goes and
    // item 12 stays.
    EXPECT_EQ(rootNames(project.getSwitchTreeJson(0, true)), "None Quit the game door");
    EXPECT_EQ(rootNames(project.getSwitchTreeJson(0, false)), "None Quit the game");
    // The whole text is compared here, so blanks and key order count too.
    EXPECT_EQ(project.getSwitchTreeJson(-1, true),
              "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [{ \"id\": -1, \"name\": \"None\" }] }")
            << "no object: the none entry alone";
    EXPECT_EQ(rootNames(project.getSwitchTreeJson(42, true)), "None") << "no object 42";
}

TEST_F(ResourceTreeJsonTest, OwnersAndObjectTreesListTheObjectsWithTheirOwnItems)
{
    // The quote in the path makes parsed fail if that part of the path enters a tree unescaped.
    project.setProjectFilename("/tmp/Quote\"d/Game.tslproject");
    auto &objects = project.collection<ObjectData>();
    ObjectData *hero = add(objects, 1, "Hero");
    add(hero->variableList, 2000, "hp");
    add(objects, 2, "Group", true);
    add(objects, 3, "Slime", false, 2);

    const QString owners = project.getVariableObjectTreeJson(true);
    // The expected order is the none entry, the project-wide owner, a separator, then the objects
    // in their folders. The name of the project-wide owner is asked from the project rather than
    // written out.
    EXPECT_EQ(rootNames(owners), QString("None %1 - Hero Group[Slime]").arg(project.getGlobalObjectName()));
    // With false the none entry is left out, so the project-wide owner comes first.
    EXPECT_TRUE(rootNames(project.getSwitchObjectTreeJson(false)).startsWith(project.getGlobalObjectName()));

    // Objects appear as folders here, since names writes brackets for folder entries alone. Slime
    // has no variables and still offers the none entry.
    EXPECT_EQ(rootNames(project.getObjectVariableTreeJson()), "None Hero[None hp] Group[Slime[None]]");
}

TEST_F(ResourceTreeJsonTest, QualifiersFollowTheKindOfReference)
{
    auto &objects = project.collection<ObjectData>();
    add(objects, 7, "Enemy");
    // The last argument is the kind of reference, and it changes the answer for one and the same
    // object: -6 offers "Single" as the second side of an assignment and nothing as the second
    // side of a condition. The scene is -1 throughout, so no placed instances are listed.
    EXPECT_EQ(rootNames(project.getSwitchQualifierTreeJson(-1, -5, ProjectData::VariableReferenceConditionBase)), "Whole Single");
    EXPECT_EQ(rootNames(project.getSwitchQualifierTreeJson(-1, -6, ProjectData::VariableReferenceAssignSecond)), "Single");
    EXPECT_EQ(rootNames(project.getSwitchQualifierTreeJson(-1, -6, ProjectData::VariableReferenceConditionSecond)), "");
    EXPECT_EQ(rootNames(project.getVariableQualifierTreeJson(-1, 0, 0)), "Single");
    // The entry is kept but disabled, which is different from being left out.
    EXPECT_EQ(rootNames(project.getVariableQualifierTreeJson(-1, -3, 0)), "Single!");
    EXPECT_EQ(rootNames(project.getVariableQualifierTreeJson(-1, 7, ProjectData::VariableReferenceAssignSecond)), "Single");
    EXPECT_EQ(rootNames(project.getVariableQualifierTreeJson(-1, 7, ProjectData::VariableReferenceAssignBase)), "Whole Single");
}

} // namespace

TEST_F(ResourceTreeJsonTest, ScenePartMenusOfferTheAskedKindsInTheirFolders)
{
    auto *scene = add(project.collection<SceneData>(), 3, "Stage");
    auto &parts = scene->scenePartList;
    // Adds a part of the others type with the given kind. The kind is what the mask below filters
    // on, so both fields must be set together.
    const auto others = [&](int id, const QString &name, int othersType, int parentId = -1) {
        ScenePartData *part = add(parts, id, name, false, parentId);
        part->partType = Gui::PartTypeOthers;
        part->others.othersType = othersType;
    };
    others(1, "Camera", Gui::OthersTypeCamera);
    add(parts, 2, "Routes", true);
    others(3, "Line", Gui::OthersTypeLineCourse, 2);
    others(4, "Ring \"a\"", Gui::OthersTypeCircleCourse, 2);
    add(parts, 5, "Slopes", true);
    others(6, "Slope", Gui::OthersTypeSlope, 5);
    others(7, "Curve", Gui::OthersTypeCurveCourse);
    ScenePartData *disk = add(parts, 8, "Disk");
    disk->partType = Gui::PartTypePhysics;
    disk->physics.type = Gui::PhysicsTypeDisk;

    // The mask has one bit per kind, at the position given by the kind's enum value. The sum 14 is
    // binary 1110, so the three course kinds take up bits 1, 2 and 3.
    const int courses = (1 << Gui::OthersTypeLineCourse) | (1 << Gui::OthersTypeCurveCourse)
            | (1 << Gui::OthersTypeCircleCourse);
    EXPECT_EQ(courses, 14);
    EXPECT_EQ(rootNames(project.getScenePartTreeJson(true, 3, Gui::PartTypeOthers, courses)),
              "Routes[Line Ring \"a\"] Curve")
            << "the camera, the slope and a folder left empty are not offered";
    EXPECT_EQ(rootNames(project.getScenePartTreeJson(true, 3, Gui::PartTypePhysics, 0)), "Disk")
            << "the kinds choose among others parts only";
    EXPECT_EQ(project.getScenePartTreeJson(true, 99, Gui::PartTypeOthers, courses), QString())
            << "an unknown scene offers nothing: the empty text";
    // Walks to the second child of the first entry, "Ring" in "Routes", to show that filtering
    // keeps the part's own id.
    EXPECT_EQ(parsed(project.getScenePartTreeJson(true, 3, Gui::PartTypeOthers, courses))
                      .value("children").toArray().at(0).toObject().value("children").toArray().at(1)
                      .toObject().value("id").toInt(),
              4);
    const QJsonObject curve = parsed(project.getScenePartTreeJson(true, 3, Gui::PartTypeOthers, courses))
                                      .value("children").toArray().at(1).toObject();
    EXPECT_EQ(curve.value("name").toString(), "Curve");
    EXPECT_EQ(curve.value("partType").toInt(), Gui::PartTypeOthers) << "a part is offered as its record";
    EXPECT_FALSE(curve.value("folder").toBool());
}

// One placed instance names its switch or variable by the instance's own name; the qualifier
// menus list the instances of the referenced object placed in the scene.
TEST_F(ResourceTreeJsonTest, PlacedInstancesAreQualifiersWithTheirOwnNames)
{
    auto *enemy = add(project.collection<ObjectData>(), 7, "Enemy");
    add(enemy->variableList, 2001, "hp");
    add(enemy->switchList, 2002, "alive");
    add(project.collection<ObjectData>(), 8, "Other");
    auto *scene = add(project.collection<SceneData>(), 3, "Stage");
    // Places an instance of objectId in the scene; name belongs to the instance and is independent
    // of the object's name.
    const auto instance = [&](int id, const QString &name, int objectId, int parentId = -1) {
        ScenePartData *part = add(scene->scenePartList, id, name, false, parentId);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setObjectId(0, -1, objectId);
    };
    instance(1, "Guard", 7);
    add(scene->scenePartList, 2, "Group", true);
    instance(3, "Boss", 7, 2);
    instance(4, "Bystander", 8);

    // The arguments are scene, object, part and item. Part 1 is "Guard" and item 2001 is "hp",
    // hence "Guard/hp"; with part -2 below, the object's own name and the qualifier take the place
    // of the instance name.
    EXPECT_EQ(project.getVariableName(3, 7, 1, 2001), "Guard/hp");
    EXPECT_EQ(project.getSwitchName(3, 7, 3, 2002), "Boss/alive");
    EXPECT_EQ(project.getSwitchName(3, 7, 9, 2002), "") << "no such part";
    EXPECT_EQ(project.getSwitchName(-1, 7, -2, 2002), "Enemy(Whole)/alive");
    // Object 7 was placed as parts 1 and 3, so those two follow the separator, with Boss still in
    // its folder. Bystander is an instance of object 8 and stays out.
    EXPECT_EQ(rootNames(project.getSwitchQualifierTreeJson(3, 7, ProjectData::VariableReferenceConditionSecond)),
              "Single - Guard Group[Boss]");
    EXPECT_EQ(rootNames(project.getVariableQualifierTreeJson(3, 7, ProjectData::VariableReferenceAssignBase)),
              "Whole Single - Guard Group[Boss]");

    EXPECT_EQ(rootNames(project.getScenePartTreeJson(true, 3, -1, 0)), "Guard Group[Boss] Bystander")
            << "a negative kind offers every part";
    EXPECT_EQ(project.getScenePartTreeJson(false, 99, -1, 0), QString()) << "a missing owner gives the empty text";
}

// Without a scene the layer list names the layer places of the scene with the most layers.
TEST_F(ResourceTreeJsonTest, WithoutASceneTheLayerNamesAreTheOrdinalsOfTheLargestScene)
{
    int largest = 0;
    for (int id : { 1, 2 }) {
        auto *scene = add(project.collection<SceneData>(), id, "Stage");
        for (int i = 0; i < (id == 1 ? 1 : 8); i++)
            scene->layerList.append(new LayerData(id));
        // The size is read back after appending because a new scene may bring layers of its own:
        // eight are appended at most, yet at least eleven are required below.
        largest = std::max(largest, int(scene->layerList.size()));
    }
    const QStringList names = project.getSceneLayerNameList(-1);
    ASSERT_EQ(names.size(), largest);
    // Index 10 is read below, so fewer than eleven names must stop the test here.
    ASSERT_GE(largest, 11);
    EXPECT_EQ(names[0], "1st layer");
    EXPECT_EQ(names[2], "3rd layer");
    EXPECT_EQ(names[3], "4th layer");
    EXPECT_EQ(names[10], "11st layer");
}
