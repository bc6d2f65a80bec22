/*
 * Holds the screen flow, a directed graph of screens and groups joined by links, together with the
 * geometry it is drawn with. The records sit in three lists and refer to each other by id: a link
 * end is a type and an id, and a group lists the ids of its screens. An edit either pushes a
 * command, while recording() holds, or writes to the lists directly. Many methods look a record up
 * again right after a push, so they count on the command having taken effect by then. Structural
 * edits go on to repair what depends on them: start link, end points, group sizes.
 */
#include "TransitionFlowData.h"

#include "ModifyTransitionFlowDataCommand.h"
#include "ObjectJsonText.h"
#include "ProjectData.h"
#include "RecordListJson.h"
#include "SceneData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"
#include "tool/PropertyHash.h"
#include "tool/RoundRectSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSet>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/TransitionFlowData";

const int kScreen = TransitionFlowLink::kScreen;
const int kGroup = TransitionFlowLink::kGroup;

template<class List>
QList<int> idsOf(const List &list)
{
    QList<int> ids;
    for (const auto &record : list)
        ids.append(record.id());
    return ids;
}

// The trailing return type lets one template serve both kinds of list: for a const list &list[0]
// is a const pointer. The result points into the list, so it must not be kept across an edit that
// adds or removes records.
template<class List>
auto findIn(List &list, int id) -> decltype(&list[0])
{
    for (auto &record : list) {
        if (record.id() == id)
            return &record;
    }
    return nullptr;
}

// Commands that delete or replace a record name it by this position instead of its id, so the
// position has to be taken from the list as it is when the command is pushed.
template<class List>
int indexIn(const List &list, int id)
{
    for (int i = 0; i < list.size(); i++) {
        if (list[i].id() == id)
            return i;
    }
    return -1;
}

// The key "target" names the property or the operation that the command is to apply.
PropertyHash target(const QString &name)
{
    return PropertyHash("target", name);
}

// Adds the key that says which record is meant, for example linkId 3 for a property of link 3.
PropertyHash target(const QString &name, const QString &key, const QVariant &value)
{
    PropertyHash hash("target", name);
    hash.insert(key, value);
    return hash;
}

// In commands on a link's type, id or end point factor these keys choose the end. In the "coord"
// commands the same two words choose x or y, and the point is given by its index.
QString endKey(bool second)
{
    return second ? "second" : "first";
}

// The shape helpers take float vectors in space; the flow is flat, so z stays 0.
QVector3D point3(const QPointF &point)
{
    return QVector3D(float(point.x()), float(point.y()), 0.0f);
}

// The list-item targets of a link: the add and delete operations and the replacement flag.
struct LinkList {
    QString name;
    QString add;
    QString remove;
};

// Null marks an unknown name, and the item methods below use that as their check of the list name.
// The entries are static, so a returned pointer stays valid.
const LinkList *linkList(const QString &name)
{
    static const QList<LinkList> lists = {
        { "inputConditionList", "addInputCondition", "deleteInputCondition" },
        { "switchVariableConditionList", "addSwitchVariableCondition", "deleteSwitchVariableCondition" },
        { "postMoveSwitchVariableAssignList", "addPostMoveSwitchVariableAssign", "deletePostMoveSwitchVariableAssign" },
        { "postMoveObjectActionList", "addPostMoveObjectAction", "deletePostMoveObjectAction" },
    };
    for (const LinkList &list : lists) {
        if (list.name == name)
            return &list;
    }
    qWarning() << kSource << "linkList" << "unknown list" << name;
    return nullptr;
}

// A copy of the item with one property changed, as JSON text; empty when there is no such item.
template<class T>
QString changedItemJson(const QList<T> &list, int index, const QString &name, const QVariant &value)
{
    if (index < 0 || index >= list.size())
        return QString();
    // The change is made on a copy: the item in the list keeps its old state until the command
    // replaces it.
    T item = list[index];
    item.setValue(name, value);
    return item.toJson();
}

template<class T>
void setItemValue(QList<T> &list, int index, const QString &name, const QVariant &value)
{
    if (index >= 0 && index < list.size())
        list[index].setValue(name, value);
}

} // namespace

TransitionFlowData::TransitionFlowData(QObject *parent)
    : QObject(parent)
{
}

// Copies the records only. The object itself and its parent stay, so pointers to the flow remain
// good while pointers to its former records do not.
void TransitionFlowData::assign(const TransitionFlowData &other)
{
    flowScreenList = other.flowScreenList;
    flowLinkList = other.flowLinkList;
    flowGroupList = other.flowGroupList;
}

void TransitionFlowData::clear()
{
    flowScreenList.clear();
    flowLinkList.clear();
    flowGroupList.clear();
}

// JSON

TransitionFlowData *TransitionFlowData::fromJson(const JsonWrapper &json)
{
    // The unique_ptr frees the half-read flow when a read throws; release() hands a finished one
    // to the caller, who then owns it.
    auto flow = std::make_unique<TransitionFlowData>();
    try {
        const QJsonObject item = FieldValue::object(json);
        // A folder item gives an empty flow, without even a start node.
        if (item.value("folder").toBool())
            return flow.release();
        flow->flowScreenList = RecordListJson::read<TransitionFlowScreen>(item, "flowScreenList");
        flow->appendStartNodeIfMissing();
        flow->flowLinkList = RecordListJson::read<TransitionFlowLink>(item, "flowLinkList");
        flow->flowGroupList = RecordListJson::read<TransitionFlowGroup>(item, "flowGroupList");
    } catch (const JsonWrapperException &exception) {
        qDebug() << kSource << "TransitionFlowData::fromJson" << exception.toString();
        return nullptr;
    }
    // The stored end points are computed again from the boxes, which takes all three lists. This
    // flow is not the project's, so recording() is false and the points are written without
    // commands. The walk uses a copy because updateEnd writes into the links.
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flow->flowLinkList))
        flow->updateActionLinkEndPoints(link.id());
    return flow.release();
}

// Does not return null: where fromJson gives up, a flow with just the start node takes its place.
// The caller owns the result.
TransitionFlowData *TransitionFlowData::fromProjectValue(const QJsonValue &value)
{
    TransitionFlowData *flow = fromJson(JsonWrapper(value));
    if (flow)
        return flow;
    qWarning() << kSource << "TransitionFlowData::fromProjectValue" << "unreadable flow replaced by an empty one";
    flow = new TransitionFlowData();
    flow->appendStartNodeIfMissing();
    return flow;
}

