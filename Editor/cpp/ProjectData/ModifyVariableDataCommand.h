#ifndef MODIFYVARIABLEDATACOMMAND_H
#define MODIFYVARIABLEDATACOMMAND_H

#include "ModifyResourceDataCommand.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class VariableData;
template<class T> class TreeDataTemplate;

// An undoable edit of a variable of the project (owner below 1) or of an object: a property
// ("initialValue", "toBeSaved", "preset", "memo", "readOnly"; these merge) or a rename
// ("name"), which never merges. A user variable renamed takes the id its new name has in
// the project's name table, or a new one; its tree item and the references to it move along.
class ModifyVariableDataCommand : public ModifyResourceDataCommand
{
public:
    static const int kKind = 10;

    // Pushes the edit, inside the open transaction or as a step of its own. For a rename the
    // variable's id afterwards (its own when the rename is refused), else -1. A rename that
    // would give two variables of the owner one id is refused. params is the edit router's
    // uniform argument; variables need none.
    static int Register(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                        const QString &jumpLink, const QVariantMap &params);
    static VariableData *getData(int owner, int variableId);

    int kind() const override { return kKind; }
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override { return new ModifyVariableDataCommand(*this); }

protected:
    QVariant readProperty(const QString &name) const override;
    bool writeProperty(const QString &name, const QVariant &value) override;
    bool isMergeable(const QString &name) const override;
    bool isSameEdit(const ModifyResourceDataCommand &other) const override;

private:
    ModifyVariableDataCommand(int owner, int variableId, const PropertyHash &target, const QVariant &value,
                              const QString &jumpLink);
    ModifyVariableDataCommand(const ModifyVariableDataCommand &other) = default;

    static TreeDataTemplate<VariableData> *collection(int owner);
    // The id the variable takes under the new name; the name table is left as it was.
    static int renamedId(int owner, const VariableData *record, const QString &newName);
    void rename(const QString &name, bool redo);

    int mOwner;
    int mNewId = -1;
};

#endif // MODIFYVARIABLEDATACOMMAND_H
