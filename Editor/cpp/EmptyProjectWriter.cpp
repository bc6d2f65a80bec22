/*
 * Turns a project name, a base folder and a JSON settings text into the files of a new project in
 * one pass. write() makes the folders, copies the built-in files into them, composes the project
 * document as text and saves it, with the project file last. The list builders repeat the names
 * and paths the copy step used, so the document refers to files that are there. The first checked
 * step that fails ends the run, and what earlier steps made stays on disk.
 */
#include "EmptyProjectWriter.h"

#include "ProjectData.h"
#include "ProjectLoader.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "ProjectData/ObjectActionProgramSetting.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SoundSettingData.h"
#include "ProjectData/TransitionFlowData.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

// The built-in files live in this static library: name their resources so the linker keeps them.
static void initNewProjectResources()
{
    // The macro declares an external function, so it has to be expanded outside any namespace;
    // this function therefore stands apart from the helpers below.
    Q_INIT_RESOURCE(newproject);
}

namespace {

const char *const kSource = "cpp/EmptyProjectWriter";
// The slash only separates names here: makeFolders splits the text into ten sibling folders right
// under the project folder, not a nested path. img, plugins and data have to stay in it, as the
// later steps write there.
const char *const kFolderLayout = "audio/data/icon/img/js/movies/animations/fonts/cache/plugins";
const char *const kPluginTarget = "plugins/001.js";
const int kMenuSceneId = 99999999;

QString translated(const char *text)
{
    return QCoreApplication::translate("ProjectData", text);
}

// valueText must already be JSON: a string value goes through text() first, while numbers,
// literals and toJson() results go in as they are.
QString member(const QString &name, const QString &valueText)
{
    return "\t" + JsonWrapper::getJsonString(name) + ": " + valueText;
}

// An array member: its entries one per line, two tabs in.
QString listMember(const QString &name, const QStringList &entries)
{
    QString text = QString("%1\"%2\": [\n").arg("\t", name);
    text += entries.join(",\n");
    return text + "\n\t]";
}

// One record, its members three tabs in.
QString record(const QStringList &members)
{
    return "\t\t{\n\t\t\t" + members.join(",\n\t\t\t") + "\n\t\t}";
}

QString text(const QString &value)
{
    return JsonWrapper::getJsonString(value);
}

// A value counts only when it is a JSON number that is whole and fits an int; all else gives the
// default. For tileWidth with its default 48, 32 gives 32, while "32", 32.5 or a missing member
// gives 48.
int settingInt(const QJsonObject &settings, const char *name, int defaultValue)
{
    const QJsonValue value = settings.value(name);
    return value.isDouble() ? value.toInt(defaultValue) : defaultValue;
}

} // namespace

// Settings that are no JSON object parse to an empty object, so each setting takes its default
// instead of failing. The path is only joined here; write() checks the name before it touches the
// disk.
EmptyProjectWriter::EmptyProjectWriter(const QString &projectName, const QString &projectBasePath,
                                       const QString &settings)
    : mProjectName(projectName)
    , mProjectPath(projectBasePath + '/' + projectName)
    , mSettings(QJsonDocument::fromJson(settings.toUtf8()).object())
{
    initNewProjectResources();
}

// Each name serves as picture resource name, key in the layout file, file name under img and
// record name. A new name needs both a picture and a layout string among the resources, or write()
// returns false; its place in the list decides its image and font ids.
QStringList EmptyProjectWriter::imageFontNames()
{
    return { "font12x12", "font8x8", "font6x10" };
}

QString EmptyProjectWriter::fontPictureResource(const QString &fontName)
{
    return QString(":/resource/png/%1.png").arg(fontName);
}

QString EmptyProjectWriter::letterLayoutResource()
{
    return ":/resource/json/imageFont.json";
}

QString EmptyProjectWriter::autoTilePluginResource()
{
    return ":/resource/plugin/autoTile_Mirelo.js";
}

