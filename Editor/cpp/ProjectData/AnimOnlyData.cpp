/*
 * Manages a ready-made animation file of the project: its properties, its JSON form and the place
 * its files take on disk. Writes of the two file properties go through changeValue, which either
 * assigns at once or registers an undo command. Reading takes the id first, because the folder
 * name built from it is needed to read asset names and to find the information file. Whether
 * assetFilenameList is empty decides the layout: without assets the base class names and saves the
 * single file, with assets the files go into a folder of their own, copied to a staging folder and
 * then renamed into place.
 */
#include "AnimOnlyData.h"

#include "ModifyAnimOnlyDataCommand.h"
#include "ProjectData.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char *const kSource = "..\\Editor\\cpp\\ProjectData\\AnimOnlyData";

// The values are positions in the name string of properties(): indexOf turns a name into one of
// them and changeValue turns it back with name(index). Both must be kept in the same order.
enum Property { Id, Name, Filename, SrcFilename };

// Three digits are a minimum: 7 gives "007", 1234 stays "1234".
QString threeDigits(int id)
{
    return QString("%1").arg(id, 3, 10, QChar('0'));
}

// A list member that is present must be an array.
JsonWrapper arrayMember(const JsonWrapper &json, const QString &key)
{
    const JsonWrapper list = json[key];
    if (!list.isArray())
        JsonWrapper::errorHandler(QString("%1 is no array").arg(key));
    return list;
}

AnimOnlyData::AnimationInfoData readInfo(const JsonWrapper &item)
{
    AnimOnlyData::AnimationInfoData info;
    info.name = item["name"].toString();
    info.totalFrameCount = item["totalFrameCount"].toInt();
    const JsonWrapper keyframes = arrayMember(item, "keyframeList");
    for (int i = 0; i < keyframes.length(); i++)
        info.keyframeList.append(keyframes[i].toInt());
    // An absent size or origin keeps the default of the struct: -1 for width and height, 0 for the
    // origin.
    info.imageWidth = RecordJson::readInt(item, "imageWidth", info.imageWidth);
    info.imageHeight = RecordJson::readInt(item, "imageHeight", info.imageHeight);
    info.originX = RecordJson::readInt(item, "originX", info.originX);
    info.originY = RecordJson::readInt(item, "originY", info.originY);
    return info;
}

// One entry of "animationInfoList" on one line: "{ ", the members joined by ", ", " }".
QString infoText(const AnimOnlyData::AnimationInfoData &info)
{
    QStringList keyframes;
    for (int keyframe : info.keyframeList)
        keyframes << QString::number(keyframe);
    const auto number = [](const char *key, int value) { return QString("\"%1\": %2").arg(QLatin1String(key)).arg(value); };
    const QStringList members { "\"name\": \"" + JsonWrapper::escapeString(info.name) + '"',
                                number("totalFrameCount", info.totalFrameCount),
                                "\"keyframeList\": [ " + keyframes.join(", ") + " ]",
                                number("imageWidth", info.imageWidth), number("imageHeight", info.imageHeight),
                                number("originX", info.originX), number("originY", info.originY) };
    return "{ " + members.join(", ") + " }";
}

} // namespace

bool AnimOnlyData::AnimationInfoData::operator==(const AnimationInfoData &other) const
{
    return name == other.name && totalFrameCount == other.totalFrameCount && keyframeList == other.keyframeList
            && imageWidth == other.imageWidth && imageHeight == other.imageHeight && originX == other.originX
            && originY == other.originY;
}

AnimOnlyData::AnimOnlyData(QObject *parent)
    : ResourceFileData(ProjectData::DataTypeAnimOnly, parent)
{
}

const PropertyNameTable &AnimOnlyData::properties()
{
    static const PropertyNameTable table("AnimOnlyData", "id/name/filename/srcFilename");
    return table;
}

