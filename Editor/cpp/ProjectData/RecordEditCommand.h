#ifndef RECORDEDITCOMMAND_H
#define RECORDEDITCOMMAND_H

#include "UndoMergeableCommand.h"
#include "tool/PropertyHash.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <type_traits>

// The shape every undoable edit of a modelled record shares: a target hash that names the
// member or operation ("target") and the ids and positions that lead to it, the value before
// the first run, and the jump link shown on undo and redo. Field edits keep the old value and
// take later edits of the same target into themselves; structural edits never merge.
class RecordEditCommand : public UndoMergeableCommand
{
public:
    using UndoMergeableCommand::mergeWith;

    void undoCommand() override;
    void redoCommand() override;

protected:
    // One run of apply(): the value to set, whether it is the redo direction (which keeps the
    // old value), and whether the value is taken over from a later command of the same target.
    struct Step {
        QVariant value;
        bool redo;
        bool merging;
        const PropertyHash &hash;
        QString target;

        int id(const char *key) const { return hash.getInt(key, -1); }
        bool flag(const QString &key) const { return hash.getBool(key, false); }
        bool has(const char *key) const { return id(key) >= 0; }
    };

    RecordEditCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    RecordEditCommand(const RecordEditCommand &other) = default;

    // "key:value" pairs of a target, for the command's text, joined by the separator.
    static QString targetText(const PropertyHash &target, QChar separator = QLatin1Char(','));

    Step makeStep(const QVariant &value, bool redo, const UndoMergeableCommand *source) const;
    // The typed merge once the subclass has found the same record: the same target takes over.
    bool mergeSameTarget(const RecordEditCommand &other);

    // Set may answer whether it changed the member; a refused change takes over nothing.
    template<class Get, class Set>
    bool editField(Get get, Set set, const Step &step)
    {
        const QVariant current = get();
        if (!current.isValid())
            return false;
        if (step.redo)
            mOldValue = current;
        bool changed = true;
        if constexpr (std::is_void_v<decltype(set(step.value))>)
            set(step.value);
        else
            changed = set(step.value);
        if (!changed || !step.merging)
            return false;
        mValue = step.value;
        return true;
    }

    // A member of a field-table record by its key.
    template<class R>
    bool recordField(R *record, const QString &key, const Step &step)
    {
        if (!record || key.isEmpty() || !record->hasField(key))
            return false;
        return editField([&] { return record->field(key); },
                         [&](const QVariant &value) { return record->setField(key, value); }, step);
    }

    template<class Forward, class Backward>
    bool structural(const Step &step, Forward forward, Backward backward)
    {
        if (step.merging)
            return false;
        mAcceptsMerge = false;
        if (step.redo)
            forward();
        else
            backward();
        return false;
    }

    // Takes the element at the index out of the list, keeping it in saved for the undo, which
    // puts it back; an index outside the list changes nothing.
    template<class T>
    bool takeAtStep(const Step &step, QList<T> &list, int index, QList<T> &saved)
    {
        return structural(step, [&] {
            saved.clear();
            if (index >= 0 && index < list.size())
                saved.append(list.takeAt(index));
        }, [&] {
            if (!saved.isEmpty())
                list.insert(qBound(0, index, list.size()), saved.takeFirst());
        });
    }

    PropertyHash mTarget;
    QVariant mOldValue;
    QString mJumpLink;
};

#endif // RECORDEDITCOMMAND_H
