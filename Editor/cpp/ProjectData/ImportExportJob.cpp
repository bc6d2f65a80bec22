#include "ImportExportJob.h"

#include "ProjectData.h"
#include "tool/JsonWrapper.h"
#include "tool/ZipSupport.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const char *const kSource = "cpp/ProjectData/ImportExportJob";

const QStringList &previewMembers()
{
    static const QStringList names { "meta.json", "data/asset.json", "data/digest.json" };
    return names;
}

} // namespace

ImportExportJob::ImportExportJob(Mode mode, const QString &archive)
    // A preview holds what it reads in memory, so it reads no more than one entry may hold.
    : maxTotal(mode == Preview ? ZipSupport::kMaxEntrySize : ZipSupport::kMaxTotalSize)
    , mMode(mode)
    , mArchive(archive)
{
}

ImportExportJob::~ImportExportJob() = default;

bool ImportExportJob::hasMember(const QString &name) const
{
    // Only names that were unpacked: a name from the archive's lists may point anywhere.
    return mUnpacked && mUnpackedNames.contains(name)
            && QFileInfo(mUnpacked->filePath(name)).size() <= ZipSupport::kMaxEntrySize;
}

QByteArray ImportExportJob::member(const QString &name) const
{
    if (!hasMember(name))
        return QByteArray();
    QFile file(mUnpacked->filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int ImportExportJob::stepCount() const
{
    if (mMode != Export)
        return paths.size();
    return int(std::count_if(members.begin(), members.end(), [](const Member &m) { return m.isItemEnd(); })) + 1;
}

bool ImportExportJob::step()
{
    if (mCancelled)
        return false;
    mDone++;
    // A preview's progress is its comparison's, counted per archive item when it is finished.
    if (progress && mMode != Preview)
        progress(mDone, stepCount());
    return true;
}

bool ImportExportJob::run(ProjectData &project)
{
    mDone = 0;
    bool done = false;
    switch (mMode) {
    case Export: done = runExport(project); break;
    case Preview: done = runPreview(project); break;
    case Import: done = runImport(); break;
    }
    qDebug() << kSource << "ImportExportJob::run" << mMode << done << mCancelled;
    return done && !mCancelled;
}

bool ImportExportJob::runExport(ProjectData &project)
{
    // The finish on the interface thread puts the archive in place, unless cancelled meanwhile.
    ZipSupport zip;
    if (!zip.create(stagedPath(mArchive)))
        return false;
    QStringList digests;
    for (const Member &member : qAsConst(members)) {
        if (member.isItemEnd()) {
            if (!step())
                return false;
            continue;
        }
        bool written = false;
        if (member.name.endsWith('/'))
            written = zip.addFolder(member.name);
        else if (member.sourcePath.isEmpty())
            written = zip.addData(member.name, member.bytes);
        else
            written = zip.addFile(member.name, member.sourcePath);
        if (!written) {
            qWarning() << kSource << "ImportExportJob::runExport" << "Failed to add" << member.name;
            return false;
        }
        if (member.digested) {
            const QByteArray digest = project.getDigest(member.sourcePath);
            digests.append(QString("%1:{\"digest\":%2}")
                                   .arg(JsonWrapper::getJsonString(member.name),
                                        JsonWrapper::getJsonString(QString::fromLatin1(digest.toBase64()))));
        }
    }
    return zip.addData("data/digest.json", ("{" + digests.join(',') + "}").toUtf8()) && zip.close() && step();
}

bool ImportExportJob::runPreview(ProjectData &project)
{
    // The archive's description is read first, then the project's digests, so that the
    // comparison on the interface thread finds every digest in the table. A project file that
    // cannot be read could not be told from an archive's: the preview stops there, and the
    // finish tells it after what the archive's description lacks.
    ZipSupport zip;
    entries = zip.getZipFilelist(mArchive);
    if (!zip.readEntries(mArchive, previewMembers(), &read, maxTotal)) {
        noteFailure(zip);
        return false;
    }
    if (entries.isEmpty())
        return false;
    for (const QString &path : qAsConst(paths)) {
        if (project.getDigest(path).isEmpty()) {
            undigested = path;
            return false;
        }
        if (!step())
            return false;
    }
    return true;
}

bool ImportExportJob::runImport()
{
    ZipSupport zip;
    entries = zip.getZipFilelist(mArchive);
    mUnpacked = std::make_unique<QTemporaryDir>();
    if (!mUnpacked->isValid()) {
        qWarning() << kSource << "ImportExportJob::runImport" << "no temporary folder" << mUnpacked->errorString();
        return false;
    }
    // One walk through the archive, each member streamed to its file: a look-up per member
    // walks a large archive's directory again for each one.
    const auto unpacked = [this](const QString &) { return step(); };
    // A member the archive lacks is reported by the item that needs it.
    const QSet<QString> listed(entries.begin(), entries.end());
    QStringList present;
    for (const QString &path : qAsConst(paths)) {
        if (listed.contains(path))
            present.append(path);
    }
    if (!zip.unarchiveFilelist(mArchive, mUnpacked->path(), present, maxTotal, unpacked)) {
        qWarning() << kSource << "ImportExportJob::runImport" << "the members could not be unpacked";
        noteFailure(zip);
        return false;
    }
    mUnpackedNames = QSet<QString>(present.begin(), present.end());
    return true;
}

void ImportExportJob::noteFailure(const ZipSupport &zip)
{
    const QString refusal = zip.refusalMessage(mArchive, maxTotal);
    if (!refusal.isEmpty())
        failure = refusal;
}
