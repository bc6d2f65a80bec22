/*
 * Loads a scenario file into a tree of nodes plus a flat list of records, edits both, and writes
 * them back as script text. A node carries only its id, folder flag and children; the data sits in
 * the record found under the same id, so tree and list have to change together. Loading strips
 * comments, unwraps the array, translates the literals, parses the JSON and then names whatever is
 * unnamed. The record list owns its records, while insert and take pass ownership in and out.
 */
#include "Manager.h"

#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialStringExpression.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace {

const char *const kSource = "cpp/TutorialEditor/Manager";

} // namespace

template<>
TreeItem<TutorialItemData> *TreeItem<TutorialItemData>::createFromJson(JsonWrapper json, QList<TutorialItemData *> *list)
{
    TutorialItemData *item = TutorialItemData::fromJson(json);
    if (!item)
        return nullptr;
    // From here the list owns the record, even if reading the children fails below. The node then
    // still comes back, with the children added so far.
    list->append(item);
    auto *node = new TreeItem<TutorialItemData>();
    node->id = item->getId();
    try {
        node->folder = json.containsKey("folder") && json["folder"].toBool();
        if (node->folder && json.containsKey("children")) {
            const JsonWrapper children = json["children"];
            for (int i = 0; i < children.length(); ++i) {
                if (TreeItem *child = createFromJson(children[i], list)) {
                    node->addChild(*child);
                    // The child was allocated only to carry the result; the parent's children are
                    // held by value.
                    delete child;
                }
            }
        }
    } catch (const JsonWrapperException &e) {
        qWarning() << kSource << "TreeItem<TutorialItemData>::createFromJson" << __LINE__ << e.toString();
    }
    return node;
}

namespace TutorialEditor {

Manager::Manager(TutorialManager *tutorialManager)
    : mTutorialManager(tutorialManager)
{
    qDebug() << kSource << "TutorialEditor::Manager::Manager" << __LINE__;
    mTree.root.folder = true;
}

Manager::~Manager()
{
    qDebug() << kSource << "TutorialEditor::Manager::~Manager" << __LINE__;
}

// Block comments go first, then whole lines that start with // after spaces or tabs. A // later in
// a line stays, so one inside a string value is not cut.
QString Manager::stripComments(const QString &source)
{
    QString text = source;
    for (;;) {
        const int start = text.indexOf("/*");
        const int end = start < 0 ? -1 : text.indexOf("*/", start + 2);
        if (end < 0)
            break;
        text.remove(start, end + 2 - start);
    }
    int position = 0;
    while (position < text.size()) {
        const int end = text.indexOf('\n', position);
        if (end < 0)
            break;
        int first = position;
        while (first < end && (text.at(first) == ' ' || text.at(first) == '\t'))
            ++first;
        if (text.midRef(first, 2) == QLatin1String("//"))
            text.remove(position, end + 1 - position);
        else
            position = end + 1;
    }
    return text;
}

QStringList Manager::setContents(const QString &path)
{
    qDebug() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << path;
    QStringList errors;
    mPath = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << "cannot open" << path;
        errors.append(tr("Failed to open: %1").arg(path));
        return errors;
    }
    QString text = TutorialStringExpression::unwrapArray(stripComments(QString::fromUtf8(file.readAll())),
                                                         "var scenario = [");
    qDebug() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << text;
    // This has to come before parsing, since a qsTr(…) call is not valid JSON. Errors collected
    // here are reported but do not stop the load.
    text = mTutorialManager->translateLiterals(text, errors);
    qDebug() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << text;
    deleteAll();
    try {
        const JsonWrapper json(text);
        if (!json.isArray()) {
            errors.append("json is not array");
        } else {
            for (int i = 0; i < json.length(); ++i) {
                if (TreeItem<TutorialItemData> *node = TreeItem<TutorialItemData>::createFromJson(json[i], &mTree.items)) {
                    mTree.root.addChild(*node);
                    delete node;
                }
            }
        }
    } catch (const JsonWrapperException &e) {
        errors.append("json is not array");
        qWarning() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << e.toString();
    }
    // Runs even after a parse error, so that the items read before it have names too.
    nameUnnamed();
    if (!errors.isEmpty())
        qDebug() << kSource << "TutorialEditor::Manager::setContents" << __LINE__ << errors;
    return errors;
}

// Collects the existing names of the whole scenario before making any new one, and adds each new
// name to the list, so a generated name can clash neither with a later item nor with another
// generated one.
void Manager::nameUnnamed()
{
    QStringList names;
    for (const TutorialItemData *item : qAsConst(mTree.items)) {
        if (!item->name.isEmpty())
            names.append(item->name);
    }
    // A std::function, because the lambda calls itself and an auto variable could not be used in
    // its own initializer.
    std::function<void(const TreeItem<TutorialItemData> &)> visit = [&](const TreeItem<TutorialItemData> &node) {
        for (const TreeItem<TutorialItemData> &child : node.children) {
            TutorialItemData *item = mTree.getData(child.id);
            if (item && item->name.isEmpty()) {
                item->name = DataSupport::getVacantName(names, child.folder ? tr("folder") : tr("item"), 3);
                names.append(item->name);
            }
            visit(child);
        }
    };
    visit(mTree.root);
}