// A negative sceneMenuId is what marks an existing start node here. The list is changed directly
// and not through a command, as this belongs to setting up a flow and is not a user's edit.
void TransitionFlowData::appendStartNodeIfMissing()
{
    for (const TransitionFlowScreen &screen : qAsConst(flowScreenList)) {
        if (screen.sceneMenuId() < 0)
            return;
    }
    TransitionFlowScreen start;
    start.setField("id", DataSupport::allocateNewId(idsOf(flowScreenList), 1));
    start.setField("x", 24);
    start.setField("y", 24);
    start.setField("width", 144);
    start.setField("height", 48);
    flowScreenList.append(start);
}

QString TransitionFlowData::toJson(const QString &indent, const QString &extra) const
{
    // These are the keys that fromJson reads. The extra text is added as it stands, so it must
    // already be a complete line of the block.
    QStringList lines = {
        ObjectJsonText::keyLine("flowScreenList", RecordListJson::write(flowScreenList)),
        ObjectJsonText::keyLine("flowLinkList", RecordListJson::write(flowLinkList)),
        ObjectJsonText::keyLine("flowGroupList", RecordListJson::write(flowGroupList)),
    };
    if (!extra.isEmpty())
        lines.append(extra);
    return ObjectJsonText::block(indent, lines);
}

QStringList TransitionFlowData::getMoveEffectNameList(bool withConnect)
{
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools. They are translated in the
    // loop below at each call, so the list follows the language in use at that time.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("TransitionFlowData", "None"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Black"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "White"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide up"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide down"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide left"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide right"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide up(Connect)"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide down(Connect)"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide left(Connect)"),
        QT_TRANSLATE_NOOP("TransitionFlowData", "Slide right(Connect)"),
    };
    QStringList list;
    // The four Connect variants stand last, so stopping at 7 drops exactly those and leaves the
    // indices of the other names unchanged. A new name in the middle would shift the indices
    // behind it.
    for (int i = 0; i < (withConnect ? 11 : 7); i++)
        list.append(QCoreApplication::translate("TransitionFlowData", names[i]));
    return list;
}

QString TransitionFlowData::getFlowLinkJson(const QVariantMap &extra)
{
    // The two keys are inserted after extra has been taken over, so they replace entries of the
    // same name in it.
    QVariantMap link = extra;
    link.insert("region", Gui::RegionTransition);
    link.insert("refresh", true);
    return JsonWrapper::getJsonString(link);
}

// Look-ups

TransitionFlowScreen *TransitionFlowData::findScreenById(int id) { return findIn(flowScreenList, id); }
const TransitionFlowScreen *TransitionFlowData::findScreenById(int id) const { return findIn(flowScreenList, id); }
TransitionFlowLink *TransitionFlowData::findLinkById(int id) { return findIn(flowLinkList, id); }
const TransitionFlowLink *TransitionFlowData::findLinkById(int id) const { return findIn(flowLinkList, id); }
TransitionFlowGroup *TransitionFlowData::findGroupById(int id) { return findIn(flowGroupList, id); }
const TransitionFlowGroup *TransitionFlowData::findGroupById(int id) const { return findIn(flowGroupList, id); }

// Membership is stored in the groups alone, so this is a search through them. The first group that
// lists the screen wins, and -1 means that none does.
int TransitionFlowData::getGroupIdByScreenId(int screenId) const
{
    for (const TransitionFlowGroup &group : flowGroupList) {
        if (group.screenIdList.contains(screenId))
            return group.id();
    }
    return -1;
}

QString TransitionFlowData::getEndName(int type, int id) const
{
    if (type == kScreen) {
        const TransitionFlowScreen *screen = findScreenById(id);
        return screen ? screen->getName() : QString();
    }
    if (type == kGroup) {
        const TransitionFlowGroup *group = findGroupById(id);
        return group ? group->textField("name") : QString();
    }
    return QString();
}

// Groups, missing screens and menu screens give -1 alike, so a result of 0 or more stands for a
// scene.
int TransitionFlowData::getEndSceneId(int type, int id) const
{
    const TransitionFlowScreen *screen = type == kScreen ? findScreenById(id) : nullptr;
    return screen && screen->isScene() ? screen->sceneMenuId() : -1;
}

const TransitionFlowScreen *TransitionFlowData::findStartScreen() const
{
    for (const TransitionFlowScreen &screen : flowScreenList) {
        if (screen.isStart())
            return &screen;
    }
    return nullptr;
}

// Both parts have to match: scene 3 and menu 3 are different screens.
int TransitionFlowData::getScreenIdBySceneMenuId(bool scene, int sceneMenuId) const
{
    for (const TransitionFlowScreen &screen : flowScreenList) {
        if (screen.isScene() == scene && screen.sceneMenuId() == sceneMenuId)
            return screen.id();
    }
    return -1;
}

QList<int> TransitionFlowData::getScreenIdList() const
{
    return idsOf(flowScreenList);
}

bool TransitionFlowData::isScreenLinked(int screenId) const
{
    for (const TransitionFlowLink &link : flowLinkList) {
        for (int end = 0; end < 2; end++) {
            if (link.endType[end] == kScreen && link.endId[end] == screenId)
                return true;
        }
    }
    return false;
}

// Only the first end counts, so a link that leads into the start node is not a start link.
bool TransitionFlowData::isStartLink(const TransitionFlowLink &link) const
{
    const TransitionFlowScreen *start = findStartScreen();
    return start && link.endType[0] == kScreen && link.endId[0] == start->id();
}

int TransitionFlowData::getStartSceneId() const
{
    if (!findStartScreen())
        return -1;
    // A start link that leads to a menu screen or a group is passed over, and the first one that
    // reaches a scene decides.
    for (const TransitionFlowLink &link : flowLinkList) {
        const int sceneId = isStartLink(link) ? getEndSceneId(link.endType[1], link.endId[1]) : -1;
        if (sceneId >= 0)
            return sceneId;
    }
    return -1;
}

// Properties

bool TransitionFlowData::recording() const
{
    // A command is made only for the flow of the open project and only inside a transaction. A
    // flow being read or copied is a different object and changes directly, and so does the
    // project's own flow outside a transaction. This one test decides between the two ways in all
    // the setters below.
    const UndoRedo *undoRedo = UndoRedo::instance();
    ProjectData *project = ProjectData::instance();
    return undoRedo && undoRedo->inTransaction() && project && &project->transitionFlowData() == this;
}

