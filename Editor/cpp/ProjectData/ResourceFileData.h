#ifndef RESOURCEFILEDATA_H
#define RESOURCEFILEDATA_H

#include "NameData.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class JsonWrapper;

// The part of the records that own a file of the project folder (images, movies and
// sounds): the file, where it came from, its regular name in the project folder, how
// saving puts it there and how project data names it.
class ResourceFileData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    // The file-owning record of the kind with the id in the open project; null when none.
    static ResourceFileData *find(int dataType, int id);

    QString srcFilename() const { return mSrcFilename; }
    // The file's name inside the project folder: the kind's prefix, the id in three
    // zero-filled digits, a full stop and the file's suffix.
    virtual QString regularFilename() const;
    // Copies the file to its regular name unless it is there; false, keeping the file
    // name, when the copy fails.
    virtual bool save();

    // Whether the file can serve as the record's file; a replacement refuses others.
    virtual bool isUsableFile(const QString &path) const;
    // Takes the file without recording an edit (commands and records outside the project).
    virtual void assignFilename(const QString &path);
    void assignSrcFilename(const QString &path) { mSrcFilename = path; }

    // Absolute path of the file while the project is open (inside the project folder, in an
    // undo temporary folder, or elsewhere for a file not yet copied); empty for none.
    // Read it here; change it through the record's setter.
    QString filename;

protected:
    ResourceFileData(int dataType, QObject *parent);
    // A copy without parent: kind code, id, name and both file names.
    ResourceFileData(const ResourceFileData &other);
    // Id, name and both file names; the kind code stays.
    ResourceFileData &operator=(const ResourceFileData &other);
    // Kind code, id, name and both file names.
    bool operator==(const ResourceFileData &other) const;

    virtual QString filePrefix() const = 0;
    // The suffix of the regular name when the file has none.
    virtual QString defaultSuffix() const { return QString(); }

    // "filename" and "srcFilename"; the file inside the project folder only.
    void readFileMembers(const JsonWrapper &item, const QString &reader);
    // The options "useRegularFilename" (write the regular name) and "excludeUnused"
    // (leave the source file empty).
    QStringList fileMembers(const QVariantMap &options) const;
    // The file names as the project file keeps them: the regular place or the project-relative
    // path, and the source name unless unused names are left out.
    QString writtenFilename(const QVariantMap &options) const;
    QString writtenSrcFilename(const QVariantMap &options) const;

private:
    QString mSrcFilename;
};

#endif // RESOURCEFILEDATA_H