bool EmptyProjectWriter::write()
{
    qDebug() << kSource << "EmptyProjectWriter::write" << __LINE__ << mProjectPath << mSettings;
    // The name is one folder below the base folder, never a path of its own.
    if (mProjectName.isEmpty() || mProjectName == "." || mProjectName == ".." || mProjectName.contains('/')
        || mProjectName.contains('\\')) {
        qWarning() << kSource << "EmptyProjectWriter::write" << __LINE__ << "refused project name" << mProjectName;
        return false;
    }
    // The folders come first because QFile::copy does not create the target's directory.
    if (!makeFolders() || !copyResources())
        return false;
    QString document;
    if (!buildDocument(&document))
        return false;
    const QString dataPath = mProjectPath + "/data/project.json";
    if (!DataSupport::writeFile(dataPath, document.toUtf8())) {
        qWarning() << kSource << "EmptyProjectWriter::write" << __LINE__ << "failed to save project data" << dataPath;
        return false;
    }
    DataSupport::writeFile(mProjectPath + "/data/digest.json", "{}");
    const QString projectFile = mProjectPath + "/Game.tslproject";
    const QString stamp = QString("%1 %2").arg(ProjectData::kApplicationName, ProjectData::kFormatVersion);
    if (!DataSupport::writeFile(projectFile, stamp.toUtf8())) {
        qWarning() << kSource << "EmptyProjectWriter::write" << __LINE__ << "failed to project file" << projectFile;
        return false;
    }
    UndoRedo::clearRemoveFilename();
    return true;
}

bool EmptyProjectWriter::makeFolders() const
{
    if (!QFileInfo(mProjectPath).isDir() && !DataSupport::mkdir(mProjectPath))
        return false;
    for (const QString &folder : QString(kFolderLayout).split('/')) {
        const QString path = mProjectPath + '/' + folder;
        if (!QFileInfo(path).isDir() && !DataSupport::mkdir(path)) {
            qWarning() << kSource << "EmptyProjectWriter::makeFolders" << __LINE__ << "failed to create directory" << path;
            return false;
        }
    }
    return true;
}

