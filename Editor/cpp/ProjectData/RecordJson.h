#ifndef RECORDJSON_H
#define RECORDJSON_H

#include "tool/JsonWrapper.h"

#include <QString>
#include <QVariantMap>

#include <memory>

// Reading and writing the members the resource records share. The readers are tolerant:
// a member that is missing, or of another type, gives the caller's default, so that
// hand-edited or damaged project data never yields garbage values. They throw
// JsonWrapperException only when the item itself is no JSON object.
namespace RecordJson {

// Whole numbers within int only: a fraction or a number beyond int is no int.
int readInt(const JsonWrapper &item, const QString &key, int defaultValue);
double readDouble(const JsonWrapper &item, const QString &key, double defaultValue);
bool readBool(const JsonWrapper &item, const QString &key, bool defaultValue);
QString readString(const JsonWrapper &item, const QString &key, const QString &defaultValue = QString());
// The tree's "folder" member; a folder item carries no record members.
bool readFolder(const JsonWrapper &item);

// A resource file named by project data: absolute paths and names relative to the project
// folder are accepted when they lie inside the project folder or the undo temporary folder
// (where the files of undoable replacements live until the next save). An empty name,
// and one that leads elsewhere, give an empty path; the latter with a warning naming reader.
QString readResourcePath(const JsonWrapper &item, const QString &key, const QString &reader);
// Whether the path lies inside the folder: lexically, and with links (when the file exists)
// resolved, so that neither ".." nor a link leads out.
bool isInside(const QString &path, const QString &folder);
// The name project data keeps for a resource file: relative to the project folder when
// the file lies inside it, else as it is.
QString resourcePathText(const QString &path);
// A jump link: "region", "subRegion", the ids that name the item and "refresh" true.
QString linkJson(int region, int subRegion, const QVariantMap &ids);

void warnUnreadable(const QString &reader, const JsonWrapperException &exception);
// The same failure as a debug line, for the items of a list that their list reader reports.
void noteUnreadable(const QString &reader, const JsonWrapperException &exception);

// How a reader tells of an item it cannot read.
enum class Report { Warning, Debug };

// A new record (or the one given) filled by read from one item; none, with a line naming
// reader, when the item is no JSON object. Callers outside the loader (undo of a deletion, asset import)
// thus never meet the wrapper's exception.
template<class T, class Read>
T *readRecord(std::unique_ptr<T> record, const QString &reader, Read read, Report report = Report::Warning)
{
    try {
        read(*record);
    } catch (const JsonWrapperException &exception) {
        if (report == Report::Debug)
            noteUnreadable(reader, exception);
        else
            warnUnreadable(reader, exception);
        return nullptr;
    }
    return record.release();
}

template<class T, class Read>
T *readRecord(const JsonWrapper &, const QString &reader, Read read, Report report = Report::Warning)
{
    return readRecord(std::make_unique<T>(), reader, read, report);
}

} // namespace RecordJson

#endif // RECORDJSON_H
