/*
 * Resolves the four properties to the links that a list shows and edits. A changed property emits
 * its signal and then rebuilds the rows through the subclass's refresh. For an edit, object()
 * finds the object, editedLink() picks the link in it, and withMembers() adds the links it stands
 * for, so position 0 of the result is the edited link.
 */
#include "ObjectActionLinkListModel.h"

#include "ProjectData.h"
#include "ProjectData/ObjectData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/ObjectActionLinkListModel";

} // namespace

ObjectActionLinkListModel::ObjectActionLinkListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

void ObjectActionLinkListModel::setItemId(int id)
{
    if (mItemId == id)
        return;
    mItemId = id;
    emit itemIdChanged();
    // Each property that changes rebuilds the rows, so refresh also runs while the properties are
    // only partly set; links() stays quiet until both an object and a link are set.
    refresh();
}

void ObjectActionLinkListModel::setCommonAction(bool commonAction)
{
    if (mCommonAction == commonAction)
        return;
    mCommonAction = commonAction;
    emit commonActionChanged();
    refresh();
}

void ObjectActionLinkListModel::setLinkId(int id)
{
    if (mLinkId == id)
        return;
    mLinkId = id;
    emit linkIdChanged();
    refresh();
}

void ObjectActionLinkListModel::setItemIndex(int index)
{
    if (mItemIndex == index)
        return;
    mItemIndex = index;
    emit itemIndexChanged();
    refresh();
}

void ObjectActionLinkListModel::removeFirstRowOf(int id)
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(kIdRole).toInt() == id) {
            removeRow(row);
            return;
        }
    }
}

int ObjectActionLinkListModel::linkIdOf(int position, const ObjActionLink &link) const
{
    // With commonAction set and itemIndex 1, position 0 gives 2, while position 1 gives that
    // link's own id.
    if (settingIdOf(position) >= 0)
        return mItemIndex == 0 ? 0 : 2;
    return link.id();
}

ObjectData *ObjectActionLinkListModel::object() const
{
    ProjectData *project = ProjectData::instance();
    return project && mItemId >= 0 ? project->collection<ObjectData>().getData(mItemId) : nullptr;
}

ObjActionLink *ObjectActionLinkListModel::editedLink(ObjectData *object) const
{
    if (!object)
        return nullptr;
    if (!mCommonAction)
        return object->getActionLink(mLinkId);
    // In common action mode mLinkId holds the id of a common action setting, not of a link. An
    // itemIndex other than 0, including the initial -1, picks link 2.
    ObjCommonActionSetting *setting = object->getCommonActionSetting(mLinkId);
    return setting ? setting->link(mItemIndex == 0 ? 0 : 2) : nullptr;
}

QList<ObjActionLink *> ObjectActionLinkListModel::withMembers(ObjectData &object, ObjActionLink *link)
{
    QList<ObjActionLink *> result { link };
    // Ids without a link are dropped, so positions do not match actionLinkIdList: for ids 4 and 9
    // with 4 missing, the result is the edited link and then 9. The lists of the members
    // themselves are not followed.
    for (int member : link->actionLinkIdList) {
        if (ObjActionLink *memberLink = object.getActionLink(member))
            result.append(memberLink);
    }
    return result;
}

QList<ObjActionLink *> ObjectActionLinkListModel::findLinks(bool told) const
{
    ObjectData *found = object();
    ObjActionLink *link = editedLink(found);
    if (!link) {
        if (told)
            qWarning() << kSource << (mCommonAction ? "commonActionSetting not found" : "linkData not found") << mItemId
                       << mLinkId;
        return {};
    }
    return withMembers(*found, link);
}

QList<ObjActionLink *> ObjectActionLinkListModel::linksToDelete() const
{
    ObjectData *found = object();
    if (!found) {
        qWarning() << kSource << "object id not found" << mItemId;
        return {};
    }
    ObjActionLink *link = editedLink(found);
    if (!link) {
        if (mCommonAction)
            qWarning() << kSource << "commonActionSetting not found" << mItemId << mLinkId;
        else
            qWarning() << kSource << "link id not found" << mLinkId;
        return {};
    }
    return withMembers(*found, link);
}
