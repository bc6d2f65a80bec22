/*
 * Shows the switch and variable assignments at the address held by the base class, a flow link or
 * one side of a portal. entries() turns that address into the record's list, and counting, labels
 * and reads go through it. Writes go through the base class's setEntryValue, after which the row's
 * text is renewed.
 */
#include "TransitionMoveChangeSwitchVariableListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionFlowLink.h"
#include "ProjectData/TransitionPortalMoveSetting.h"

#include <QDebug>

TransitionMoveChangeSwitchVariableListModel::TransitionMoveChangeSwitchVariableListModel(QObject *parent)
    : TransitionAddressedListModel(parent)
{
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // the overrides of this class.
    refresh();
}

QString TransitionMoveChangeSwitchVariableListModel::listName() const
{
    switch (type()) {
    case TypeLink:
    case TypePostMove: return "postMoveSwitchVariableAssignList";
    case TypePreMove: return "preMoveSwitchVariableAssignList";
    default: return QString();
    }
}

// Null means that there is no record or the type is unknown, which differs from an empty list:
// entryCount() reports -1 for the first and 0 for the second.
const QList<SwitchVariableAssign> *TransitionMoveChangeSwitchVariableListModel::entries() const
{
    if (type() == TypeLink)
        return link() ? &link()->postMoveSwitchVariableAssignList : nullptr;
    const TransitionPortalMoveSetting *setting = moveSetting();
    if (!setting)
        return nullptr;
    if (type() == TypePreMove)
        return &setting->preMoveSwitchVariableAssignList;
    return type() == TypePostMove ? &setting->postMoveSwitchVariableAssignList : nullptr;
}

int TransitionMoveChangeSwitchVariableListModel::entryCount() const
{
    const QList<SwitchVariableAssign> *list = entries();
    return list ? list->size() : -1;
}

int TransitionMoveChangeSwitchVariableListModel::sceneId() const
{
    // Assignments made after the move are seen from the scene entered.
    if (type() == TypeLink) {
        const TransitionFlowLink *record = link();
        return record ? flow()->getEndSceneId(record->endType[1], record->endId[1]) : -1;
    }
    // The two sides are 0 and 1, so 1 - idx() is the opposite one: with idx() 0, a post-move list
    // takes the scene of side 1 and a pre-move list that of side 0.
    return portalSceneId(type() == TypePostMove ? 1 - idx() : idx());
}

QString TransitionMoveChangeSwitchVariableListModel::entryLabel(int position) const
{
    const SwitchVariableAssign *assign = entryAt(entries(), position);
    return assign ? SwitchVariableAssign::getLabel(sceneId(), *assign) : QString();
}

QVariant TransitionMoveChangeSwitchVariableListModel::getAssignValue(const QString &name, int id) const
{
    const int position = positionOf(id, "getAssignValue");
    // An id without an entry gives an invalid QVariant, so entries() is not dereferenced when the
    // list is null.
    if (position < 0)
        return QVariant();
    // The record warns "invalid propertyName" for a name it does not hold.
    return entries()->at(position).getValue(name);
}

void TransitionMoveChangeSwitchVariableListModel::setAssignValue(const QString &name, int id, const QVariant &value)
{
    const int position = positionOf(id, "setAssignValue");
    if (position < 0)
        return;
    setEntryValue(position, name, value);
    // The label is built from the assignment's values, so it has to follow each write.
    updateRowText(id);
}