// Appends the children of parent as a bracketed array and calls itself for folders, one indent
// level deeper: depth 0 indents by 4 spaces, depth 1 by 8. A node without a record is left out
// together with its children.
void Manager::getJsonText(int depth, const TreeItem<TutorialItemData> &parent, QString &text,
                          bool translationCalls) const
{
    const QString indent(4 * (depth + 1), ' ');
    QStringList itemTexts;
    for (const TreeItem<TutorialItemData> &node : parent.children) {
        const TutorialItemData *item = mTree.getData(node.id);
        if (!item) {
            qWarning() << kSource << "TutorialEditor::Manager::getJsonText" << __LINE__ << "data not found" << node.id;
            continue;
        }
        const auto member = [](const char *key, const QVariant &value) {
            // The two-argument arg() fills both places in one pass, so a "%1" inside a value is
            // left as it is.
            return QString("\"%1\":%2").arg(key, JsonWrapper::getJsonString(value));
        };
        QStringList members { member("id", item->id), member("name", item->name), member("folder", node.folder) };
        if (node.folder) {
            QString children;
            getJsonText(depth + 1, node, children, translationCalls);
            members.append("\"children\":" + children);
        } else {
            members << member("x", item->x) << member("y", item->y) << member("windowKey", item->windowKey)
                    << member("condition", item->condition)
                    << (translationCalls ? QString("\"hint\":qsTr(\"#%1\")").arg(item->id) : member("hint", item->hint))
                    << member("icon", item->icon) << member("jump", item->jump) << member("jumpNo", item->jumpNo)
                    << member("command", item->command) << member("showArrow", item->showArrow)
                    << member("prohibited", item->prohibited);
        }
        itemTexts.append(indent + "{\n" + members.join(",\n") + indent + "\n" + indent + "}");
    }
    text += "[\n" + itemTexts.join(",\n") + "\n]";
}

QString Manager::getScenario(bool translationCalls) const
{
    QString text;
    getJsonText(0, mTree.root, text, translationCalls);
    qDebug() << kSource << "TutorialEditor::Manager::getScenario" << __LINE__ << mPath << text;
    // The opening has to match the one setContents passes to unwrapArray, or a saved file could
    // not be read back.
    return QString("var scenario = %1;").arg(text);
}

QString Manager::save() const
{
    const QString text = getScenario(true);
    qDebug() << kSource << "TutorialEditor::Manager::save" << __LINE__ << mPath << text;
    if (mPath.isEmpty())
        return tr("Tutorial not loaded yet.");
    if (!DataSupport::writeFile(mPath, text.toUtf8()))
        return tr("Failed to save.");
    // Reached only after a successful write, so a failed save leaves the saved mark alone.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->updateSavedIndex();
    return QString();
}

Manager *Manager::current()
{
    TutorialManager *manager = TutorialManager::instance();
    return manager ? manager->document() : nullptr;
}

// Takes ownership of record only when it returns true. A negative index appends, and an index past
// the end is clamped: 9 among 4 children becomes 4.
bool Manager::insert(int parentId, int index, int id, bool folder, TutorialItemData *record)
{
    TreeItem<TutorialItemData> *parent = mTree.getTreeItem(parentId);
    if (!parent || !record)
        return false;
    int position = index < 0 ? parent->children.size() : index;
    // An item cannot hold children, so the new node becomes its sibling. With a negative index it
    // goes right behind the item: position 2 gives 3.
    if (parentId >= 0 && !parent->folder) {
        int itemPosition = -1;
        parent = mTree.root.getParent(parentId, &itemPosition);
        position = index < 0 ? itemPosition + 1 : index;
    }
    TreeItem<TutorialItemData> node;
    node.id = id;
    node.folder = folder;
    parent->children.insert(qBound(0, position, parent->children.size()), node);
    mTree.items.append(record);
    return true;
}

// Hands the record to the caller, who then owns it. Without a record for the id the tree is not
// touched. For a folder, only its own record is returned.
TutorialItemData *Manager::take(int id)
{
    const int index = mTree.getDataIndex(id);
    if (index < 0 || !mTree.root.remove(id))
        return nullptr;
    return mTree.items.takeAt(index);
}

const TreeItem<TutorialItemData> *Manager::findNode(int id) const
{
    // The cast is needed because find() is called on a non-const root; the result is const again.
    // It points into the tree, so do not keep it across changes.
    return const_cast<TreeItem<TutorialItemData> &>(mTree.root).find(id);
}

void Manager::deleteAll()
{
    // Frees the records but leaves dangling pointers in the list, hence the clear() that follows.
    qDeleteAll(mTree.items);
    mTree.items.clear();
    mTree.root.children.clear();
}

void Manager::clear()
{
    // The undo history goes before the records, so that no step outlives a record it may refer to.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->clear();
    deleteAll();
    // With an empty path, save() writes nothing and returns its message until setContents sets a
    // path again.
    mPath.clear();
    mTree.root.id = -1;
    mTree.root.folder = true;
}

} // namespace TutorialEditor
