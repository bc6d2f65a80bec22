/*
 * These GoogleTest cases drive the editing calls of ProjectData (clipboard, adding, setting, file
 * checks, switches and variables) and read the outcome back through its getters, the tree written
 * as a string, captured log messages and the undo stack. The fixture gives each test a fresh
 * project with its own UndoRedo and two temporary directories, one for the project and one for
 * files picked from elsewhere. Edits that must undo as one step go through inSequence, while
 * starting records are put in by add, which leaves the undo stack empty. Ids, numbered names and
 * message texts are compared exactly, so changing a numbering rule or a wording in ProjectData
 * shows up here.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/OperationKey.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/VariableData.h"
#include "SignalCounter.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/SwitchVariableSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

namespace {

// The tree of a collection written as names: folders as "name(children)".
template<class T>
QString shape(const TreeDataTemplate<T> &list, const QList<TreeItem<T>> &children)
{
    // Recursion turns the nodes into one line that a test can compare at once, such as "Stage
    // Group(Boss)". A node whose id has no record prints "?", so a tree and a record list that
    // have come apart are visible, and an empty folder still prints its brackets, as "Group()".
    QStringList parts;
    for (const TreeItem<T> &child : children) {
        const QString name = list.getData(child.id) ? list.getData(child.id)->getName() : QString("?");
        // Both values go into a single arg call, so a percent sign in a name is not taken for a
        // placeholder when the children are filled in.
        parts.append(child.folder ? QString("%1(%2)").arg(name, shape(list, child.children)) : name);
    }
    return parts.join(" ");
}

class ProjectEditOperationsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test works with a directory
    // that was not created.
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        ASSERT_TRUE(pickedDir.isValid());
        // The path decides which files count as lying inside the project. The tests that expect a
        // picked file to be refused for its location depend on it.
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        // The call is static, so what it clears does not belong to this fixture's undoRedo. It
        // runs before and after each test to keep one test's leftovers out of the next.
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // Runs edit inside one sequence, as the pages do.
    void inSequence(const std::function<void()> &edit)
    {
        // What edit records between these two calls is taken back by one undo(). The call is
        // synchronous, so a test may read variables captured by reference as soon as inSequence
        // returns.
        undoRedo.beginSequence("test");
        edit();
        undoRedo.endSequence();
    }

    // A record with its node at the end of parent (the root by default).
    template<class T>
    T *add(int id, const QString &name, bool folder = false, int parentId = -1)
    {
        // The type argument picks the collection, and the tests choose ids themselves to leave
        // gaps or cause clashes on purpose.
        return addTreeRecord(project.collection<T>(), id, name, folder, parentId);
    }

    template<class T>
    QString treeShape()
    {
        return shape(project.collection<T>(), project.collection<T>().root.children);
    }

    // A file the user picks from outside the project.
    QString picked(const QString &name, const QByteArray &bytes = QByteArray()) const
    {
        // The name alone sets the suffix and the bytes are written as given, so a test can make a
        // ".png" that holds plain text. The QFile closes when the function returns, so the content
        // is on disk before the path is used.
        const QString path = pickedDir.path() + '/' + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    QString pickedPicture(const QString &name) const
    {
        const QString path = pickedDir.path() + '/' + name;
        // QImage::save picks the format from the suffix of the name, so the file really loads as a
        // picture. Its 4 pixel width is what a later test expects to read from the new image
        // record.
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir projectDir;
    QTemporaryDir pickedDir;
    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(ProjectEditOperationsTest, ClipboardHoldsOneKindAndAnnouncesOnlyChangesOfKind)
{
    // The signal count follows the kind, not the content. The first set changes the kind (1), the
    // second replaces only the data, the Object set changes it again (2), the first clear makes it
    // "Empty" (3), and the second clear changes nothing.
    SignalCounter changes(&project, &ProjectData::mimeTypeChanged);
    project.setMimeData("Scene/ItemList", "[ ]");
    project.setMimeData("Scene/ItemList", "[ {} ]");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(project.getMimeData("Scene/ItemList"), QByteArray("[ {} ]"));
    EXPECT_TRUE(project.getMimeData("Object/ItemList").isEmpty());

    project.setMimeData("Object/ItemList", "[ ]");
    EXPECT_TRUE(project.getMimeData("Scene/ItemList").isEmpty()) << "a second kind replaces the first";

    project.clearMimeData();
    project.clearMimeData();
    EXPECT_EQ(project.getMimeType(), "Empty");
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(project.pasteObjectList(-1).isEmpty());

    project.setTilePasteInfo(1, 2, 16);
    project.setScenePartPasteInfo(3, 4, 0);
    EXPECT_EQ(project.getTilePasteInfo(), QList<int>({ 1, 2, 16 }));
    EXPECT_EQ(project.getScenePartPasteInfo(), QList<int>({ 3, 4, 0 }));
}

TEST_F(ProjectEditOperationsTest, ATileCopyWithoutAWholeRectangleIsLoggedAndLeavesTheClipboard)
{
    add<TilesetData>(1, "A");
    project.setMimeData("Scene/ItemList", "[ ]");
    MessageCapture log;
    // The list holds three numbers, one short of a rectangle. The Scene data set beforehand shows
    // that the refused copy neither clears nor replaces the clipboard.
    project.copyTilesetTileList(1, { 0, 0, 1 });
    EXPECT_TRUE(log.hasWarning("data not sufficient"));
    EXPECT_EQ(project.getMimeType(), "Scene/ItemList");
}

TEST_F(ProjectEditOperationsTest, PastedTreeItemsTakeFreeIdsAndVacantNamesAndUndoAsOneStep)
{
    // Id 3 is left free on purpose, so the paste has to fill a gap before it goes past the highest
    // id.
    add<SceneData>(1, "Stage");
    add<SceneData>(2, "Group", true);
    add<SceneData>(4, "Boss", false, 2);

    // The folder is named before the item, and the paste keeps that order. Boss is not listed, yet
    // it is copied along as a child of folder 2.
    project.copySceneList({ 2, 1 });
    ASSERT_EQ(project.getMimeType(), "Scene/ItemList");

    QList<int> first;
    inSequence([&] { first = project.pasteSceneList(-1); });
    // Only the ids of the top-level items are returned, so the child's 5 is not in the list.
    EXPECT_EQ(first, QList<int>({ 3, 6 })) << "the folder takes 3, its child 5, the next item 6";
    EXPECT_EQ(treeShape<SceneData>(), "Stage Group(Boss) Group(1)(Boss(1)) Stage(1)");

    QList<int> second;
    inSequence([&] { second = project.pasteSceneList(-1); });
    // With 1 to 6 taken, the folder gets 7, its child 8 and the next item 9. The names move on to
    // (2) because (1) is in use by then.
    EXPECT_EQ(second, QList<int>({ 7, 9 }));
    EXPECT_EQ(treeShape<SceneData>(), "Stage Group(Boss) Group(1)(Boss(1)) Stage(1) Group(2)(Boss(2)) Stage(2)");

    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(treeShape<SceneData>(), "Stage Group(Boss)");
    // The undo must remove the records as well as the nodes, which the tree string alone would not
    // show.
    EXPECT_EQ(project.collection<SceneData>().items.count(), 3);
    undoRedo.redo();
    EXPECT_EQ(treeShape<SceneData>(), "Stage Group(Boss) Group(1)(Boss(1)) Stage(1)");
    // Redo brings the child back under the same id 5, so references to that id hold again.
    EXPECT_EQ(project.collection<SceneData>().getData(5)->getName(), "Boss(1)");
}

TEST_F(ProjectEditOperationsTest, PasteTargetDecidesThePlace)
{
    add<TilesetData>(1, "A");
    add<TilesetData>(2, "B");
    add<TilesetData>(3, "Folder", true);
    add<TilesetData>(4, "T", false, 3);
    project.copyTilesetList({ 1, 2 });

    // Target 4 is an item, so each pasted item goes directly behind T: first A(1), then B(1),
    // which pushes A(1) back.
    inSequence([&] { project.pasteTilesetList(4); });
    EXPECT_EQ(treeShape<TilesetData>(), "A B Folder(T B(1) A(1))") << "items pasted after an item land in reverse";
    // Target 3 is a folder, so the items are appended to its end and keep their order. The numbers
    // go on to (2) because the names from the first paste are taken.
    inSequence([&] { project.pasteTilesetList(3); });
    EXPECT_EQ(treeShape<TilesetData>(), "A B Folder(T B(1) A(1) A(2) B(2))");
}

TEST_F(ProjectEditOperationsTest, ACopyWithAnUnknownIdKeepsTheClipboard)
{
    add<TilesetData>(1, "A");
    project.copyTilesetList({ 1 });
    const QByteArray before = project.getMimeData("Tileset/ItemList");
    // The unknown object id must not switch the clipboard to the Object kind, which would lose the
    // tileset copied before.
    project.copyObjectList({ 99 });
    project.copyTilesetList({ 1, 99 });
    EXPECT_EQ(project.getMimeType(), "Tileset/ItemList");
    EXPECT_EQ(project.getMimeData("Tileset/ItemList"), before);

    // The clipboard kind is right in both cases, but the content is not: first a JSON object where
    // a list is expected, then a list whose elements are a number and a string.
    project.setMimeData("Tileset/ItemList", "{ \"not\": \"a list\" }");
    EXPECT_TRUE(project.pasteTilesetList(-1).isEmpty());
    project.setMimeData("Tileset/ItemList", "[ 7, \"x\" ]");
    EXPECT_TRUE(project.pasteTilesetList(-1).isEmpty()) << "elements that are no items are skipped";
    EXPECT_EQ(treeShape<TilesetData>(), "A");
}

TEST_F(ProjectEditOperationsTest, ValuesComeFromRecordsTreesOrDefaults)
{
    add<ImageData>(1, "hero");
    add<FontData>(2, "Fonts", true);
    // "folder" is answered from the tree node and not from the record, so an id without a node,
    // like the root, counts as a folder. Other names come from the record, or from a default-built
    // one when the id is absent.
    EXPECT_EQ(project.getImageDataValue(1, "folder"), QVariant(false));
    EXPECT_EQ(project.getImageDataValue(5, "folder"), QVariant(true)) << "an id without a node";
    EXPECT_EQ(project.getImageDataValue(-1, "folder"), QVariant(true)) << "the root";
    EXPECT_EQ(project.getFontDataValue(2, "folder"), QVariant(true));
    EXPECT_EQ(project.getImageDataValue(1, "name"), QVariant("hero"));
    EXPECT_EQ(project.getFontDataValue(999, "name"), FontData().getValue("name"));
    EXPECT_EQ(project.collection<FontData>().items.count(), 1) << "reading creates nothing";
    EXPECT_EQ(project.getImageFilename(-5), "");
    // Id -6 has no record in the collection but still has a name of its own, whereas 12345 falls
    // under the rule for ids without a node.
    EXPECT_EQ(project.getObjectDataValue(-6, "name"), QVariant("Touched object"));
    EXPECT_EQ(project.getObjectDataValue(12345, "folder"), QVariant(true));
}

// The setting getter answers the game type and the player count; other names are refused
// with a warning (the settings page reads those through their own getters).
TEST_F(ProjectEditOperationsTest, TheSettingGetterAnswersOnlyTheGameTypeAndThePlayerCount)
{
    project.setGameType(1);
    project.setPlayerCount(3);
    // The capture begins after the two setters, so the check for no warnings concerns the getter
    // calls alone.
    MessageCapture log;
    EXPECT_EQ(project.getProjectSettingValue("gameType"), QVariant(1));
    EXPECT_EQ(project.getProjectSettingValue("playerCount"), QVariant(3));
    EXPECT_TRUE(log.warnings().isEmpty());
    for (const char *name : { "screenWidth", "loadingSceneId", "magnifyWindow" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(project.getProjectSettingValue(name).isValid());
        EXPECT_TRUE(log.hasWarning(QString("Unknown property name: ") + name));
    }
}

TEST_F(ProjectEditOperationsTest, SettersChangeRecordsUndoablyAndIgnoreAbsentIds)
{
    add<MovieData>(1, "intro");
    project.setMovieDataValue(999, "name", "x");
    // Not even an empty step may reach the undo stack, or the user could undo something that
    // changed nothing.
    EXPECT_EQ(undoRedo.undoStack()->count(), 0);
    EXPECT_EQ(project.getMovieDataValue(999, "name"), MovieData().getValue("name"));

    inSequence([&] { project.setMovieDataValue(1, "volume", 40); });
    EXPECT_EQ(project.getMovieDataValue(1, "volume"), QVariant(40));
    undoRedo.undo();
    EXPECT_EQ(project.getMovieDataValue(1, "volume"), MovieData().getValue("volume"));
}

TEST_F(ProjectEditOperationsTest, AddsNameNewItemsAfterTheFileOrByNumber)
{
    // The numbers leave a gap: the new name is font008, following font007, and not the free
    // font002.
    add<FontData>(1, "font001");
    add<FontData>(2, "font007");
    QVariant font;
    inSequence([&] { font = project.addFont(); });
    EXPECT_EQ(project.getFontDataValue(font.toInt(), "name"), QVariant("font008"));
    QVariant text;
    inSequence([&] { text = project.addText(); });
    EXPECT_EQ(text, QVariant(1));
    EXPECT_EQ(project.getTextDataValue(1, "name"), QVariant("text001"));

    const QString hero = pickedPicture("hero.png");
    QList<QVariant> images;
    // Each round is its own sequence, so the single undo below removes the second image and leaves
    // the first. The same file is added twice to force the name clash that gives "hero(1)".
    for (int i = 0; i < 2; i++)
        inSequence([&] { images.append(project.addImage(hero)); });
    EXPECT_EQ(images, QList<QVariant>({ 1, 2 }));
    EXPECT_EQ(project.getImageDataValue(2, "name"), QVariant("hero(1)"));
    EXPECT_EQ(project.getImageDataValue(2, "width"), QVariant(4));
    undoRedo.undo();
    EXPECT_EQ(treeShape<ImageData>(), "hero");
}

TEST_F(ProjectEditOperationsTest, AFileThatCannotBeAttachedGivesItsMessage)
{
    const QString notAPicture = picked("notes.png", "plain text");
    QVariant result;
    inSequence([&] { result = project.addImage(notAPicture); });
    // A successful add returns the new id and a failed one a message, so callers tell the two
    // apart by the type of the QVariant.
    EXPECT_EQ(result.userType(), QMetaType::QString) << "a text, on which the page undoes the step";

    inSequence([&] { result = project.updateSound(3, -1, picked("a.ogg", "OggS")); });
    EXPECT_EQ(result, QVariant("Failed"));
    EXPECT_TRUE(project.collection<SeData>().items.isEmpty());
}

TEST_F(ProjectEditOperationsTest, CheckedFilesMustExistLieOutsideTheProjectAndBePictures)
{
    QDir(projectDir.path()).mkpath("img");
    // This is a valid picture, so a refusal can only come from where it lies and not from its
    // content.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(projectDir.path() + "/img/in.png"));

    EXPECT_EQ(project.checkImage(pickedDir.path() + "/none.png"), QVariant("File not found."));
    EXPECT_EQ(project.checkImage(projectDir.path() + "/img/in.png"),
              QVariant("May not select a image file in project directory."));
    // The file exists and lies outside the project, so the earlier checks pass and the answer
    // depends on whether the content loads as an image.
    EXPECT_EQ(project.checkImage(picked("text.png", "hello")), QVariant("Couldn't load as image"));
    EXPECT_EQ(project.checkImage(pickedPicture("ok.png")), QVariant(true));

    const QVariantMap missing = project.checkPlugin(1, pickedDir.path() + "/none.js", "");
    EXPECT_EQ(missing.value("success"), QVariant(false));
    EXPECT_EQ(missing.value("error"), QVariant("File not found."));
    // The line is -1 because a missing file has no place in a script to point to.
    EXPECT_EQ(missing.value("line"), QVariant(-1));

    EXPECT_EQ(project.updateMovie(1, projectDir.path() + "/img/in.png"),
              QVariant("May not select a movie file in project directory."));
    EXPECT_EQ(project.updateSound(ProjectData::SoundSe, -1, pickedDir.path() + "/none.ogg"),
              QVariant("File not found."));
}

TEST_F(ProjectEditOperationsTest, SoundAddedFromAFileIsNamedAfterIt)
{
    add<SeData>(1, "jump");
    QVariant result;
    // Id -1 asks for a new record instead of a change to an existing one. Its name is the file
    // name without the suffix, numbered here because "jump" is taken.
    inSequence([&] { result = project.updateSound(ProjectData::SoundSe, -1, picked("jump.ogg", "OggS....")); });
    EXPECT_EQ(result, QVariant(2));
    EXPECT_EQ(project.getSeDataValue(2, "name"), QVariant("jump(1)"));
}

TEST_F(ProjectEditOperationsTest, SwitchesAndVariablesTakeUserIdsAndNumberedNames)
{
    // These two names hold ids without any record behind them. The new switch has to pass over
    // 2000 and 2001 as well as the record 2002, which gives 2003.
    project.switchSupport().registerNameId("old", 2000);
    project.switchSupport().registerNameId("older", 2001);
    add<SwitchData>(2002, "switch001");
    QVariant id;
    inSequence([&] { id = project.addSwitch(0, ""); });
    EXPECT_EQ(id, QVariant(2003));
    EXPECT_EQ(project.getSwitchDataValue(0, 2003, "name"), QVariant("switch002"));
    // A given name serves as a stem: it gets a number even though "Damaged" itself is free.
    inSequence([&] { id = project.addSwitch(0, "Damaged"); });
    EXPECT_EQ(project.getSwitchDataValue(0, id.toInt(), "name"), QVariant("Damaged001"));

    // Variables count their ids apart from switches, so 2000 is still free here although a switch
    // name holds it.
    id = project.addVariable(0);
    EXPECT_EQ(id, QVariant(2000));
    EXPECT_EQ(project.getVariableDataValue(0, 2000, "name"), QVariant("Variable_001"));
    EXPECT_EQ(project.variableSupport().getRegisteredId("Variable_001"), 2000);
    EXPECT_EQ(project.addVariable(77), QVariant(-1)) << "no object 77";
}

// A switch or variable asked for an object that does not exist is refused: made in the stand-by
// collection that reading such an owner gives, it would be reported made and then lost.
TEST_F(ProjectEditOperationsTest, ASwitchOrVariableOfAMissingObjectIsRefusedNotMadeOnStandBy)
{
    for (const bool isSwitch : { true, false }) {
        // The refusal must be the same inside a sequence and outside one, where an edit may take
        // another path.
        for (const bool inTransaction : { true, false }) {
            MessageCapture messages;
            QVariant id;
            const auto add = [&] { id = isSwitch ? project.addSwitch(77, "lost") : project.addVariable(77); };
            if (inTransaction)
                inSequence(add);
            else
                add();
            const char *what = isSwitch ? "switch" : "variable";
            EXPECT_EQ(id, QVariant(-1)) << what << inTransaction;
            // The null pointers are never read. Their type only tells treeData whether switches or
            // variables are wanted for owner 77.
            const bool standByEmpty = isSwitch
                    ? project.treeData(static_cast<SwitchData *>(nullptr), 77)->items.isEmpty()
                    : project.treeData(static_cast<VariableData *>(nullptr), 77)->items.isEmpty();
            EXPECT_TRUE(standByEmpty) << what << inTransaction;
            EXPECT_FALSE(undoRedo.canUndo()) << what << inTransaction;
            EXPECT_TRUE(messages.hasWarning("objectData not found 77")) << what << inTransaction;
        }
    }
    // The name must not stay registered either, or it would point to a switch that was never made.
    EXPECT_EQ(project.switchSupport().getRegisteredId("lost"), -1);
}

// Undo shows a new switch or variable in the material tab, whichever tab it was made in.
TEST_F(ProjectEditOperationsTest, UndoingANewSwitchOrVariableShowsTheMaterialTab)
{
    QObject window;
    project.setApplicationMain(&window);
    for (const int region : { int(Gui::RegionObject), int(Gui::RegionMaterial), int(Gui::RegionScene) }) {
        // The property plays the part of the tab the user is in when the item is made. The
        // expected link does not depend on it.
        window.setProperty("lastRegion", region);
        for (const bool isSwitch : { true, false }) {
            inSequence([&] { isSwitch ? project.addSwitch(0, "made") : project.addVariable(0); });
            // The link is emptied before the undo, so the one read below belongs to this round and
            // not to an earlier one.
            project.jumpLinkJson(QString());
            undoRedo.undo();
            const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
            EXPECT_EQ(link.value("region").toInt(), int(Gui::RegionMaterial))
                << "made in region " << region << " switch " << isSwitch;
            EXPECT_EQ(link.value("subRegion").toInt(), int(isSwitch ? Gui::SubRegionSwitch : Gui::SubRegionVariable));
        }
    }
    // The window is a local object and is destroyed before the fixture's project, so the project
    // must not keep pointing to it.
    project.setApplicationMain(nullptr);
}

TEST_F(ProjectEditOperationsTest, SwitchAndVariableReadersFollowTreesOwnersAndBuiltIns)
{
    add<SwitchData>(3000, "Doors", true);
    add<SwitchData>(2005, "open", false, 3000);
    add<SwitchData>(2006, "shut", false, 3000);
    // The folder 3000 comes first in the tree but is no switch, so the answer is the first item
    // inside it. An owner that does not exist gives -1.
    EXPECT_EQ(project.getFirstSwitchId(0), 2005);
    EXPECT_EQ(project.getFirstSwitchId(42), -1);
    EXPECT_EQ(project.getSwitchParentId(2006), 3000);
    EXPECT_EQ(project.getSwitchParentId(3000), -1);
    EXPECT_EQ(project.getSwitchListByObjectId(3000),
              QVariantList({ QVariant(QVariantList { "open", 2005 }), QVariant(QVariantList { "shut", 2006 }) }));
    // Switch 12 has no record in this project. Its memo comes from the built-in list, and it is no
    // folder although it has no node.
    EXPECT_EQ(project.getSwitchDataValue(0, 12, "memo"), QVariant("Quit the game when this switch is ON."));
    EXPECT_EQ(project.getSwitchDataValue(0, 12, "folder"), QVariant(false));
    EXPECT_EQ(project.getSwitchDataValue(5, 2005, "folder"), QVariant(true)) << "no object 5";
    EXPECT_EQ(project.getSwitchDataValue(-1, 2005, "name"), QVariant("open")) << "no object has it: the project's";
    // The question is whether another switch than the given one has the name: 2006 clashes with
    // 2005 but not with itself. Letter case counts, so "Shut" is free.
    EXPECT_TRUE(project.isSwitchNameBatting(0, 2005, "shut"));
    EXPECT_FALSE(project.isSwitchNameBatting(0, 2006, "shut"));
    EXPECT_FALSE(project.isSwitchNameBatting(0, 2005, "Shut"));
    EXPECT_EQ(project.getSwitchName(-1, -1, -1, 2005), "(None)");
    EXPECT_EQ(project.getVariableName(-1, -5, -2, 2005), "Locked object(Whole)/");

    // An object chosen at run time owns the built-in ids the project has too: objects come first.
    add<SwitchData>(1, "Init");
    add<VariableData>(8, "Score");
    auto *object = new ObjectData();
    object->setId(3);
    // The built-in lists give the object a switch 1 and a variable 8, the same ids as "Init" and
    // "Score" in the project, so the name read back tells which owner answered.
    object->setupSystemSwitchList();
    object->setupSystemVariableList();
    project.collection<ObjectData>().appendData(object);
    EXPECT_EQ(project.getSwitchName(-1, -6, -1, 1), "Touched object(Single)/Invincible");
    EXPECT_EQ(project.getSwitchDataValue(-1, 1, "name"), QVariant("Invincible"));
    EXPECT_EQ(project.getSwitchDataValue(0, 1, "name"), QVariant("Init"));
    EXPECT_EQ(project.getSwitchDataValue(-1, 1, "folder"), QVariant(false));
    // This guards the next check: if both owners used the same name, the comparison could not show
    // that the object was asked first.
    EXPECT_NE(object->variableList.getDataValue(8, "name"), QVariant("Score"));
    EXPECT_EQ(project.getVariableDataValue(-1, 8, "name"), object->variableList.getDataValue(8, "name"));

    EXPECT_EQ(ProjectData::getSystemVariableList().count(), 18);
    EXPECT_EQ(ProjectData::getSystemSwitchMemo(3), "");
    EXPECT_EQ(ProjectData::getSystemVariableMemo(23), ProjectData::getSystemVariableMemo(22));
}

TEST_F(ProjectEditOperationsTest, PlayerCountAndItsVariableMoveTogether)
{
    auto *count = new VariableData();
    count->setId(6);
    count->name = "Player count";
    project.collection<VariableData>().appendData(count);
    // Variable 6 of the project stands for the player count, so writing its initialValue must
    // change the count, and both getters have to give 3.
    project.setVariableDataValue(0, 6, "initialValue", 3);
    EXPECT_EQ(project.getPlayerCount(), 3);
    EXPECT_EQ(project.getVariableDataValue(0, 6, "initialValue").toInt(), 3);
    EXPECT_EQ(project.getVariableDataValue(0, 6, "folder"), QVariant(false));
}

TEST_F(ProjectEditOperationsTest, OperationKeysComeFromTheInputMappings)
{
    project.inputMappingData().operationKeyList = { OperationKey { 3, "Jump" }, OperationKey { 5, "Fire" } };
    EXPECT_EQ(project.getOperationKeyIdList(), QVariantList({ 3, 5 }));
    EXPECT_EQ(project.getOperationKeyValue(5, "name"), QVariant("Fire"));
    // An id that is not in the mappings gives neutral values, -1 and an empty name, and not an
    // invalid QVariant.
    EXPECT_EQ(project.getOperationKeyValue(9, "id"), QVariant(-1));
    EXPECT_EQ(project.getOperationKeyValue(9, "name"), QVariant(""));
    EXPECT_EQ(project.getResourceInfo(77, 0, 0, 0), QVariantList({ true, -1, "", 1, 1, 0, "" }));
}

} // namespace
