/*
 * Takes items out of one project into an archive and reads them into another, checking what
 * travels along, which ids and names the items get, what is reused and what a failure leaves
 * behind. ImportExport holds the selection or preview: refreshForExport precedes exportAssets, and
 * refreshForImport precedes importAssets, after which mappedId translates archive ids into project
 * ids. The same work can be split into prepare, run and finish around an ImportExportJob, and
 * ImportExportTreeListModel drives such jobs for the dialogs and reports their ends by signal. The
 * fixture supplies separate source, target and archive folders, project builders and one undo
 * stack.
 */
#include "GifFixture.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimParticleImageListData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/FontData.h"
#include "tool/FontSupport.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ImportExport.h"
#include "ProjectData/ImportExportReferences.h"
#include "ProjectData/ImportExportJob.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/TransitionFlowData.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "quick/Gui.h"
#include "quick/ImportExportTreeListModel.h"
#include "tool/ZipSupport.h"

#include "WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTranslator>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

namespace {

// Archives written from one project's items, with what they use, and read into another.
class ImportExportTest : public ::testing::Test
{
protected:
    // The list of file names kept by UndoRedo is reached through a static call, so it outlives a
    // fixture. It is cleared on both sides of a test so that names from one test do not reach
    // another.
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid() && target.isValid() && folder.isValid());
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // A project in a folder of its own, with an "img" folder.
    static std::unique_ptr<ProjectData> openProject(const QTemporaryDir &dir)
    {
        // The project file itself is not written; its name is set because the other project paths,
        // such as "img" and "plugins", are expected beside it. The caller owns the project, and
        // the folder must outlive it.
        auto project = std::make_unique<ProjectData>();
        project->setProjectFilename(dir.path() + "/Game.tslproject");
        EXPECT_TRUE(QDir(dir.path()).mkpath("img"));
        return project;
    }

    // The record is added under exactly the given id, with a tree node at the root, and returned
    // for further filling. Tests choose the ids on purpose, either to collide with those of an
    // archive or to keep clear of them.
    template<class T>
    static T *add(ProjectData &project, int id, const QString &name)
    {
        return addTreeRecord(project.collection<T>(), id, name);
    }

    // Writes an 8 x 4 picture of one colour. Colour alone decides whether two pictures are equal
    // for the import, since name and size never differ in a way that counts: red "003.png" matches
    // red "008.png", and a blue "003.png" does not match the red one. The path is returned for
    // assignFilename.
    static QString picture(const QTemporaryDir &dir, const QString &name, QColor color)
    {
        const QString path = dir.path() + "/img/" + name;
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(path)) << path.toStdString();
        return path;
    }

    // An image 3 drawn red, an animation 5 over it and an object 4 showing the animation.
    // Its jump is the user's key 1002 "dash", with an input mapping; it turns with built-in key 3.
    static void fillSource(ProjectData &project, const QTemporaryDir &dir)
    {
        // The references form a chain, object 4 to animation 5 to image 3, so selecting the object
        // alone must bring in the other two. The jump key is a second branch from the same object.
        add<ImageData>(project, 3, "sheet")->assignFilename(picture(dir, "003.png", Qt::red));
        addAnimation(project, 5, "walk", 3);
        ObjectData *hero = add<ObjectData>(project, 4, "hero");
        hero->assignField("animationId", 5);
        hero->assignField("jumpInputOperationKeyId", 1002);
        hero->assignField("leftTurnKeyId", 3);
        addKey(project, 1002, "dash", 5);
    }

    // Adds two records: the key itself and a mapping that points to it through keyId. Mapping ids
    // are numbered apart from key ids, so an import has to renumber both, and the mapping must
    // follow the key's new id.
    static void addKey(ProjectData &project, int id, const QString &name, int mappingId)
    {
        OperationKey key;
        key.id = id;
        key.name = name;
        project.inputMappingData().operationKeyList.append(key);
        InputMapping mapping;
        mapping.id = mappingId;
        mapping.keyId = id;
        project.inputMappingData().inputMappingList.append(mapping);
    }

    // A particle image of the project drawn in one colour, at its regular file.
    static void particleImage(ProjectData &project, const QTemporaryDir &dir, int id, QColor color)
    {
        // The id is padded to three digits, so id 2 is stored as "img/particle002.png". The list
        // gets both the loaded picture and its path: one for drawing, the other for finding the
        // file to pack.
        const QString path = picture(dir, QString("particle%1.png").arg(id, 3, 10, QChar('0')), color);
        project.animParticleImageList().setImage(id, { QImage(path), path });
    }

    // Particle animation 5 "sparks" with one emitter drawn with the particle image imageId.
    static AnimParticle &addSparks(ProjectData &project, int imageId)
    {
        // The returned reference points into particleList, so it holds only until that list is
        // changed again. Callers use it at once to add further fields, such as a sound effect, to
        // the emitter.
        AnimationData *sparks = add<AnimationData>(project, 5, "sparks");
        sparks->type = AnimationData::Particle;
        AnimParticle emitter;
        emitter.setField("templateId", imageId);
        sparks->particleList.append(emitter);
        return sparks->particleList.last();
    }

    static AnimationData *addAnimation(ProjectData &project, int id, const QString &name, int imageId)
    {
        auto *animation = add<AnimationData>(project, id, name);
        AnimResourceInfo info;
        // The flag "image" tells which kind imageId belongs to: true means an image, as here, and
        // false means an animation-only resource, as in exportPluginHero. The same number can
        // therefore name two different items.
        info.setField("image", true);
        info.setField("imageId", imageId);
        animation->resourceInfoList.append(info);
        return animation;
    }

    QString exportHero()
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        fillSource(*project, source);
        // Folder 77 is made like an ordinary object and then marked in the tree, because being a
        // folder is a property of the tree node and not of the record. It is selected together
        // with the hero to show that the selection drops it.
        add<ObjectData>(*project, 77, "a folder")->name = "a folder";
        project->collection<ObjectData>().getTreeItem(77)->folder = true;
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeObject, { 77, 4 });
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeObject).keys(), QList<int>({ 4 })) << "folders stay home";
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).keys(), QList<int>({ 5 }));
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeImage).keys(), QList<int>({ 3 }));
        QString error;
        // The chosen path has no suffix and the archive appears as "hero.tslexport". The source
        // project ends with this function, so a test that imports the archive works from the file
        // alone.
        EXPECT_TRUE(exchange.exportAssets(folder.filePath("hero"), "pack", "me", "", &error)) << error.toStdString();
        return folder.filePath("hero.tslexport");
    }

    // Object 4 runs a command of the CoffeeScript plug-in 2 whose image parameter names image 3,
    // and shows animation 5, drawn from the animated GIF of animation-only resource 6. The
    // compiled script is given.
    QString exportPluginHero(bool pluginEnabled = true, const QByteArray &compiled = kSparklePlugin)
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        add<ImageData>(*project, 3, "sheet")->assignFilename(picture(source, "003.png", Qt::red));
        EXPECT_TRUE(QDir(source.path()).mkpath("animations") && QDir(source.path()).mkpath("plugins"));
        AnimOnlyData *flame = add<AnimOnlyData>(*project, 6, "flame");
        // The GIF and the scripts are written under the regular names of their ids, "006" and
        // "002", because the archive members are expected under those names. A target project with
        // the same ids then holds files of the same names.
        flame->assignFilename(file(source, "animations/006.gif", gifBytes({ 10, 5 })));
        AnimOnlyData::AnimationInfoData info;
        info.name = "default";
        flame->animationInfoList = { info };
        auto *walk = add<AnimationData>(*project, 5, "walk");
        AnimResourceInfo resource;
        resource.setField("image", false);
        resource.setField("imageId", 6);
        walk->resourceInfoList.append(resource);
        PluginData *sparkle = add<PluginData>(*project, 2, "Sparkle");
        sparkle->filename = file(source, "plugins/002.coffee", "burst = -> 1");
        // The compiled script lies beside its CoffeeScript source with the suffix changed to
        // ".js". A test can pass other bytes here to get a plug-in that does not register, without
        // touching the source.
        file(source, "plugins/002.js", compiled);
        sparkle->enabled = pluginEnabled;
        // The declared parameters decide how the command's values are read: parameter 1 is an
        // image id and so a reference, parameter 2 is a plain number. Without this declaration the
        // 3 in the command could not be told to mean image 3.
        sparkle->setPluginInfo("{\"name\":\"Sparkle\",\"parameter\":[],\"actionCommand\":[{\"id\":7,\"name\":\"burst\","
                               "\"parameter\":[{\"id\":1,\"type\":\"ImageId\"},{\"id\":2,\"type\":\"Number\"}]}]}");
        ObjectData *hero = add<ObjectData>(*project, 4, "hero");
        hero->assignField("animationId", 5);
        ObjCommand burst;
        // Command types of plug-ins start at 1000 + plug-in id * 100, so 1200 is the first command
        // of plug-in 2. The command's own declared id, 7, does not enter the sum.
        burst.setField("commandType", 1200);
        // Both values are 3 on purpose. After an import that renumbers image 3, the first must
        // change and the second must not, which shows that the declared type and not the number
        // decides.
        burst.payload()->setField("valueJson", "[{\"id\":1,\"value\":3},{\"id\":2,\"value\":3}]");
        ObjAction action;
        action.objCommandList = { burst };
        hero->actionList.append(action);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypePlugin).keys(), QList<int>({ 2 }));
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeImage).keys(), QList<int>({ 3 })) << "through the parameter";
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimOnly).keys(), QList<int>({ 6 }));
        QString error;
        EXPECT_TRUE(exchange.exportAssets(folder.filePath("sparkle"), "sparkle", "me", "", &error))
                << error.toStdString();
        return folder.filePath("sparkle.tslexport");
    }

    // Writes the bytes under the project folder, making the folders on the way, and returns the
    // full path. A failure to write is recorded as a test failure, and the path is returned all
    // the same.
    static QString file(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.path() + '/' + name;
        EXPECT_TRUE(QFileInfo(path).dir().mkpath(".") && DataSupport::writeFile(path, bytes)) << path.toStdString();
        return path;
    }

    static QByteArray contents(const QString &path)
    {
        // On a failed read the expectation is recorded and whatever is in bytes is returned, so a
        // comparison after it reports a second failure instead of ending the test.
        QByteArray bytes;
        EXPECT_TRUE(DataSupport::readFile(path, bytes)) << path.toStdString();
        return bytes;
    }

    // What a project holds and what its folder lists, to see that a job left both alone.
    static QStringList state(ProjectData &project, const QTemporaryDir &dir)
    {
        // The first lines are the folder's file list, the last five the record counts of objects,
        // images, plug-ins, animation-only resources and animations. Contents of files and other
        // kinds of record are not looked at, so two equal states mean the same names and the same
        // counts.
        QStringList lines = ZipSupport::getFileList(dir.path());
        lines << QString::number(project.collection<ObjectData>().items.size())
              << QString::number(project.collection<ImageData>().items.size())
              << QString::number(project.collection<PluginData>().items.size())
              << QString::number(project.collection<AnimOnlyData>().items.size())
              << QString::number(project.collection<AnimationData>().items.size());
        return lines;
    }

    template<class T>
    static const TreeItem<T> *child(const TreeItem<T> &parent, ProjectData &project, const QString &name)
    {
        // Looks at direct children only and returns the first one whose record bears the name, or
        // null. The pointer leads into the parent's own list, so it is valid until the tree
        // changes, for example by an undo.
        for (const TreeItem<T> &node : parent.children) {
            const T *record = project.collection<T>().getData(node.id);
            if (record && record->getName() == name)
                return &node;
        }
        return nullptr;
    }

    // Declares the command "burst" whose first parameter names an image.
    static constexpr const char *kSparklePlugin = R"JS(
({
    getInfo: function (name) {
        if (name === "actionCommand")
            return [{ id: 7, name: "burst", parameter: [{ id: 1, type: "ImageId" }, { id: 2, type: "Number" }] }];
        return name === "name" ? "Sparkle" : undefined;
    },
    initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {}
})
)JS";

    // source is the exporting project's folder, target the receiving one's, and folder holds the
    // archives between them. A test's local projects are destroyed before these members, so
    // neither the folders nor the undo stack vanish under a living project.
    UndoRedo undoRedo;
    QTemporaryDir source;
    QTemporaryDir target;
    QTemporaryDir folder;
};