// Uses the UndoRedo instance without a test of its own, so it may be called only where recording()
// has just answered true.
void TransitionFlowData::push(const PropertyHash &target, const QVariant &value)
{
    UndoRedo::instance()->addCommand(new ModifyTransitionFlowDataCommand(target, value, getFlowLinkJson()));
}

QVariant TransitionFlowData::getScreenValue(int screenId, const QString &name) const
{
    // groupId and startLinked are not stored in the screen: the first is searched in the groups,
    // the second in the links.
    if (name == "groupId")
        return getGroupIdByScreenId(screenId);
    if (name == "startLinked") {
        for (const TransitionFlowLink &link : flowLinkList) {
            if (link.endType[1] == kScreen && link.endId[1] == screenId && isStartLink(link))
                return true;
        }
        return false;
    }
    const TransitionFlowScreen *screen = findScreenById(screenId);
    if (!screen) {
        qWarning() << kSource << "TransitionFlowData::getScreenValue" << "screenData not found" << screenId;
        // A missing screen answers with the value of a default record, so the caller still gets a
        // value of the usual kind for that name.
        return TransitionFlowScreen().getValue(name);
    }
    return name == "name" ? QVariant(screen->getName()) : screen->getValue(name);
}

void TransitionFlowData::setScreenValue(int screenId, const QString &name, const QVariant &value)
{
    TransitionFlowScreen *screen = findScreenById(screenId);
    if (!screen) {
        qWarning() << kSource << "TransitionFlowData::setScreenValue" << "screenData not found" << screenId;
        return;
    }
    if (name != "start") {
        // An equal value ends here, which keeps steps without effect out of the undo history.
        if (screen->getValue(name) == value)
            return;
        if (recording())
            push(target(name, "screenId", screenId), value);
        else
            screen->assignValue(name, value);
        return;
    }
    // "start" is no stored property. Setting it redirects the link of the start node to this
    // screen; the value passed in is not looked at, so false has the same effect as true.
    const TransitionFlowScreen *start = findStartScreen();
    if (!start)
        return;
    const int startId = start->id();
    for (int i = 0; i < flowLinkList.size(); i++) {
        const TransitionFlowLink &link = flowLinkList[i];
        if (link.endType[0] != kScreen || link.endType[1] != kScreen || link.endId[0] != startId)
            continue;
        // The start node already leads here, and the link keeps its bends and settings.
        if (link.endId[1] == screenId)
            return;
        removeLinkAt(i);
        // After the removal the reference to the link is no longer valid and the later indices
        // have moved, so the loop has to end. Only the first such link is replaced.
        break;
    }
    const int linkId = appendNewLink(kScreen, startId, kScreen, screenId);
    if (linkId >= 0)
        setLinkValue(linkId, "preMoveBgmChangeType", 0);
}

QVariant TransitionFlowData::getLinkValue(int linkId, const QString &name) const
{
    const TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::getLinkValue" << "linkData not found" << linkId;
        return TransitionFlowLink().getValue(name);
    }
    return link->getValue(name);
}

// There is no comparison with the present value, unlike in setScreenValue: while recording, each
// call is one command, even for an equal value. Callers that want to avoid this compare first, as
// setGroupCollapsed does.
void TransitionFlowData::setLinkValue(int linkId, const QString &name, const QVariant &value)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::setLinkValue" << "linkData not found" << linkId;
        return;
    }
    if (recording())
        push(target(name, "linkId", linkId), value);
    else
        link->assignValue(name, value);
}

QVariant TransitionFlowData::getGroupValue(int groupId, const QString &name) const
{
    const TransitionFlowGroup *group = findGroupById(groupId);
    if (!group) {
        qWarning() << kSource << "TransitionFlowData::getGroupValue" << "groupData not found" << groupId;
        return TransitionFlowGroup().getValue(name);
    }
    return group->getValue(name);
}

void TransitionFlowData::setGroupValue(int groupId, const QString &name, const QVariant &value)
{
    TransitionFlowGroup *group = findGroupById(groupId);
    if (!group) {
        qWarning() << kSource << "TransitionFlowData::setGroupValue" << "groupData not found" << groupId;
        return;
    }
    if (recording())
        push(target(name, "groupId", groupId), value);
    else
        group->assignValue(name, value);
}

// Graph edits

int TransitionFlowData::appendNewScreen(int x, int y, bool scene, int sceneMenuId)
{
    TransitionFlowScreen screen;
    const int id = DataSupport::allocateNewId(idsOf(flowScreenList), 1);
    screen.setField("id", id);
    screen.setField("scene", scene);
    screen.setField("sceneMenuId", sceneMenuId);
    screen.setField("x", x);
    screen.setField("y", y);
    screen.setField("width", 144);
    screen.setField("height", 48);
    // The command gets the whole record as text, id included, so the id returned below names the
    // new screen in both cases.
    if (recording())
        push(target("addScreen"), screen.toJson());
    else
        flowScreenList.append(screen);
    // Has to follow the append, so that a new scene is itself a candidate. The first scene added
    // to a flow without a start link thus becomes the one the game starts in.
    ensureStartLink();
    return id;
}

void TransitionFlowData::ensureStartLink()
{
    const TransitionFlowScreen *start = findStartScreen();
    if (!start)
        return;
    // One link leaving the start node is enough, even if it leads to a menu or a group: this fills
    // a gap and does not correct a choice already made.
    for (const TransitionFlowLink &link : qAsConst(flowLinkList)) {
        if (isStartLink(link))
            return;
    }
    const int startId = start->id();
    // The game starts in a scene, never on a menu screen.
    for (const TransitionFlowScreen &screen : qAsConst(flowScreenList)) {
        // Candidates are taken in list order, and the first scene ends the search, whether or not
        // its link could be made.
        if (screen.sceneMenuId() == -1 || !screen.isScene())
            continue;
        const int linkId = appendNewLink(kScreen, startId, kScreen, screen.id());
        if (linkId >= 0)
            setLinkValue(linkId, "preMoveBgmChangeType", 0);
        return;
    }
}