int AnimOnlyData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant AnimOnlyData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case Filename: return filename;
    case SrcFilename: return srcFilename();
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant AnimOnlyData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void AnimOnlyData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case Filename: setFilename(value.toString()); break;
    case SrcFilename: setSrcFilename(value.toString()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void AnimOnlyData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

void AnimOnlyData::changeValue(int index, const QVariant &value)
{
    // Both file setters end here. An equal value stops first, so setting a filename to what it
    // already is leaves no undo step.
    if (getValue(index) == value)
        return;
    // A resource that is not recorded takes the value at once, without a command. Only Filename
    // and SrcFilename arrive here, which is why the else branch can stand for the latter.
    if (!RecordEdit::isRecorded(this)) {
        if (index == Filename)
            assignFilename(value.toString());
        else
            assignSrcFilename(value.toString());
        return;
    }
    ModifyAnimOnlyDataCommand::Register(id, PropertyHash("target", properties().name(index)), value, getLinkJson());
}

void AnimOnlyData::setFilename(const QString &filename) { changeValue(Filename, filename); }
void AnimOnlyData::setSrcFilename(const QString &srcFilename) { changeValue(SrcFilename, srcFilename); }

const AnimOnlyData::AnimationInfoData *AnimOnlyData::getAnimationInfoData(const QString &animationName) const
{
    // With duplicate names the first entry wins. The pointer leads into animationInfoList and
    // holds only until that list is changed; null means no such name.
    for (const AnimationInfoData &info : animationInfoList) {
        if (info.name == animationName)
            return &info;
    }
    return nullptr;
}

const AnimOnlyData *AnimOnlyData::find(int id)
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimOnlyData>().getData(id) : nullptr;
}

QString AnimOnlyData::getLinkJson() const
{
    return RecordJson::linkJson(Gui::RegionMaterial, Gui::SubRegionAnimOnly, { { "animOnlyId", id } });
}

int AnimOnlyData::fileType(const QString &filename)
{
    // Lower-cased first, so "HERO.GIF" and "hero.gif" are both FileGif. Only the name counts; the
    // content is not looked at.
    const QString suffix = DataSupport::getSuffix(filename).toLower();
    if (suffix == "gif")
        return FileGif;
    if (suffix == "sspj")
        return FileSpriteStudio;
    return suffix == "json" ? FileJson : FileOther;
}

bool AnimOnlyData::isPlainFileName(const QString &name)
{
    // Both separators are refused on every platform. "body.png" passes, while "..",
    // "parts/body.png" and "parts\body.png" do not. readLists and AnimOnlyFileSwap::writeNext ask
    // this before they accept a name.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
            && !QFileInfo(name).isAbsolute();
}

QVariant AnimOnlyData::changeAnimOnly(const QString &path)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo || !undoRedo->inTransaction()) {
        qWarning() << kSource << "AnimOnlyData::changeAnimOnly" << __LINE__ << "Use UndoRedo::beginSequence()";
        return false;
    }
    return ModifyAnimOnlyDataCommand::RegisterChangeAnimOnly(id, path, getLinkJson());
}

QString AnimOnlyData::regularFolder() const
{
    return "animations/" + threeDigits(id);
}

QString AnimOnlyData::regularFilename() const
{
    // With assets the resource gets a folder of its own, so equal file names of two resources do
    // not collide: resource 7 keeps "hero.sspj" under "animations/007".
    if (assetFilenameList.isEmpty())
        return ResourceFileData::regularFilename();
    return regularFolder() + '/' + DataSupport::getFileName(filename);
}

