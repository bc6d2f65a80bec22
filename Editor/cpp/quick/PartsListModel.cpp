/*
 * Fills a small tree from two constant tables and answers questions about it. The model starts
 * empty; setting a category makes refresh() throw the rows away and build them again, so item
 * pointers and plain indexes taken before a refresh must not be used after it. The tree queries
 * climb from a row through its parents or search downwards with findFrom(), and several of them
 * treat the first top-level row as the root.
 */
#include "PartsListModel.h"

#include "quick/Gui.h"

#include <QCoreApplication>
#include <QDebug>

#include <functional>

namespace {

const char *const kSource = "cpp/quick/PartsListModel";

// One table line. The text stays an untranslated literal marked for the translation tools;
// newRow() looks it up at run time, so rows built after a language change come out in the new
// language.
struct Row {
    const char *text;
    int id;
    const char *icon;
    // Rows that follow a folder row and are marked belong to it.
    bool child;
};

// Order matters here: a folder must stand before its children, since refresh() hangs a child row
// on the last folder it met. Both folders carry the id -1, so an id search cannot tell them apart.
const Row kPhysicsRows[] = {
    { QT_TRANSLATE_NOOP("ProjectData", "Object"), -1, "mini_folder.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Disk"), Gui::PhysicsTypeDisk, "disk.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Rectangle"), Gui::PhysicsTypeRectangle, "rectangle.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Tool"), -1, "mini_folder.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Pin"), Gui::PhysicsTypePin, "pin.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Rope"), Gui::PhysicsTypeRope, "rope.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Spring"), Gui::PhysicsTypeSpring, "spring.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Axis"), Gui::PhysicsTypeAxis, "axis.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Explosion"), Gui::PhysicsTypeExplosion, "explosion.png", true },
    { QT_TRANSLATE_NOOP("ProjectData", "Force"), Gui::PhysicsTypeForce, "force.png", true },
};

const Row kOthersRows[] = {
    { QT_TRANSLATE_NOOP("ProjectData", "Camera"), Gui::OthersTypeCamera, "camera.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Course(Line)"), Gui::OthersTypeLineCourse, "line_course.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Course(Curve)"), Gui::OthersTypeCurveCourse, "curve_course.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Course(Circle)"), Gui::OthersTypeCircleCourse, "circle_course.png", false },
    { QT_TRANSLATE_NOOP("ProjectData", "Slope"), Gui::OthersTypeSlope, "slope.png", false },
};

// The caller owns the new item until appendRow() hands it to a parent item or to the model. A
// negative id is what makes a row a folder.
QStandardItem *newRow(const Row &row)
{
    auto *item = new QStandardItem(QCoreApplication::translate("ProjectData", row.text));
    item->setData(row.id < 0, PartsListModel::RoleFolderValue);
    item->setData(0, PartsListModel::RoleInfoBitValue);
    item->setData(row.id, PartsListModel::RoleIdValue);
    item->setData(QStringLiteral("black"), PartsListModel::RoleColorValue);
    item->setData(QString::fromLatin1(row.icon), PartsListModel::RoleIconValue);
    return item;
}

// A null item answers -1, the same value as a folder row.
int idOf(const QStandardItem *item)
{
    return item ? item->data(PartsListModel::RoleIdValue).toInt() : -1;
}

} // namespace

PartsListModel::PartsListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    clear();
}

QHash<int, QByteArray> PartsListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleFolderValue, "folder" }, { RoleIdValue, "id" },
             { RoleInfoBitValue, "infoBit" }, { RoleColorValue, "color" }, { RoleIconValue, "icon" } };
}

void PartsListModel::setPartCategory(int category)
{
    // The category starts at -1, which is no valid category, so the first setting of category 0
    // passes this check and fills the model.
    if (category == mPartCategory)
        return;
    mPartCategory = category;
    // Handlers connected directly to this signal still see the old rows, because the rebuild comes
    // after it.
    emit partCategoryChanged();
    refresh();
}

void PartsListModel::setSelection(bool selection)
{
    if (selection == mSelection)
        return;
    mSelection = selection;
    emit selectionChanged();
    // The rows do not depend on this flag, yet they are replaced by new items, so indexes held by
    // callers end here too.
    refresh();
}

void PartsListModel::refresh()
{
    // Deletes the items of the previous category; an unknown category therefore leaves the model
    // empty.
    clear();
    QStandardItem *folder = nullptr;
    const auto append = [&](const Row &row) {
        QStandardItem *item = newRow(row);
        if (row.child && folder)
            folder->appendRow(item);
        else
            appendRow(item);
        // Set only after the row has been appended, so a folder is not hung on itself. For the
        // physics table this gives two top-level rows: Object with Disk and Rectangle, and Tool
        // with the six rows after it.
        if (row.id < 0)
            folder = item;
    };
    if (mPartCategory == PartCategoryPhysicsValue) {
        for (const Row &row : kPhysicsRows)
            append(row);
    } else if (mPartCategory == PartCategoryOthersValue) {
        for (const Row &row : kOthersRows)
            append(row);
    } else {
        qWarning() << kSource << "PartsListModel::refresh" << __LINE__ << "Bad mPartCategory" << mPartCategory;
    }
}