int TransitionFlowData::appendNewLink(int type1, int id1, int type2, int id2)
{
    TransitionFlowLink link;
    const int id = DataSupport::allocateNewId(idsOf(flowLinkList), 1);
    link.setField("id", id);
    link.endType[0] = type1;
    link.endId[0] = id1;
    link.endType[1] = type2;
    link.endId[1] = id2;
    for (int end = 0; end < 2; end++) {
        QRect box;
        // Both boxes are looked up before anything is stored, so a missing end returns -1 and
        // leaves the flow as it was.
        if (!getFlowGroupCoord(link.endType[end], link.endId[end], &box)) {
            qWarning() << kSource << "TransitionFlowData::appendNewLink"
                       << (end == 0 ? "screenId1 not found" : "screenId2 not found") << link.endId[end];
            return -1;
        }
        // The centres are provisional points: a box at (24, 24) of 144 by 48 gives (96, 48). They
        // provide the two points that updateActionLinkEndPoints needs for its directions before it
        // replaces them.
        link.coordList.append(QPoint(box.x() + box.width() / 2, box.y() + box.height() / 2));
    }
    if (recording())
        push(target("addLink"), link.toJson());
    else
        flowLinkList.append(link);
    // Works on the link in the list, found by its id, so the link must have been added first.
    updateActionLinkEndPoints(id);
    return id;
}

int TransitionFlowData::appendNewGroup(int x, int y)
{
    QStringList names;
    for (const TransitionFlowGroup &group : qAsConst(flowGroupList))
        names.append(group.textField("name"));
    TransitionFlowGroup group;
    const int id = DataSupport::allocateNewId(idsOf(flowGroupList), 1);
    group.setField("id", id);
    group.setField("name", DataSupport::getVacantName(names, tr("group"), 3));
    group.setField("x", x);
    group.setField("y", y);
    group.setField("width", 144);
    group.setField("height", 48);
    if (recording())
        push(target("addGroup"), group.toJson());
    else
        flowGroupList.append(group);
    return id;
}

void TransitionFlowData::changeLink(int linkId, bool second, int type, int id)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::changeLink" << "linkData not found" << linkId;
        return;
    }
    if (recording()) {
        // Type and id travel in separate commands. Moving an end to group 4 pushes kGroup with the
        // key "type" and then 4 with the key "id".
        for (const char *part : { "type", "id" }) {
            PropertyHash hash = target("typeId", "linkId", linkId);
            hash.insert(endKey(second), true);
            hash.insert(part, true);
            push(hash, QString(part) == "type" ? type : id);
        }
        // The factor belonged to the old box, so it goes back to -1, the value calcEndPointFactor
        // also gives when it finds no box. The coordinates are not touched here;
        // updateActionLinkEndPoints brings them into line with the new box.
        PropertyHash factor = target("endPointFactor", "linkId", linkId);
        factor.insert(endKey(second), true);
        push(factor, -1);
        return;
    }
    // The bool serves as array index: false is 0, the first end, and true is 1.
    link->endType[second] = type;
    link->endId[second] = id;
    link->endPointFactor[second] = -1;
}

void TransitionFlowData::reverseLink(int linkId)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::reverseLink" << "linkData not found" << linkId;
        return;
    }
    if (recording())
        push(target("reverseLink", "linkId", linkId), 0);
    else
        link->reverse();
}

// The link to replace is addressed by position, and the new one brings its own id. That id has to
// be linkId, or the update of the end points does not find the link; pasteLink sets it for this
// reason.
void TransitionFlowData::setLink(int linkId, const TransitionFlowLink &link)
{
    const int index = indexOfLink(linkId);
    if (index < 0)
        return;
    if (recording()) {
        push(target("setLink", "linkIndex", index), link.toJson());
    } else {
        flowLinkList[index] = link;
    }
    updateActionLinkEndPoints(linkId);
}

int TransitionFlowData::pasteLink(const TransitionFlowLink &link, int screenId1, int screenId2)
{
    // The new link is made first because it checks that both screens exist, reserves an id and
    // computes end points. The pasted content then replaces it under the same id.
    const int linkId = appendNewLink(kScreen, screenId1, kScreen, screenId2);
    if (linkId < 0)
        return -1;
    TransitionFlowLink pasted(link);
    pasted.setField("id", linkId);
    pasted.endType[0] = pasted.endType[1] = kScreen;
    pasted.endId[0] = screenId1;
    pasted.endId[1] = screenId2;
    // Both factors refer to the boxes of the source link and mean nothing on the new ones, so
    // setLink computes the end points from -1.
    pasted.endPointFactor[0] = pasted.endPointFactor[1] = -1;
    // The bends stay the pasted link's; a polyline without both ends takes the new link's.
    if (pasted.coordList.size() < 2)
        pasted.coordList = findLinkById(linkId)->coordList;
    setLink(linkId, pasted);
    return linkId;
}

int TransitionFlowData::indexOfLink(int linkId) const
{
    return indexIn(flowLinkList, linkId);
}

// Does not put back a missing start link. setScreenValue depends on that: it removes the old start
// link and then adds its own, and a link added in between would leave two.
void TransitionFlowData::removeLinkAt(int index)
{
    if (index < 0 || index >= flowLinkList.size())
        return;
    if (recording())
        push(target("deleteLink"), index);
    else
        flowLinkList.removeAt(index);
}

void TransitionFlowData::removeLink(int linkId)
{
    removeLinkAt(indexOfLink(linkId));
}

void TransitionFlowData::removeScreen(int screenId)
{
    // Runs backwards, so that a removal does not move the links still to be visited. The links go
    // before their screen, so none of them is left pointing at a screen that no longer exists.
    for (int i = flowLinkList.size() - 1; i >= 0; i--) {
        const TransitionFlowLink &link = flowLinkList[i];
        if ((link.endType[0] == kScreen && link.endId[0] == screenId)
                || (link.endType[1] == kScreen && link.endId[1] == screenId))
            removeLinkAt(i);
    }
    const int index = indexIn(flowScreenList, screenId);
    if (index >= 0) {
        if (recording())
            push(target("deleteScreen"), index);
        else
            flowScreenList.removeAt(index);
    }
    // The removals change the groups, so the walk reads a copy, and the live group is found by its
    // id.
    for (const TransitionFlowGroup &group : QList<TransitionFlowGroup>(flowGroupList)) {
        const int position = group.screenIdList.indexOf(screenId);
        if (position < 0)
            continue;
        if (recording())
            push(target("deleteScreenId", "groupId", group.id()), position);
        else
            findGroupById(group.id())->screenIdList.removeAt(position);
    }
    // If the screen was the one the game started in, its start link is gone by now, and the first
    // scene left in the list takes over.
    ensureStartLink();
}

