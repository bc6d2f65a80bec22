/*
 * Turns a list of [swtch, objectId, itemId] triples into labelled rows and back. setJson fills
 * mEntries and refresh builds the rows from it, storing each entry's three values under roles
 * beside its text. getJson reads those roles back from the rows. The self object id affects only
 * the labels, so a change of it rebuilds the rows while the triples keep their stored owner.
 */
#include "SwitchVariableSelectListModel.h"

#include "ProjectData.h"
#include "quick/Gui.h"

#include <QDebug>

SwitchVariableSelectListModel::SwitchVariableSelectListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    refresh();
}

QHash<int, QByteArray> SwitchVariableSelectListModel::roleNames() const
{
    return { { Qt::DisplayRole, "name" }, { RoleIdValue, "id" }, { RoleSwtchValue, "swtch" },
             { RoleObjectIdValue, "objectId" }, { RoleItemIdValue, "itemId" } };
}

void SwitchVariableSelectListModel::setSelfObjectId(int id)
{
    // Setting the same id again neither signals nor rebuilds, which also stops a binding from
    // looping.
    if (mSelfObjectId == id)
        return;
    mSelfObjectId = id;
    emit selfObjectIdChanged();
    refresh();
}

QString SwitchVariableSelectListModel::label(const Entry &entry, int selfObjectId)
{
    const ProjectData *project = ProjectData::instance();
    if (!project)
        return QString();
    const int owner = entry.objectId == Gui::SelfObject ? selfObjectId : entry.objectId;
    const QString itemName = (entry.swtch ? project->getSwitchDataValue(owner, entry.itemId, "name")
                                          : project->getVariableDataValue(owner, entry.itemId, "name")).toString();
    // The item name is looked up under the resolved owner, but the owner name under the stored id,
    // -2 included.
    const QString ownerName = project->getObjectDataValue(entry.objectId, "name").toString();
    // The two-argument arg() replaces both places in one pass, so a "%2" inside an owner name
    // stays as text.
    return (entry.swtch ? tr("%1/Switch:%2") : tr("%1/Variable:%2")).arg(ownerName, itemName);
}

void SwitchVariableSelectListModel::refresh()
{
    clear();
    for (int k = 0; k < mEntries.size(); k++) {
        const Entry &entry = mEntries.at(k);
        auto *row = new QStandardItem(label(entry, mSelfObjectId));
        row->setData(k, RoleIdValue);
        row->setData(entry.swtch, RoleSwtchValue);
        row->setData(entry.objectId, RoleObjectIdValue);
        row->setData(entry.itemId, RoleItemIdValue);
        appendRow(row);
    }
}

void SwitchVariableSelectListModel::setJson(const QVariant &json)
{
    mEntries.clear();
    for (const QVariant &element : json.toList()) {
        const QVariantList triple = element.toList();
        // For example, [true, 5] becomes a switch entry of object 5 with itemId -1.
        qDebug() << "SwitchVariableSelectListModel::setJson" << triple;
        // A short element reads as an entry of no item rather than past its end.
        mEntries.append({ triple.value(0).toBool(), triple.value(1).toInt(), triple.value(2, -1).toInt() });
    }
    refresh();
}

QVariant SwitchVariableSelectListModel::getJson() const
{
    QVariantList list;
    // Rows are read rather than mEntries because deleteById takes away only the row.
    for (int i = 0; i < rowCount(); i++) {
        const QStandardItem *row = item(i);
        const QVariantList triple { row->data(RoleSwtchValue).toBool(), row->data(RoleObjectIdValue).toInt(),
                                    row->data(RoleItemIdValue).toInt() };
        qDebug() << "SwitchVariableSelectListModel::getJson" << triple;
        list.append(QVariant(triple));
    }
    return list;
}

void SwitchVariableSelectListModel::deleteById(int id)
{
    qDebug() << "SwitchVariableSelectListModel::deleteById" << id;
    for (int i = 0; i < rowCount(); i++) {
        if (item(i)->data(RoleIdValue).toInt() == id) {
            removeRow(i);
            // Ids are unique, and the removal has shifted the later rows, so the loop must end
            // here. Deleting id 1 of 0, 1, 2 leaves ids 0 and 2.
            return;
        }
    }
}

int SwitchVariableSelectListModel::getIdByIndex(const QModelIndex &index) const
{
    const QStandardItem *row = itemFromIndex(index);
    qDebug() << "SwitchVariableSelectListModel::getIdByIndex" << index << row;
    const QVariant id = row ? row->data(RoleIdValue) : QVariant();
    qDebug() << "SwitchVariableSelectListModel::getIdByIndex id" << id;
    // An invalid index has no item and gives -1, which is no row's id since those start at 0.
    return row ? id.toInt() : -1;
}