// Null while the model is empty, which the callers have to allow for.
QStandardItem *PartsListModel::topRow() const
{
    return item(0);
}

QStandardItem *PartsListModel::findFrom(QStandardItem *item, const std::function<bool(const QStandardItem *)> &visit)
{
    if (!item)
        return nullptr;
    if (visit(item))
        return item;
    for (int i = 0; i < item->rowCount(); i++) {
        if (QStandardItem *found = findFrom(item->child(i), visit))
            return found;
    }
    return nullptr;
}

// Searches below all top-level rows, unlike getFocusIdList() and isLower(), which begin at the
// first one only. The id -1 finds the first folder, if there is one.
QStandardItem *PartsListModel::findById(int id) const
{
    for (int i = 0; i < rowCount(); i++) {
        if (QStandardItem *found = findFrom(item(i), [id](const QStandardItem *row) {
                return row->data(RoleIdValue).isValid() && idOf(row) == id;
            }))
            return found;
    }
    return nullptr;
}

// Counts the steps up to, but not including, the top row. Disk, directly under the first folder,
// has depth 0 like that folder itself; an index without an item gives -1.
int PartsListModel::getDepth(const QModelIndex &index) const
{
    const QStandardItem *row = itemFromIndex(index);
    if (!row)
        return -1;
    int depth = 0;
    while (row->parent() && row->parent() != topRow()) {
        row = row->parent();
        depth++;
    }
    return depth;
}

// Climbs until the parent is the top row and gives that row's id, which may be the starting row's
// own. If the climb runs out of parents first, the answer is -1.
int PartsListModel::getAncestorId(const QModelIndex &index) const
{
    const QStandardItem *row = itemFromIndex(index);
    while (row && row->parent() != topRow())
        row = row->parent();
    return row ? idOf(row) : -1;
}

// A count of 0 gives the row itself; climbing past a top-level row gives an invalid index.
QModelIndex PartsListModel::getAncestor(const QModelIndex &index, int upCount) const
{
    QStandardItem *row = itemFromIndex(index);
    for (int i = 0; row && i < upCount; i++)
        row = row->parent();
    return row ? row->index() : QModelIndex();
}

bool PartsListModel::isAncestor(const QModelIndex &ancestor, const QModelIndex &index) const
{
    qDebug() << kSource << "PartsListModel::isAncestor" << ancestor << index;
    const QStandardItem *row = itemFromIndex(index);
    const QStandardItem *older = itemFromIndex(ancestor);
    if (!row) {
        qDebug() << kSource << "PartsListModel::isAncestor" << __LINE__ << "bad index";
        return false;
    }
    if (!older) {
        qDebug() << kSource << "PartsListModel::isAncestor" << __LINE__ << "bad ancestorIndex";
        return false;
    }
    // The parent is taken before the comparison, so a row does not count as its own ancestor, and
    // the climb ends before it reaches the top row.
    while (row->parent() && row->parent() != topRow()) {
        row = row->parent();
        if (row == older)
            return true;
    }
    return false;
}

QModelIndex PartsListModel::getModelIndexById(int id) const
{
    const QStandardItem *found = findById(id);
    return found ? found->index() : getRootIndex();
}

bool PartsListModel::exists(int id) const
{
    return findById(id) != nullptr;
}

QVariant PartsListModel::getFocusIdList(int id) const
{
    QVariantList ids;
    QStandardItem *top = topRow();
    if (id < 0) {
        // Follows first children until a row has none. With the physics rows this gives the
        // folder's -1 and then the id of Disk.
        for (QStandardItem *row = top; row; row = row->child(0))
            ids.append(idOf(row));
        return ids;
    }
    const QStandardItem *found = findFrom(top, [id](const QStandardItem *row) { return idOf(row) == id; });
    // Walking upwards and prepending puts the outermost row first. An id that is not found leaves
    // the list empty.
    for (; found; found = found->parent())
        ids.prepend(idOf(found));
    return ids;
}

QModelIndex PartsListModel::getRootIndex() const
{
    return topRow() ? topRow()->index() : QModelIndex();
}

void PartsListModel::updateChecked(int, int, bool)
{
}

// The search stops at whichever id it meets first. With id1 for Rectangle and id2 for Disk it
// meets Disk, so the answer is true; swapped, it is false. Equal ids, or none found, also give
// false.
bool PartsListModel::isLower(int id1, int id2) const
{
    const QStandardItem *first = findFrom(topRow(), [id1, id2](const QStandardItem *row) {
        return idOf(row) == id1 || idOf(row) == id2;
    });
    return first && idOf(first) == id2 && id1 != id2;
}
