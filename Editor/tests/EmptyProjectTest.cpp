/*
 * Creates projects in a temporary folder and checks both the files written there and what the
 * editor makes of them when it reads them back. The fixture's helpers read the written files
 * straight from disk, so the checks on the project document do not depend on the loader. Two tests
 * go on to load a created project through the same ProjectData, one of them after changing the
 * JSON on disk. The last two tests run the built-in auto-tile script through the plug-in engine,
 * and create a project through the background worker, whose error is read from an AsyncProcessing
 * object.
 */
#include "EmptyProjectWriter.h"
#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ScriptSupport.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "quick/Gui.h"
#include "quick/ProjectDataWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so every test starts with its own empty folder
// and its own ProjectData, and project names need not differ between tests.
class EmptyProjectTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a path that
    // was never created.
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }
    // Called on the class rather than on mUndoRedo: state held there would outlast this fixture
    // and reach the next test.
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // createProject takes the name and the parent folder apart; the project's files are expected
    // in the folder of that name inside mDir.
    QString projectPath(const QString &name) const { return mDir.path() + '/' + name; }

    // A file that cannot be opened reads as empty bytes, the same as an empty file. Comparing with
    // a non-empty text therefore fails on a missing file as well.
    QByteArray readNewFile(const QString &name, const QString &relative) const
    {
        QFile file(projectPath(name) + '/' + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Text that is missing or does not parse comes back as an empty object, and toInt() of an
    // absent member gives 0. The numbers expected from it below are not 0, so an absent member
    // cannot pass for a default.
    QJsonObject newProjectJson(const QString &name) const
    {
        return QJsonDocument::fromJson(readNewFile(name, "data/project.json")).object();
    }

    // Declared first and so destroyed last: the folder is removed only after the project and the
    // undo object are gone.
    QTemporaryDir mDir;
    UndoRedo mUndoRedo;
    ProjectData mProject;
};

// An index past the end gives an empty object instead of a crash, so a missing entry shows up as
// wrong member values.
QJsonObject entryOf(const QJsonObject &json, const char *list, int index)
{
    return json.value(list).toArray().at(index).toObject();
}

TEST_F(EmptyProjectTest, settingsThatAreMissingTakeTheirDefaults)
{
    ASSERT_TRUE(mProject.createProject("Plain", mDir.path(), "{}"));
    const QJsonObject json = newProjectJson("Plain");
    EXPECT_EQ(json.value("gameType").toInt(), -1);
    EXPECT_EQ(json.value("playerCount").toInt(), 1);
    EXPECT_EQ(json.value("tileWidth").toInt(), 48);
    EXPECT_EQ(json.value("tileHeight").toInt(), 48);
    EXPECT_EQ(json.value("screenWidth").toInt(), 1280);
    EXPECT_EQ(json.value("screenHeight").toInt(), 720);
    EXPECT_EQ(json.value("loadingSceneId").toInt(), -1);
    EXPECT_EQ(json.value("gameInformation").toObject().value("title").toString(), "Title");
    // Compared byte for byte, so even a line break added at the end of the file would fail.
    EXPECT_EQ(readNewFile("Plain", "Game.tslproject"), "TESAL 0.8.0");
    EXPECT_EQ(readNewFile("Plain", "data/digest.json"), "{}");
    for (const char *folder : { "audio", "data", "icon", "img", "js", "movies", "animations", "fonts", "cache", "plugins" })
        EXPECT_TRUE(QFileInfo(projectPath("Plain") + '/' + folder).isDir()) << folder;
}

TEST_F(EmptyProjectTest, theDocumentHoldsItsMembersInOrderWithTheBuiltInFontsSceneAndPlugIn)
{
    ASSERT_TRUE(mProject.createProject("Full", mDir.path(),
                                       R"({"gameType":1,"title":"T","playerCount":2,"tileWidth":24,"tileHeight":16,)"
                                       R"("screenWidth":640,"screenHeight":480})"));
    // Kept as raw text because the order of members can be seen only here: QJsonObject sorts its
    // keys.
    const QByteArray text = readNewFile("Full", "data/project.json");
    const char *order[] = { "gameIcon", "gameIconSrcFilename", "gameType", "playerCount", "tileWidth", "tileHeight",
                            "screenWidth", "screenHeight", "loadingSceneId", "initialLocale", "screenSettings",
                            "displayMousePointer", "inputMapping", "gameInformation", "soundSetting",
                            "playerCharacter", "actionProgramSetting", "transitionFlow", "sceneList", "tilesetList",
                            "imageList", "fontList", "pluginList" };
    // Starting at -1 makes a missing first member fail too, since indexOf then gives -1 and -1 is
    // not greater than -1.
    int last = -1;
    for (const char *member : order) {
        // The line break, single tab and quote match top-level members only; a member of the same
        // name nested deeper has more tabs before its quote. A missing member sets last back to
        // -1, so the next one found is not reported along with it.
        const int at = text.indexOf(QByteArray("\n\t\"") + member + "\":");
        EXPECT_GT(at, last) << member;
        last = at;
    }
    const QJsonObject json = QJsonDocument::fromJson(text).object();
    ASSERT_FALSE(json.isEmpty()) << "not valid JSON";
    EXPECT_EQ(json.value("tileHeight").toInt(), 16);
    EXPECT_EQ(json.value("playerCount").toInt(), 2);

    // The menu scene has a fixed id, by which the loading test below looks it up again.
    const QJsonObject scene = entryOf(json, "sceneList", 0);
    EXPECT_EQ(scene.value("id").toInt(), 99999999);
    EXPECT_EQ(scene.value("name").toString(), "menu scene");
    EXPECT_EQ(scene.value("layer1").toObject().value("name").toString(), "Menu1");

    const QStringList fonts = EmptyProjectWriter::imageFontNames();
    ASSERT_EQ(json.value("imageList").toArray().size(), 3);
    // One font more than there are pictures: the last is the default font, which has none. The
    // sizes are asserted first because an absent entry would read as id 0, which is just what the
    // first font should have.
    ASSERT_EQ(json.value("fontList").toArray().size(), 4);
    const QJsonObject layouts = QJsonDocument::fromJson([] {
        QFile file(EmptyProjectWriter::letterLayoutResource());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()).object();
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(fonts[i].toStdString());
        const QJsonObject image = entryOf(json, "imageList", i);
        const QJsonObject font = entryOf(json, "fontList", i);
        // Picture ids count from 1 and font ids from 0, so font i names picture i + 1: the third
        // font has id 2 and imageId 3.
        EXPECT_EQ(image.value("id").toInt(), i + 1);
        EXPECT_EQ(image.value("filename").toString(), "img/" + fonts[i] + ".png");
        EXPECT_EQ(font.value("id").toInt(), i);
        EXPECT_EQ(font.value("imageId").toInt(), i + 1);
        EXPECT_TRUE(font.value("imageFontFlag").toBool());
        EXPECT_EQ(font.value("letterLayout").toString(), layouts.value(fonts[i]).toString());
        // The picture holds one cell per letter of the layout, rows of the longest row's length.
        const QImage picture(projectPath("Full") + "/img/" + fonts[i] + ".png");
        // Line breaks separate the rows, so a layout with n of them has n + 1 rows of cells.
        const QStringList rows = font.value("letterLayout").toString().split('\n');
        // The cell size goes by the font's name; the font that is neither of the two named ones
        // has cells of 6 x 10.
        const QSize cell = fonts[i] == "font12x12" ? QSize(12, 12) : fonts[i] == "font8x8" ? QSize(8, 8) : QSize(6, 10);
        EXPECT_EQ(picture.height(), rows.size() * cell.height());
        EXPECT_EQ(picture.width() % cell.width(), 0);
        for (const QString &row : rows)
            EXPECT_LE(row.size() * cell.width(), picture.width());
        // The letter "A" is drawn in its cell.
        const int index = font.value("letterLayout").toString().remove('\n').indexOf('A');
        // The letter's index, counted without line breaks, is turned into a cell by remainder and
        // quotient, which needs the rows before it to be full. With 16 columns, for example, index
        // 33 is column 1 of row 2, so an 8 x 8 cell starts at pixel (8, 16).
        const int columns = picture.width() / cell.width();
        // Counts the pixels of the cell that are not fully transparent, so the background must be
        // transparent for the count to mean ink.
        int inked = 0;
        for (int y = 0; y < cell.height(); y++) {
            for (int x = 0; x < cell.width(); x++)
                inked += qAlpha(picture.pixel((index % columns) * cell.width() + x, (index / columns) * cell.height() + y)) > 0;
        }
        EXPECT_GT(inked, 2) << "the letter is not drawn";
    }
    EXPECT_TRUE(layouts.value("font8x8").toString().contains(QString::fromUtf8("あ")));
    const QJsonObject defaultFont = entryOf(json, "fontList", 3);
    EXPECT_EQ(defaultFont.value("id").toInt(), 3);
    EXPECT_EQ(defaultFont.value("name").toString(), "default");
    EXPECT_FALSE(defaultFont.value("imageFontFlag").toBool());

    const QJsonObject plugin = entryOf(json, "pluginList", 0);
    EXPECT_EQ(plugin.value("id").toInt(), 1);
    EXPECT_EQ(plugin.value("name").toString(), "AutoTile(Mirelo)");
    EXPECT_EQ(plugin.value("filename").toString(), "plugins/001.js");
    EXPECT_TRUE(plugin.value("enabled").toBool());
    EXPECT_TRUE(QFileInfo::exists(projectPath("Full") + "/plugins/001.js"));
}

TEST_F(EmptyProjectTest, insertedTextsAreEscaped)
{
    // Holds a quote, a backslash and a line break, none of which may stand bare inside a JSON
    // string.
    const QString title = "A \"quoted\" \\ title\nover two lines";
    const QJsonObject settings = { { "title", title } };
    // The settings are themselves escaped by QJsonDocument, so the writer receives valid JSON and
    // has to escape the decoded title again when it puts it into the project document.
    ASSERT_TRUE(mProject.createProject("Quoted", mDir.path(), QJsonDocument(settings).toJson()));
    const QJsonObject json = newProjectJson("Quoted");
    // A bare quote would end the string early and leave a document that does not parse, which
    // reads as an empty object.
    ASSERT_FALSE(json.isEmpty()) << "not valid JSON";
    // Comparing with the original also catches a title that was escaped twice.
    EXPECT_EQ(json.value("gameInformation").toObject().value("title").toString(), title);
}

TEST_F(EmptyProjectTest, aFolderThatAlreadyHoldsAFontPictureFails)
{
    ASSERT_TRUE(QDir().mkpath(projectPath("Taken") + "/img"));
    QFile taken(projectPath("Taken") + "/img/font12x12.png");
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    // Closing flushes the text to disk before createProject meets the file.
    taken.close();
    EXPECT_FALSE(mProject.createProject("Taken", mDir.path(), "{}"));
    // The refusal must leave the user's own picture as it was.
    EXPECT_EQ(readNewFile("Taken", "img/font12x12.png"), "mine");
    // The same ProjectData is used again, so a refused creation must not keep it from creating the
    // next project.
    EXPECT_TRUE(mProject.createProject("Fresh", mDir.path(), "{}")) << "an existing empty folder is no obstacle";
}

TEST_F(EmptyProjectTest, theNewProjectOpensWithItsMenuSceneCameraMappingsAndFonts)
{
    // Differs from the default 1280 x 720, so the camera size checked below can only come from
    // these settings.
    ASSERT_TRUE(mProject.createProject("Opened", mDir.path(), R"({"screenWidth":640,"screenHeight":480})"));
    // Loading takes the path of the project file, not of its folder.
    ASSERT_TRUE(mProject.loadProject(projectPath("Opened") + "/Game.tslproject")) << mProject.getError().toStdString();
    EXPECT_TRUE(mProject.isProjectLoaded());
    const SceneData *menu = mProject.collection<SceneData>().getData(99999999);
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->layerList.isEmpty());
    EXPECT_EQ(menu->layerList.first()->name(), "Menu1");
    // Counted over all parts of the scene, so a second camera fails as well as none.
    int cameras = 0;
    for (const ScenePartData *part : menu->scenePartList.items) {
        if (part->partType == Gui::PartTypeOthers && part->others.othersType == Gui::OthersTypeCamera) {
            cameras++;
            EXPECT_EQ(part->others.camera.field("width").toDouble(), 640.0);
            EXPECT_EQ(part->others.camera.field("height").toDouble(), 480.0);
        }
    }
    EXPECT_EQ(cameras, 1) << "a scene without a camera gets one at load";
    EXPECT_EQ(mProject.inputMappingData().inputMappingList.size(), 22);
    // What was just loaded must also be fit to save again.
    EXPECT_TRUE(mProject.saveProject()) << mProject.getError().toStdString();
}