// The round trip in full: the archive is opened and its members checked, then imported into a
// project where the image, animation, object and key ids are all taken. New ids, renamed items,
// followed references, folders and the single undo step are checked in turn.
TEST_F(ImportExportTest, AnObjectTravelsWithWhatItUsesAndComesBackWithNewIdsInOneStep)
{
    const QString archive = exportHero();
    ZipSupport zip;
    const QStringList members = zip.getZipFilelist(archive);
    EXPECT_TRUE(members.contains("img/003.png")) << members.join(' ').toStdString();
    const QJsonObject assets =
            QJsonDocument::fromJson(zip.unarchiveFile(archive, "data/asset.json").toByteArray()).object();
    // There is one list per kind that travels, and kinds without items have no list. QJsonObject
    // returns its keys sorted, which is why the expected names stand in alphabetical order.
    EXPECT_EQ(assets.keys(), QStringList({ "animationList", "imageList", "inputMappingList", "objectList",
                                           "operationKeyList" }));
    const QJsonObject digests =
            QJsonDocument::fromJson(zip.unarchiveFile(archive, "data/digest.json").toByteArray()).object();
    // A digest is stored as Base64 text beside the member's name. Decoded it must have 64 bytes,
    // so an empty or shortened digest fails here rather than turning up later as a picture that
    // matches nothing.
    EXPECT_EQ(QByteArray::fromBase64(digests.value("img/003.png").toObject().value("digest").toString().toUtf8()).size(),
              64);

    // The receiving project already uses every id the archive carries, for other things.
    std::unique_ptr<ProjectData> project = openProject(target);
    // The name and the file name are the same as in the archive and only the colour differs. A
    // comparison by name or id would take this picture for the archive's one; a comparison of
    // digests does not.
    add<ImageData>(*project, 3, "sheet")->assignFilename(picture(target, "003.png", Qt::blue));
    addAnimation(*project, 5, "other", 3);
    add<ObjectData>(*project, 4, "hero");
    addKey(*project, 1002, "crouch", 5);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_EQ(exchange.title(), "pack");
    // The entry's caution flag is set when the preview found an equal item in the project, which
    // the import will then use instead of adding a copy. Here it must be false although id 3 and
    // the name "sheet" are taken.
    EXPECT_FALSE(exchange.idSet(ProjectData::DataTypeImage).value(3).caution) << "another picture is no match";
    QList<int> maxima;
    int imported = 0;
    // Both callbacks are set after the preview, so what they record belongs to the import alone.
    // The maximum is announced once, which is why the list holds the single value 4.
    exchange.exportMaxChanged = [&maxima](int count) { maxima.append(count); };
    exchange.exportCountChanged = [&imported] { imported++; };
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    // The import's progress: the operation key, the image, the animation and the object.
    EXPECT_EQ(maxima, QList<int> { 4 });
    EXPECT_EQ(imported, 4);

    // mappedId answers with the id an archive item has in this project. The ids 3, 5 and 4 are all
    // taken here, so each of the three has to come back changed before the records can be looked
    // up.
    const int imageId = exchange.mappedId(ProjectData::DataTypeImage, 3);
    const int animationId = exchange.mappedId(ProjectData::DataTypeAnimation, 5);
    const int objectId = exchange.mappedId(ProjectData::DataTypeObject, 4);
    EXPECT_NE(imageId, 3);
    EXPECT_NE(animationId, 5);
    EXPECT_NE(objectId, 4);
    const ObjectData *object = project->collection<ObjectData>().getData(objectId);
    const AnimationData *animation = project->collection<AnimationData>().getData(animationId);
    const ImageData *image = project->collection<ImageData>().getData(imageId);
    ASSERT_TRUE(object && animation && image);
    // The target has an object called "hero" already, so the new one gets a number behind its
    // name. Only the display name is changed; the id was settled separately.
    EXPECT_EQ(object->name, "hero(1)");
    EXPECT_EQ(object->field("animationId").toInt(), animationId) << "references follow the new ids";
    EXPECT_EQ(animation->resourceInfoList.value(0).field("imageId").toInt(), imageId);
    const int keyId = exchange.mappedId(ImportExportReferences::kOperationKey, 1002);
    // Key ids below kFirstUserKeyId belong to built-in keys. A renumbered user key must stay at or
    // above that bound, or the object's reference to it would be read as one to a built-in key.
    EXPECT_GE(keyId, int(OperationKey::kFirstUserKeyId));
    EXPECT_NE(keyId, 1002);
    EXPECT_EQ(object->field("jumpInputOperationKeyId").toInt(), keyId);
    EXPECT_EQ(object->field("leftTurnKeyId").toInt(), 3) << "built-in keys stay";
    const InputMappingData &input = project->inputMappingData();
    ASSERT_TRUE(input.getOperationKey(keyId));
    EXPECT_EQ(input.getOperationKey(keyId)->name, "dash");
    // One mapping was in the target and one came with the archive. Both have id 5 in their own
    // project, so the newcomer needs another id as well as the new keyId.
    ASSERT_EQ(input.inputMappingList.size(), 2);
    EXPECT_EQ(input.inputMappingList.last().keyId, keyId);
    EXPECT_NE(input.inputMappingList.last().id, 5);
    // The file waits in the undo copies until a save puts it under its regular name.
    EXPECT_TRUE(QFile::exists(image->filename)) << image->filename.toStdString();
    // The two checks together show that neither picture overwrote the other: the new record opens
    // a red picture while the project's regular "003.png" is still blue.
    EXPECT_EQ(QImage(image->filename).pixelColor(0, 0), QColor(Qt::red)) << "the archive's file, not the namesake";
    EXPECT_EQ(QImage(target.path() + "/img/003.png").pixelColor(0, 0), QColor(Qt::blue));

    // Each kind's items sit in "Imported assets" / the archive's title, the top folder first.
    const TreeItem<ObjectData> &root = project->collection<ObjectData>().root;
    ASSERT_EQ(project->collection<ObjectData>().getData(root.children.value(0).id)->name, "Imported assets");
    // The archive's folder is looked up by name below the top folder. child() may return null, so
    // the pointer is asserted before its folder flag and children are read.
    const TreeItem<ObjectData> *pack = child(root.children.first(), *project, "pack");
    ASSERT_TRUE(pack && pack->folder);
    ASSERT_EQ(pack->children.size(), 1);
    EXPECT_EQ(pack->children.first().id, objectId);

    undoRedo.undo();
    // One undo must take back objects, animations, images, folders, the key and its mapping. The
    // count 1 for each kind is what the target was given before the import; the folders counted as
    // records too, so they have to be gone as well.
    EXPECT_EQ(project->collection<ObjectData>().items.size(), 1);
    EXPECT_EQ(project->collection<AnimationData>().items.size(), 1);
    EXPECT_EQ(project->collection<ImageData>().items.size(), 1);
    EXPECT_EQ(project->collection<ObjectData>().root.children.size(), 1);
    EXPECT_FALSE(input.getOperationKey(keyId));
    EXPECT_EQ(input.inputMappingList.size(), 1);
}

// An export counts each item it writes, whatever files and folders come with it, and once
// more for the closed archive.
// An image without a picture names no file in the archive, which carries none for it: the
// import then finds every file the items name.
TEST_F(ImportExportTest, AnImageWithoutAPictureTravelsWithoutAFile)
{
    const QString archive = folder.filePath("empty.tslexport");
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        add<ImageData>(*project, 3, "empty");
        addAnimation(*project, 5, "walk", 3);
        add<ObjectData>(*project, 4, "hero")->assignField("animationId", 5);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeImage).keys(), QList<int>({ 3 }));
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("empty"), "pack", "me", "", &error)) << error.toStdString();
    }
    ZipSupport zip;
    const QJsonObject assets =
            QJsonDocument::fromJson(zip.unarchiveFile(archive, "data/asset.json").toByteArray()).object();
    // The member "filename" is present and empty. An import that took it as the name of a file
    // would look for a member without a name and fail; it has to read it as "no picture".
    EXPECT_EQ(assets.value("imageList").toArray().first().toObject().value("filename"), QJsonValue(""));

    std::unique_ptr<ProjectData> project = openProject(target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    const ImageData *image = project->collection<ImageData>().getData(exchange.mappedId(ProjectData::DataTypeImage, 3));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->filename, QString());
}

TEST_F(ImportExportTest, TheExportsProgressCountsEveryItem)
{
    // The job is prepared, run and finished by hand here so that its progress callback can be set
    // between the first two steps. exportAssets offers no such place.
    std::unique_ptr<ProjectData> project = openProject(source);
    fillSource(*project, source);
    ImportExport exchange(*project);
    exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
    QString error;
    std::unique_ptr<ImportExportJob> job = exchange.prepareExport(folder.filePath("counted"), "t", "", "", &error);
    ASSERT_TRUE(job) << error.toStdString();
    QList<QPair<int, int>> steps;
    job->progress = [&steps](int done, int total) { steps.append({ done, total }); };
    // run() returns whether it succeeded, and finishExport takes that result and turns it into the
    // final answer and error text. It is called after a failed run too, as the tests of cancelling
    // show.
    ASSERT_TRUE(exchange.finishExport(*job, job->run(*project), &error)) << error.toStdString();
    // An image, an operation key, an animation and an object, then the closed archive.
    EXPECT_EQ(steps, (QList<QPair<int, int>> { { 1, 5 }, { 2, 5 }, { 3, 5 }, { 4, 5 }, { 5, 5 } }));
}

// The preview's progress counts the archive's items: their number once, then each item as it
// is compared, the ones found equal included. The project's files it digests are no items.
TEST_F(ImportExportTest, ThePreviewsProgressCountsEveryArchiveItem)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // Red image 8 equals the archive's image, green image 9 equals nothing, and the key "dash"
    // matches by name. The project thus has more pictures to digest than the archive has items,
    // which would show in the counts if project files were included.
    add<ImageData>(*project, 8, "mine")->assignFilename(picture(target, "008.png", Qt::red));
    add<ImageData>(*project, 9, "more")->assignFilename(picture(target, "009.png", Qt::green));
    addKey(*project, 1010, "dash", 1);
    ImportExportTreeListModel model;
    QSignalSpy ended(&model, &ImportExportTreeListModel::finished);
    QSignalSpy max(&model, &ImportExportTreeListModel::exportMaxChanged);
    QSignalSpy counted(&model, &ImportExportTreeListModel::exportCountChanged);
    QList<qreal> progress;
    QObject::connect(&model, &ImportExportTreeListModel::progressChanged, &model,
                     [&] { progress.append(model.progress()); });
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    ASSERT_TRUE(ended.first().at(1).toBool()) << model.errorText().toStdString();
    // An image, an operation key (its input mapping is none of its own), an animation, an object.
    ASSERT_EQ(max.count(), 1);
    // Four items give steps of 1 / 4, hence 0.25, 0.5, 0.75 and 1. The maximum must be sent once
    // and before the counting, since progress is a share of it.
    EXPECT_EQ(max.first().at(0).toInt(), 4);
    EXPECT_EQ(counted.count(), 4);
    EXPECT_EQ(progress, QList<qreal>({ 0.25, 0.5, 0.75, 1 }));

    // An archive whose first item cannot be read is counted in full and compared no further.
    const QString broken = folder.filePath("broken.tslexport");
    {
        ZipSupport zip;
        ASSERT_TRUE(zip.create(broken));
        ASSERT_TRUE(zip.addData("meta.json", ImportExport::metaJson("t", "a", "d")));
        // Two image entries and an empty scene list make 2 items in total. The entries are numbers
        // where objects are expected, so the first one already ends the comparison and the count
        // stays at 0.
        ASSERT_TRUE(zip.addData("data/asset.json", R"({"imageList":[7,8],"sceneList":[]})"));
        ASSERT_TRUE(zip.addData("data/digest.json", "{}"));
        ASSERT_TRUE(zip.close());
    }
    // Two spies are cleared for the second preview but ended is not, so the wait below is for a
    // second ending, and last() is the one that belongs to the broken archive.
    max.clear();
    counted.clear();
    ASSERT_TRUE(model.startPreview(broken));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 2; }));
    EXPECT_FALSE(ended.last().at(1).toBool());
    ASSERT_EQ(max.count(), 1);
    EXPECT_EQ(max.first().at(0).toInt(), 2);
    EXPECT_EQ(counted.count(), 0);
}

// Image, animation and key each have an equal in the target under another id, and only the object
// is new. The test looks at the dialog's rows first, then imports and checks that the new object
// points at the project's own items.
TEST_F(ImportExportTest, EqualItemsOfTheProjectAreUsedInsteadOfCopies)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // The same picture and an animation over it, under other ids and names.
    add<ImageData>(*project, 8, "mine")->assignFilename(picture(target, "008.png", Qt::red));
    // Animation 9 names image 8 while the archive's animation names image 3. They are equal only
    // once the archive's reference has been translated from 3 to 8, so images must be matched
    // before animations.
    addAnimation(*project, 9, "mine", 8);
    addKey(*project, 1010, "dash", 1);
    // The dialog's rows: a kind's row is marked when every item under it is reused.
    ImportExportTreeListModel model;
    QSignalSpy ended(&model, &ImportExportTreeListModel::finished);
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    ASSERT_TRUE(ended.first().at(1).toBool()) << model.errorText().toStdString();
    QStringList marked;
    // The list is flat: a kind's row is followed by the rows of its items. Collecting the marked
    // names gives both sorts of row, and the object's kind and row are absent because the hero has
    // no equal.
    for (const QVariant &row : model.getRowList()) {
        const QVariantMap map = row.toMap();
        if (map.value("caution").toBool())
            marked.append(map.value("name").toString());
    }
    EXPECT_EQ(marked, QStringList({ "Animation", "mine", "Image", "mine", "Operation key", "dash" }));

    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_TRUE(exchange.idSet(ProjectData::DataTypeImage).value(3).caution);
    // For a reused item the entry shows the project's name, "mine", and not the archive's "walk",
    // since that is the item the user will end up with.
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).value(5).name, "mine");
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).value(5).animationType, int(AnimationData::Motion))
            << "a reused animation tells its type";
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    // The counts are those of before the import: no copy was added and, because nothing new came
    // for these kinds, no folder either.
    EXPECT_EQ(project->collection<ImageData>().items.size(), 1);
    EXPECT_EQ(project->collection<AnimationData>().items.size(), 1);
    const ObjectData *object = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->field("animationId").toInt(), 9);
    EXPECT_EQ(object->field("jumpInputOperationKeyId").toInt(), 1010) << "a key of the same name is the same key";
    EXPECT_EQ(project->inputMappingData().operationKeyList.size(), 1);
    // importedIds lists items that were added. A reused image has a mapped id, but it is not among
    // them.
    EXPECT_TRUE(exchange.importedIds(ProjectData::DataTypeImage).isEmpty());
}

// Of several equal items, the one the resource tree shows first is used.
TEST_F(ImportExportTest, TheFirstEqualItemInTreeOrderIsUsed)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    add<ImageData>(*project, 7, "listed first")->assignFilename(picture(target, "007.png", Qt::red));
    add<ImageData>(*project, 8, "shown first")->assignFilename(picture(target, "008.png", Qt::red));
    QList<TreeItem<ImageData>> &shown = project->collection<ImageData>().root.children;
    // Only the tree nodes are swapped: the records stay in the order 7, 8 while the tree shows 8,
    // 7. Both pictures are red, so the result 8 tells that the search follows the tree and not the
    // record list.
    shown.move(1, 0);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_EQ(exchange.mappedId(ProjectData::DataTypeImage, 3), 8);
}

// A command changing a switch: a user switch of the project, or a built-in one.
ObjCommand switchCommand(int switchId)
{
    // The object id 0 means that the switch belongs to the project and not to an object. The same
    // helper serves switch 2005, which has to be exported and renumbered, and switch 12, which has
    // to keep its id.
    ObjCommand command;
    command.setField("commandType", 31);
    ObjCommandPayload &payload = *command.payload();
    payload.setField("swtch", true);
    payload.setField("switchObjectId", 0);
    payload.setField("switchId", switchId);
    return command;
}

// An operation key is the project's first key of its name; when that one has a negative id, it
// comes as a new key, also beside a later key of that name.
TEST_F(ImportExportTest, AnOperationKeyIsTheProjectsFirstKeyOfItsName)
{
    const QString archive = exportHero();
    struct Case {
        const char *what;
        QList<int> own; // the ids of the project's keys named "dash", in its order
        int expected; // the id the archive's key 1002 takes
        bool reused;
    } cases[] = {
        { "one key of the name", { 1010 }, 1010, true },
        { "two keys of the name", { 1011, 1010 }, 1011, true },
        { "a first key of the name with a negative id", { -5, 1010 }, 1002, false },
    };
    // Each case gets a folder and project of its own, so keys and mappings from one case cannot
    // answer for the next.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        std::unique_ptr<ProjectData> project = openProject(dir);
        int mappingId = 1;
        for (int id : c.own)
            addKey(*project, id, "dash", mappingId++);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << c.what << error.toStdString();
        // In the third case the first "dash" has id -5, so the search stops there without reusing
        // it, although 1010 follows. The archive's key is then new, and as 1002 is free in this
        // project it keeps that id.
        EXPECT_EQ(exchange.idSet(ImportExportReferences::kOperationKey).value(1002).caution, c.reused) << c.what;
        ASSERT_TRUE(exchange.importAssets(&error)) << c.what << error.toStdString();
        EXPECT_EQ(exchange.mappedId(ImportExportReferences::kOperationKey, 1002), c.expected) << c.what;
        const ObjectData *hero =
                project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
        ASSERT_TRUE(hero) << c.what;
        EXPECT_EQ(hero->field("jumpInputOperationKeyId").toInt(), c.expected) << c.what;
        // The count grows by one only for a new key: the third case has 2 keys before and 3 after,
        // the second stays at 2.
        EXPECT_EQ(project->inputMappingData().operationKeyList.size(), c.own.size() + (c.reused ? 0 : 1)) << c.what;
    }
}

