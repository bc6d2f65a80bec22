#include "ObjectAdditionalDisplayListModel.h"

#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/ObjectAdditionalDisplayListModel";
const char *const kPanel = "objectDisplayParentChildSetting";

int indexOf(const QList<ObjAdditionalDisplay> &list, int id)
{
    for (int index = 0; index < list.size(); index++) {
        if (list.at(index).intField("id") == id)
            return index;
    }
    return -1;
}

} // namespace

ObjectAdditionalDisplayListModel::ObjectAdditionalDisplayListModel(QObject *parent)
    : ObjectItemListModel(parent)
{
    refresh();
}

QHash<int, QByteArray> ObjectAdditionalDisplayListModel::roleNames() const
{
    return { { RoleName, "name" }, { RoleId, "id" }, { RoleHide, "hide" } };
}

QString ObjectAdditionalDisplayListModel::label(const ObjAdditionalDisplay &display)
{
    // One line per row: a line break shows as the two characters \ and n.
    return ObjectData::getAdditionalDisplayLabel(display).replace('\n', "\\n");
}

QStandardItem *ObjectAdditionalDisplayListModel::rowOf(const ObjAdditionalDisplay &display)
{
    auto *row = new QStandardItem(label(display));
    row->setData(display.intField("id"), RoleId);
    row->setData(display.boolField("hide"), RoleHide);
    return row;
}

ObjAdditionalDisplay *ObjectAdditionalDisplayListModel::read(const QString &jsonStr)
{
    try {
        return ObjAdditionalDisplay::fromJson(JsonWrapper(jsonStr));
    } catch (const JsonWrapperException &error) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::read" << error.toString();
        return nullptr;
    }
}

void ObjectAdditionalDisplayListModel::refresh()
{
    removeRows(0, rowCount());
    const ObjectData *found = object("ObjectAdditionalDisplayListModel::refresh", "objectData not found");
    if (!found)
        return;
    for (const ObjAdditionalDisplay &display : found->additionalDisplayList)
        appendRow(rowOf(display));
}

void ObjectAdditionalDisplayListModel::appendNew(const QString &jsonStr)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::appendNew" << jsonStr;
    ObjectData *found = object("ObjectAdditionalDisplayListModel::appendNew", "objectData not found");
    if (!found)
        return;
    std::unique_ptr<ObjAdditionalDisplay> display(read(jsonStr));
    if (!display)
        return;
    QList<int> ids;
    for (const ObjAdditionalDisplay &existing : qAsConst(found->additionalDisplayList))
        ids.append(existing.intField("id"));
    display->setField("id", DataSupport::allocateNewId(ids, 1));
    display->setField("hide", false);
    ObjectListEdit(*found).insertRecord("insertAdditionalDisplay", kPanel, found->additionalDisplayList.size(), *display);
    appendRow(rowOf(*display));
}

void ObjectAdditionalDisplayListModel::applyTo(int id, const QString &jsonStr)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::applyTo" << id << jsonStr;
    ObjectData *found = object("ObjectAdditionalDisplayListModel::applyTo", "objectData not found");
    if (!found)
        return;
    const int index = indexOf(found->additionalDisplayList, id);
    if (index < 0) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::applyTo" << "additionalDisplay id not found" << id;
        return;
    }
    // Read first: a text that cannot be read must not cost the display it was to replace.
    std::unique_ptr<ObjAdditionalDisplay> display(read(jsonStr));
    if (!display)
        return;
    found->deleteAdditionalDisplay(index);
    ObjectListEdit(*found).insertRecord("insertAdditionalDisplay", kPanel, index, *display);
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            item(row)->setText(label(*display));
    }
}

void ObjectAdditionalDisplayListModel::deleteById(int id)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::deleteById" << id;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id) {
            removeRow(row);
            break;
        }
    }
    ObjectData *found = object("ObjectAdditionalDisplayListModel::deleteById", "object id not found");
    const int index = found ? indexOf(found->additionalDisplayList, id) : -1;
    if (index >= 0)
        found->deleteAdditionalDisplay(index);
}

QString ObjectAdditionalDisplayListModel::getJson(int id) const
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::getJson" << id;
    ObjectData *found = object("ObjectAdditionalDisplayListModel::getJson", "object id not found");
    if (!found)
        return QString();
    const ObjAdditionalDisplay *display = found->getAdditionalDisplay(id);
    if (!display) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::getJson" << "additionalDisplay id not found" << id;
        return QString();
    }
    return display->toJson();
}

void ObjectAdditionalDisplayListModel::setHide(int id, bool hide)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::setHide" << id << hide;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            item(row)->setData(hide, RoleHide);
    }
    if (ObjectData *found = object("ObjectAdditionalDisplayListModel::setHide", "objectData not found"))
        found->setAdditionalDisplayValue(id, "hide", hide);
}
