#ifndef MODIFYANIMATIONDATACOMMAND_H
#define MODIFYANIMATIONDATACOMMAND_H

#include "RecordEditCommand.h"
#include "tool/PropertyHash.h"

#include <QString>
#include <QVariant>

#include <memory>

class AnimationData;
class AnimDirection;
class AnimFrame;

// The one undoable edit of an animation. The target names an operation (add, insert, delete,
// exchange, set or clear records, change the type) or a field, and the ids and positions that
// lead to the record. Field edits keep the old value and take later edits of the same target
// into themselves; operations keep what they removed or replaced and never merge.
class ModifyAnimationDataCommand : public RecordEditCommand
{
public:
    using RecordEditCommand::mergeWith;

    static constexpr int kKind = 4;

    ModifyAnimationDataCommand(int animationId, const PropertyHash &target, const QVariant &value,
                               const QString &jumpLink);

    // Pushes the edit; a new image for a resource info from the settings first sets the
    // cells of the frames that use it back to 0.
    static void Register(int animationId, const PropertyHash &target, const QVariant &value, const QString &jumpLink);
    // The same edit outside a transaction: applied at once to the animation, nothing recorded.
    static void applyDirectly(AnimationData *animation, const PropertyHash &target, const QVariant &value);

    int kind() const override { return kKind; }
    bool mergeWith(const UndoMergeableCommand *command) override;
    bool apply(const QVariant &value, bool redo, const UndoMergeableCommand *source) override;
    UndoMergeableCommand *clone() const override;

    QVariant oldValue() const { return mOldValue; }

private:
    struct Step;

    ModifyAnimationDataCommand(const ModifyAnimationDataCommand &other);

    bool operation(AnimationData *animation, const Step &step);
    bool field(AnimationData *animation, const Step &step);
    bool directionField(AnimationData *animation, AnimDirection *direction, const Step &step);
    void changeType(AnimationData *animation, const Step &step);

    template<class T>
    void add(QList<T> *list, int index, const Step &step);
    template<class T>
    void remove(QList<T> *list, int index, const Step &step);
    template<class T>
    void replace(QList<T> *list, int index, const Step &step);
    template<class T>
    void clear(QList<T> *list, const Step &step);
    template<class T>
    void exchange(QList<T> *list, const Step &step);
    template<class Get, class Set>
    bool editField(Get get, Set set, const Step &step);
    template<class T>
    bool renumber(QList<T> *list, int oldId, const Step &step);

    AnimationData *animation() const;

    int mAnimationId;
    // The animation of a direct edit, which need not be part of the project.
    AnimationData *mDetached = nullptr;
    // What the last redo took out or replaced, by kind; the following undo puts it back.
    std::shared_ptr<void> mKept;
    // The whole lists a type change took.
    std::shared_ptr<AnimationData> mKeptAnimation;
};

#endif // MODIFYANIMATIONDATACOMMAND_H