// A project file that cannot be read stops the preview, which names it in the log: a lost
// picture, or the script of a plug-in switched off when it was not found, and the project is
// left as it was. The archive's description is checked first.
TEST_F(ImportExportTest, AProjectFileThatCannotBeReadStopsThePreviewAndIsNamed)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // The record names a file that was not written, whereas image 8 has one and is equal to the
    // archive's picture. The preview must stop at image 7 instead of skipping it and answering
    // with 8.
    add<ImageData>(*project, 7, "lost")->assignFilename(target.path() + "/img/007.png");
    add<ImageData>(*project, 8, "mine")->assignFilename(picture(target, "008.png", Qt::red));
    PluginData *missing = add<PluginData>(*project, 2, "Missing");
    missing->filename = target.path() + "/plugins/002.js";
    missing->enabled = false;
    ImportExport exchange(*project);
    QString error;
    {
        // The capture lives in a block of its own so that each attempt is judged by its own
        // messages. The error text for the user is general; the path appears only in the log.
        MessageCapture messages;
        EXPECT_FALSE(exchange.refreshForImport(archive, &error));
        const QString lost = target.path() + "/img/007.png";
        EXPECT_EQ(error, "Failed to get the assets.");
        EXPECT_TRUE(messages.hasWarning("Failed to get digest " + lost)) << messages.warningText().toStdString();
        // A failed preview leaves nothing that could be imported, so this call has to return false
        // without touching the project.
        EXPECT_FALSE(exchange.importAssets(&error)) << "nothing to import";
    }
    {
        const QString headless = target.filePath("headless.tslexport");
        ZipSupport zip;
        // The archive has items and digests but no description. It is tried while image 7 is still
        // unreadable, and since no digest message appears, the archive's own description must be
        // checked before the project's files.
        ASSERT_TRUE(zip.create(headless) && zip.addData("data/asset.json", "{}") && zip.addData("data/digest.json", "{}")
                    && zip.close());
        MessageCapture messages;
        EXPECT_FALSE(exchange.refreshForImport(headless, &error));
        EXPECT_EQ(messages.count("meta.json not found"), 1) << messages.warningText().toStdString();
        EXPECT_FALSE(messages.hasWarning("Failed to get digest")) << "the archive's description fails first";
        QFile::remove(headless);
    }
    // With the unreadable picture out of the way the preview gets as far as the plug-in's script
    // and names that file instead. The plug-in is disabled, which does not exempt its file from
    // being digested.
    project->collection<ImageData>().deleteData(7);
    {
        MessageCapture messages;
        EXPECT_FALSE(exchange.refreshForImport(archive, &error));
        EXPECT_TRUE(messages.hasWarning("Failed to get digest " + target.path() + "/plugins/002.js"));
    }
    project->collection<PluginData>().deleteData(2);
    // The same exchange object succeeds after three failures, so a failed preview leaves no state
    // behind that would spoil the next one.
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_EQ(exchange.mappedId(ProjectData::DataTypeImage, 3), 8) << "the equal picture is found";
}

TEST_F(ImportExportTest, AnotherImportOfTheSameTitleFillsTheSameFolders)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    QList<int> heroes;
    // A new ImportExport is made for each round, but the project stays, so in the second round the
    // image, animation and key of the first are found equal and reused. The object is added again
    // each time.
    for (int round = 0; round < 2; round++) {
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
        // An import uses up its preview. A second one would otherwise add the same items under ids
        // that the first has just taken.
        EXPECT_FALSE(exchange.importAssets(&error)) << "a preview is imported once";
        heroes += exchange.importedIds(ProjectData::DataTypeObject);
    }
    const TreeItem<ObjectData> &root = project->collection<ObjectData>().root;
    ASSERT_EQ(root.children.size(), 1);
    ASSERT_EQ(root.children.first().children.size(), 1);
    const TreeItem<ObjectData> &pack = root.children.first().children.first();
    ASSERT_EQ(pack.children.size(), 2);
    // Both heroes lie in one folder in the order of their import, so new items are appended behind
    // those already there.
    EXPECT_EQ(QList<int>({ pack.children[0].id, pack.children[1].id }), heroes);
    EXPECT_EQ(project->collection<ImageData>().items.size(), 3) << "two folders and the image, reused the second time";
}

TEST_F(ImportExportTest, FoldersAreReusedOnlyWhereTheyBelong)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // An object named like the top folder comes before a folder of that name, and a folder
    // named like the archive lies elsewhere: none is taken; the new top folder, first at the
    // root, is taken next time.
    add<ObjectData>(*project, 50, "Imported assets");
    // Inside the loop the name folder stands for the pair and hides the fixture's archive folder.
    // Records 51 and 52 lie at the root, as add() puts them there, and become folders by the flag
    // on their nodes.
    for (const auto &folder : { qMakePair(51, QString("pack")), qMakePair(52, QString("Imported assets")) }) {
        add<ObjectData>(*project, folder.first, folder.second);
        project->collection<ObjectData>().getTreeItem(folder.first)->folder = true;
    }
    for (int round = 0; round < 2; round++) {
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    }
    const TreeItem<ObjectData> &root = project->collection<ObjectData>().root;
    // Four nodes at the root are the new top folder and the three that were there. A second top
    // folder from the second round would make five.
    ASSERT_EQ(root.children.size(), 4);
    const TreeItem<ObjectData> &top = root.children.first();
    EXPECT_TRUE(top.folder);
    EXPECT_EQ(project->collection<ObjectData>().getData(top.id)->getName(), "Imported assets");
    ASSERT_EQ(top.children.size(), 1);
    // Both rounds put their hero into the same inner folder, below the new top folder. The folders
    // 51 and 52 stay empty, as checked below.
    EXPECT_EQ(top.children.first().children.size(), 2);
    EXPECT_EQ(root.children[1].id, 50);
    EXPECT_TRUE(root.children[2].children.isEmpty() && root.children[3].children.isEmpty());
}

TEST_F(ImportExportTest, AnAnimationWhosePartsOnlyComeInAnotherOrderIsTheSame)
{
    // Appends one motion per id in the order given. The ids are what the cases vary: a motion
    // carries nothing else that would tell it from another.
    const auto motions = [](AnimationData *animation, const QList<int> &ids) {
        for (int id : ids) {
            AnimMotion motion;
            motion.setField("id", id);
            animation->motionList.append(motion);
        }
    };
    QString archive;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        fillSource(*project, source);
        motions(project->collection<AnimationData>().getData(5), { 1, 2 });
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeAnimation, { 5 });
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("walk"), "walk", "", "", &error)) << error.toStdString();
        archive = folder.filePath("walk.tslexport");
    }
    struct Case {
        const char *what;
        QList<int> motionIds;
        bool reused;
    } cases[] = { { "reversed", { 2, 1 }, true }, { "one more", { 2, 1, 3 }, false }, { "another", { 1, 4 }, false } };
    // The animation is over an equal red picture in all three cases, so the motions alone decide.
    // { 2, 1 } holds the same parts as { 1, 2 }; { 2, 1, 3 } has one too many; { 1, 4 } has the
    // right number but another part.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        std::unique_ptr<ProjectData> project = openProject(dir);
        add<ImageData>(*project, 8, "mine")->assignFilename(picture(dir, "008.png", Qt::red));
        motions(addAnimation(*project, 9, "mine", 8), c.motionIds);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).value(5).caution, c.reused) << c.what;
        // A comparison without regard to order might sort the lists. If it sorted the project's
        // own list, "reversed" would start with 1 here instead of 2, and a mere preview would have
        // changed the user's data.
        EXPECT_EQ(project->collection<AnimationData>().getData(9)->motionList.first().id(), c.motionIds.first())
                << "the project's animation is left as it was";
    }
}

// The widest chain of references: a scene names a tileset in its list and in a painted cell, an
// object and an explosion; the tileset names an image, a switch and an object; the object names
// switches and a sound. All of them have to be found from the scene alone and translated on
// import.
TEST_F(ImportExportTest, ASceneBringsItsTilesetsObjectsAndSwitchesAndTheirReferencesFollow)
{
    QString archive;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        fillSource(*project, source);
        // User switches are numbered from 2000, as the check on the imported switch shows. 2005 is
        // therefore the project's own switch and has to travel, in contrast to 12 below.
        add<SwitchData>(*project, 2005, "door");
        EXPECT_TRUE(QDir(source.path()).mkpath("audio"));
        QFile sound(source.path() + "/audio/se003.ogg");
        EXPECT_TRUE(sound.open(QIODevice::WriteOnly));
        sound.write("creak");
        sound.close();
        add<SeData>(*project, 3, "creak")->assignFilename(sound.fileName());
        ObjCommand play;
        play.setField("commandType", 25);
        play.payload()->setField("soundType", 0);
        play.payload()->setField("seId", 3);
        ObjAction action;
        // The order matters for the checks at the end, which read the commands by place: 0 is the
        // user switch, 1 the built-in switch and 2 the sound.
        action.objCommandList = { switchCommand(2005), switchCommand(12), play };
        project->collection<ObjectData>().getData(4)->actionList.append(action);
        TilesetData *ground = add<TilesetData>(*project, 6, "ground");
        ground->assignProperty("imageId", 3);
        ground->assignProperty("horzTileCount", 2);
        ground->assignProperty("vertTileCount", 2);
        // A tile that asks for the door switch (a condition switched off for now, which follows
        // all the same) and counts into object 4's own variable 3.
        TileData &tile = ground->tileTable()[TilesetData::TilePos(0, 0)];
        tile.setField("switchVariableCondition", false);
        // Conditions and assignments of a tile are kept as JSON objects, not as typed fields like
        // those of commands. References inside them need the same translation, also while
        // switchVariableCondition is false.
        tile.switchVariableConditionList = { QJsonObject { { "swtch", true }, { "switchObjectId", 0 },
                                                           { "switchId", 2005 } } };
        tile.setField("switchVariableAssign", true);
        // The variable belongs to object 4 and not to the project, so variableObjectId is the
        // reference to translate. variableId 3 is numbered within that object and travels with it
        // unchanged.
        tile.switchVariableAssignList = { QJsonObject { { "swtch", false }, { "variableObjectId", 4 },
                                                        { "variableId", 3 } } };
        SceneData *scene = add<SceneData>(*project, 2, "stage");
        scene->setTilesetIdList({ 6 });
        // A cell painted with the tileset.
        LayerData *layer = scene->layerData(0);
        ASSERT_TRUE(layer && layer->tileData(1, 0));
        // The cell repeats the tileset id that setTilesetIdList has set for the scene. Both places
        // must be translated, or the cell would name a tileset the scene does not list.
        layer->tileData(1, 0)->tilesetId = 6;
        layer->tileData(1, 0)->tileX = 1;
        auto *part = new ScenePartData();
        part->setId(1);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setField("objectId", 4);
        scene->scenePartList.appendData(part);
        // An explosion set off by the door switch.
        auto *blast = new ScenePartData();
        blast->setId(2);
        blast->partType = Gui::PartTypePhysics;
        blast->physics.type = 6;
        // Only an explosion enabled by a switch is of interest here; the object id 0 again means a
        // switch of the project, so 2005 has to become the imported switch's id.
        blast->physics.explosion.setField("enableBySwitch", true);
        blast->physics.explosion.setField("switchObjectId", 0);
        blast->physics.explosion.setField("switchId", 2005);
        scene->scenePartList.appendData(blast);
        // The scene parts form a collection of their own with records and a tree. The records were
        // appended above, and each gets its node here, which is what gives the parts a place in
        // the tree.
        for (int id : { 1, 2 }) {
            TreeItem<ScenePartData> node;
            node.id = id;
            scene->scenePartList.root.children.append(node);
        }

        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeScene, { 2 });
        // Nothing but the scene was selected. The tileset is reached from the scene, object 4
        // through the scene part as well as the tile, the switch through commands, tile and
        // explosion, and the sound through the object's third command.
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeTileset).keys(), QList<int>({ 6 }));
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeObject).keys(), QList<int>({ 4 }));
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeSwitch).keys(), QList<int>({ 2005 })) << "built-in 12 stays home";
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeSe).keys(), QList<int>({ 3 }));
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("stage"), "stage", "", "", &error)) << error.toStdString();
        archive = folder.filePath("stage.tslexport");
    }
    std::unique_ptr<ProjectData> project = openProject(target);
    // A flow of its start node alone.
    std::unique_ptr<TransitionFlowData> flow(TransitionFlowData::fromJson(JsonWrapper(QJsonObject {
            { "flowScreenList", QJsonArray { QJsonObject { { "id", 1 }, { "scene", true }, { "sceneMenuId", -1 },
                                                           { "width", 100 }, { "height", 40 } } } },
            { "flowLinkList", QJsonArray() }, { "flowGroupList", QJsonArray() } })));
    ASSERT_TRUE(flow);
    // The start node is there but has the scene id -1, so the flow has no start scene yet. This is
    // the state in which an import is expected to fill it in.
    project->transitionFlowData().assign(*flow);
    // The target uses the archive's ids 2005, 3, 6 and 4 for its own items, so switch, sound,
    // tileset and object must all be renumbered. The scene has no rival, and the flow decides what
    // happens with it.
    add<SwitchData>(*project, 2005, "lamp");
    add<SeData>(*project, 3, "bang");
    add<TilesetData>(*project, 6, "ground");
    add<ObjectData>(*project, 4, "hero");
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();

    const int sceneId = exchange.mappedId(ProjectData::DataTypeScene, 2);
    const int tilesetId = exchange.mappedId(ProjectData::DataTypeTileset, 6);
    const int objectId = exchange.mappedId(ProjectData::DataTypeObject, 4);
    const int switchId = exchange.mappedId(ProjectData::DataTypeSwitch, 2005);
    EXPECT_NE(tilesetId, 6);
    EXPECT_NE(switchId, 2005);
    EXPECT_GE(switchId, 2000) << "never a built-in id";
    SceneData *scene = project->collection<SceneData>().getData(sceneId);
    const TilesetData *tileset = project->collection<TilesetData>().getData(tilesetId);
    const ObjectData *object = project->collection<ObjectData>().getData(objectId);
    ASSERT_TRUE(scene && tileset && object);
    EXPECT_EQ(scene->tilesetIdList(), QList<int>({ tilesetId }));
    ASSERT_TRUE(scene->layerData(0) && scene->layerData(0)->tileData(1, 0));
    EXPECT_EQ(scene->layerData(0)->tileData(1, 0)->tilesetId, tilesetId) << "the painted cell follows its tileset";
    EXPECT_EQ(scene->layerData(0)->tileData(1, 0)->tileX, 1);
    // Part ids are numbered within their scene, so 1 and 2 stay as they were; only what the parts
    // point to is translated.
    ASSERT_EQ(scene->scenePartList.items.size(), 2);
    EXPECT_EQ(scene->scenePartList.getData(1)->sceneObject.objectId(), objectId);
    EXPECT_EQ(scene->scenePartList.getData(2)->physics.explosion.intField("switchId"), switchId);
    EXPECT_EQ(tileset->imageId(), exchange.mappedId(ProjectData::DataTypeImage, 3));
    const TileData *tile = tileset->findTileData(0, 0);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->switchVariableConditionList.value(0).value("switchId").toInt(), switchId);
    EXPECT_EQ(tile->switchVariableAssignList.value(0).value("variableObjectId").toInt(), objectId);
    EXPECT_EQ(tile->switchVariableAssignList.value(0).value("variableId").toInt(), 3) << "the object's own variable";
    ASSERT_EQ(object->actionList.size(), 1);
    // The same field, switchId, is translated in command 0 and left alone in command 1. The id's
    // range decides, since both name the project as the owner through object id 0.
    EXPECT_EQ(object->actionList.first().objCommandList.value(0).getValue("switchId").toInt(), switchId);
    EXPECT_EQ(object->actionList.first().objCommandList.value(1).getValue("switchId").toInt(), 12);
    const int seId = exchange.mappedId(ProjectData::DataTypeSe, 3);
    EXPECT_NE(seId, 3);
    EXPECT_EQ(object->actionList.first().objCommandList.value(2).getValue("seId").toInt(), seId);
    const SeData *sound = project->collection<SeData>().getData(seId);
    ASSERT_TRUE(sound);
    // The sound is opened through the record's file name wherever it lies now. Content and suffix
    // are compared because the id in the file name changes, while the bytes and the format must
    // not.
    QFile copied(sound->filename);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << sound->filename.toStdString();
    EXPECT_EQ(copied.readAll(), "creak");
    EXPECT_TRUE(sound->filename.endsWith(".ogg"));
    EXPECT_EQ(project->collection<SwitchData>().getData(switchId)->name, "door");
    EXPECT_EQ(project->transitionFlowData().getStartSceneId(), sceneId) << "the flow had no start scene";
    // The start scene is set within the import's own undo step, so a single undo returns the flow
    // to -1 and leaves no start node that names a scene which is gone.
    undoRedo.undo();
    EXPECT_EQ(project->transitionFlowData().getStartSceneId(), -1);
}

