#ifndef INSERTTREEITEMCOMMAND_H
#define INSERTTREEITEMCOMMAND_H

#include "AddTreeNodeCommand.h"

class QObject;

// Inserts a record made elsewhere (a pasted item) with its node, with undo. The command
// holds the record while it is undone and deletes it when it goes undone.
class InsertTreeItemCommand : public AddTreeNodeCommand
{
public:
    // params may hold "folder" (the node's folder flag) and the owner keys of scene parts.
    InsertTreeItemCommand(int dataType, int parentId, int index, int newId, QObject *record, const QString &jumpLink,
                          const QVariantMap &params);
    ~InsertTreeItemCommand() override;

    static InsertTreeItemCommand *Register(int dataType, int parentId, int index, int newId, QObject *record,
                                           const QString &jumpLink, const QVariantMap &params);

    void redo() override;
    void undo() override;

private:
    int ownPartType() const override;
    int topLevelPartPosition(const QVector<int> &partTypes, int position) const override;
    const char *logSource() const override;
    template<class T> void redoT();
    template<class T> int besidePartPosition(TreeDataTemplate<T> *list, const TreeItem<T> &holder, int position) const;
    template<class T> void undoT();

    // The record while the command holds it: before the first redo and while undone.
    QObject *mRecord;
    bool mInserted = false;
};

#endif // INSERTTREEITEMCOMMAND_H
