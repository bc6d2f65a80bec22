/*
 * Helpers for files, paths, type conversion, and the choice of unused ids and names; they keep no
 * state between calls. Copying, linking and writing share one pattern: the new content is prepared
 * under a temporary name in the target's folder and then renamed over the target, so a failure
 * before the rename leaves the target's content as it was. Folder removal recurses through a
 * helper that treats links as entries and does not enter them. A new name is found by splitting
 * off the number of the wanted name and counting past the largest one in use.
 */
#include "DataSupport.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSValue>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

const char *const kSource = "cpp/tool/DataSupport";

// Owner write only: other users must not gain access to a file whose removal fails.
void addWritePermission(const QString &path)
{
    const QFileInfo info(path);
    // chmod would reach the link's target, which may lie outside the tree.
    if (info.isSymLink())
        return;
    // Adds to the present rights, so the other bits stay as they are.
    QFile::setPermissions(path, info.permissions() | QFile::WriteOwner | QFile::WriteUser);
}

// Removes one entry of a folder being emptied; a link is removed as a link.
bool removeEntry(const QString &folder, const QFileInfo &entry)
{
    // isDir() follows links, so without the second test a link to a folder would have that
    // folder's contents deleted.
    if (entry.isDir() && !entry.isSymLink()) {
        if (DataSupport::rmdir(entry.filePath()))
            return true;
        qWarning() << kSource << "DataSupport::rmdir" << __LINE__ << "Failed to rmdir" << folder << entry.fileName();
        return false;
    }
    if (DataSupport::removeFile(entry.filePath()))
        return true;
    qWarning() << kSource << "DataSupport::rmdir" << __LINE__ << "Failed to remove" << entry.fileName();
    return false;
}

// Position of the full stop before the suffix in the last path component, or -1.
int suffixDot(const QString &fileName)
{
    // In "a.b/c" the full stop belongs to the folder, so there is no suffix.
    const int dot = fileName.lastIndexOf('.');
    return dot > fileName.lastIndexOf('/') ? dot : -1;
}

bool isAsciiLetter(QChar c)
{
    const ushort code = c.unicode();
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

bool isAsciiDigits(const QString &text)
{
    // Compares with '0' to '9' because QChar::isDigit also accepts the digits of other scripts.
    return !text.isEmpty()
            && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// The number that follows the base as plain digits ("Bullet007"), or 0.
int trailingNumber(const QString &name, const QString &base)
{
    // The caller has checked that name starts with base. Digits too large for an int give 0, like
    // a name without a number.
    const QString rest = name.mid(base.size());
    if (!isAsciiDigits(rest))
        return 0;
    bool ok = false;
    const int number = rest.toInt(&ok);
    return ok ? number : 0;
}

// The number in "base(n)", or 0. Only the canonical decimal form counts, so
// "(01)", "(+2)" and "( 3)" are not numbers here.
int bracketNumber(const QString &name, const QString &base)
{
    const int n = base.size();
    // The shortest match needs three characters after the base: two brackets and one digit. For
    // "A(12)" and base "A", n is 1 and the inner text is the 2 characters from index 2.
    if (name.size() < n + 3 || name.at(n) != '(' || !name.endsWith(')'))
        return 0;
    const QString inner = name.mid(n + 1, name.size() - n - 2);
    bool ok = false;
    const int number = inner.toInt(&ok);
    // A form such as "(-2)" passes as -2, which has no effect because the caller takes the maximum
    // with 0.
    return ok && QString::number(number) == inner ? number : 0;
}

// The copy holds the whole source, and on disk, before it may replace anything.
bool isCompleteCopy(const QString &srcPath, const QString &copyPath)
{
    QFile copy(copyPath);
    // Read-only suffices for the flush, and a copy of a read-only source is read-only.
    if (!copy.open(QIODevice::ReadOnly) || copy.size() != QFileInfo(srcPath).size())
        return false;
    return ::fsync(copy.handle()) == 0;
}

} // namespace

namespace DataSupport {

bool copyFile(const QString &srcPath, const QString &dstPath)
{
    // In the target's folder, so the final rename stays within one file system.
    const QString tempPath = dstPath + ".tmp";
    // QFile::copy refuses an existing destination, so a leftover temporary would block the copy.
    if (fileExists(tempPath))
        removeFile(tempPath);
    if (!QFile::copy(srcPath, tempPath)) {
        qWarning() << kSource << "DataSupport::copyFile" << __LINE__ << "Failed to copy" << srcPath << tempPath;
        removeFile(tempPath);
        return false;
    }
    if (!isCompleteCopy(srcPath, tempPath)) {
        qWarning() << kSource << "DataSupport::copyFile" << __LINE__ << "Incomplete copy" << srcPath << tempPath;
        removeFile(tempPath);
        return false;
    }
    // The old file keeps a second name until the new one has taken its place; the rename
    // replaces the target in one step, so the target is always the old or the new file.
    QString backupPath;
    if (fileExists(dstPath)) {
        backupPath = dstPath + ".tmp2";
        if (fileExists(backupPath))
            removeFile(backupPath);
        // Where a hard link cannot be made, the copy goes on without the second name.
        if (::link(QFile::encodeName(dstPath).constData(), QFile::encodeName(backupPath).constData()) != 0)
            backupPath.clear();
    }
    // The system call replaces an existing target, which QFile::rename would refuse to do.
    const bool renamed = ::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(dstPath).constData()) == 0;
    if (!renamed) {
        qWarning() << kSource << "DataSupport::copyFile" << __LINE__ << "Failed to rename" << tempPath << dstPath
                   << std::strerror(errno);
        removeFile(tempPath);
    }
    if (!backupPath.isEmpty())
        removeFile(backupPath);
    return renamed;
}

// Makes dstPath another name of the existing file, so both share one content. link() fails when
// its new name exists, hence the detour through a temporary name and a replacing rename. A failed
// link returns false without a warning; a failed rename is logged.
bool linkFile(const QString &existingPath, const QString &dstPath)
{
    const QString tempPath = dstPath + ".tmp";
    if (fileExists(tempPath))
        removeFile(tempPath);
    if (::link(QFile::encodeName(existingPath).constData(), QFile::encodeName(tempPath).constData()) != 0)
        return false;
    if (::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(dstPath).constData()) != 0) {
        qWarning() << kSource << "DataSupport::linkFile" << __LINE__ << "Failed to rename" << tempPath << dstPath
                   << std::strerror(errno);
        removeFile(tempPath);
        return false;
    }
    return true;
}