// A tileset is compared only with the project's tilesets over the image its own image matched;
// over an image the archive brings anew it is new, even where a project tileset still names
// the number that image gets.
TEST_F(ImportExportTest, ATilesetOverANewImageIsNeverTakenForAProjectTileset)
{
    QString archive;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        // The exported tileset 6 names image 3. The two target projects below keep the tileset's
        // name and id and vary only the image.
        add<ImageData>(*project, 3, "sheet")->assignFilename(picture(source, "003.png", Qt::red));
        TilesetData *ground = add<TilesetData>(*project, 6, "ground");
        ground->assignProperty("imageId", 3);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeTileset, { 6 });
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("ground"), "ground", "", "", &error)) << error.toStdString();
        archive = folder.filePath("ground.tslexport");
    }
    const struct {
        bool equalImage;
        int tilesetImageId;
        bool reused;
    } cases[] = { { false, 3, false }, { true, 8, true } };
    // In the first case the project has no image at all, but its tileset still says 3, the id the
    // new image may take: equal numbers without an equal picture. In the second, image 3 matches
    // image 8 and the tileset names 8, so it is reused.
    for (const auto &c : cases) {
        std::unique_ptr<ProjectData> project = openProject(target);
        if (c.equalImage)
            add<ImageData>(*project, 8, "mine")->assignFilename(picture(target, "008.png", Qt::red));
        add<TilesetData>(*project, 6, "ground")->assignProperty("imageId", c.tilesetImageId);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeImage).value(3).caution, c.equalImage);
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeTileset).value(6).caution, c.reused) << c.equalImage;
        // A reused tileset maps 6 to 6 because the project's own has that id. A new one cannot get
        // 6, which is taken, so comparing with 6 tells the two outcomes apart.
        EXPECT_EQ(exchange.mappedId(ProjectData::DataTypeTileset, 6) == 6, c.reused) << c.equalImage;
    }
}

TEST_F(ImportExportTest, TilesetEqualityHoldsBothWaysOrNeither)
{
    TilesetData plain;
    TilesetData tiled;
    // Even a tile with default contents counts as a difference from no tile. A comparison that
    // walked only its own table would call plain equal to tiled, since plain has no entry to
    // object with.
    tiled.tileTable()[TilesetData::TilePos(0, 0)] = TileData();
    EXPECT_FALSE(plain.compare(tiled)) << "a tile only the other holds is a difference";
    EXPECT_FALSE(tiled.compare(plain));
    TilesetData copy(tiled);
    EXPECT_TRUE(copy.compare(tiled) && tiled.compare(copy));
}

TEST_F(ImportExportTest, APluginAndAGifAnimationTravelWithAnObjectAndThePluginRunsUnderItsNewId)
{
    const QString archive = exportPluginHero();
    ZipSupport zip;
    const QStringList members = zip.getZipFilelist(archive);
    // Folders are members of their own with a closing slash. Both the CoffeeScript source and the
    // compiled script must be there, as the receiving side runs the script and keeps the source.
    for (const char *member : { "plugins/", "plugins/002.coffee", "plugins/002.js", "animations/", "animations/006.gif" })
        EXPECT_TRUE(members.contains(member)) << member << " in " << members.join(' ').toStdString();
    const QJsonObject assets =
            QJsonDocument::fromJson(zip.unarchiveFile(archive, "data/asset.json").toByteArray()).object();
    // Inside the archive the file names are relative and equal to the member names, so the import
    // can find each file by the name in its item.
    EXPECT_EQ(assets.value("pluginList").toArray().first().toObject().value("filename").toString(),
              "plugins/002.coffee");
    EXPECT_EQ(assets.value("animOnlyList").toArray().first().toObject().value("filename").toString(),
              "animations/006.gif");
    // An extra list describing the parameters would be a second source for the same facts and is
    // not written.
    EXPECT_FALSE(assets.contains("pluginInfoList")) << "the plug-in itself declares its parameters";

    // The receiving project has other items under every id the archive uses.
    std::unique_ptr<ProjectData> project = openProject(target);
    // Image 3, plug-in 2 and animation-only 6 are all taken, with other contents under the same
    // regular file names. Copying by the archive's names would overwrite these files.
    add<ImageData>(*project, 3, "sheet")->assignFilename(picture(target, "003.png", Qt::blue));
    PluginData *own = add<PluginData>(*project, 2, "own");
    own->filename = file(target, "plugins/002.js", "var own = 1;");
    own->enabled = true;
    add<AnimOnlyData>(*project, 6, "own")->assignFilename(file(target, "animations/006.gif", gifBytes({ 20 })));
    // Taken before the import, this is what the undo has to restore. The preview in between must
    // leave it unchanged as well.
    const QStringList before = state(*project, target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    // The import dialog lists the plug-in and the animation-only resource under their kinds.
    ImportExportTreeListModel model;
    QSignalSpy ended(&model, &ImportExportTreeListModel::finished);
    // The model makes a preview of its own beside the one held by exchange. It is used for the
    // rows alone, so the import below still works from the first preview.
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    QStringList rows;
    for (const QVariant &row : model.getRowList())
        rows.append(row.toMap().value("name").toString());
    // Joining the names lets one check cover the headings, the items under them and the order of
    // the two kinds at once.
    EXPECT_TRUE(rows.join(',').contains("Animation only,flame,Plugin,Sparkle")) << rows.join(',').toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();

    const int pluginId = exchange.mappedId(ProjectData::DataTypePlugin, 2);
    const int imageId = exchange.mappedId(ProjectData::DataTypeImage, 3);
    const int flameId = exchange.mappedId(ProjectData::DataTypeAnimOnly, 6);
    ASSERT_NE(pluginId, 2);
    const PluginData *plugin = project->collection<PluginData>().getData(pluginId);
    ASSERT_TRUE(plugin);
    EXPECT_TRUE(plugin->enabled);
    EXPECT_TRUE(project->isPluginLoaded(pluginId)) << "the imported script is registered under its new id";
    // The scripts are put under their regular names during the import, in contrast to images and
    // animations, which wait for a save. The plug-in has to be loaded within the import, and its
    // command types depend on the new id.
    EXPECT_EQ(plugin->filename, PluginData::regularFilename(target.path(), pluginId, "coffee"));
    EXPECT_EQ(contents(plugin->filename), "burst = -> 1");
    EXPECT_EQ(contents(plugin->scriptFilename()), kSparklePlugin);
    EXPECT_TRUE(own->enabled);

    const ObjectData *hero = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(hero);
    const ObjCommand &burst = hero->actionList.value(0).objCommandList.value(0);
    // The first command keeps its place in the plug-in's range, so for a new id of 3 the type
    // would be 1000 + 3 * 100 = 1300. If the old 1200 were kept, the command would drive the
    // target's own plug-in 2.
    EXPECT_EQ(burst.commandType(), 1000 + pluginId * 100);
    // The parameters are stored as JSON text inside the command, so the text has to be parsed,
    // changed and written again for the image id to follow.
    const QJsonArray values = QJsonDocument::fromJson(burst.getValue("valueJson").toString().toUtf8()).array();
    EXPECT_EQ(values.at(0).toObject().value("value").toInt(), imageId) << "the image parameter follows its image";
    EXPECT_EQ(values.at(1).toObject().value("value").toInt(), 3) << "a number stays";
    const AnimationData *walk =
            project->collection<AnimationData>().getData(exchange.mappedId(ProjectData::DataTypeAnimation, 5));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->resourceInfoList.value(0).field("imageId").toInt(), flameId);
    const AnimOnlyData *flame = project->collection<AnimOnlyData>().getData(flameId);
    // The animation's reference has the flag "image" off, so it must be translated by the map of
    // the animation-only resources. Taking the image map would give some image's id instead.
    ASSERT_TRUE(flame && flameId != 6);
    EXPECT_EQ(contents(flame->filename), gifBytes({ 10, 5 }));
    EXPECT_TRUE(flame->srcFilename().isEmpty());
    EXPECT_EQ(flame->animationInfoList.size(), 1);

    // One undo takes all the items back; the scripts stay in the project folder for the redo.
    undoRedo.undo();
    // The file list is compared after removing the imported plug-in's scripts, which are expected
    // to stay. The id is padded as in the file names: id 3 would give the prefix "plugins/003.",
    // which covers both suffixes.
    QStringList after = state(*project, target);
    const QString scripts = QString("plugins/%1.").arg(pluginId, 3, 10, QChar('0'));
    after.erase(std::remove_if(after.begin(), after.end(), [&](const QString &line) { return line.startsWith(scripts); }),
                after.end());
    EXPECT_EQ(after, before);
    // The redo needs the scripts that stayed in the folder, because the archive is not read again.
    // Both the plug-in and the animation-only record must come back under the ids they had.
    undoRedo.redo();
    EXPECT_TRUE(project->collection<PluginData>().getData(pluginId));
    EXPECT_TRUE(project->collection<AnimOnlyData>().getData(flameId));
}

// A SpriteStudio resource arrives with its files and animations as they were exported; nothing
// of it is read or converted again.
TEST_F(ImportExportTest, ASpriteStudioResourceArrivesWithItsFilesAndAnimationsAsExported)
{
    QString archive;
    // The figures are made up and cannot be worked out from the files below. If they arrive
    // unchanged they were taken from the archive's item, not from converting the project again.
    AnimOnlyData::AnimationInfoData run;
    run.name = "pack/run";
    run.totalFrameCount = 60;
    run.keyframeList = { 0, 30 };
    run.imageWidth = 64;
    run.imageHeight = 48;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        AnimOnlyData *hero = add<AnimOnlyData>(*project, 6, "hero");
        // The three files lie in a folder for id 6, and the record names the ".sspj" as the main
        // one. Its text is not a readable project, so an attempt to convert it on import would be
        // noticed.
        hero->assignFilename(file(source, "animations/006/hero.sspj", "a project the kit cannot read"));
        file(source, "animations/006/hero.ssbp", "converted");
        file(source, "animations/006/hero.png", "cells");
        // The further files are listed by bare name, relative to the main file. They have to be
        // packed through this list, as nothing else in the record names them.
        hero->assetFilenameList = QStringList { "hero.ssbp", "hero.png" };
        hero->animationInfoList = { run };
        auto *walk = add<AnimationData>(*project, 5, "walk");
        AnimResourceInfo resource;
        resource.setField("image", false);
        resource.setField("imageId", 6);
        walk->resourceInfoList.append(resource);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeAnimation, { 5 });
        ASSERT_EQ(exchange.idSet(ProjectData::DataTypeAnimOnly).keys(), QList<int>({ 6 }));
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("hero"), "hero", "me", "", &error)) << error.toStdString();
        archive = folder.filePath("hero.tslexport");
    }

    std::unique_ptr<ProjectData> project = openProject(target);
    // An animation-only record with id 6 is in the way, so the resource and the folder it is saved
    // to both get another number.
    add<AnimOnlyData>(*project, 6, "own");
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    const int heroId = exchange.mappedId(ProjectData::DataTypeAnimOnly, 6);
    AnimOnlyData *hero = project->collection<AnimOnlyData>().getData(heroId);
    ASSERT_TRUE(hero && heroId != 6);
    EXPECT_EQ(hero->animationInfoList, QList<AnimOnlyData::AnimationInfoData>({ run }));
    EXPECT_EQ(hero->assetFilenameList, QStringList({ "hero.ssbp", "hero.png" }));
    EXPECT_EQ(DataSupport::getFileName(hero->filename), "hero.sspj");
    EXPECT_FALSE(hero->filename.startsWith(target.path())) << "the files wait for the save";
    // The main file's folder is where its companions must lie too, since they are found by bare
    // name beside it.
    const QString waiting = QFileInfo(hero->filename).path();
    EXPECT_EQ(contents(hero->filename), "a project the kit cannot read");
    EXPECT_EQ(contents(waiting + "/hero.ssbp"), "converted");
    EXPECT_EQ(contents(waiting + "/hero.png"), "cells");
    EXPECT_FALSE(project->getDigest(waiting + "/hero.ssbp").isEmpty());

    // Undo and redo go before the save: the redone record must still know its animations, and its
    // files must still be in their waiting place for save() to find them.
    undoRedo.undo();
    EXPECT_FALSE(project->collection<AnimOnlyData>().getData(heroId));
    undoRedo.redo();
    hero = project->collection<AnimOnlyData>().getData(heroId);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->animationInfoList, QList<AnimOnlyData::AnimationInfoData>({ run }));
    ASSERT_TRUE(hero->save());
    // Saving moves the record to the project's regular folder for its new id, padded to three
    // digits, and the file name in the record follows. The companions are expected there under
    // their old names.
    const QString regular = target.path() + QString("/animations/%1/").arg(heroId, 3, 10, QChar('0'));
    EXPECT_EQ(hero->filename, regular + "hero.sspj");
    EXPECT_EQ(contents(regular + "hero.ssbp"), "converted");
    EXPECT_EQ(contents(regular + "hero.png"), "cells");
}

