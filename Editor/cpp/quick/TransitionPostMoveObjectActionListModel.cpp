/*
 * Shows the object actions that run after a move, taken from a flow link or from a portal's move
 * setting. entries() picks the list by type(), and the count, the labels and the value access all
 * build on it. Reading accepts a fixed set of names, and writing skips equal values.
 */
#include "TransitionPostMoveObjectActionListModel.h"

#include "ProjectData.h"
#include "ProjectData/TransitionFlowLink.h"
#include "ProjectData/TransitionPortalMoveSetting.h"

#include <QDebug>

TransitionPostMoveObjectActionListModel::TransitionPostMoveObjectActionListModel(QObject *parent)
    : TransitionAddressedListModel(parent)
{
    // Runs in this constructor because virtual calls made by the base constructor would not reach
    // the overrides here.
    refresh();
}

QString TransitionPostMoveObjectActionListModel::listName() const
{
    return type() == TypeLink || type() == TypePortal ? "postMoveObjectActionList" : QString();
}

const QList<TransitionObjectAction> *TransitionPostMoveObjectActionListModel::entries() const
{
    if (type() == TypeLink)
        return link() ? &link()->postMoveObjectActionList : nullptr;
    const TransitionPortalMoveSetting *setting = moveSetting();
    // A type other than the two known ones gives null even when a setting exists, and entryCount()
    // then reports -1.
    return setting && type() == TypePortal ? &setting->postMoveObjectActionList : nullptr;
}

int TransitionPostMoveObjectActionListModel::entryCount() const
{
    const QList<TransitionObjectAction> *list = entries();
    return list ? list->size() : -1;
}

QString TransitionPostMoveObjectActionListModel::entryLabel(int position) const
{
    const TransitionObjectAction *action = entryAt(entries(), position);
    const ProjectData *project = ProjectData::instance();
    if (!action || !project)
        return QString();
    // The actionBox flag decides which field holds the id: when set, actionId is read, else
    // commonActionId. The other field plays no part in the label.
    const int actionId = action->intField(action->boolField("actionBox") ? "actionId" : "commonActionId");
    return project->getActionName(action->intField("objectId"), action->intField("qualifierId"), actionId);
}

QVariant TransitionPostMoveObjectActionListModel::getValue(const QString &name, int id) const
{
    static const QStringList names = { "objectId", "qualifierId", "actionBox", "actionId", "commonActionId" };
    const int position = positionOf(id, "getValue");
    if (position < 0)
        return QVariant();
    // Tested after the position, so an unknown id is handled first and a wrong name is reported
    // for existing entries.
    if (!names.contains(name)) {
        qDebug() << "cpp/quick/TransitionPostMoveObjectActionListModel" << "getValue" << "invalid propertyName" << name;
        return QVariant();
    }
    return entries()->at(position).getValue(name);
}

void TransitionPostMoveObjectActionListModel::setValue(const QString &name, int id, const QVariant &value)
{
    const int position = positionOf(id, "setValue");
    if (position < 0)
        return;
    // An equal value causes no edit; the row's text is renewed either way.
    if (entries()->at(position).getValue(name) != value)
        setEntryValue(position, name, value);
    updateRowText(id);
}
