#include "UnpackStaging.h"

#include "ConfinedFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace {

const char *const kSource = "cpp/tool/UnpackStaging";
const char *const kPrefix = ".tesal-unpack-";
const char *const kFiles = "files";
const char *const kReplaced = "replaced";
const char *const kLock = "lock";
// The places in the order of the moves, present from before the first move on.
const char *const kPlaces = "places.json";
// The places once every move is done.
const char *const kFinished = "finished.json";

// The places a leftover's record lists; false when it has none that can be read.
bool readPlaces(const QString &leftover, QStringList *places)
{
    QFile file(leftover + '/' + kPlaces);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return false;
    for (const QJsonValue &place : document.array()) {
        if (!place.isString())
            return false;
        places->append(place.toString());
    }
    return true;
}

// Moves the kept file back to its place, over what the unpacking put there; never out of the
// target, over a folder or through a link.
bool putBack(ConfinedFolder &target, const QString &kept, const QString &place)
{
    const QString path = QDir::cleanPath(target.folder() + '/' + place);
    const QFileInfo at(path);
    if (place.endsWith('/') || !QFileInfo(kept).isFile() || !target.makeFolderInside(at.path()) || at.isSymLink()
            || at.isDir()) {
        return false;
    }
    return (!at.exists() || QFile::remove(path)) && QFile::rename(kept, path);
}

// Puts back the files set aside, the last one first, so that a place replaced twice gets its
// first file back. The places of those that went back are added to restored; false when any
// could not.
bool putBackAll(const QString &leftover, ConfinedFolder &target, QStringList *restored)
{
    const QDir replaced(leftover + '/' + kReplaced);
    const QStringList kept = replaced.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (kept.isEmpty())
        return true;
    QStringList places;
    if (!readPlaces(leftover, &places)) {
        qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__ << "no record of the places of"
                   << kept.size() << "files set aside in" << leftover;
        return false;
    }
    QVector<int> indexes;
    bool all = true;
    for (const QString &name : kept) {
        bool isIndex = false;
        const int index = name.toInt(&isIndex);
        if (isIndex && index >= 0 && index < places.size())
            indexes.append(index);
        else
            all = false;
    }
    std::sort(indexes.rbegin(), indexes.rend());
    for (int index : qAsConst(indexes)) {
        const QString &place = places.at(index);
        if (putBack(target, replaced.filePath(QString::number(index)), place)) {
            restored->append(place);
        } else {
            qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__ << "cannot put back" << place;
            all = false;
        }
    }
    return all;
}

// A leftover of an unpacking that was cut short: the record of its moves tells whether they
// finished; if not, every file it set aside goes back before the leftover is removed.
void recoverLeftover(const QString &leftover, ConfinedFolder &target)
{
    QLockFile lock(leftover + '/' + kLock);
    // Only a lock whose process is gone is stale, however old it is.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        qDebug() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__ << "in use" << leftover;
        return;
    }
    QStringList restored;
    const bool finished = QFileInfo::exists(leftover + '/' + kFinished);
    if (!finished && !putBackAll(leftover, target, &restored)) {
        qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__
                   << "kept the leftover of an unpacking that was cut short, as not every file it set aside could be"
                   << "put back; put back" << restored << "; the rest are in" << leftover;
        return;
    }
    lock.unlock();
    if (!QDir(leftover).removeRecursively()) {
        qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__ << "cannot remove" << leftover;
        return;
    }
    if (restored.isEmpty())
        qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__
                   << "removed the leftover of an unpacking that was cut short" << leftover;
    else
        qWarning() << kSource << "UnpackStaging::recoverLeftovers" << __LINE__
                   << "an unpacking was cut short; put back the files it had replaced:" << restored;
}

} // namespace

UnpackStaging::UnpackStaging(const QString &target)
    : mDir(target + '/' + kPrefix + "XXXXXX")
{
    if (!mDir.isValid())
        return;
    mLock = std::make_unique<QLockFile>(mDir.filePath(kLock));
    if (mLock->tryLock(0) && QDir(mDir.path()).mkdir(kFiles) && QDir(mDir.path()).mkdir(kReplaced))
        return;
    qWarning() << kSource << "UnpackStaging::UnpackStaging" << __LINE__ << "cannot prepare" << mDir.path();
    mLock.reset();
}

UnpackStaging::~UnpackStaging()
{
    if (!mDir.isValid())
        return;
    if (mKept) {
        mDir.setAutoRemove(false);
        return;
    }
    // Until the record goes, what is left tells whether the files set aside are to go back.
    QDir(mDir.filePath(kReplaced)).removeRecursively();
    QDir(mDir.filePath(kFiles)).removeRecursively();
}

bool UnpackStaging::isValid() const
{
    return mDir.isValid() && mLock;
}

QString UnpackStaging::errorString() const
{
    return mDir.isValid() ? QString("cannot prepare %1").arg(mDir.path()) : mDir.errorString();
}

QString UnpackStaging::keptPath(int index) const
{
    return QString("%1/%2/%3").arg(mDir.path(), kReplaced).arg(index);
}

bool UnpackStaging::beginMoves(const QStringList &places)
{
    QSaveFile file(mDir.filePath(kPlaces));
    const bool written = file.open(QIODevice::WriteOnly)
            && file.write(QJsonDocument(QJsonArray::fromStringList(places)).toJson(QJsonDocument::Compact)) >= 0
            && file.commit();
    if (!written)
        qWarning() << kSource << "UnpackStaging::beginMoves" << __LINE__ << "cannot write" << file.fileName();
    return written;
}

bool UnpackStaging::finishMoves()
{
    // One rename: the record says either that moves are under way or that they are done.
    const bool marked = QFile::rename(mDir.filePath(kPlaces), mDir.filePath(kFinished));
    if (!marked)
        qWarning() << kSource << "UnpackStaging::finishMoves" << __LINE__ << "cannot mark" << mDir.path();
    return marked;
}

void UnpackStaging::recoverLeftovers(const QString &target)
{
    ConfinedFolder folder(target);
    const QFileInfoList found = QDir(target).entryInfoList({ QString(kPrefix) + '*' },
                                                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &leftover : found) {
        // A link is nobody's leftover; what it leads to is not ours to touch.
        if (!leftover.isSymLink())
            recoverLeftover(leftover.absoluteFilePath(), folder);
    }
}