void TransitionFlowData::removeGroup(int groupId)
{
    // The index stays right through the steps below: setGroupCollapsed changes a field of the
    // group and adds or edits links, but the list of groups keeps its order.
    const int index = indexIn(flowGroupList, groupId);
    if (index < 0)
        return;
    // The screen links a collapsed box hid are shown again; the box's own links go with it.
    setGroupCollapsed(groupId, false);
    for (int i = flowLinkList.size() - 1; i >= 0; i--) {
        const TransitionFlowLink &link = flowLinkList[i];
        if ((link.endType[0] == kGroup && link.endId[0] == groupId)
                || (link.endType[1] == kGroup && link.endId[1] == groupId))
            removeLinkAt(i);
    }
    if (recording())
        push(target("deleteGroup"), index);
    else
        flowGroupList.removeAt(index);
}

void TransitionFlowData::startAtScene(int sceneId)
{
    // Making the screen can already have created the start link through ensureStartLink. In that
    // case setScreenValue finds the link and does nothing more.
    const int screenId = makeAndGetScreenIdBySceneId(sceneId);
    if (screenId >= 0)
        setScreenValue(screenId, "start", true);
}

int TransitionFlowData::makeAndGetScreenIdBySceneId(int sceneId)
{
    const int existing = getScreenIdBySceneMenuId(true, sceneId);
    if (existing >= 0)
        return existing;
    const TransitionFlowScreen *start = findStartScreen();
    if (!start)
        return -1;
    const ProjectData *project = ProjectData::instance();
    const SceneData *scene = project ? project->collection<SceneData>().getData(sceneId) : nullptr;
    // Estimates the width of the box from the name, 16 per character plus 8: a name of five
    // characters gives 88. Without a scene record the width is 8.
    const int w = (scene ? scene->getName().size() : 0) * 16 + 8;
    // The search begins below and to the right of the start node. For a node at (24, 24) of 144 by
    // 48 that is x = 24 + 144 + 48 = 216 and y = 24 + 48 + 48 = 120.
    const int x = start->intField("x") + start->intField("width") + 48;
    int y = start->intField("y") + start->intField("height") + 48;
    // Each move down can run into a screen that was checked earlier in the list, so the pass is
    // repeated until one finds no overlap. It comes to an end because y only grows, each time to
    // 48 below the screen in the way: one at y 120 with height 48 sends the candidate to 216.
    for (bool moved = true; moved;) {
        moved = false;
        for (const TransitionFlowScreen &s : qAsConst(flowScreenList)) {
            const QRect r = s.rect();
            if (x < r.x() + r.width() && y < r.y() + r.height() && r.x() < x + w && r.y() < y + 32) {
                y = r.y() + r.height() + 48;
                moved = true;
            }
        }
    }
    return appendNewScreen(x, y, true, sceneId);
}

bool TransitionFlowData::endShows(int type, int id) const
{
    // A group and its screens take turns: the box of the group shows while it is collapsed, its
    // screens while it is not.
    if (type == kGroup) {
        const TransitionFlowGroup *group = findGroupById(id);
        return group && group->isCollapsed();
    }
    // A screen outside all groups gives the id -1, which finds no group, and so it counts as
    // shown.
    const TransitionFlowGroup *group = findGroupById(getGroupIdByScreenId(id));
    return !group || !group->isCollapsed();
}

// Counts the screen links that a link of a group box stands for, direction included. If group 1
// holds screens 2 and 3 and there are links 2 to 5, 3 to 5 and 5 to 2, the link from group 1 to
// screen 5 counts 2 and the one from screen 5 to group 1 counts 1. A link between two screens
// stands for no others and gives 0.
int TransitionFlowData::countCrossingLinks(const TransitionFlowLink &link) const
{
    const bool group1 = link.endType[0] == kGroup;
    const bool group2 = link.endType[1] == kGroup;
    if (!group1 && !group2)
        return 0;
    const auto matches = [this](int type, int id, int screenId) {
        return type == kGroup ? getGroupIdByScreenId(screenId) == id : screenId == id;
    };
    int count = 0;
    for (const TransitionFlowLink &m : flowLinkList) {
        if (m.endType[0] != kScreen || m.endType[1] != kScreen)
            continue;
        if (matches(link.endType[0], link.endId[0], m.endId[0]) && matches(link.endType[1], link.endId[1], m.endId[1]))
            count++;
    }
    return count;
}

void TransitionFlowData::setGroupCollapsed(int groupId, bool collapsed)
{
    const TransitionFlowGroup *group = findGroupById(groupId);
    if (!group) {
        qWarning() << kSource << "TransitionFlowData::setGroupCollapsed" << "groupData not found" << groupId;
        return;
    }
    // A group already in the wanted state ends the call before its links are examined, so this
    // cannot be used to refresh them.
    if (group->isCollapsed() == collapsed)
        return;
    if (recording())
        push(target("collapsed", "groupId", groupId), collapsed);
    else
        findGroupById(groupId)->setField("collapsed", collapsed);

    // The group links the crossing screen links need now.
    using End = QPair<int, int>;
    QList<QPair<End, End>> missing;
    // A copy, taken after the change of state: the calls below edit links while the members are
    // walked.
    const QList<int> members = findGroupById(groupId)->screenIdList;
    for (int screenId : members) {
        // The end that this screen's links show on the near side from now on: the group box when
        // collapsing, the screen itself when expanding.
        const End near = collapsed ? End(kGroup, groupId) : End(kScreen, screenId);
        for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flowLinkList)) {
            const bool leaves = link.endType[0] == kScreen && link.endId[0] == screenId;
            // Tested only if the link does not leave the screen, so a link from a screen to itself
            // is handled once, as leaving.
            const bool enters = !leaves && link.endType[1] == kScreen && link.endId[1] == screenId;
            if (!leaves && !enters)
                continue;
            const int farEnd = leaves ? 1 : 0;
            // Only links between two screens call for a group link; those that already end in a
            // group are the result of such calls.
            if (link.endType[farEnd] == kGroup)
                continue;
            End far(kScreen, link.endId[farEnd]);
            const int farGroupId = getGroupIdByScreenId(far.second);
            if (farGroupId >= 0) {
                const TransitionFlowGroup *farGroup = findGroupById(farGroupId);
                if (!farGroup) {
                    qWarning() << kSource << "TransitionFlowData::setGroupCollapsed" << "groupData not found" << farGroupId;
                    continue;
                }
                // The far side is shown by its box too if its group is collapsed, so two collapsed
                // groups are joined box to box.
                if (farGroup->isCollapsed())
                    far = End(kGroup, farGroupId);
            }
            // Both ends show as screens, so the screen link itself is enough.
            if (near.first == kScreen && far.first == kScreen)
                continue;
            // Keeps the direction of the screen link: a leaving link starts at the near end, an
            // entering one ends there.
            const QPair<End, End> wanted = leaves ? qMakePair(near, far) : qMakePair(far, near);
            bool found = false;
            for (const TransitionFlowLink &other : QList<TransitionFlowLink>(flowLinkList)) {
                if (End(other.endType[0], other.endId[0]) == wanted.first
                        && End(other.endType[1], other.endId[1]) == wanted.second) {
                    found = true;
                    if (!other.isVisible())
                        setLinkValue(other.id(), "visible", true);
                    break;
                }
            }
            // Equal ends mean a link inside the collapsed group, which needs no line. The look
            // into missing merges requests: if group 1 holds screens 2 and 3, the links 2 to 5 and
            // 3 to 5 ask for one link from the group to 5.
            if (!found && wanted.first != wanted.second && !missing.contains(wanted))
                missing.append(wanted);
        }
    }
    // Only now are the new links added, so the walk above did not meet them. The loop below does,
    // and gives them their visibility and count.
    for (const auto &wanted : qAsConst(missing))
        appendNewLink(wanted.first.first, wanted.first.second, wanted.second.first, wanted.second.second);

    // Second pass, over the links that touch the group by its box or by one of its screens.
    // Collapsing group 1 with a link from its screen 2 to screen 5 hides that link, as screen 2 no
    // longer shows, while the link from the box to 5 shows with a num of 1.
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flowLinkList)) {
        const int g1 = link.endType[0] == kGroup ? link.endId[0] : getGroupIdByScreenId(link.endId[0]);
        const int g2 = link.endType[1] == kGroup ? link.endId[1] : getGroupIdByScreenId(link.endId[1]);
        if (g1 != groupId && g2 != groupId)
            continue;
        const bool visible = endShows(link.endType[0], link.endId[0]) && endShows(link.endType[1], link.endId[1]);
        if (visible != link.isVisible())
            setLinkValue(link.id(), "visible", visible);
        const int count = countCrossingLinks(link);
        if (count != link.num()) {
            setLinkValue(link.id(), "num", count);
            // A box link that no longer stands for any screen link is hidden, whatever the test of
            // its ends decided just before. This therefore has to come second.
            if (count == 0)
                setLinkValue(link.id(), "visible", false);
        }
    }
}