bool AnimOnlyData::save()
{
    if (assetFilenameList.isEmpty())
        return ResourceFileData::save();
    ProjectData *project = ProjectData::instance();
    // No main file means nothing to store, which counts as success even without an open project;
    // hence the order of these two checks.
    if (filename.isEmpty())
        return true;
    if (!project)
        return false;
    const QString target = project->getProjectPath() + '/' + regularFilename();
    if (filename == target)
        return true;
    const QString folder = project->getProjectPath() + '/' + regularFolder();
    // Assets are looked for beside the current main file, so all names, main file first, are
    // resolved against one source folder. For resource 7 with "hero.sspj" and "body.png" both are
    // copied to "animations/007.saving" and end up in "animations/007".
    const QString source = QFileInfo(filename).path();
    const QStringList names = QStringList(DataSupport::getFileName(filename)) + assetFilenameList;
    // The folder may hold the files of the last save, which the project data still name: it is
    // touched only once every file to copy is there, and removed only when this save made it.
    for (const QString &name : names) {
        if (!QFileInfo(source + '/' + name).isFile()) {
            qWarning() << kSource << "AnimOnlyData::save" << __LINE__ << "File not found" << source + '/' + name;
            return false;
        }
    }
    // Every file is copied beside the folder first, so a copy that fails leaves the last save's
    // files as they were; only renames then put the copies in place.
    const QString staging = folder + ".saving";
    DataSupport::rmdir(staging);
    if (!QDir().mkpath(staging))
        return false;
    for (const QString &name : names) {
        if (!DataSupport::copyFile(source + '/' + name, staging + '/' + name)) {
            qWarning() << kSource << "AnimOnlyData::save" << __LINE__ << "Failed to copy" << source + '/' + name;
            DataSupport::rmdir(staging);
            return false;
        }
    }
    const bool placed = placeFiles(staging, folder, names);
    DataSupport::rmdir(staging);
    if (!placed)
        return false;
    // Done only after placing succeeded, so a failed save leaves digests and filename as they
    // were.
    for (const QString &name : names)
        project->copyDigest(source + '/' + name, folder + '/' + name);
    // Assigned directly rather than by setFilename, so saving makes no undo step.
    filename = target;
    return true;
}

// Moves the named files from the staging folder into the folder, replacing what is there; when
// a move fails, the files already replaced are put back.
bool AnimOnlyData::placeFiles(const QString &staging, const QString &folder, const QStringList &names)
{
    // Asked before mkpath, since afterwards the folder exists in either case and the rollback
    // could not tell whether to remove it.
    const bool madeFolder = !QFileInfo::exists(folder);
    if (!QDir().mkpath(folder))
        return false;
    // replaced lists names whose former file now waits as ".old", moved those whose new file is in
    // place. A name is in the first only when its second rename fails.
    QStringList replaced, moved;
    bool placed = true;
    for (const QString &name : names) {
        const QString file = folder + '/' + name, kept = file + ".old";
        // QFile::rename does not overwrite, so a leftover ".old" has to go first, and the present
        // file is moved aside before the new one comes in.
        QFile::remove(kept);
        if (QFileInfo::exists(file)) {
            if (!QFile::rename(file, kept)) {
                placed = false;
                break;
            }
            replaced.append(name);
        }
        if (!QFile::rename(staging + '/' + name, file)) {
            placed = false;
            break;
        }
        moved.append(name);
    }
    // On success the ".old" files are dropped; otherwise they are renamed back. Say "hero.sspj"
    // was placed and "body.png" failed after its former file was moved aside: the new "hero.sspj"
    // is removed before its ".old" returns, while "body.png" has nothing in the way and is only
    // renamed back.
    for (const QString &name : replaced) {
        const QString file = folder + '/' + name;
        if (placed) {
            QFile::remove(file + ".old");
            continue;
        }
        if (moved.contains(name))
            QFile::remove(file);
        QFile::rename(file + ".old", file);
    }
    if (!placed) {
        qWarning() << kSource << "AnimOnlyData::placeFiles" << __LINE__ << "Failed to put the copies in place" << folder;
        // Files that had no predecessor are not in replaced, so the loop above passed them by;
        // they are removed here.
        for (const QString &name : moved) {
            if (!replaced.contains(name))
                QFile::remove(folder + '/' + name);
        }
        if (madeFolder)
            DataSupport::rmdir(folder);
    }
    return placed;
}