// The command of a switched-off plug-in keeps naming that plug-in, never the receiving project's
// own plug-in of the same id.
TEST_F(ImportExportTest, ACommandOfASwitchedOffPluginNeverDrivesAnotherPlugin)
{
    const QString archive = exportPluginHero(false);
    std::unique_ptr<ProjectData> project = openProject(target);
    // The target's plug-in has the id the archive uses but another script, so it is not equal and
    // the archive's plug-in has to get a new id.
    PluginData *own = add<PluginData>(*project, 2, "own");
    own->filename = file(target, "plugins/002.js", "var own = 1;");
    own->enabled = true;
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();

    const int pluginId = exchange.mappedId(ProjectData::DataTypePlugin, 2);
    ASSERT_NE(pluginId, 2);
    const PluginData *plugin = project->collection<PluginData>().getData(pluginId);
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->getName(), "Sparkle");
    EXPECT_FALSE(plugin->enabled);
    // Being switched off travels with the item: the plug-in is added and its files come along, but
    // its script is not loaded.
    EXPECT_FALSE(project->isPluginLoaded(pluginId)) << "a switched-off plug-in is not run";
    const ObjectData *hero = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(hero);
    // The command is renumbered although the plug-in is not running. Moving a command to another
    // plug-in's range depends on the id alone and needs no loaded script.
    EXPECT_EQ(hero->actionList.value(0).objCommandList.value(0).commandType(), 1000 + pluginId * 100);
}

// A plug-in whose script does not register fails the whole import: nothing of it stays, neither
// its items, its scripts in the project folder nor a running script.
TEST_F(ImportExportTest, APluginWhoseScriptDoesNotRegisterFailsTheImport)
{
    // getInfo is a number here and not a function, so the script can be evaluated but offers
    // nothing to call. The source project does not notice, because it takes the declarations from
    // setPluginInfo.
    const QString archive = exportPluginHero(true, "({ getInfo: 1 })");
    std::unique_ptr<ProjectData> project = openProject(target);
    const QStringList before = state(*project, target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    // The id is settled by the preview, before anything is imported. It is kept to ask afterwards
    // whether a script was left running under it.
    const int pluginId = exchange.mappedId(ProjectData::DataTypePlugin, 2);
    MessageCapture messages;
    EXPECT_FALSE(exchange.importAssets(&error));
    EXPECT_EQ(error, "Failed to import the exported file.");
    EXPECT_TRUE(messages.hasWarning("Failed to load plugin"));
    // The equal state includes the file list, so the scripts that were written for loading must
    // have been removed again. An undo would not do that, as it leaves the scripts in place.
    EXPECT_EQ(state(*project, target), before);
    EXPECT_FALSE(project->isPluginLoaded(pluginId));
}

// A command and a condition of a plug-in that not even the source project has arrive lost
// (plug-in 0 names none), whatever plug-in holds that id in the receiving project.
TEST_F(ImportExportTest, AnEntryOfAPluginTheSourceLacksArrivesLostNotAsAnotherPlugins)
{
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        ObjCommand command;
        // 1302 reads as 1000 + 3 * 100 + 2, entry 2 of plug-in 3, and the condition's 1301 as
        // entry 1. The source has no plug-in 3, so nothing can be exported for either.
        command.setField("commandType", 1302);
        command.payload()->setField("customId", 5);
        ObjActionLinkCondition condition;
        condition.setField("type", 1301);
        condition.payload()->setField("customId", 6);
        ObjActionLink link;
        link.setField("changeConditionType", 0);
        link.linkConditionList.append(condition);
        ObjAction action;
        action.objCommandList = { command };
        ObjectData *hero = add<ObjectData>(*project, 4, "hero");
        hero->actionList.append(action);
        hero->actionLinkList.append(link);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
        EXPECT_TRUE(exchange.idSet(ProjectData::DataTypePlugin).isEmpty());
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("lost"), "lost", "me", "", &error)) << error.toStdString();
    }
    std::unique_ptr<ProjectData> project = openProject(target);
    // The target does have a plug-in 3. Were the types carried over as they are, the command and
    // the condition would silently become entries of this unrelated plug-in.
    PluginData *own = add<PluginData>(*project, 3, "own");
    own->filename = file(target, "plugins/003.js", "var own = 1;");
    own->enabled = true;
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(folder.filePath("lost.tslexport"), &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();

    const ObjectData *hero = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(hero);
    const ObjCommand command = hero->actionList.value(0).objCommandList.value(0);
    // The plug-in part is set to 0 and the entry is kept: 1302 becomes 1000 + 0 * 100 + 2 = 1002,
    // and 1301 becomes 1001. The payload is left as it was, so the user can still see what the
    // entry held.
    EXPECT_EQ(command.commandType(), 1002);
    EXPECT_EQ(command.payload()->intField("customId"), 5);
    ASSERT_EQ(hero->actionLinkList.size(), 1);
    EXPECT_EQ(hero->actionLinkList.first().linkConditionList.value(0).intField("type"), 1001);
}

// A plug-in equal to one the project runs is not added again: its command's parameters are
// read by what the project's running plug-in declares.
TEST_F(ImportExportTest, ACommandOfAPluginTheProjectRunsFollowsItsImage)
{
    const QString archive = exportPluginHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // A blue image 3 is in the way so that the archive's image must get another id. Otherwise the
    // translated parameter would read 3 either way and prove nothing.
    add<ImageData>(*project, 3, "sheet")->assignFilename(picture(target, "003.png", Qt::blue));
    PluginData *own = add<PluginData>(*project, 9, "Sparkle");
    own->filename = file(target, "plugins/009.coffee", "burst = -> 1");
    file(target, "plugins/009.js", kSparklePlugin);
    own->enabled = true;
    // The project's plug-in is loaded by hand, since setting its record alone runs nothing. The
    // import can then ask the running plug-in 9 what its parameters are.
    ASSERT_TRUE(project->loadPlugin(kSparklePlugin, 9).value("success").toBool());
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    // Same source and same script under another id: equality follows the files, not the id 9 or
    // the file names.
    ASSERT_TRUE(exchange.idSet(ProjectData::DataTypePlugin).value(2).caution) << "the project's plug-in is used";
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();

    const ObjectData *hero = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(hero);
    const ObjCommand &burst = hero->actionList.value(0).objCommandList.value(0);
    // 1900 is 1000 + 9 * 100, the first command of the project's own plug-in 9.
    EXPECT_EQ(burst.commandType(), 1900);
    const QJsonArray values = QJsonDocument::fromJson(burst.getValue("valueJson").toString().toUtf8()).array();
    const int imageId = exchange.mappedId(ProjectData::DataTypeImage, 3);
    ASSERT_NE(imageId, 3);
    EXPECT_EQ(values.at(0).toObject().value("value").toInt(), imageId) << "the image parameter follows its image";
    EXPECT_EQ(values.at(1).toObject().value("value").toInt(), 3) << "a number stays";
}

// Built-in switches and variables, an object's built-in variable and the common actions' group
// exist in every project: a plug-in command naming them carries none of them and keeps their
// ids, as a start point keeps its pseudo object; the menu scene is an item like any other.
TEST_F(ImportExportTest, BuiltInItemsStayHomeAndKeepTheirIds)
{
    // The same text goes into the script and into the plug-in's stored information, so the
    // exporting side and the importing side read the six parameters by one declaration.
    static constexpr const char *kDeclarations = "[{\"id\":1,\"type\":\"VariableId\"},{\"id\":2,\"type\":\"SwitchId\"},"
                                                 "{\"id\":3,\"type\":\"VariableId\"},{\"id\":4,\"type\":\"SceneId\"},"
                                                 "{\"id\":5,\"type\":\"ObjectId\"},{\"id\":6,\"type\":\"VariableId\"}]";
    const QByteArray script = QByteArray("({ getInfo: function (name) { if (name === \"actionCommand\") return [{ id: 7, "
                                         "name: \"pick\", parameter: ")
            + kDeclarations
            + "}]; return name === \"name\" ? \"Picker\" : undefined; }, initialize: function () {}, "
              "finalize: function () {}, setLocale: function () {}, call: function () {} })";
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        // Each item here stands for a class of its own: variable 7 and switch 6 are built-in,
        // variable 1005 is a user's, and 99999999 is a real scene in one kind but a reserved
        // object in the other.
        add<VariableData>(*project, 7, "1P object ID");
        add<SwitchData>(*project, 6, "built-in");
        add<VariableData>(*project, 1005, "score");
        add<SceneData>(*project, 99999999, "menu");
        add<ObjectData>(*project, 99999999, "common actions");
        // Variable 20 exists only in an object's own list and its id lies in the built-in range.
        // Exporting it must bring neither a variable nor object 8, its owner.
        addTreeRecord(add<ObjectData>(*project, 8, "owner")->variableList, 20, "own built-in");
        PluginData *picker = add<PluginData>(*project, 2, "Picker");
        picker->filename = file(source, "plugins/002.js", script);
        picker->enabled = true;
        picker->setPluginInfo(QString("{\"name\":\"Picker\",\"parameter\":[],\"actionCommand\":[{\"id\":7,"
                                      "\"name\":\"pick\",\"parameter\":%1}]}").arg(kDeclarations));
        ObjCommand pick;
        pick.setField("commandType", 1200);
        // The six values answer the six declarations in order: 7 and 1005 are variables, 6 is a
        // switch, 99999999 is first a scene and then an object, and 20 is a variable again.
        pick.payload()->setField("valueJson", "[{\"id\":1,\"value\":7},{\"id\":2,\"value\":6},{\"id\":3,\"value\":1005},"
                                              "{\"id\":4,\"value\":99999999},{\"id\":5,\"value\":99999999},"
                                              "{\"id\":6,\"value\":20}]");
        ObjAction action;
        action.objCommandList = { pick };
        add<ObjectData>(*project, 4, "hero")->actionList.append(action);
        SceneData *stage = add<SceneData>(*project, 3, "stage");
        // A start point is a scene part whose object id is the reserved 99999999. An object record
        // with that id does exist in this project, and still the scene must not take it along.
        auto *start = new ScenePartData();
        start->setId(1);
        start->partType = Gui::PartTypeObject;
        start->sceneObject.setField("objectId", 99999999);
        stage->scenePartList.appendData(start);
        TreeItem<ScenePartData> node;
        node.id = 1;
        stage->scenePartList.root.children.append(node);

        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeVariable).keys(), QList<int>({ 1005 }));
        EXPECT_TRUE(exchange.idSet(ProjectData::DataTypeSwitch).isEmpty());
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeObject).keys(), QList<int>({ 4 }));
        // The menu scene travels in spite of its large id. Whether an id is reserved therefore has
        // to be decided per kind and not by the number alone.
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeScene).keys(), QList<int>({ 99999999 }));
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("picker"), "picker", "me", "", &error)) << error.toStdString();
        // The same exchange is selected anew for a second archive. refreshForExport starts from an
        // empty selection, or the items of the first archive would appear here as well.
        exchange.refreshForExport(ProjectData::DataTypeScene, { 3 });
        EXPECT_TRUE(exchange.idSet(ProjectData::DataTypeObject).isEmpty()) << "a start point names no object";
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("stage"), "stage", "me", "", &error)) << error.toStdString();
    }
    std::unique_ptr<ProjectData> project = openProject(target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(folder.filePath("picker.tslexport"), &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    const ObjectData *hero = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(hero);
    const QJsonArray values = QJsonDocument::fromJson(
            hero->actionList.value(0).objCommandList.value(0).getValue("valueJson").toString().toUtf8()).array();
    // The values are collected in the order of the parameters so that one comparison covers
    // translated and untouched ones together.
    QList<int> ids;
    for (const QJsonValue &value : values)
        ids.append(value.toObject().value("value").toInt());
    const int menuCopy = exchange.mappedId(ProjectData::DataTypeScene, 99999999);
    EXPECT_TRUE(project->collection<SceneData>().getData(menuCopy));
    // Only the third and the fourth value are looked up: the user's variable 1005 and the menu
    // scene. 7, 6, 99999999 as an object and 20 have to be the same numbers as in the source.
    EXPECT_EQ(ids, QList<int>({ 7, 6, exchange.mappedId(ProjectData::DataTypeVariable, 1005), menuCopy, 99999999, 20 }));

    ImportExport scenes(*project);
    ASSERT_TRUE(scenes.refreshForImport(folder.filePath("stage.tslexport"), &error)) << error.toStdString();
    ASSERT_TRUE(scenes.importAssets(&error)) << error.toStdString();
    const SceneData *stage = project->collection<SceneData>().getData(scenes.mappedId(ProjectData::DataTypeScene, 3));
    ASSERT_TRUE(stage && stage->scenePartList.getData(1));
    EXPECT_EQ(stage->scenePartList.getData(1)->sceneObject.objectId(), 99999999);
}

// A lock on a group of objects uses each object's own switch or variable of its id: the objects
// that own one travel (for a switch, those of the passed-over type stay; for a variable, they
// travel too), and a variable that only an object holds is written from that object's list.
TEST_F(ImportExportTest, AGroupLockTakesTheObjectsOwningItsItemsAndAnObjectsOwnVariableIsWritten)
{
    std::unique_ptr<ProjectData> project = openProject(source);
    // Two objects own a switch 1003 and two own a variable 1004, one of each pair having type 5.
    // Comparing who travels then shows how the type is treated for switches and for variables.
    addTreeRecord(add<ObjectData>(*project, 8, "door")->switchList, 1003, "open");
    ObjectData *wall = add<ObjectData>(*project, 10, "wall");
    wall->assignField("type", 5);
    addTreeRecord(wall->switchList, 1003, "open");
    ObjectData *box = add<ObjectData>(*project, 9, "box");
    addTreeRecord(box->variableList, 1004, "count");
    addTreeRecord(box->variableList, 1005, "score");
    ObjectData *crate = add<ObjectData>(*project, 11, "crate");
    crate->assignField("type", 5);
    addTreeRecord(crate->variableList, 1004, "count");
    // The lock aims at a group of objects, and objectTypeByType names the type that is passed
    // over. useType decides whether the id under the key is a switch, 0, or a variable, 1.
    const auto lock = [](int useType, const char *key, int id) {
        ObjCommand command;
        command.setField("commandType", 1);
        command.payload()->setField("objectType", 0);
        command.payload()->setField("objectTypeByType", 5);
        command.payload()->setField("useType", useType);
        command.payload()->setField(key, id);
        return command;
    };
    // This command assigns variable 1005 of object id 0, the project itself. The project has no
    // such record; only the box holds one in its own list, which is where the export must find it.
    ObjCommand change;
    change.setField("commandType", 31);
    change.payload()->setField("swtch", false);
    change.payload()->setField("variableObjectId", 0);
    change.payload()->setField("variableId", 1005);
    ObjAction action;
    action.objCommandList = { lock(0, "switchId", 1003), lock(1, "variableId", 1004), change };
    add<ObjectData>(*project, 4, "hero")->actionList.append(action);

    ImportExport exchange(*project);
    exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
    // 4 is the selected hero. 8 owns switch 1003 and is not of type 5, while wall 10 is and stays.
    // Variable 1004 brings both box 9 and crate 11, whose type does not hold it back.
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeObject).keys(), QList<int>({ 4, 8, 9, 11 }));
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeVariable).keys(), QList<int>({ 1005 }));
    QString error;
    ASSERT_TRUE(exchange.exportAssets(folder.filePath("locks"), "locks", "me", "", &error)) << error.toStdString();
    const QJsonObject assets = QJsonDocument::fromJson(
            ZipSupport().unarchiveFile(folder.filePath("locks.tslexport"), "data/asset.json").toByteArray()).object();
    const QJsonArray variables = assets.value("variableList").toArray();
    ASSERT_EQ(variables.size(), 1) << QJsonDocument(assets).toJson().toStdString();
    // The name "score" proves that the entry was written from the box's variable. An entry made
    // from the bare id would have no name to show.
    EXPECT_EQ(variables.first().toObject().value("name").toString(), "score");
}

