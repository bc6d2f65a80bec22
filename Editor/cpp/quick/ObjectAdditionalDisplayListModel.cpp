/*
 * Lists an object's additional displays and applies edits that arrive as JSON text. Each operation
 * looks up the object again through objectAt, which warns when there is none, and finds the
 * display by id. Adding and replacing parse the text before touching the object, then update the
 * rows to match. Deleting and hiding change the rows first and the object afterwards.
 */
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

// Gives the list position that deleting and inserting need; the first match counts, and -1 means
// that no display has the id.
int indexOf(const QList<ObjAdditionalDisplay> &list, int id)
{
    for (int index = 0; index < list.size(); index++) {
        if (list.at(index).intField("id") == id)
            return index;
    }
    return -1;
}

// The user's edited text: a text that holds no display is worth a warning.
ObjAdditionalDisplay *readDisplay(const QString &jsonStr)
{
    // The caller owns the result and holds it in a unique_ptr; it is null when the text yields no
    // display.
    return ObjAdditionalDisplay::fromJson(JsonWrapper(jsonStr), RecordJson::Report::Warning);
}

} // namespace

ObjectAdditionalDisplayListModel::ObjectAdditionalDisplayListModel(QObject *parent)
    : ObjectItemListModel(parent)
{
    // During construction this call runs this class's own refresh, even if a subclass overrides
    // it.
    refresh();
}

ObjectAdditionalDisplayListModel::~ObjectAdditionalDisplayListModel()
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::~ObjectAdditionalDisplayListModel";
}

// The function name and line come from the caller, so the warning points to the operation that
// failed and not to this helper. Callers must check for null.
ObjectData *ObjectAdditionalDisplayListModel::objectAt(const char *function, int line, const char *missing) const
{
    ObjectData *found = lookUp();
    if (!found)
        qWarning() << kSource << function << line << missing << mItemId;
    return found;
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

// The row keeps the id next to the label, because labels need not be unique and the edits look
// rows up by id. The model takes ownership when the row is appended.
QStandardItem *ObjectAdditionalDisplayListModel::rowOf(const ObjAdditionalDisplay &display)
{
    auto *row = new QStandardItem(label(display));
    row->setData(display.intField("id"), RoleId);
    row->setData(display.boolField("hide"), RoleHide);
    return row;
}

void ObjectAdditionalDisplayListModel::refresh()
{
    // Clearing comes before the lookup, so a missing object leaves an empty list and not the rows
    // of the previous one.
    removeRows(0, rowCount());
    const ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::refresh", __LINE__, "objectData not found");
    if (!found)
        return;
    for (const ObjAdditionalDisplay &display : found->additionalDisplayList)
        appendRow(rowOf(display));
}

void ObjectAdditionalDisplayListModel::appendNew(const QString &jsonStr)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::appendNew" << jsonStr;
    ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::appendNew", __LINE__, "objectData not found");
    if (!found)
        return;
    std::unique_ptr<ObjAdditionalDisplay> display(readDisplay(jsonStr));
    if (!display)
        return;
    QList<int> ids;
    for (const ObjAdditionalDisplay &existing : qAsConst(found->additionalDisplayList))
        ids.append(existing.intField("id"));
    // The text may carry an id and a hide flag of its own, for example when it was copied from an
    // existing display. Both are overwritten here, before the record is stored and the row is
    // built.
    display->setField("id", DataSupport::allocateNewId(ids, 1));
    display->setField("hide", false);
    // The current size as the index means the end of the list, which keeps the object's order in
    // line with the row appended next.
    ObjectListEdit(*found).insertRecord("insertAdditionalDisplay", kPanel, found->additionalDisplayList.size(), *display);
    appendRow(rowOf(*display));
}

void ObjectAdditionalDisplayListModel::applyTo(int id, const QString &jsonStr)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::applyTo" << id << jsonStr;
    ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::applyTo", __LINE__, "objectData not found");
    if (!found)
        return;
    const int index = indexOf(found->additionalDisplayList, id);
    if (index < 0) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::applyTo" << __LINE__ << "additionalDisplay id not found" << id;
        return;
    }
    // Read first: a text that cannot be read must not cost the display it was to replace.
    std::unique_ptr<ObjAdditionalDisplay> display(readDisplay(jsonStr));
    if (!display)
        return;
    // Deleting first frees the place for the new record. With index 2 of 5, the list shrinks to 4
    // and the insert at 2 makes it 5 again, with the later displays back where they were.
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
    // The row goes before the object is looked up, so it disappears even when the object or the
    // display is missing.
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id) {
            removeRow(row);
            break;
        }
    }
    ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::deleteById", __LINE__, "object id not found");
    // A missing object and an unknown id both end up as -1, so one check covers them; just the
    // missing object is warned about.
    const int index = found ? indexOf(found->additionalDisplayList, id) : -1;
    if (index >= 0)
        found->deleteAdditionalDisplay(index);
}

QString ObjectAdditionalDisplayListModel::getJson(int id) const
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::getJson" << id;
    ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::getJson", __LINE__, "object id not found");
    if (!found)
        return QString();
    const ObjAdditionalDisplay *display = found->getAdditionalDisplay(id);
    if (!display) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::getJson" << __LINE__ << "additionalDisplay id not found" << id;
        return QString();
    }
    // The text holds the whole display and is in the form that applyTo and appendNew read.
    return display->toJson();
}

void ObjectAdditionalDisplayListModel::setHide(int id, bool hide)
{
    qDebug() << kSource << "ObjectAdditionalDisplayListModel::setHide" << id << hide;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            item(row)->setData(hide, RoleHide);
    }
    ObjectData *found = objectAt("ObjectAdditionalDisplayListModel::setHide", __LINE__, "objectData not found");
    if (!found)
        return;
    // Checks that the display exists first, so that an unknown id ends in a warning and no write
    // is attempted.
    if (!found->getAdditionalDisplay(id)) {
        qWarning() << kSource << "ObjectAdditionalDisplayListModel::setHide" << __LINE__ << "additionalDisplayData not found"
                   << itemId() << id;
        return;
    }
    found->setAdditionalDisplayValue(id, "hide", hide);
}