void AnimOnlyData::readLists(const JsonWrapper &json, bool withFolderPrefix)
{
    // A list absent from the JSON leaves the present one alone; a list that is there replaces it,
    // even by an empty one.
    if (json.containsKey("animationInfoList")) {
        animationInfoList.clear();
        const JsonWrapper list = arrayMember(json, "animationInfoList");
        for (int i = 0; i < list.length(); i++)
            animationInfoList.append(readInfo(list[i]));
    }
    if (!json.containsKey("assetFilenameList"))
        return;
    assetFilenameList.clear();
    const QString prefix = regularFolder() + '/';
    const JsonWrapper assets = arrayMember(json, "assetFilenameList");
    for (int i = 0; i < assets.length(); i++) {
        QString asset = assets[i].toString();
        // The information file may name assets with their folder: for resource 7
        // "animations/007/body.png" becomes "body.png". This has to come before the check below,
        // which refuses a slash.
        if (withFolderPrefix && asset.startsWith(prefix))
            asset = asset.mid(prefix.size());
        // Asset files lie beside the main file and nowhere else.
        if (!isPlainFileName(asset)) {
            qWarning() << kSource << "AnimOnlyData::readLists" << __LINE__ << "refused an asset name" << asset;
            continue;
        }
        assetFilenameList.append(asset);
    }
}

AnimOnlyData::AnimationInfoData AnimOnlyData::animationInfoFromJson(const JsonWrapper &json)
{
    return readInfo(json);
}

AnimOnlyData *AnimOnlyData::fromJson(const JsonWrapper &json, const QString &info)
{
    return RecordJson::readRecord<AnimOnlyData>(json, "AnimOnlyData::fromJson", [&](AnimOnlyData &data) {
        // Has to come first: regularFolder() needs the id for readLists and for the file loadInfo
        // opens.
        data.readIdName(json);
        if (RecordJson::readFolder(json))
            return;
        data.readFileMembers(json, "AnimOnlyData::fromJson");
        // The asset names are read whenever present, so that none is lost without its list of
        // animations; without that list the information file tells the animations.
        data.readLists(json, false);
        if (!json.containsKey("animationInfoList"))
            data.loadInfo(info);
    });
}

AnimOnlyData *AnimOnlyData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

bool AnimOnlyData::loadInfo(const QString &info)
{
    QString text = info;
    // Without text the resource's own file is read, for id 7 "animations/007.json" in the project.
    // If it cannot be opened nothing changes and false is returned; fromJson goes on regardless.
    if (text.isEmpty()) {
        ProjectData *project = ProjectData::instance();
        QFile file((project ? project->getProjectPath() : QString()) + '/' + regularFolder() + ".json");
        if (!file.open(QIODevice::ReadOnly))
            return false;
        text = QString::fromUtf8(file.readAll());
    }
    try {
        const JsonWrapper json(text);
        if (!json.isObject())
            JsonWrapper::errorHandler("no JSON object");
        if (json.containsKey("filename"))
            assignFilename(RecordJson::readResourcePath(json, "filename", "AnimOnlyData::loadInfo"));
        if (json.containsKey("srcFilename"))
            assignSrcFilename(json["srcFilename"].toString());
        readLists(json, true);
    } catch (const JsonWrapperException &exception) {
        RecordJson::warnUnreadable("AnimOnlyData::loadInfo", exception);
        return false;
    }
    return true;
}

// The layout the resource has always been written in: the file members flush left, the lists
// one tab in. A folder is written in the same form.
QString AnimOnlyData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(folder)
    const QString memberIndent = indent + QStringLiteral("\t\t\t");
    QStringList infos, assets;
    for (const AnimationInfoData &info : animationInfoList)
        infos << infoText(info);
    for (const QString &asset : assetFilenameList)
        assets << JsonWrapper::getJsonString(asset);
    QStringList items { indent + "{\n" + memberIndent + jsonMember("id", id),
                        memberIndent + "\"name\": \"" + JsonWrapper::escapeString(name) + '"',
                        "\"filename\":" + JsonWrapper::getJsonString(writtenFilename(options)),
                        "\"srcFilename\":" + JsonWrapper::getJsonString(writtenSrcFilename(options)),
                        "\t\"animationInfoList\": [ " + infos.join(", ") + " ]",
                        "\t\"assetFilenameList\":[" + assets.join(", ") + "]" };
    // extra must be a finished member text: it is joined like the others, with a comma before it,
    // and left out when empty so that no comma dangles.
    if (!extra.isEmpty())
        items << extra;
    return items.join(",\n") + '\n' + indent + '}';
}