// Creates one level only: a missing parent or an existing folder makes it fail.
bool mkdir(const QString &path)
{
    if (QDir().mkdir(path))
        return true;
    qWarning() << kSource << "DataSupport::mkdir" << __LINE__ << "Failed to mkdir" << path;
    return false;
}

// Deletes a folder with all it holds; one that is already gone counts as success. It stops at the
// first entry that cannot be removed, and what was deleted until then stays deleted.
bool rmdir(const QString &path)
{
    // Cleaning drops a trailing separator, which would leave no folder name.
    const QFileInfo info(QDir::cleanPath(path));
    // Has to precede the existence test, which is false for a dangling link and would report
    // success with the link still there.
    if (info.isSymLink())
        return removeEntry(info.path(), info);
    if (!info.exists())
        return true;
    // Entries of a write-protected folder cannot be deleted.
    addWritePermission(info.filePath());
    // Hidden and system entries are listed too, since one left behind would make the final rmdir
    // fail.
    const QFileInfoList entries = QDir(info.filePath())
            .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!removeEntry(path, entry))
            return false;
    }
    const QDir parent = info.dir();
    if (parent.rmdir(info.fileName()))
        return true;
    qWarning() << kSource << "DataSupport::rmdir" << __LINE__ << "Failed to rmdir" << path << parent.path() << info.fileName();
    return false;
}

// Returns false for a path that does not exist, so callers clearing leftovers test for existence
// first.
bool removeFile(const QString &path)
{
    addWritePermission(path);
    return QFile::remove(path);
}

// When the file cannot be opened, bytes keeps its old content; after a size mismatch it holds what
// was read, although the result is false.
bool readFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << "DataSupport::readFile" << __LINE__ << "Failed to open" << path << file.errorString();
        return false;
    }
    bytes = file.readAll();
    if (bytes.size() != file.size()) {
        qWarning() << kSource << "DataSupport::readFile" << __LINE__ << "read bytes differs" << bytes.size() << file.size();
        return false;
    }
    return true;
}

const char *const kWriteTemporaryInfix = ".tesal-save-";

// The temporary's name for a write to path: beside the target's name while both fit in one
// name of the file system, else the infix alone.
QString writeTemporaryTemplate(const QString &path)
{
    // QTemporaryFile replaces the six X characters with a random part that makes the name unique.
    const QString random = "XXXXXX";
    const QFileInfo target(path);
    // Measured in encoded bytes, as the limit is, because one character can take several. The
    // infix and the random part add 18 bytes to the target's own name.
    const int length = QFile::encodeName(target.fileName() + kWriteTemporaryInfix + random).size();
    if (length <= kMaxFileNameBytes)
        return path + kWriteTemporaryInfix + random;
    return target.path() + '/' + kWriteTemporaryInfix + random;
}