// List items

void TransitionFlowData::addLinkItem(int linkId, const QString &list, const QString &itemJson)
{
    const LinkList *kind = linkList(list);
    TransitionFlowLink *link = findLinkById(linkId);
    if (!kind || !link)
        return;
    if (recording()) {
        push(target(kind->add, "linkId", linkId), itemJson);
        return;
    }
    ModifyTransitionFlowDataCommand::appendItem(link, list, itemJson);
}

void TransitionFlowData::deleteLinkItem(int linkId, const QString &list, int index)
{
    const LinkList *kind = linkList(list);
    TransitionFlowLink *link = findLinkById(linkId);
    // The range is checked before the push, so no command is made for an item that does not exist.
    if (!kind || !link || index < 0 || index >= ModifyTransitionFlowDataCommand::itemCount(*link, list))
        return;
    if (recording()) {
        // The position is part of the hash here, and the value 0 is a filler; in removeLinkAt the
        // position is the value itself.
        PropertyHash hash = target(kind->remove, "linkId", linkId);
        hash.insert("index", index);
        push(hash, 0);
        return;
    }
    ModifyTransitionFlowDataCommand::removeItem(link, list, index);
}

void TransitionFlowData::setLinkItemValue(int linkId, const QString &list, int index, const QString &name,
                                          const QVariant &value)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!linkList(list) || !link)
        return;
    // For input conditions the index is the id of the condition and not its position in the list,
    // both in the command and in the direct look-up.
    if (list == "inputConditionList") {
        if (recording()) {
            PropertyHash hash = target(name, "linkId", linkId);
            hash.insert("inputConditionId", index);
            push(hash, value);
        } else if (LinkInputCondition *condition = link->findInputConditionById(index)) {
            condition->setField(name, value);
        } else {
            qDebug() << kSource << "TransitionFlowData::setLinkItemValue" << "inputCondition not found" << index << linkId;
        }
        return;
    }
    if (!recording()) {
        if (list == "switchVariableConditionList")
            setItemValue(link->switchVariableConditionList, index, name, value);
        else if (list == "postMoveSwitchVariableAssignList")
            setItemValue(link->postMoveSwitchVariableAssignList, index, name, value);
        else
            setItemValue(link->postMoveObjectActionList, index, name, value);
        return;
    }
    // For the other three lists a command carries the whole item with the one change made, not
    // just the new value. Setting objectId of entry 2 pushes the target "objectId" with the list's
    // name as flag, index 2 and the full text of the entry. An index outside the list leaves the
    // text empty, and nothing is pushed.
    QString json;
    if (list == "switchVariableConditionList")
        json = changedItemJson(link->switchVariableConditionList, index, name, value);
    else if (list == "postMoveSwitchVariableAssignList")
        json = changedItemJson(link->postMoveSwitchVariableAssignList, index, name, value);
    else
        json = changedItemJson(link->postMoveObjectActionList, index, name, value);
    if (json.isEmpty())
        return;
    PropertyHash hash = target(name, "linkId", linkId);
    hash.insert(list, true);
    hash.insert("index", index);
    push(hash, json);
}

void TransitionFlowData::insertGroupScreenId(int groupId, int index, int screenId)
{
    TransitionFlowGroup *group = findGroupById(groupId);
    // A screen stands in a group at most once, and setGroupScreenIdList uses this refusal to skip
    // the members that are already there.
    if (!group || group->screenIdList.contains(screenId))
        return;
    // The position a command carries is kept within the list: with three members 0 to 3 are taken
    // as they are, while -1 or 7 becomes 3, the end.
    const int position = index >= 0 && index <= group->screenIdList.size() ? index : group->screenIdList.size();
    if (recording()) {
        PropertyHash hash = target("insertScreenId", "index", position);
        hash.insert("groupId", groupId);
        push(hash, screenId);
    } else {
        group->screenIdList.append(screenId);
    }
    // The size follows from the members, so it is computed after the list has changed.
    updateGroupSize(groupId);
}

void TransitionFlowData::deleteGroupScreenId(int groupId, int index)
{
    TransitionFlowGroup *group = findGroupById(groupId);
    if (!group || index < 0)
        return;
    if (index < group->screenIdList.size()) {
        if (recording())
            push(target("deleteScreenId", "groupId", groupId), index);
        else
            group->screenIdList.removeAt(index);
    }
    updateGroupSize(groupId);
}

