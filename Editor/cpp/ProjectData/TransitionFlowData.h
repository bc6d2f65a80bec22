#ifndef TRANSITIONFLOWDATA_H
#define TRANSITIONFLOWDATA_H

#include "ActionLinkGeometry.h"
#include "TransitionFlowGroup.h"
#include "TransitionFlowLink.h"
#include "TransitionFlowScreen.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class PropertyHash;

// The game's screen flow: screens joined by links, and group boxes around screens.
// Every change made while the project's undo service has a transaction open becomes a
// ModifyTransitionFlowDataCommand on the project's flow; otherwise it is assigned directly.
class TransitionFlowData : public QObject
{
    Q_OBJECT
public:
    explicit TransitionFlowData(QObject *parent = nullptr);

    // Replaces the three lists with copies of the other flow's.
    void assign(const TransitionFlowData &other);
    void clear();

    // A new flow, or null after a logged failure. A flow without a start node gets one.
    static TransitionFlowData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent = QString(), const QString &extra = QString()) const;
    // The flow to use for a project's "transitionFlow" value: a broken one is logged and
    // replaced by an empty flow with a start node.
    static TransitionFlowData *fromProjectValue(const QJsonValue &value);

    static QStringList getMoveEffectNameList(bool withConnect);
    static QString getFlowLinkJson(const QVariantMap &extra = QVariantMap());

    TransitionFlowScreen *findScreenById(int id);
    const TransitionFlowScreen *findScreenById(int id) const;
    TransitionFlowLink *findLinkById(int id);
    const TransitionFlowLink *findLinkById(int id) const;
    TransitionFlowGroup *findGroupById(int id);
    const TransitionFlowGroup *findGroupById(int id) const;
    int getGroupIdByScreenId(int screenId) const;
    // An end's name by its type: a screen's or a group's; empty for an end that names neither.
    QString getEndName(int type, int id) const;
    // The scene of a screen end; -1 for a group end, a menu screen or the start node.
    int getEndSceneId(int type, int id) const;
    const TransitionFlowScreen *findStartScreen() const;
    int getScreenIdBySceneMenuId(bool scene, int sceneMenuId) const;
    bool isPlaced(bool scene, int sceneMenuId) const { return getScreenIdBySceneMenuId(scene, sceneMenuId) >= 0; }
    QList<int> getScreenIdList() const;
    bool isScreenLinked(int screenId) const;
    int getStartSceneId() const;
    int getVisibleLinkId(int linkId) const { return linkId; }
    bool isStartLink(const TransitionFlowLink &link) const;

    QVariant getScreenValue(int screenId, const QString &name) const;
    void setScreenValue(int screenId, const QString &name, const QVariant &value);
    QVariant getLinkValue(int linkId, const QString &name) const;
    void setLinkValue(int linkId, const QString &name, const QVariant &value);
    QVariant getGroupValue(int groupId, const QString &name) const;
    void setGroupValue(int groupId, const QString &name, const QVariant &value);

    // Graph edits.
    int appendNewScreen(int x, int y, bool scene, int sceneMenuId);
    int appendNewLink(int type1, int id1, int type2, int id2);
    int appendNewGroup(int x, int y);
    void ensureStartLink();
    void changeLink(int linkId, bool second, int type, int id);
    void reverseLink(int linkId);
    void setLink(int linkId, const TransitionFlowLink &link);
    void removeLink(int linkId);
    void removeScreen(int screenId);
    void removeGroup(int groupId);
    // The scene (put on the flow when it is not there) becomes the flow's start.
    void startAtScene(int sceneId);
    int makeAndGetScreenIdBySceneId(int sceneId);
    void setGroupCollapsed(int groupId, bool collapsed);
    // Adds a copy of the link between the two screens, as a paste does; the new link's id or -1.
    int pasteLink(const TransitionFlowLink &link, int screenId1, int screenId2);

    // Items of a link's lists ("inputConditionList", "switchVariableConditionList",
    // "postMoveSwitchVariableAssignList", "postMoveObjectActionList"), given as JSON text.
    void addLinkItem(int linkId, const QString &list, const QString &itemJson);
    void deleteLinkItem(int linkId, const QString &list, int index);
    // For "inputConditionList" the index is the condition's id.
    void setLinkItemValue(int linkId, const QString &list, int index, const QString &name, const QVariant &value);
    void insertGroupScreenId(int groupId, int index, int screenId);
    void deleteGroupScreenId(int groupId, int index);
    // Makes the group's members the given screens, keeping the order of those that stay.
    void setGroupScreenIdList(int groupId, const QList<int> &screenIds);

    // Geometry: the box an end names, the points of a link's ends on the outlines.
    bool getFlowGroupCoord(int type, int id, QRect *rect) const;
    QPointF getCrossPoint(int linkId, bool second, int factor) const;
    // The point an end of a link (of two points or more) aims from.
    QPoint neighbourOf(const TransitionFlowLink &link, bool second) const;
    QPointF getEndPointNormal(int linkId, bool second) const;
    // Whether the two screens a link joins face each other across or up and down; false when
    // an end is no screen.
    bool getMutualFacingInfo(const TransitionFlowLink &link, ActionLinkGeometry::Facing *facing) const;
    int calcEndPointFactor(int linkId, bool second, const QPointF &start, const QPointF &aim) const;
    void updateActionLinkEndPoints(int linkId);
    void updateGroupLinkEndPoints(int groupId);
    void updateScreenLinkEndPoints(int screenId);
    void setLinkCoord(int linkId, int index, const QPoint &point);
    void setLinkEndPointFactor(int linkId, int first, int second);
    // Negative text sizes: measured from the group's name.
    void updateGroupSize(int groupId, int textWidth = -1, int textHeight = -1);

    QList<TransitionFlowScreen> flowScreenList;
    QList<TransitionFlowLink> flowLinkList;
    QList<TransitionFlowGroup> flowGroupList;

signals:
    void changed(int id);

private:
    friend class ModifyTransitionFlowDataCommand;

    // Whether edits become commands: this is the project's flow and a transaction is open.
    bool recording() const;
    void push(const PropertyHash &target, const QVariant &value);
    int indexOfLink(int linkId) const;
    void appendStartNodeIfMissing();
    void removeLinkAt(int index);
    // Sets the link's first ("first") or last point, recording it always or only when changed.
    void updateEnd(int linkId, bool second, bool always);
    QRect endRect(const TransitionFlowLink &link, int end) const;
    bool endShows(int type, int id) const;
    int countCrossingLinks(const TransitionFlowLink &link) const;
};

#endif // TRANSITIONFLOWDATA_H