// Undo and redo of an import show the region of the list it was made from.
TEST_F(ImportExportTest, UndoAndRedoOfAnImportShowTheRegionOfItsList)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    std::unique_ptr<ImportExportJob> job = exchange.prepareImport(&error);
    ASSERT_TRUE(job);
    // The kind has to be set before finishImport, which puts the undo step on the stack. Undo and
    // redo later read the region to show from that step.
    job->jumpKind = ProjectData::DataTypeObject;
    ASSERT_TRUE(exchange.finishImport(*job, job->run(*project), &error)) << error.toStdString();
    const QString region = ProjectData::getLinkJson(ProjectData::DataTypeObject, -1, QVariantMap());
    for (const bool undo : { true, false }) {
        // The pending link is emptied before each step, so the region found afterwards was set by
        // this undo or redo and is not left over from the one before.
        project->jumpLinkJson(QString());
        undo ? undoRedo.undo() : undoRedo.redo();
        EXPECT_EQ(project->getPendingJumpLink(), region) << (undo ? "undo" : "redo");
    }
}

TEST_F(ImportExportTest, ACancelledJobChangesNothingOnDiskOrInTheProject)
{
    const QString archive = exportPluginHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // The archive with the plug-in is used because its import writes scripts into the project
    // folder, which makes it the case where a cancelled job could leave files behind.
    const QStringList before = state(*project, target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    const int steps = undoRedo.undoStack()->count();

    std::unique_ptr<ImportExportJob> job = exchange.prepareImport(&error);
    ASSERT_TRUE(job);
    // The job is cancelled from its own first progress report, when it has already begun to work.
    // run() then returns false, and finishImport is told so.
    job->progress = [&job](int, int) { job->cancel(); };
    EXPECT_FALSE(job->run(*project));
    EXPECT_FALSE(exchange.finishImport(*job, false, &error));
    EXPECT_EQ(state(*project, target), before);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps);
    // The preview was not used up by the cancelled job. This import also supplies the object that
    // the export below starts from.
    EXPECT_TRUE(exchange.importAssets(&error)) << "the preview can still be imported: " << error.toStdString();

    // A cancelled export leaves no archive, nor its parts.
    exchange.refreshForExport(ProjectData::DataTypeObject, { exchange.mappedId(ProjectData::DataTypeObject, 4) });
    const QString path = folder.filePath("again.tslexport");
    job = exchange.prepareExport(path, "again", "", "", &error);
    ASSERT_TRUE(job);
    job->progress = [&job](int, int) { job->cancel(); };
    EXPECT_FALSE(job->run(*project));
    EXPECT_FALSE(exchange.finishExport(*job, false, &error));
    // An export writes to a staged file beside the target and moves it into place at the end.
    // After a cancel neither of the two names may exist.
    EXPECT_FALSE(QFile::exists(path) || QFile::exists(ImportExportJob::stagedPath(path)));

    // The dialogs' model: Cancel before the job's end is taken up changes nothing either.
    const QStringList imported = state(*project, target);
    ImportExportTreeListModel model;
    QSignalSpy ended(&model, &ImportExportTreeListModel::finished);
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    // takeFirst() removes the preview's ending from the spy, so the wait below for one ending is a
    // wait for the import's.
    ASSERT_TRUE(ended.takeFirst().at(1).toBool()) << model.errorText().toStdString();
    // The connection is made after the preview has ended, so that only the import's progress
    // triggers the cancel.
    QObject::connect(&model, &ImportExportTreeListModel::progressChanged, &model, &ImportExportTreeListModel::cancel);
    ASSERT_TRUE(model.startImport());
    ASSERT_TRUE(waitFor([&] { return ended.count() == 1; }));
    EXPECT_FALSE(ended.first().at(1).toBool());
    // finished reports false, but without an error text. The dialog can thus tell a cancelled job
    // from a failed one.
    EXPECT_TRUE(model.errorText().isEmpty()) << "the user who cancelled is not told of a failure";
    EXPECT_EQ(state(*project, target), imported);
}

// A job asked for while another runs waits for it; a running export gives way at once, and
// a waiting request that a newer one replaces ends unrun. Every request ends with finished.
TEST_F(ImportExportTest, ARequestWhileAPreviewRunsWaitsForItAndARunningExportOrImportGivesWay)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    ImportExportTreeListModel model;
    model.setProperty("type", ProjectData::DataTypeObject);
    QSignalSpy ended(&model, &ImportExportTreeListModel::finished);
    using Endings = QList<QPair<int, bool>>;
    // Turns the recorded signals into pairs of job kind and success and empties the spy, so each
    // stage below counts its endings from zero. From the calls made, kind 0 is an export, 1 a
    // preview and 2 an import.
    const auto endings = [&ended] {
        Endings list;
        for (const QList<QVariant> &end : qAsConst(ended))
            list.append({ end.at(0).toInt(), end.at(1).toBool() });
        ended.clear();
        return list;
    };

    // The preview runs to its end; the import asked for meanwhile imports what it found.
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(model.startImport());
    ASSERT_TRUE(waitFor([&] { return ended.count() == 2; }));
    // The import is asked for before any preview has ended, and it still finds the preview's
    // result. Had it started at once, there would have been nothing to import.
    EXPECT_EQ(endings(), Endings({ { 1, true }, { 2, true } })) << model.errorText().toStdString();
    const QList<int> imported = model.importedIds();
    ASSERT_EQ(imported.size(), 1);
    // The object count is the measure for the next stages: as the project keeps receiving
    // requests, it must not move again.
    const int objects = project->collection<ObjectData>().items.size();

    // Only the newest of two waiting requests runs.
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(model.startImport());
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 3; }));
    // The replaced import ends first and unsuccessfully, at the moment the third request takes its
    // place. The running first preview ends next, then the second one, so three requests give
    // three endings.
    EXPECT_EQ(endings(), Endings({ { 2, false }, { 1, true }, { 1, true } }));
    EXPECT_EQ(project->collection<ObjectData>().items.size(), objects) << "the replaced import added nothing";

    // A running import gives way to the next request, adding nothing.
    ASSERT_TRUE(model.startImport());
    ASSERT_TRUE(model.startPreview(archive));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 2; }));
    // Unlike a preview, a running import does not get to finish: it ends with false and the
    // waiting preview then runs. The unchanged object count below shows that its work was dropped.
    EXPECT_EQ(endings(), Endings({ { 2, false }, { 1, true } }));
    EXPECT_TRUE(model.errorText().isEmpty()) << "giving way is no failure to tell";
    EXPECT_EQ(project->collection<ObjectData>().items.size(), objects) << "the import that gave way added something";

    // The first export stops for the second, which writes its archive.
    model.setProperty("itemIdList", QVariant::fromValue(imported));
    // The selection is read from the properties set before it, type and itemIdList, so this call
    // has to come after both and before the first startExport.
    model.refreshForExport();
    const QString first = folder.filePath("first.tslexport");
    const QString second = folder.filePath("second.tslexport");
    ASSERT_TRUE(model.startExport(first, "first", "", ""));
    ASSERT_TRUE(model.startExport(second, "second", "", ""));
    ASSERT_TRUE(waitFor([&] { return ended.count() == 2; }));
    EXPECT_EQ(endings(), Endings({ { 0, false }, { 0, true } })) << model.errorText().toStdString();
    EXPECT_TRUE(model.errorText().isEmpty()) << "giving way is no failure to tell";
    // The first export gave way, so neither its archive nor its staged part may be left. The
    // second has an archive to show under its own name.
    EXPECT_FALSE(QFile::exists(first) || QFile::exists(ImportExportJob::stagedPath(first)));
    EXPECT_TRUE(QFile::exists(second));
}

TEST_F(ImportExportTest, AnArchivePastItsTotalBoundIsRefusedByNameAndAddsNothing)
{
    const QString archive = exportHero();
    std::unique_ptr<ProjectData> project = openProject(target);
    // One state before both attempts is enough, since neither the refused preview nor the refused
    // import may change the project.
    const QStringList before = state(*project, target);
    ImportExport exchange(*project);
    QString error;

    // The preview holds what it reads, so it has a bound of its own.
    std::unique_ptr<ImportExportJob> job = exchange.preparePreview(archive, &error);
    ASSERT_TRUE(job);
    // What a preview reads is held in memory all at once, so its total may not exceed what a
    // single member is allowed.
    EXPECT_LE(job->maxTotal, ZipSupport::kMaxEntrySize);
    // Eight bytes are fewer than the description alone needs, so the bound is passed right at the
    // start, whatever else the archive holds. The message names the archive and the bound.
    job->maxTotal = 8;
    EXPECT_FALSE(exchange.finishPreview(*job, job->run(*project), &error));
    EXPECT_EQ(error, ZipSupport::tooLargeMessage(archive, 8));

    // A fresh preview with its normal bound is needed, since the refused one left nothing to
    // import.
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    const int steps = undoRedo.undoStack()->count();
    job = exchange.prepareImport(&error);
    ASSERT_TRUE(job);
    job->maxTotal = 8;
    EXPECT_FALSE(exchange.finishImport(*job, job->run(*project), &error));
    EXPECT_EQ(error, ZipSupport::tooLargeMessage(archive, 8));
    EXPECT_EQ(state(*project, target), before);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps);

    // Within the bound the same job brings the members in, read one at a time.
    job->maxTotal = ZipSupport::kMaxTotalSize;
    // The same job object is run a second time after its refusal, now with the regular bound. A
    // run therefore has to start its counting from zero.
    ASSERT_TRUE(job->run(*project));
    // Members are asked for by their exact name in the archive. A path that leads out and back to
    // the same ending is a different name and is not found.
    EXPECT_TRUE(job->hasMember("img/003.png"));
    EXPECT_FALSE(job->hasMember("../img/003.png"));
    EXPECT_TRUE(exchange.finishImport(*job, true, &error)) << error.toStdString();
    EXPECT_EQ(exchange.importedIds(ProjectData::DataTypeImage).size(), 1);
}

TEST(ImportExportNamesTest, CoffeeScriptSourcesOfAnyCaseRunTheirJavaScript)
{
    // The suffix is recognised in any case, and the script's name always gets a lower-case ".js".
    // For a plug-in written in JavaScript there is no compiled companion, so the answer is empty
    // rather than the same name.
    PluginData plugin;
    plugin.filename = "/game/plugins/002.COFFEE";
    EXPECT_EQ(plugin.scriptFilename(), "/game/plugins/002.js");
    EXPECT_EQ(ImportExport::getCompiledScriptName("plugins/002.COFFEE"), "plugins/002.js");
    EXPECT_TRUE(ImportExport::getCompiledScriptName("plugins/002.js").isEmpty());
}

// The built-in particle samples are archives an import takes: the description on one line,
// the data folder, one particle animation and no digests.
TEST_F(ImportExportTest, TheBuiltInParticleSamplesAreArchivesTheImportTakes)
{
    std::unique_ptr<ProjectData> project = openProject(target);
    const QStringList samples { "Bleeding", "Bonfire", "Candle", "Charge", "Explosion", "Explosion2",
                                "Explosion3", "Firepillar", "Firepillar2", "Firepowder", "Fireworks", "Flame",
                                "Flame2", "Fountain", "Fountain2", "Galaxy", "Rain", "Recovery", "Smoke",
                                "Snow", "Stars", "Steam", "Warp" };
    for (const QString &sample : samples) {
        const QString archive = folder.filePath(sample + ".tslexport");
        // The sample is copied out of the program's resources first, so that the archive is read
        // from an ordinary file as it would be after a user's choice.
        ASSERT_TRUE(QFile::copy(":/resource/assets/" + sample + ".tslexport", archive)) << sample.toStdString();
        ZipSupport zip;
        // The list is compared as a whole, so order counts and an extra member would fail too.
        // There are no picture folders, as the samples bring no files.
        EXPECT_EQ(zip.getZipFilelist(archive),
                  QStringList({ "meta.json", "data/", "data/asset.json", "data/digest.json" }))
                << sample.toStdString();
        const QByteArray meta = zip.unarchiveFile(archive, "meta.json").toByteArray();
        EXPECT_TRUE(QRegularExpression(R"(^\{"title":"\w+","author":"","description":"","datetime":"\d{4}/\d\d/\d\d \d\d:\d\d:\d\d"\}$)")
                            .match(QString::fromUtf8(meta)).hasMatch())
                << meta.toStdString();
        EXPECT_EQ(zip.unarchiveFile(archive, "data/digest.json").toByteArray(), "{}");
        ImportExport exchange(*project);
        QString error;
        EXPECT_TRUE(exchange.refreshForImport(archive, &error)) << sample.toStdString() << " " << error.toStdString();
        EXPECT_EQ(exchange.title(), sample);
        // One particle animation is all a sample offers. The samples are only previewed here, so
        // the one project stays unchanged through the loop.
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).size(), 1) << sample.toStdString();
    }
}

