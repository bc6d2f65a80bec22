#ifndef CREATEITEMCOMMAND_H
#define CREATEITEMCOMMAND_H

#include "AddTreeNodeCommand.h"

// Creates an item (a record and its node) in a resource tree, with undo; the id chosen
// by the first redo is kept by every later one.
class CreateItemCommand : public AddTreeNodeCommand
{
public:
    CreateItemCommand(int dataType, int parentId, int index, const QString &name, const QString &jumpLink,
                      const QVariantMap &params);

    static QUndoCommand *Register(int dataType, int parentId, int index, const QString &name,
                                  const QString &jumpLink, const QVariantMap &params);

    void redo() override;
    void undo() override;

private:
    template<class T> void redoT();
    template<class T> void undoT();
    template<class T> void prepareRecord(T *record, TreeDataTemplate<T> *list);
    template<class T> void finishRecord(T *record);
    template<class T> void chooseSwitchVariableId(SwitchVariableSupport<T> &support, TreeDataTemplate<T> *list);

    QString mName;
    int mMovedFolderId = -1; // where the folder that held mNewId went, until undo
};

#endif // CREATEITEMCOMMAND_H