// Replaces the file at path with bytes, or creates it. Each early return leaves the deletion of
// the temporary to the destructor of QTemporaryFile, so only the renamed file outlives the call.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(writeTemporaryTemplate(path));
    if (!file.open()) {
        qWarning() << kSource << "DataSupport::writeFile" << __LINE__ << "Failed to open" << path << file.errorString();
        return false;
    }
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        qWarning() << kSource << "DataSupport::writeFile" << __LINE__ << "write bytes differs" << written << bytes.size();
        return false;
    }
    // The new file takes the old one's rights (a temporary starts as owner-only).
    const QFileInfo old(path);
    file.setPermissions(old.exists() ? old.permissions()
                                     : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ReadOther);
    // write() may only have filled a buffer, so a full disk can first show here. The data must
    // reach the disk before the rename, or a crash could leave the new name with incomplete
    // content.
    if (!file.flush() || ::fsync(file.handle()) != 0) {
        qWarning() << kSource << "DataSupport::writeFile" << __LINE__ << "Failed to flush" << path << std::strerror(errno);
        return false;
    }
    file.close();
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        qWarning() << kSource << "DataSupport::writeFile" << __LINE__ << "Failed to rename" << file.fileName() << path
                   << std::strerror(errno);
        return false;
    }
    // The temporary's name is gone after the rename, so the destructor must no longer try to
    // delete it.
    file.setAutoRemove(false);
    return true;
}

// Follows links: a dangling link counts as missing, and a folder counts as existing.
bool fileExists(const QString &path)
{
    return QFileInfo::exists(path);
}

QString getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString getPath(const QString &path)
{
    return QFileInfo(path).path();
}

QString getAbsolutePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Gives the part after the last full stop, "gz" for "a.tar.gz", and an empty string without one.
QString getSuffix(const QString &fileName)
{
    const int dot = suffixDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

// Replaces only the last suffix: "a.tar.gz" with "png" becomes "a.tar.png". A name without a
// suffix gets one appended.
QString changeSuffix(const QString &fileName, const QString &suffix)
{
    const int dot = suffixDot(fileName);
    return dot < 0 ? fileName + "." + suffix : fileName.left(dot + 1) + suffix;
}

// A drive letter and colon count on every platform, also without a slash after them, as in "C:x".
bool isAbsolutePath(const QString &path)
{
    if (path.startsWith('/'))
        return true;
    return path.size() >= 2 && isAsciiLetter(path.at(0)) && path.at(1) == ':';
}

// Compares the cleaned absolute paths as text, so ".." is resolved but links are not. The folder
// itself does not count as inside, and the added slash keeps "/a/bc" out of "/a/b".
bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(cleanFolder + '/');
}

// Accepts a relative name with forward slashes that has no "." or ".." component. Doubled slashes
// pass, since empty parts are skipped. This looks at the text alone; links on disk are not
// considered.
bool isConfinedName(const QString &name)
{
    if (name.isEmpty() || isAbsolutePath(name) || name.contains('\\'))
        return false;
    const QStringList parts = name.split('/', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == "." || part == "..")
            return false;
    }
    return !parts.isEmpty();
}

QString getIconPath(const QString &name)
{
    return ":/icon/" + name;
}

QString getResourcePath(const QString &name)
{
    return ":/" + name;
}

// The result is the 64 raw bytes of the digest, not hexadecimal text.
QByteArray getHash(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha512);
}

// The smallest power of two that is not below n: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned getPowerOfTwo(unsigned n)
{
    const unsigned largest = 1u << 31;
    unsigned power = 1;
    // Without the second condition, an n above 2^31 would shift power to 0 and the loop would
    // never end. Such an n gets 2^31.
    while (power < n && power < largest)
        power <<= 1;
    return power;
}

// The default applies only to a missing key; a value present but not convertible gives false.
bool getBool(const QVariantMap &map, const QString &key, bool defaultValue)
{
    return map.contains(key) ? map.value(key).toBool() : defaultValue;
}

// As with getBool, a present value that does not convert gives 0 and not the default.
int getInt(const QVariantMap &map, const QString &key, int defaultValue)
{
    return map.contains(key) ? map.value(key).toInt() : defaultValue;
}

// Elements that are not numbers become 0, so the result keeps the length and positions of the
// input.
QList<int> getIntList(const QVariantList &list)
{
    QList<int> numbers;
    numbers.reserve(list.size());
    for (const QVariant &value : list)
        numbers.append(value.toInt());
    return numbers;
}

QList<int> getIntList(const QStringList &list)
{
    QList<int> numbers;
    numbers.reserve(list.size());
    for (const QString &text : list)
        numbers.append(text.toInt());
    return numbers;
}