TEST_F(ImportExportTest, ItemsWithoutFilesAreWrittenWhole)
{
    std::unique_ptr<ProjectData> project = openProject(source);
    SceneData *scene = add<SceneData>(*project, 2, "field");
    // The scene names background music 7 but is set not to use it, and the project has no such
    // record. The number must be written as it is, neither dropped nor replaced because nothing
    // was found for it.
    scene->assignValue("playBgmType", 0);
    scene->assignValue("bgmId", 7);
    ImportExport exchange(*project);
    exchange.refreshForExport(ProjectData::DataTypeScene, { 2 });
    QString error;
    ASSERT_TRUE(exchange.exportAssets(folder.filePath("field"), "field", "", "", &error)) << error.toStdString();
    const QJsonObject assets = QJsonDocument::fromJson(
            ZipSupport().unarchiveFile(folder.filePath("field.tslexport"), "data/asset.json").toByteArray()).object();
    EXPECT_EQ(assets.value("sceneList").toArray().first().toObject().value("bgmId").toInt(), 7)
            << "a member not in use stays in the archive";
}

TEST_F(ImportExportTest, AFailedImportTakesBackOnlyWhatItAdded)
{
    // An archive whose image file went missing.
    const QString whole = exportHero();
    const QString archive = folder.filePath("broken.tslexport");
    {
        // The archive is copied member by member without the picture, while the digest list is
        // copied unchanged. It therefore still speaks of "img/003.png".
        ZipSupport reader;
        ZipSupport writer;
        ASSERT_TRUE(writer.create(archive));
        // Folder entries are left out as well; the members' names hold their paths, and the import
        // has to manage without the folders.
        for (const QString &name : reader.getZipFilelist(whole)) {
            if (name.endsWith('/') || name == "img/003.png")
                continue;
            ASSERT_TRUE(writer.addData(name, reader.unarchiveFile(whole, name).toByteArray()));
        }
        ASSERT_TRUE(writer.close());
    }
    std::unique_ptr<ProjectData> project = openProject(target);
    add<ObjectData>(*project, 1, "mine");
    // The rename is a finished step on the undo stack before the import. It is the step that a
    // careless rollback, one undo too many, would take back.
    undoRedo.beginSequence("user edit");
    project->collection<ObjectData>().getData(1)->setName("renamed");
    undoRedo.endSequence();
    const int steps = undoRedo.undoStack()->index();
    ImportExport exchange(*project);
    QString error;
    // The preview succeeds because the digest of the picture is in the list. Only the import needs
    // the bytes, so the failure comes late, when something may already have been added.
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << "the preview compares digests only";
    {
        MessageCapture messages;
        EXPECT_FALSE(exchange.importAssets(&error));
        EXPECT_TRUE(messages.hasWarning("imageData not found \"img/003.png\"")) << messages.warningText().toStdString();
    }
    EXPECT_FALSE(error.isEmpty());
    // The stack's index is compared and not its length: it tells how many steps are in force, so
    // the rename counts as done and nothing stands beyond it.
    EXPECT_EQ(undoRedo.undoStack()->index(), steps);
    EXPECT_EQ(project->collection<ImageData>().items.size(), 0);
    EXPECT_TRUE(project->collection<ImageData>().root.children.isEmpty()) << "no folder left behind";
    EXPECT_EQ(project->collection<ObjectData>().getData(1)->name, "renamed") << "the user's edit stays";
    // An import taken back by an ordinary undo would still be waiting for redo. Redo must find
    // nothing, so the failed step has to leave the stack entirely.
    undoRedo.redo();
    EXPECT_TRUE(project->collection<ImageData>().root.children.isEmpty()) << "nothing of the import to redo";
}

// An object 4 scrolling text 8, drawn in font 7 from the file "fonts/<fontName>.ttf", or in the
// editor's own font, which has no file in the project.
QString exportFontUser(const QTemporaryDir &dir, const QString &archive, const QString &fontName = "pixel")
{
    // With the built-in font no file is written, none is expected in fontFileSet, and the font
    // record travels alone. With another name the file lies where the project looks for it, at
    // "fonts/<name>.ttf".
    const bool builtIn = fontName == FontSupport::kBuiltInFontName;
    std::unique_ptr<ProjectData> project = std::make_unique<ProjectData>();
    project->setProjectFilename(dir.path() + "/Game.tslproject");
    if (!builtIn) {
        EXPECT_TRUE(QDir(dir.path()).mkpath("fonts"));
        QFile file(dir.path() + "/fonts/" + fontName + ".ttf");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are no real font. Export and import treat the file as content to copy and
        // digest, so any text will do, and a test can tell by it whose file it is looking at.
        file.write("font bytes of the exporting project");
    }
    auto *font = new FontData();
    font->setId(7);
    font->name = "pixel";
    // The flag separates fonts drawn from a picture from those drawn from a font file. Off, it is
    // fontName that names the file, which is a different thing from the record's name "pixel".
    font->setImageFontFlag(false);
    font->setFontName(fontName);
    project->collection<FontData>().appendData(font);
    auto *text = new TextData();
    text->setId(8);
    text->name = "greeting";
    text->setFontId(7);
    project->collection<TextData>().appendData(text);
    auto *object = new ObjectData();
    object->setId(4);
    object->name = "sign";
    ObjCommand command;
    command.setField("commandType", 27);
    command.payload()->setField("textId", 8);
    ObjAction action;
    action.objCommandList = { command };
    object->actionList.append(action);
    project->collection<ObjectData>().appendData(object);
    ImportExport exchange(*project);
    exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
    // The selection starts at the object and passes through the text to the font and on to the
    // font's file. Font files are kept by name in a set of their own, as they have no id.
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeText).keys(), QList<int>({ 8 }));
    EXPECT_EQ(exchange.idSet(ProjectData::DataTypeFont).keys(), QList<int>({ 7 }));
    EXPECT_EQ(exchange.fontFileSet().keys(), builtIn ? QStringList() : QStringList({ fontName }));
    QString error;
    EXPECT_TRUE(exchange.exportAssets(archive, "fonts", "", "", &error)) << error.toStdString();
    // archive is passed without a suffix, and the path returned is the file that was really
    // written, with the suffix the export adds.
    return archive + ImportExport::kSuffix;
}

// A font drawn from a file equals a project font only when the project font's own file has the
// digest of the archive's file: a font in the editor's own font brings no file and is always new.
TEST_F(ImportExportTest, AFontEqualsAProjectFontOnlyThroughItsFilesDigest)
{
    struct Case {
        const char *fontName;
        const char *projectBytes;
        bool equal;
    };
    // The record and font names match in every case and only the bytes vary. The built-in font has
    // no bytes on either side, so there is no digest to agree on and it does not count as equal.
    const QList<Case> cases = { { "pixel", "font bytes of the exporting project", true },
                                { "pixel", "the receiving project's own font", false },
                                { FontSupport::kBuiltInFontName, nullptr, false } };
    for (const Case &c : cases) {
        // The trace is built from the case's texts; the check for null is needed because a
        // std::string cannot be joined with a null pointer.
        SCOPED_TRACE(std::string(c.fontName) + (c.projectBytes ? c.projectBytes : ""));
        QTemporaryDir from;
        QTemporaryDir into;
        // Each case writes to the same archive path from a fresh source folder, so an earlier
        // case's archive is replaced by this one's.
        const QString archive = exportFontUser(from, folder.filePath("sign"), c.fontName);
        std::unique_ptr<ProjectData> project = openProject(into);
        if (c.projectBytes) {
            ASSERT_TRUE(QDir(into.path()).mkpath("fonts"));
            QFile own(into.path() + "/fonts/" + c.fontName + ".ttf");
            ASSERT_TRUE(own.open(QIODevice::WriteOnly));
            own.write(c.projectBytes);
            own.close();
        }
        FontData *font = add<FontData>(*project, 3, "own");
        font->setImageFontFlag(false);
        font->setFontName(c.fontName);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeFont).value(7).caution, c.equal);
        // Equal, the archive's font 7 maps to the project's font 3. Otherwise it is new, and as 3
        // is taken it cannot get that id.
        EXPECT_EQ(exchange.mappedId(ProjectData::DataTypeFont, 7) == 3, c.equal);
    }
}

TEST_F(ImportExportTest, FontFilesTravelUnderAFreeNameAndNeverLeaveTheProject)
{
    const QString archive = exportFontUser(source, folder.filePath("sign"));
    EXPECT_TRUE(ZipSupport().getZipFilelist(archive).contains("fonts/pixel.ttf"));

    // The receiving project has another font file of that name: it stays, the new one is renamed.
    std::unique_ptr<ProjectData> project = openProject(target);
    ASSERT_TRUE(QDir(target.path()).mkpath("fonts"));
    QFile own(target.path() + "/fonts/pixel.ttf");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the receiving project's own font");
    own.close();
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    // The free name is settled in the preview already: "pixel" is taken by a file with other
    // bytes, so the archive's becomes "pixel(1)". The dialog can show it before anything is
    // written.
    EXPECT_EQ(exchange.fontFileSet().value("pixel").name, "pixel(1)");
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    QFile copied(target.path() + "/fonts/pixel(1).ttf");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "font bytes of the exporting project");
    // own was closed after writing and is opened again here to see that the file on disk was not
    // replaced.
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "the receiving project's own font");
    const FontData *font = project->collection<FontData>().getData(exchange.mappedId(ProjectData::DataTypeFont, 7));
    const TextData *text = project->collection<TextData>().getData(exchange.mappedId(ProjectData::DataTypeText, 8));
    const ObjectData *object = project->collection<ObjectData>().getData(exchange.mappedId(ProjectData::DataTypeObject, 4));
    ASSERT_TRUE(font && text && object);
    // A font refers to its file by name, so the renaming has to reach the record too. With the old
    // name it would be drawn in the project's own, different font.
    EXPECT_EQ(font->fontName(), "pixel(1)");
    EXPECT_EQ(text->fontId(), font->getId());
    EXPECT_EQ(object->actionList.value(0).objCommandList.value(0).getValue("textId").toInt(), text->getId());

    // A fonts folder that is a link out of the project takes nothing.
    QTemporaryDir linked;
    QTemporaryDir outside;
    std::unique_ptr<ProjectData> other = openProject(linked);
    // The project's "fonts" is a link to a folder outside. The preview accepts the archive, and
    // the import must refuse to write through the link and leave no font record.
    ASSERT_TRUE(QFile::link(outside.path(), linked.path() + "/fonts"));
    ImportExport refused(*other);
    ASSERT_TRUE(refused.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_FALSE(refused.importAssets(&error));
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(other->collection<FontData>().items.isEmpty());
}

// A failed import leaves no fonts folder behind in a project that had none.
TEST_F(ImportExportTest, AFailedFontImportTakesBackTheFontsFolderItMade)
{
    const QString exported = exportFontUser(source, folder.filePath("sign"));
    const QString archive = folder.filePath("fontless.tslexport");
    ZipSupport writer;
    ASSERT_TRUE(writer.create(archive));
    // The callback is called for every member and says with true that the copying may go on.
    // Returning true for the font file without writing it leaves it out of the new archive; the
    // "fonts/" folder entry stays.
    ASSERT_TRUE(ZipSupport().forEachEntry(exported, [&writer](const QString &name, const QByteArray &bytes) {
        if (name == "fonts/pixel.ttf")
            return true;
        return name.endsWith('/') ? writer.addFolder(name) : writer.addData(name, bytes);
    }));
    ASSERT_TRUE(writer.close());

    std::unique_ptr<ProjectData> project = openProject(target);
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    EXPECT_FALSE(exchange.importAssets(&error));
    // The target had no such folder, and the import makes it before it notices that the file
    // cannot be had. Taking the import back includes removing the folder.
    EXPECT_FALSE(QFileInfo::exists(target.path() + "/fonts"));
    EXPECT_TRUE(project->collection<FontData>().items.isEmpty());
}

// A font's file is the member of its own name: another font whose name only begins with it, even
// when it comes first in the archive, is not taken for it.
TEST_F(ImportExportTest, AFontFileIsTheMemberOfItsOwnName)
{
    const QString exported = exportFontUser(source, folder.filePath("sign"));
    const QString archive = folder.filePath("reordered.tslexport");
    ZipSupport writer;
    ASSERT_TRUE(writer.create(archive));
    ASSERT_TRUE(ZipSupport().forEachEntry(exported, [&writer](const QString &name, const QByteArray &bytes) {
        // The other font is added right behind the folder entry and so before "pixel.ttf". A
        // search for the first member beginning with "fonts/pixel" would find it; the complete
        // name with its suffix has to match.
        if (name.endsWith('/'))
            return writer.addFolder(name) && (name != "fonts/" || writer.addData("fonts/pixel.old.ttf", "another font"));
        return writer.addData(name, bytes);
    }));
    ASSERT_TRUE(writer.close());

    std::unique_ptr<ProjectData> project = openProject(target);
    ASSERT_TRUE(QDir(target.path()).mkpath("fonts"));
    ImportExport exchange(*project);
    QString error;
    ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
    ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
    // The name "pixel" is free in this project, so the file keeps it. The content tells which of
    // the two members was taken.
    EXPECT_EQ(contents(target.path() + "/fonts/pixel.ttf"), "font bytes of the exporting project");
}

