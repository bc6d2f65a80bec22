#ifndef DELETETREEITEMCOMMAND_H
#define DELETETREEITEMCOMMAND_H

#include "DigestTable.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QUndoCommand>
#include <QVariant>
#include <QVariantMap>

class QObject;

// Takes items (records and folders, with everything below them) out of one collection, and
// puts them back at their places on undo. Files go only at the next save: redo queues the
// items' files for deletion and undo withdraws what redo queued.
class DeleteTreeItemCommand : public QUndoCommand
{
public:
    DeleteTreeItemCommand(int dataType, const QList<int> &idList, const QString &jumpLink, const QVariantMap &params);
    ~DeleteTreeItemCommand() override;

    // Clears the items' files and references, then pushes the command into the open sequence.
    // True when pushed, else the failure text for the user; nothing is pushed then.
    static QVariant Register(int dataType, const QList<int> &idList, const QString &jumpLink,
                             const QVariantMap &params);

    QList<int> allIdList() const { return mAllIdList; }

    void redo() override;
    void undo() override;

private:
    struct Entry {
        int id = -1;
        bool taken = false;
        bool folder = false;
        int parentId = -1;
        int childIndex = -1;
        int dataIndex = -1;
        QObject *record = nullptr;
    };

    template<class T> static void RegisterT(int dataType, const QList<int> &idList, const QVariantMap &params,
                                            QList<int> *allIdList, QStringList *files,
                                            QList<QPair<QString, DigestTable::Entry>> *digests);
    template<class T> void redoT();
    template<class T> void undoT();
    void queueFiles();
    void withdrawFiles();
    void reloadPlugin(int id) const;

    int mDataType;
    QList<int> mIdList;
    QList<int> mAllIdList;
    QString mJumpLinkJson;
    QVariantMap mParams;
    bool mFirstRedo = true;
    bool mUndone = false;
    QString mTemporaryDir;
    QList<Entry> mEntries;
    // Files of the items inside the project folder, queued for deletion while applied.
    QStringList mFiles;
    QSet<QString> mQueuedFiles;
    // Digest entries of removed files, given back on undo.
    QList<QPair<QString, DigestTable::Entry>> mDigests;
};

#endif // DELETETREEITEMCOMMAND_H
