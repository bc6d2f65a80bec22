#ifndef DATASUPPORT_H
#define DATASUPPORT_H

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Stateless helpers for files, ids, names and list conversions. File functions
// log their failures as warnings and report them by returning false.
namespace DataSupport {

// Copies through "<target>.tmp", checked, then renamed over the target in one step: the
// target is always the old or the new file, even when the editor is killed meanwhile. The
// old target keeps the second name "<target>.tmp2" until the new one is in place.
bool copyFile(const QString &srcPath, const QString &dstPath);
// Gives an existing file one more name, replacing what the target held in one step; false
// (the target unchanged) where the file system cannot.
bool linkFile(const QString &existingPath, const QString &dstPath);
// Creates the last component of the path; the parent folder must exist.
bool mkdir(const QString &path);
// Removes a folder with everything in it, hidden entries included. Symbolic
// links are removed as links; what they point to is left alone. True when
// nothing exists at the path.
bool rmdir(const QString &path);
bool removeFile(const QString &path);
bool readFile(const QString &path, QByteArray &bytes);
// Writes to a temporary file beside the target and renames it over the target,
// so a failed write never leaves a truncated file. The temporary is named
// "<target><kWriteTemporaryInfix><six letters or digits>", so that one left by a killed
// editor can be told apart from a user's own file; for a target whose name leaves no room for
// that within kMaxFileNameBytes, it is "<kWriteTemporaryInfix><six letters or digits>".
bool writeFile(const QString &path, const QByteArray &bytes);
extern const char *const kWriteTemporaryInfix;
// The longest name of one file the file systems take, in bytes.
constexpr int kMaxFileNameBytes = 255;
bool fileExists(const QString &path);

QString getFileName(const QString &path);
// The path without its last component; "." for a bare file name.
QString getPath(const QString &path);
// The absolute path of the folder that holds the file.
QString getAbsolutePath(const QString &path);
// The text after the last full stop of the file name; empty when there is none.
QString getSuffix(const QString &fileName);
// Replaces the suffix, or appends it with a full stop when there is none.
QString changeSuffix(const QString &fileName, const QString &suffix);
// True for "/..." and for a drive letter followed by ":".
bool isAbsolutePath(const QString &path);
// A name that stays inside the folder it is taken below: relative, no "." or ".." steps and no
// backslashes (which Windows would read as separators).
bool isConfinedName(const QString &name);
// Whether the path lies below the folder (the folder itself is not below it).
bool isInsideFolder(const QString &path, const QString &folder);
QString getIconPath(const QString &name);
QString getResourcePath(const QString &name);

// The SHA-512 digest, 64 raw bytes.
QByteArray getHash(const QByteArray &bytes);
// The smallest power of two at least n, 1 for 0, at most 2 to the power 31.
unsigned getPowerOfTwo(unsigned n);

bool getBool(const QVariantMap &map, const QString &key, bool defaultValue);
int getInt(const QVariantMap &map, const QString &key, int defaultValue);
QList<int> getIntList(const QVariantList &list);
// Texts that are no decimal number give 0.
QList<int> getIntList(const QStringList &list);
// A list written from QML: a script array may arrive as a script value, a list read from
// C++ as a list of ints.
QList<int> getIntListFromQml(const QVariant &value);
QStringList getStringList(const QList<int> &list);
// Six significant digits, exponent form for very large or small magnitudes.
QStringList getStringList(const QList<double> &list);
// Empty parts are kept; an empty text gives an empty list.
QStringList getStringList(const QString &text, const QString &separator);
QStringList getStringList(const QString &text, QChar separator);
QVariantList getVariantList(const QList<int> &list);
QString joinIntList(const QList<int> &list, const QString &separator);

// The smallest id at or above first that the list does not hold.
int allocateNewId(const QList<int> &ids, int first);
// A name not in the list. mode >= 0: the base followed by one more than the
// largest number that follows it in a name, zero-padded to mode digits.
// mode -1: the base itself when free, else "base(n)" with one more than the
// largest bracketed number. mode -2: always "base(n)".
QString getVacantName(const QStringList &names, const QString &base, int mode);
// The name without its number, and in mode how to number it again: -2 after a bracketed
// number, the count of trailing digits after digits, else 0.
QString splitNumberedName(const QString &name, int *mode);
// The name itself when the list lacks it; else a vacant name in the name's own numbering:
// "base(n)" after a bracketed number, the same count of digits after trailing digits.
QString getValidName(const QStringList &names, const QString &name);

} // namespace DataSupport

#endif // DATASUPPORT_H