QList<int> getIntListFromQml(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QList<int>>())
        return value.value<QList<int>>();
    // A script array arrives wrapped in a QJSValue, which has to be unpacked before toList() can
    // see its elements. A value that is no list ends as an empty list.
    const QVariant plain = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    return getIntList(plain.toList());
}

QStringList getStringList(const QList<int> &list)
{
    QStringList texts;
    texts.reserve(list.size());
    for (int number : list)
        texts.append(QString::number(number));
    return texts;
}

QStringList getStringList(const QList<double> &list)
{
    QStringList texts;
    texts.reserve(list.size());
    // Keeps six significant digits, so 0.1234567 becomes "0.123457" and reading the text back can
    // lose precision.
    for (double number : list)
        texts.append(QString::number(number, 'g', 6));
    return texts;
}

// Splitting an empty text would give one empty string, so that case returns no elements. Empty
// parts inside a text stay: "1,,2" gives three.
QStringList getStringList(const QString &text, const QString &separator)
{
    return text.isEmpty() ? QStringList() : text.split(separator, Qt::KeepEmptyParts);
}

QStringList getStringList(const QString &text, QChar separator)
{
    return getStringList(text, QString(separator));
}

QVariantList getVariantList(const QList<int> &list)
{
    QVariantList values;
    values.reserve(list.size());
    for (int number : list)
        values.append(number);
    return values;
}

QString joinIntList(const QList<int> &list, const QString &separator)
{
    return getStringList(list).join(separator);
}

// Returns the smallest id from first upwards that is not in use. For 4, 2, 1, 2 and first 1 the
// candidate moves to 2, then 3, skips the second 2 and stops at 4, giving 3.
int allocateNewId(const QList<int> &ids, int first)
{
    QList<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Walking the sorted ids, each one equal to the candidate pushes it up;
    // duplicates and ids below first fall behind the candidate and are skipped.
    int candidate = first;
    for (int id : qAsConst(sorted)) {
        if (id > candidate)
            break;
        if (id == candidate)
            ++candidate;
    }
    return candidate;
}

// Splits a name into base and number and reports the style in mode, which must not be null: -2 for
// brackets, the digit count for plain digits, 0 for none. "Tree(2)" gives "Tree" and -2;
// "Bullet007" gives "Bullet" and 3.
QString splitNumberedName(const QString &name, int *mode)
{
    static const QRegularExpression bracketNumber("\\(\\d+\\)$");
    static const QRegularExpression trailingDigits("\\d+$");
    QString base = name;
    *mode = 0;
    QRegularExpressionMatch match = bracketNumber.match(base);
    if (match.hasMatch()) {
        base.truncate(match.capturedStart());
        *mode = -2;
    } else if ((match = trailingDigits.match(base)).hasMatch()) {
        base.truncate(match.capturedStart());
        *mode = match.capturedLength();
    }
    return base;
}

// A free name comes back unchanged. If "Bullet007" is taken and "Bullet009" is the highest, the
// split gives "Bullet" with width 3 and the result is "Bullet010".
QString getValidName(const QStringList &names, const QString &name)
{
    if (!names.contains(name))
        return name;
    int mode = 0;
    const QString base = splitNumberedName(name, &mode);
    return getVacantName(names, base, mode);
}

// Continues after the largest number used with base; gaps are not filled. A mode of 0 or more
// appends digits padded to that width, and -2 always appends brackets. Another negative mode
// returns the bare base while it is free and brackets otherwise.
QString getVacantName(const QStringList &names, const QString &base, int mode)
{
    const bool digitMode = mode >= 0;
    bool baseTaken = false;
    // Wider than the int numbers it collects, so adding 1 to the largest int cannot overflow.
    qint64 largest = 0;
    for (const QString &name : names) {
        if (name == base) {
            baseTaken = true;
            continue;
        }
        if (!name.startsWith(base))
            continue;
        if (digitMode && name.size() > base.size()) {
            qDebug() << kSource << "getVacantName" << __LINE__ << name;
            qDebug() << kSource << "getVacantName" << __LINE__ << name.mid(base.size());
        }
        // Names that merely share the beginning, such as "Bullets" for "Bullet", yield 0 and
        // change nothing.
        largest = qMax<qint64>(largest, digitMode ? trailingNumber(name, base) : bracketNumber(name, base));
    }
    // The width is a minimum, so 999 in width 3 is followed by 1000. Mode 0 adds no padding: a
    // taken "Bullet" leads to "Bullet1".
    if (digitMode)
        return base + QString("%1").arg(largest + 1, mode, 10, QChar('0'));
    if (mode != -2 && !baseTaken)
        return base;
    return base + "(" + QString::number(largest + 1) + ")";
}

} // namespace DataSupport