TEST_F(ImportExportTest, ParticleImagesTravelWithTheirEmittersAndEqualOnesAreReused)
{
    QString archive;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        // Only the animation will be selected. The picture is reached through the emitter's
        // templateId and the sound through its playSeId, both with ids that the archive must carry
        // along.
        particleImage(*project, source, 2, Qt::green);
        add<SeData>(*project, 7, "pop")->assignFilename(file(source, "audio/se007.ogg", "pop"));
        AnimParticle &emitter = addSparks(*project, 2);
        emitter.setField("playSe", true);
        emitter.setField("playSeId", 7);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeAnimation, { 5 });
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("sparks"), "sparks", "", "", &error)) << error.toStdString();
        archive = folder.filePath("sparks.tslexport");
        const QStringList members = ZipSupport().getZipFilelist(archive);
        EXPECT_TRUE(members.contains("img/particle002.png"));
        // mid(0, 3) compares just the beginning of the list: the description, then one folder for
        // each sort of file. What follows is checked by name above.
        EXPECT_EQ(members.mid(0, 3), QStringList({ "meta.json", "img/", "audio/" }))
                << "the folder comes second, as with images";
    }
    struct Case {
        const char *what;
        QColor own;
        bool reused;
    } cases[] = { { "another picture under the same id", Qt::blue, false }, { "the same picture", Qt::green, true } };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        std::unique_ptr<ProjectData> project = openProject(dir);
        // The target's particle image has id 2 as well, in both cases. Only the colour tells
        // whether it is the same picture.
        particleImage(*project, dir, 2, c.own);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << error.toStdString();
        ASSERT_TRUE(exchange.importAssets(&error)) << error.toStdString();
        const int imageId = exchange.mappedId(ImportExportReferences::kParticleImage, 2);
        EXPECT_EQ(imageId == 2, c.reused) << c.what;
        const AnimationData *sparks =
                project->collection<AnimationData>().getData(exchange.mappedId(ProjectData::DataTypeAnimation, 5));
        ASSERT_TRUE(sparks) << c.what;
        EXPECT_EQ(sparks->particleList.value(0).intField("templateId"), imageId) << c.what;
        // In the first case the imported picture is green under a new id; in the second the
        // project's own green one is used, so both expected colours are green by different routes.
        EXPECT_EQ(project->animParticleImageList().image(imageId).image.pixelColor(0, 0),
                  c.reused ? c.own : QColor(Qt::green)) << c.what;
        undoRedo.undo();
        // After the undo the project has its own particle image alone, also in the case that added
        // a second. The list of particle images is thus part of the import's undo step.
        EXPECT_EQ(project->animParticleImageList().getIdList(), QList<int>({ 2 })) << c.what;
    }
}

// A new particle image keeps the id it had, 0 among them, while the project leaves it free.
TEST_F(ImportExportTest, ANewParticleImageKeepsItsIdWhileItIsFree)
{
    QString archive;
    {
        std::unique_ptr<ProjectData> project = openProject(source);
        // Id 0 is a valid particle image id, so no step may take it for "none". In the export it
        // has to appear as a key like any other.
        particleImage(*project, source, 0, Qt::green);
        addSparks(*project, 0);
        ImportExport exchange(*project);
        exchange.refreshForExport(ProjectData::DataTypeAnimation, { 5 });
        const QMap<int, AssetEntry> exported = exchange.idSet(ImportExportReferences::kParticleImage);
        ASSERT_EQ(exported.keys(), QList<int>({ 0 }));
        EXPECT_TRUE(exported.first().name.isEmpty()) << "a particle image has no name";
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).value(5).animationType, int(AnimationData::Particle))
                << "an animation's entry tells its type, for its icon";
        // -1 stands for an entry that is no animation. Animation entries carry their type, so the
        // same member can serve both sorts of row.
        EXPECT_EQ(exported.first().animationType, -1);
        QString error;
        ASSERT_TRUE(exchange.exportAssets(folder.filePath("sparks"), "sparks", "", "", &error)) << error.toStdString();
        archive = folder.filePath("sparks.tslexport");
    }
    struct Case {
        const char *what;
        QList<int> own; // the project's particle images, each another picture
        int expected;
    } cases[] = { { "a free id", {}, 0 }, { "a taken id", { 0 }, 1 } };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        std::unique_ptr<ProjectData> project = openProject(dir);
        // When the project has a blue image 0, the green one is no match and 0 is taken, so it
        // gets 1. In an empty project it stays 0.
        for (int id : c.own)
            particleImage(*project, dir, id, Qt::blue);
        ImportExport exchange(*project);
        QString error;
        ASSERT_TRUE(exchange.refreshForImport(archive, &error)) << c.what << error.toStdString();
        EXPECT_TRUE(exchange.idSet(ImportExportReferences::kParticleImage).value(0).name.isEmpty())
                << c.what << ": the preview names no particle image either";
        EXPECT_EQ(exchange.idSet(ProjectData::DataTypeAnimation).value(5).animationType, int(AnimationData::Particle))
                << c.what << ": the archive's animation tells its type too";
        ASSERT_TRUE(exchange.importAssets(&error)) << c.what << error.toStdString();
        EXPECT_EQ(exchange.mappedId(ImportExportReferences::kParticleImage, 0), c.expected) << c.what;
        const AnimationData *sparks =
                project->collection<AnimationData>().getData(exchange.mappedId(ProjectData::DataTypeAnimation, 5));
        ASSERT_TRUE(sparks) << c.what;
        // The emitter must name the id the image really got. In the first case nothing changes, 0
        // to 0; in the second templateId goes from 0 to 1.
        EXPECT_EQ(sparks->particleList.value(0).intField("templateId"), c.expected) << c.what;
        EXPECT_EQ(project->animParticleImageList().image(c.expected).image.pixelColor(0, 0), QColor(Qt::green))
                << c.what;
    }
}

TEST_F(ImportExportTest, ChosenPathsAreCheckedBeforeAnythingIsWrittenOrRead)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.tslexport"));
    // The link's target does not exist, so a check for an existing file that follows links would
    // find nothing there. The second link sits at the ".part" name, where an export to "beside"
    // would put its staged file.
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere"), folder.filePath("link.tslexport")));
    ASSERT_TRUE(QFile::link(folder.filePath("elsewhere"), folder.filePath("beside.tslexport.part")));
    QFile plain(folder.filePath("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        QString chosen;
        QString expected;
    } cases[] = {
        { "relative/name", QString() },
        { "", QString() },
        { folder.filePath("sub.tslexport"), QString() },
        { folder.filePath("link.tslexport"), QString() },
        { folder.filePath("beside"), QString() },
        { folder.filePath("new"), folder.filePath("new.tslexport") },
        { folder.filePath("Upper.TSLEXPORT"), folder.filePath("Upper.TSLEXPORT") },
        { folder.filePath("pack.zip"), folder.filePath("pack.zip.tslexport") },
        { folder.filePath("old.zuvexport"), folder.filePath("old.zuvexport") },
        { folder.filePath("notes.txt"), folder.filePath("notes.txt.tslexport") },
    };
    // An empty expected path means refusal. The suffix is added unless the name already ends with
    // one of the archive suffixes, whatever its case: "pack.zip" becomes "pack.zip.tslexport",
    // while "Upper.TSLEXPORT" stays.
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(ImportExport::exportPath(c.chosen, &error), c.expected) << c.chosen.toStdString();
        // Path and error exclude each other: a refused path comes with a text for the user, and an
        // accepted one leaves the text empty.
        EXPECT_EQ(error.isEmpty(), !c.expected.isEmpty()) << c.chosen.toStdString();
    }
    QString error;
    // For reading, the path must lead to an existing file, so a name that is not there and a
    // folder with the right suffix are both turned down.
    for (const char *name : { "missing.tslexport", "sub.tslexport" })
        EXPECT_TRUE(ImportExport::importPath(folder.filePath(name), &error).isEmpty()) << name;
    // A file of any name is taken back, which the reading then takes or refuses.
    for (const char *name : { "pack.zip", "renamed.txt" }) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_EQ(ImportExport::importPath(folder.filePath(name), &error), folder.filePath(name));
    }
}

// The import's file dialog lists every name an export keeps as chosen.
TEST(ImportExportNamesTest, TheImportFilterListsEveryNameAnExportKeeps)
{
    const QStringList patterns = ImportExport::archivePatterns().split(' ');
    QString error;
    for (const char *name : { "enemy-export.zip", "enemy.tslexport", "old.zuvexport", "enemy" }) {
        // The name is first passed through exportPath, because the filter has to offer what is
        // written and not what was typed. "enemy" for instance is written as "enemy.tslexport".
        const QString written = QFileInfo(ImportExport::exportPath(QDir::temp().filePath(name), &error)).fileName();
        ASSERT_FALSE(written.isEmpty()) << name << error.toStdString();
        EXPECT_TRUE(QDir::match(patterns, written)) << written.toStdString() << " is not offered by "
                                                    << ImportExport::archivePatterns().toStdString();
    }
}

TEST_F(ImportExportTest, AFailedExportKeepsTheOldFileAndABadArchiveAddsNothing)
{
    std::unique_ptr<ProjectData> project = openProject(source);
    fillSource(*project, source);
    const QString kept = folder.filePath("kept.tslexport");
    // This file stands for an earlier export at the chosen place. Each failure below must leave
    // its content as it was.
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    ImportExport exchange(*project);
    QString error;
    // The project has no object 77, so the selection is empty and the export fails before it
    // writes anything.
    exchange.refreshForExport(ProjectData::DataTypeObject, { 77 });
    EXPECT_FALSE(exchange.exportAssets(kept, "t", "a", "d", &error)) << "nothing to export";
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old content") << "a failed export deletes or replaces nothing";
    old.close();
    // The image file went missing after the archive was begun.
    ASSERT_TRUE(QFile::remove(source.path() + "/img/003.png"));
    exchange.refreshForExport(ProjectData::DataTypeObject, { 4 });
    QTranslator english;
    // The translation is installed just around the failing export, so the text is compared in
    // English and later checks run without the translator.
    ASSERT_TRUE(english.load("en_US", EDITOR_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&english);
    EXPECT_FALSE(exchange.exportAssets(kept, "t", "a", "d", &error));
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(error.toStdString(), "Failed to create file for export.") << "the user reads the failure in the window's language";
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old content");
    old.close();
    // Neither the staged archive nor the temporary file beside it may be left once the export has
    // failed.
    EXPECT_FALSE(QFile::exists(kept + ".part") || QFile::exists(kept + ".part.tmp"));
    // Back in place, so that the archives below fail for their own faults.
    picture(source, "003.png", Qt::blue);

    // Archives lacking a member, holding something other than items, or holding members whose
    // names leave the archive's folder are refused whole.
    const QByteArray meta = ImportExport::metaJson("t", "a", "d");
    const QByteArray hero = "{\"objectList\":[{\"id\":4,\"name\":\"x\"}]}";
    // logged is a message expected exactly once and is left empty where no particular text is
    // checked. A null title likewise means that the title is not looked at.
    struct Case {
        const char *what;
        QList<QPair<QString, QByteArray>> members;
        const char *logged = "";
        const char *title = nullptr; // what the title reads after the failure, when checked
    } cases[] = {
        { "no author", { { "meta.json", "{\"title\":\"t\",\"description\":\"d\"}" }, { "data/asset.json", "{}" } },
          "author not found", "t" },
        { "no title", { { "meta.json", "{\"author\":\"a\",\"description\":\"d\"}" }, { "data/asset.json", "{}" } },
          "title not found" },
        { "no items", { { "meta.json", meta } }, "data/asset.json not found", "t" },
        { "numbers for items", { { "meta.json", meta }, { "data/asset.json", "{\"objectList\":[1, 2]}" } },
          "Failed to parse objectData" },
        { "a number for an image", { { "meta.json", meta }, { "data/asset.json", "{\"imageList\":[3]}" } },
          "Failed to parse imageData" },
        { "a number for a sound effect", { { "meta.json", meta }, { "data/asset.json", "{\"seList\":[3]}" } },
          "Failed to parse seData" },
        { "a text for an operation key",
          { { "meta.json", meta }, { "data/asset.json", "{\"operationKeyList\":[\"jump\"]}" } },
          "Failed to parse operationKey" },
        { "a list for the items", { { "meta.json", meta }, { "data/asset.json", "[]" } } },
        { "a parent folder", { { "meta.json", meta }, { "data/asset.json", hero }, { "../evil.png", "x" } } },
        { "a nested parent folder", { { "meta.json", meta }, { "data/asset.json", hero }, { "img/../../evil", "x" } } },
        { "an absolute path", { { "meta.json", meta }, { "data/asset.json", hero }, { "/tmp/evil.png", "x" } } },
        { "a drive", { { "meta.json", meta }, { "data/asset.json", hero }, { "C:/evil.png", "x" } } },
    };
    // Every case is written to the same path, so the former archive is removed first. The one
    // exchange serves all cases, which also shows that no refusal affects the next.
    for (const Case &c : cases) {
        const QString path = folder.filePath("broken.tslexport");
        QFile::remove(path);
        ZipSupport zip;
        ASSERT_TRUE(zip.create(path));
        for (const auto &member : c.members)
            ASSERT_TRUE(zip.addData(member.first, member.second)) << c.what;
        // The digests are added to every archive, so their absence cannot be the reason for a
        // refusal.
        ASSERT_TRUE(zip.addData("data/digest.json", "{}") && zip.close());
        MessageCapture messages;
        EXPECT_FALSE(exchange.refreshForImport(path, &error)) << c.what;
        if (c.logged[0])
            EXPECT_EQ(messages.count(c.logged), 1) << c.what;
        // When the author is absent the title was already read and stays readable. It also shows
        // in which part of the archive the reading stopped.
        if (c.title)
            EXPECT_EQ(exchange.title(), c.title) << c.what << ": the description's members are kept as read";
        EXPECT_FALSE(exchange.importAssets(&error)) << c.what;
        // The single object is the project's own hero. The import after a refused preview must add
        // nothing to it.
        EXPECT_EQ(project->collection<ObjectData>().items.size(), 1) << c.what;
    }
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath("../evil.png")));

    // A file whose suffix is no plain one would name a file of the archive's choosing.
    const QString path = folder.filePath("suffix.tslexport");
    ZipSupport zip;
    ASSERT_TRUE(zip.create(path));
    // The member and the item agree on the name "img/003.p g", so the picture can be found. What
    // stands in the way is its suffix with a space in it.
    ASSERT_TRUE(zip.addData("meta.json", meta) && zip.addData("img/003.p g", "x")
                && zip.addData("data/asset.json",
                                   "{\"imageList\":[{\"id\":3,\"name\":\"i\",\"filename\":\"img/003.p g\"}]}")
                && zip.addData("data/digest.json", "{}") && zip.close());
    // The preview takes this archive, as it compares items and makes no files. The suffix matters
    // only when the import has to form a file name of its own from it, and there it is refused.
    ASSERT_TRUE(exchange.refreshForImport(path, &error)) << error.toStdString();
    EXPECT_FALSE(exchange.importAssets(&error));
    EXPECT_EQ(project->collection<ImageData>().items.size(), 1) << "the project's own image alone";
}

} // namespace
