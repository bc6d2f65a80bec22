/*
 * Turns a run-time data type into typed work: redo() and undo() pick the record type, and the
 * private templates do the folder's part on top of AddTreeNodeCommand.
 */
#ifndef ADDFOLDERCOMMAND_H
#define ADDFOLDERCOMMAND_H

#include "AddTreeNodeCommand.h"

template<class T> class TreeDataTemplate;

// Creates a folder (a record and a folder node) in a resource tree, with undo.
class AddFolderCommand : public AddTreeNodeCommand
{
public:
    AddFolderCommand(int dataType, int parentId, int index, const QString &jumpLink, const QVariantMap &params);

    static QUndoCommand *Register(int dataType, int parentId, int index, const QString &jumpLink,
                                  const QVariantMap &params);

    // Changes the link that later redos and undos show; the tree is not touched.
    void setJumpLink(const QString &jumpLink) { mJumpLink = jumpLink; }

    void redo() override;
    void undo() override;

private:
    template<class T> void redoT();
    template<class T> void prepareRecord(T *record);
    template<class T> static void registerName(T *record);
    template<class T> static int unusedId(TreeDataTemplate<T> *list);
};

#endif // ADDFOLDERCOMMAND_H