// Font id 0 is the first built-in font of every new project, so a text item that names no font
// (or no whole number) must not come to name that font when the project is read.
TEST_F(EmptyProjectTest, aTextThatNamesNoFontTakesNoneOfTheBuiltInFonts)
{
    ASSERT_TRUE(mProject.createProject("Texts", mDir.path(), "{}"));
    // The written project is edited as JSON and put back, since the wanted text items are ones
    // with a missing or fractional fontId.
    QJsonObject json = newProjectJson("Texts");
    QJsonArray texts;
    // Read with a plain toInt(), both items would give 0: the first has no fontId, and 1.5 is not
    // a whole number. Cutting 1.5 down to 1 would name a built-in font too.
    for (const char *item : { R"({"id": 1, "name": "no font", "folder": false, "letterSpacing": 0,
                                  "lineSpacing": 0, "text": {"en_US": "a"}})",
                              R"({"id": 2, "name": "half a font", "folder": false, "fontId": 1.5,
                                  "letterSpacing": 0, "lineSpacing": 0, "text": {"en_US": "b"}})" })
        texts.append(QJsonDocument::fromJson(item).object());
    json.insert("textList", texts);
    QFile file(projectPath("Texts") + "/data/project.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(json).toJson());
    // The changed document must be on disk before loadProject reads it.
    file.close();
    ASSERT_TRUE(mProject.loadProject(projectPath("Texts") + "/Game.tslproject")) << mProject.getError().toStdString();
    // Shows that 0 really is a font in use; without that, the checks below would prove little.
    ASSERT_TRUE(mProject.getFontIdList().contains(0)) << "the first built-in font has the id 0";
    for (int id : { 1, 2 }) {
        SCOPED_TRACE(id);
        const TextData *text = mProject.collection<TextData>().getData(id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->fontId(), -1);
        EXPECT_FALSE(mProject.getFontIdList().contains(text->fontId()));
    }
}