bool EmptyProjectWriter::copyResources() const
{
    // A plain copy: it refuses to replace a file that is already there.
    for (const QString &name : imageFontNames()) {
        const QString target = mProjectPath + "/img/" + name + ".png";
        if (!QFile::copy(fontPictureResource(name), target)) {
            qWarning() << kSource << "EmptyProjectWriter::copyResources" << __LINE__ << "failed to copy image file"
                       << fontPictureResource(name) << target;
            return false;
        }
        // Files in Qt resources are read-only and the copy takes that over, so the owner's write
        // permission has to be set here.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    const QString plugin = mProjectPath + '/' + kPluginTarget;
    if (!QFile::copy(autoTilePluginResource(), plugin)) {
        qWarning() << kSource << "EmptyProjectWriter::copyResources" << __LINE__ << "failed to copy plugin file"
                   << autoTilePluginResource() << plugin;
        return false;
    }
    QFile::setPermissions(plugin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

// The output is set only on success. The font list is the one part that can fail, so it is built
// before the rest is put together.
bool EmptyProjectWriter::buildDocument(QString *document) const
{
    InputMappingData inputMapping;
    inputMapping.setDefaultInputMappingList();
    GameInformationData information;
    // A title that is an empty string is kept; only a missing or non-string title becomes the
    // translated default.
    information.setValue(GameInformationData::Title,
                         mSettings.value("title").isString() ? mSettings.value("title").toString() : translated("Title"));
    qDebug() << kSource << "EmptyProjectWriter::buildDocument" << __LINE__ << information.language();
    const QString actionProgramSetting = ObjectActionProgramSetting().projectText();
    QString fonts;
    if (!fontListMember(&fonts))
        return false;
    // Each entry is one complete member with its name. The list builders' results and fonts
    // already carry theirs, so they are not wrapped in member().
    const QStringList members = {
        member("gameIcon", text(QString())),
        member("gameIconSrcFilename", text(QString())),
        member("gameType", QString::number(settingInt(mSettings, "gameType", -1))),
        member("playerCount", QString::number(settingInt(mSettings, "playerCount", 1))),
        member("tileWidth", QString::number(settingInt(mSettings, "tileWidth", 48))),
        member("tileHeight", QString::number(settingInt(mSettings, "tileHeight", 48))),
        member("screenWidth", QString::number(settingInt(mSettings, "screenWidth", 1280))),
        member("screenHeight", QString::number(settingInt(mSettings, "screenHeight", 720))),
        member("loadingSceneId", "-1"),
        member("initialLocale", text(SystemService::getDebugLocale())),
        member("screenSettings", "0"),
        member("displayMousePointer", "true"),
        member("inputMapping", inputMapping.toJson(QString(), QString())),
        member("gameInformation", information.toJson(QString())),
        member("soundSetting", SoundSettingData().toJson(QString())),
        member("playerCharacter", PlayerCharacterData().toJson(QString())),
        member("actionProgramSetting", actionProgramSetting),
        member("transitionFlow", TransitionFlowData().toJson()),
        sceneListMember(),
        member("tilesetList", "[]"),
        imageListMember(),
        fonts,
        pluginListMember(),
    };
    *document = "{\n" + members.join(",\n") + "\n}\n";
    return true;
}

QString EmptyProjectWriter::sceneListMember() const
{
    // Both texts go in through one arg() call, so a place marker in a translated scene name is not
    // mistaken for the layer's. Untranslated, the layer is named "Menu1".
    const QString scene = QString("{\"id\":%1, \"folder\": false, \"name\": %2, \"layer1\":{\"name\":%3}}")
            .arg(kMenuSceneId).arg(text(translated("menu scene")), text(translated("Menu%1").arg(1)));
    return QString("\t\"sceneList\": [\n\t\t%1\t]").arg(scene);
}

QString EmptyProjectWriter::imageListMember() const
{
    QStringList images;
    int imageId = 0;
    for (const QString &name : imageFontNames()) {
        // Counted up before use, so ids start at 1: font12x12 gets 1, font8x8 2 and font6x10 3.
        // fontListMember relies on this numbering.
        imageId++;
        images.append(record({ "\"id\": " + QString::number(imageId), "\"name\": " + text(name),
                               "\"filename\": " + text(QString("img/%1.png").arg(name)) }));
    }
    return listMember("imageList", images);
}

bool EmptyProjectWriter::fontListMember(QString *listText) const
{
    QFile file(letterLayoutResource());
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << "EmptyProjectWriter::fontListMember" << __LINE__ << "failed to read"
                   << letterLayoutResource();
        return false;
    }
    // A broken file parses to an empty object, so it is reported below as a missing key for the
    // first name.
    const QJsonObject layouts = QJsonDocument::fromJson(file.readAll()).object();
    QStringList fonts;
    int fontId = 0;
    for (const QString &name : imageFontNames()) {
        if (!layouts.value(name).isString()) {
            qWarning() << kSource << "EmptyProjectWriter::fontListMember" << __LINE__ << "key not found" << name;
            return false;
        }
        // Font ids start at 0 and image ids at 1 over the same name list, so imageId is fontId +
        // 1: font8x8 is font 1 and uses image 2. Another start or order in imageListMember would
        // link fonts to the wrong pictures.
        fonts.append(record({ "\"id\": " + QString::number(fontId), "\"name\": " + text(name),
                              "\"imageFontFlag\": true", "\"imageId\": " + QString::number(fontId + 1),
                              "\"fontName\": \"\"", "\"fontSize\": 10", "\"fixedWidth\": true",
                              "\"hankakuWidth\": 1", "\"zenkakuWidth\": 1",
                              "\"letterLayout\": " + text(layouts.value(name).toString()), "\"folder\": false" }));
        fontId++;
    }
    // The one font without a picture: imageId is -1 and the layout is empty. After three image
    // fonts fontId stands at 3, which becomes its id.
    fonts.append(QString("\t\t{ \"fixedWidth\": true, \"folder\": false, \"fontName\": \"mplus-1m-regular\", "
                         "\"fontSize\": 10, \"hankakuWidth\": 10, \"id\": %1, \"imageFontFlag\": false, "
                         "\"imageId\": -1, \"letterLayout\": \"\", \"name\": \"default\", \"ttfName\": \"M+ 1m\", "
                         "\"zenkakuWidth\": 10 }").arg(fontId));
    *listText = listMember("fontList", fonts);
    return true;
}

QString EmptyProjectWriter::pluginListMember() const
{
    PluginData plugin;
    plugin.setId(1);
    plugin.setName(translated(QT_TRANSLATE_NOOP("ProjectData", "AutoTile(Mirelo)")));
    // Relative to the new project's folder, whatever project is open meanwhile.
    plugin.filename = kPluginTarget;
    plugin.enabled = true;
    return listMember("pluginList", { plugin.toJson("\t\t", QString(), false, QVariantMap()) });
}
