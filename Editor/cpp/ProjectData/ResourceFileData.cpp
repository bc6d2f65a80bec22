/*
 * Ties a record to its one file on disk: finding the record, copying the file into the project
 * folder on save, and reading and writing its two file names as JSON. Reading goes through
 * assignFilename(), so a derived class that overrides it sees the loaded path too. Saving and
 * writing both take the name from regularFilename(), so a regular name written to the project data
 * matches the one the file is copied to.
 */
#include "ResourceFileData.h"

#include "AnimOnlyData.h"
#include "AnimationData.h"
#include "BgmData.h"
#include "FontData.h"
#include "ImageData.h"
#include "MovieData.h"
#include "ObjectData.h"
#include "PluginData.h"
#include "ProjectData.h"
#include "RecordJson.h"
#include "SceneData.h"
#include "ScenePartData.h"
#include "SeData.h"
#include "SwitchData.h"
#include "TextData.h"
#include "TilesetData.h"
#include "TransitionPortalData.h"
#include "TreeItem.h"
#include "VariableData.h"
#include "VoiceData.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <type_traits>

ResourceFileData::ResourceFileData(int dataType, QObject *parent)
    : QObject(parent)
{
    this->dataType = dataType;
}

ResourceFileData::ResourceFileData(const ResourceFileData &other)
    : QObject()
    , NameData(other)
    , filename(other.filename)
    , mSrcFilename(other.mSrcFilename)
{
}

ResourceFileData &ResourceFileData::operator=(const ResourceFileData &other)
{
    id = other.id;
    name = other.name;
    filename = other.filename;
    mSrcFilename = other.mSrcFilename;
    return *this;
}

bool ResourceFileData::operator==(const ResourceFileData &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name && filename == other.filename
            && mSrcFilename == other.mSrcFilename;
}

ResourceFileData *ResourceFileData::find(int dataType, int id)
{
    ProjectData *project = ProjectData::instance();
    ResourceFileData *record = nullptr;
    if (project) {
        ProjectData::forDataType(dataType, [&](auto *kind) {
            using T = std::remove_pointer_t<decltype(kind)>;
            // A kind whose class does not derive from ResourceFileData has to drop out at compile
            // time, since its pointer would not convert; the result then stays null.
            if constexpr (std::is_base_of_v<ResourceFileData, T>)
                record = project->treeData(kind, QVariant())->getData(id);
        });
    }
    return record;
}

QString ResourceFileData::regularFilename() const
{
    const QString suffix = DataSupport::getSuffix(filename);
    // The width of three is a minimum: with the prefix "x" and a png file, id 7 gives x007.png and
    // id 1234 gives x1234.png.
    return QString("%1%2.%3").arg(filePrefix()).arg(id, 3, 10, QChar('0')).arg(suffix.isEmpty() ? defaultSuffix() : suffix);
}

bool ResourceFileData::save()
{
    ProjectData *project = ProjectData::instance();
    // A record without a file counts as saved even when no project is open; one with a file then
    // fails.
    if (filename.isEmpty())
        return true;
    if (!project)
        return false;
    const QString target = project->getProjectPath() + '/' + regularFilename();
    if (filename == target)
        return true;
    // A missing file must not keep the rest of the project from being saved: the record
    // keeps its name, and the save tells the user.
    if (!DataSupport::fileExists(filename)) {
        project->addMissingResourceFile(filename);
        return true;
    }
    if (!project->copyResourceFile(filename, target)) {
        qWarning() << "cpp/ProjectData/ResourceFileData" << "ResourceFileData::save" << __LINE__ << "Failed to copy"
                   << filename << target;
        return false;
    }
    // The digest needs both paths, so the record takes the new one last. A failed copy has already
    // returned and left filename as it was.
    project->copyDigest(filename, target);
    filename = target;
    return true;
}

bool ResourceFileData::isUsableFile(const QString &path) const
{
    Q_UNUSED(path)
    return true;
}

void ResourceFileData::assignFilename(const QString &path)
{
    filename = path;
}

void ResourceFileData::readFileMembers(const JsonWrapper &item, const QString &reader)
{
    QString path = RecordJson::readResourcePath(item, "filename", reader);
    // A name no file system can hold (a lone surrogate) could never be copied by a save.
    if (QString::fromUtf8(path.toUtf8()) != path) {
        qWarning() << "cpp/ProjectData/ResourceFileData" << reader << __LINE__
                   << "refused a file name that cannot be stored, of" << id << name;
        path.clear();
    }
    // A refused name arrives here as an empty path, so it also replaces the file name the record
    // had before.
    assignFilename(path);
    mSrcFilename = RecordJson::readString(item, "srcFilename");
}

QStringList ResourceFileData::fileMembers(const QVariantMap &options) const
{
    return { jsonMember("filename", writtenFilename(options)), jsonMember("srcFilename", writtenSrcFilename(options)) };
}

QString ResourceFileData::writtenFilename(const QVariantMap &options) const
{
    const bool regular = DataSupport::getBool(options, "useRegularFilename", false);
    // The regular name is built from id and suffix, wherever the file lies now. A record without a
    // file must not take it, or the project data would name a file the record does not have.
    return regular && !filename.isEmpty() ? regularFilename() : RecordJson::resourcePathText(filename);
}

QString ResourceFileData::writtenSrcFilename(const QVariantMap &options) const
{
    return DataSupport::getBool(options, "excludeUnused", false) ? QString() : mSrcFilename;
}