TEST_F(EmptyProjectTest, theAutoTilePlugInKeepsThePlugInContractAndLaysOutEachType)
{
    QFile file(EmptyProjectWriter::autoTilePluginResource());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(file.readAll());
    PluginScriptEngine &engine = mProject.pluginScriptEngine();
    engine.setTimeout(2000);
    // The script is first checked as a plug-in, then loaded under id 1, the id that the layout
    // calls and the info query below use.
    const QVariantMap valid = engine.isValidPlugin(script, 1, "en");
    EXPECT_TRUE(valid.value("success").toBool()) << valid.value("error").toString().toStdString();
    ASSERT_TRUE(engine.loadPlugin(script, 1, "en", "null").value("success").toBool());
    // One row per value of parameter 1. The number of tiles is horz times vert, 8 x 2 = 16 and 8 x
    // 4 = 32; types 3 and 4 answer with zeros and empty lists. Of the two lists only the size and
    // the last entry are compared.
    const struct {
        int type;
        int horz;
        int vert;
        int tiles;
        QJsonArray lastFront;
        QJsonArray lastBack;
    } cases[] = {
        { 1, 8, 2, 16, { 14, 9 }, { 14, 9, 2, 3 } },
        { 2, 8, 4, 32, { 14, 9 }, { 14, 9, 2, 3 } },
        { 3, 0, 0, 0, {}, {} },
        { 4, 0, 0, 0, {}, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        QString answer;
        ASSERT_TRUE(engine.autoTileLayout(
                1, QString(R"({"tilesetId":1,"valueList":[{"id":1,"value":%1}]})").arg(c.type), &answer));
        const QJsonArray layout = QJsonDocument::fromJson(answer.toUtf8()).array();
        // The answer is an array of columns, rows, front list and back list. Text that does not
        // parse gives an empty array and stops here, with the answer printed.
        ASSERT_EQ(layout.size(), 4) << answer.toStdString();
        EXPECT_EQ(layout[0].toInt(), c.horz);
        EXPECT_EQ(layout[1].toInt(), c.vert);
        EXPECT_EQ(layout[2].toArray().size(), c.tiles);
        EXPECT_EQ(layout[3].toArray().size(), c.tiles);
        if (c.tiles > 0) {
            EXPECT_EQ(layout[2].toArray().last().toArray(), c.lastFront);
            EXPECT_EQ(layout[3].toArray().last().toArray(), c.lastBack);
        }
    }
    // Asks for the declaration of the plug-in loaded above; the result is a string of JSON, which
    // still has to be parsed.
    const QJSValue answer = ScriptSupport::evaluateJavaScript(ScriptSupport::pluginInfoQuery(1), -1);
    ASSERT_TRUE(answer.isString());
    const QString info = answer.toString();
    const QJsonObject declared = QJsonDocument::fromJson(info.toUtf8()).object();
    EXPECT_EQ(declared.value("name").toString(), "AutoTile(Mirelo)");
    EXPECT_EQ(declared.value("parameter").toArray().size(), 0);
    EXPECT_EQ(declared.value("autoTile").toArray().at(0).toObject().value("customParam").toArray().size(), 4);
}

TEST_F(EmptyProjectTest, theBackgroundJobCreatesTheProjectAndRefusesNamesThatAreNoFolder)
{
    // Nothing here hands this object to the worker, yet the outcome of the worker's job is read
    // from it, so it is created first.
    AsyncProcessing async;
    ProjectDataWorker worker;
    // Joined to the folder, this name would lead out of it to the parent.
    EXPECT_FALSE(worker.createProjectWorker("../Outside", mDir.path(), "{}"));
    EXPECT_FALSE(async.getError().isEmpty());
    // Looks where the project would have landed: for a folder /tmp/x that is /tmp/Outside.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(mDir.path()).path() + "/Outside"));
    EXPECT_TRUE(worker.createProjectWorker("ByJob", mDir.path(), "{}"));
    // The successful job must also clear the error left by the refused one.
    EXPECT_TRUE(async.getError().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(projectPath("ByJob") + "/Game.tslproject"));
}

} // namespace