void TransitionFlowData::setGroupScreenIdList(int groupId, const QList<int> &screenIds)
{
    const TransitionFlowGroup *group = findGroupById(groupId);
    if (!group) {
        qDebug() << kSource << "TransitionFlowData::setGroupScreenIdList" << "group id not found" << groupId;
        return;
    }
    const QList<int> current = group->screenIdList;
    // Runs backwards over a copy, so the indices still to come fit the live list after each
    // deletion.
    for (int i = current.size() - 1; i >= 0; i--) {
        if (!screenIds.contains(current[i]))
            deleteGroupScreenId(groupId, i);
    }
    // Members that stay keep their old order and new ones follow at the end: a change from 1, 2, 3
    // to 4, 3, 1 ends as 1, 3, 4. The group is looked up anew for each screen because the
    // insertion before it has changed the list.
    for (int screenId : screenIds)
        insertGroupScreenId(groupId, findGroupById(groupId)->screenIdList.size(), screenId);
    // Needed when no screen was removed or added, since the calls above then did not compute the
    // size.
    updateGroupSize(groupId);
}

// Geometry

bool TransitionFlowData::getFlowGroupCoord(int type, int id, QRect *rect) const
{
    *rect = QRect(0, 0, 0, 0);
    if (type == kScreen) {
        const TransitionFlowScreen *screen = findScreenById(id);
        if (!screen) {
            qWarning() << kSource << "TransitionFlowData::getFlowGroupCoord" << "screenData not found" << id;
            return false;
        }
        *rect = screen->rect();
        return true;
    }
    if (type == kGroup) {
        const TransitionFlowGroup *group = findGroupById(id);
        if (!group) {
            qWarning() << kSource << "TransitionFlowData::getFlowGroupCoord" << "groupData not found" << id;
            return false;
        }
        *rect = QRect(group->intField("x"), group->intField("y"), group->intField("width"), group->intField("height"));
        return true;
    }
    qWarning() << kSource << "TransitionFlowData::getFlowGroupCoord" << "invalid type" << type;
    return false;
}

QRect TransitionFlowData::endRect(const TransitionFlowLink &link, int end) const
{
    QRect box;
    // For an end that does not exist the box stays at the zeros getFlowGroupCoord begins with, so
    // the result is an empty rectangle at the origin.
    getFlowGroupCoord(link.endType[end], link.endId[end], &box);
    return box;
}

QPoint TransitionFlowData::neighbourOf(const TransitionFlowLink &link, bool second) const
{
    const int n = link.coordList.size();
    // With four points the neighbours of the ends are points 1 and 2; with two points each end has
    // the other as its neighbour. The list must hold at least two, which the callers check
    // beforehand.
    return link.coordList[second ? n - 2 : 1];
}

// The factor comes from the caller and not from the link, so a factor can be tried without being
// stored. A failure gives (0, 0), which could also be a real point, so updateEnd checks the link
// and the box itself before calling.
QPointF TransitionFlowData::getCrossPoint(int linkId, bool second, int factor) const
{
    const TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::getCrossPoint" << "linkData not found" << linkId;
        return QPointF();
    }
    QRect box;
    if (!getFlowGroupCoord(link->endType[second], link->endId[second], &box) || link->coordList.size() < 2)
        return QPointF();
    const QVector3D point = RoundRectSupport::getCrossPoint(box.x(), box.y(), box.width(), box.height(), 0.0f,
                                                            point3(neighbourOf(*link, second)), factor);
    return QPointF(point.x(), point.y());
}

QPointF TransitionFlowData::getEndPointNormal(int linkId, bool second) const
{
    const TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::getEndPointNormal" << "linkData not found" << linkId;
        return QPointF();
    }
    QRect box;
    if (!getFlowGroupCoord(link->endType[second], link->endId[second], &box) || link->coordList.size() < 2)
        return QPointF();
    // Unlike getCrossPoint this uses the factor stored in the link, so a new factor has to be set
    // before the normal is asked for.
    const QVector3D normal = RoundRectSupport::getEndPointNormal(box.x(), box.y(), box.width(), box.height(), 0.0f,
                                                                 point3(neighbourOf(*link, second)),
                                                                 link->endPointFactor[second]);
    return QPointF(normal.x(), normal.y());
}

bool TransitionFlowData::getMutualFacingInfo(const TransitionFlowLink &link, ActionLinkGeometry::Facing *facing) const
{
    QRect rects[2];
    bool screens = true;
    for (int end = 0; end < 2; end++) {
        if (link.endType[end] != kScreen)
            qWarning() << kSource << "TransitionFlowData::getMutualFacingInfo" << "not action" << link.endType[end];
        // Once one end fails, the tests after it are skipped and its rectangle may stay empty; the
        // return below does not pass the rectangles on in that case. The look for the screen comes
        // first and saves the second warning from getFlowGroupCoord.
        screens = screens && link.endType[end] == kScreen && findScreenById(link.endId[end])
                && getFlowGroupCoord(kScreen, link.endId[end], &rects[end]);
    }
    const float radii[2] = { 0.0f, 0.0f };
    return screens && ActionLinkGeometry::facingOf(rects, radii, facing);
}

int TransitionFlowData::calcEndPointFactor(int linkId, bool second, const QPointF &start, const QPointF &aim) const
{
    const TransitionFlowLink *link = findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "TransitionFlowData::calcEndPointFactor" << "linkData not found" << linkId;
        return -1;
    }
    QRect box;
    if (!getFlowGroupCoord(link->endType[second], link->endId[second], &box))
        return -1;
    // Start and aim are the caller's own points; of the link only the box at the chosen end is
    // used, and the stored factor is left alone.
    return RoundRectSupport::calcEndPointFactor(box.x(), box.y(), box.width(), box.height(), 0.0f, point3(start),
                                                point3(aim));
}

void TransitionFlowData::updateEnd(int linkId, bool second, bool always)
{
    const TransitionFlowLink *link = findLinkById(linkId);
    QRect box;
    // An end whose box is gone keeps its stored point.
    if (!link || link->coordList.size() < 2 || !getFlowGroupCoord(link->endType[second], link->endId[second], &box))
        return;
    const QPointF p = getCrossPoint(linkId, second, link->endPointFactor[second]);
    // The cast cuts the fraction off, so a crossing at 100.9 is stored as 100.
    const QPoint point(int(p.x()), int(p.y()));
    const int index = second ? link->coordList.size() - 1 : 0;
    // Copied before the first push, since the command for x changes the point that the test for y
    // would otherwise read.
    const QPoint stored = link->coordList[index];
    if (!recording()) {
        findLinkById(linkId)->coordList[index] = point;
        return;
    }
    for (bool x : { true, false }) {
        const int value = x ? point.x() : point.y();
        // With always set, both coordinates are pushed even if they are the same as before.
        // updateScreenLinkEndPoints passes false, so moving a screen adds commands only for the
        // values that differ.
        if (!always && value == (x ? stored.x() : stored.y()))
            continue;
        PropertyHash hash = target("coord", "linkId", linkId);
        hash.insert("index", index);
        hash.insert(x ? "first" : "second", true);
        push(hash, value);
    }
}

void TransitionFlowData::updateActionLinkEndPoints(int linkId)
{
    if (!findLinkById(linkId)) {
        qWarning() << kSource << "TransitionFlowData::updateActionLinkEndPoints" << "linkData not found" << linkId;
        return;
    }
    // The order matters for a link with two points: the first end is aimed at the old second
    // point, and the second end is then aimed at the new first one.
    updateEnd(linkId, false, true);
    updateEnd(linkId, true, true);
}

void TransitionFlowData::updateGroupLinkEndPoints(int groupId)
{
    if (!findGroupById(groupId))
        return;
    // A link is concerned if it ends at the group's box or at one of the group's screens, so the
    // inner links are updated as well.
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flowLinkList)) {
        bool touches = false;
        bool broken = false;
        for (int end = 0; end < 2; end++) {
            if (link.endType[end] == kGroup && link.endId[end] == groupId)
                touches = true;
            if (link.endType[end] == kScreen && getGroupIdByScreenId(link.endId[end]) == groupId) {
                touches = true;
                // The group may list a screen that is not in the flow. A link ending there is left
                // alone at both ends, not just at the missing one.
                broken = broken || !findScreenById(link.endId[end]);
            }
        }
        if (touches && !broken) {
            updateEnd(link.id(), false, true);
            updateEnd(link.id(), true, true);
        }
    }
}

void TransitionFlowData::updateScreenLinkEndPoints(int screenId)
{
    for (const TransitionFlowLink &link : QList<TransitionFlowLink>(flowLinkList)) {
        if ((link.endType[0] == kScreen && link.endId[0] == screenId)
                || (link.endType[1] == kScreen && link.endId[1] == screenId)) {
            updateEnd(link.id(), false, false);
            updateEnd(link.id(), true, false);
        }
    }
}

// Moves one point of the polyline, a bend or an end, without adjusting its neighbours. When a bend
// next to an end moves, that end needs updateActionLinkEndPoints to follow the new direction.
void TransitionFlowData::setLinkCoord(int linkId, int index, const QPoint &point)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!link || index < 0 || index >= link->coordList.size())
        return;
    if (!recording()) {
        link->coordList[index] = point;
        return;
    }
    const QPoint stored = link->coordList[index];
    for (bool x : { true, false }) {
        // Coordinates that stay the same are left out: a move from (10, 20) to (15, 20) pushes one
        // command, for x.
        if ((x ? point.x() : point.y()) == (x ? stored.x() : stored.y()))
            continue;
        PropertyHash hash = target("coord", "linkId", linkId);
        hash.insert("index", index);
        hash.insert(x ? "first" : "second", true);
        push(hash, x ? point.x() : point.y());
    }
}

void TransitionFlowData::setLinkEndPointFactor(int linkId, int first, int second)
{
    TransitionFlowLink *link = findLinkById(linkId);
    if (!link)
        return;
    const int factors[2] = { first, second };
    for (int end = 0; end < 2; end++) {
        if (link->endPointFactor[end] == factors[end])
            continue;
        if (recording()) {
            PropertyHash hash = target("endPointFactor", "linkId", linkId);
            hash.insert(endKey(end == 1), true);
            push(hash, factors[end]);
            // Fetched anew because the command has worked on the list, and the old pointer may no
            // longer be valid for the second end.
            link = findLinkById(linkId);
        } else {
            link->endPointFactor[end] = factors[end];
        }
    }
}

void TransitionFlowData::updateGroupSize(int groupId, int textWidth, int textHeight)
{
    const TransitionFlowGroup *group = findGroupById(groupId);
    if (!group)
        return;
    // One negative measure is enough to have the name measured, and both values are then replaced.
    if (textWidth < 0 || textHeight < 0) {
        const QSize size = FontSupport::getTextSize(group->textField("name"), QString(), QString(), -1);
        textWidth = size.width();
        textHeight = size.height();
    }
    const QList<int> members = group->screenIdList;
    // A collapsed or empty group shrinks to its name plus a margin and keeps its position: a text
    // of 40 by 12 gives 68 by 24, the least height. A first member that cannot be found is treated
    // in the same way, which also makes sure that the loop below meets at least one screen.
    if (group->isCollapsed() || members.isEmpty() || !findScreenById(members.first())) {
        setGroupValue(groupId, "width", textWidth + 28);
        setGroupValue(groupId, "height", qMax(textHeight + 8, 24));
        return;
    }
    int minX = INT_MAX, minY = INT_MAX, maxRight = INT_MIN, maxBottom = INT_MIN;
    for (int screenId : members) {
        const TransitionFlowScreen *screen = findScreenById(screenId);
        // Later members without a screen are skipped and do not affect the box.
        if (!screen)
            continue;
        const QRect r = screen->rect();
        minX = qMin(minX, r.x());
        minY = qMin(minY, r.y());
        // Right and bottom are the last covered pixels, hence the -1; the sums below make up for
        // it.
        maxRight = qMax(maxRight, r.x() + r.width() - 1);
        maxBottom = qMax(maxBottom, r.y() + r.height() - 1);
    }
    // The box leaves 4 on each side of the screens and room for the name on top. One screen at
    // (100, 100) of 144 by 48 and a text of 40 by 16 give maxRight 243 and maxBottom 147, and so x
    // 96, y 76, width 152 and height 76. The box ends at 248 and 152, 4 beyond the screen.
    setGroupValue(groupId, "x", minX - 4);
    setGroupValue(groupId, "y", minY - textHeight - 8);
    setGroupValue(groupId, "width", qMax(textWidth + 28, maxRight - minX + 9));
    setGroupValue(groupId, "height", maxBottom - minY + textHeight + 13);
}
