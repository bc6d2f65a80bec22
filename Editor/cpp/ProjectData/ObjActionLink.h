#ifndef OBJACTIONLINK_H
#define OBJACTIONLINK_H

#include "FieldRecord.h"
#include "LinkInputCondition.h"
#include "ObjActionLinkCondition.h"

#include <QList>
#include <QPoint>
#include <QSet>

// A link of an object's action program, from the box at its first end to the box at its
// second, with the conditions under which the object passes along it. A bunch link stands
// for the hidden links inside a collapsed group.
class ObjActionLink : public FieldRecord<ObjActionLink>
{
public:
    // Graph item type, box id and shortcut index (-1: the box itself).
    struct End {
        int type = -1;
        int id = -1;
        int shortcutIndex = -1;
        bool operator==(const End &other) const
        {
            return type == other.type && id == other.id && shortcutIndex == other.shortcutIndex;
        }
    };

    ObjActionLink();

    static const FieldTable<ObjActionLink> &fields();
    static ObjActionLink *fromJson(const JsonWrapper &json);
    // "typeIdPair" answers [first type, first id, second type, second id].
    QVariant getValue(const QString &name) const;
    int id() const { return intField("id"); }

    LinkInputCondition *getInputCondition(int id);
    ObjActionLinkCondition *getLinkCondition(int id);

    // Edits of a link of object objectId (a common action setting's link when
    // commonActionSettingId is 0 or more): undoable for a link of the open project, assigned
    // directly otherwise. Unchanged values push nothing, except for setShortcutIndex.
    void setCoord(int objectId, int index, const QPoint &point);
    // The bend points replaced by the list, in its order, whatever their number was.
    void setCoordList(int objectId, int commonActionSettingId, const QList<QPoint> &points);
    // everyFactor pushes both factors even where they keep their value (the generic value
    // setter of the page does so).
    void setEndPointFactor(int objectId, int first, int second, bool everyFactor = false,
                           int commonActionSettingId = -1);
    void setShortcutIndex(int objectId, bool isLast, int shortcutIndex);
    void setVisible(int objectId, int commonActionSettingId, bool visible);
    // One value of the element at index of "inputConditionList" or "linkConditionList"; of the
    // link conditions only the wall-touched kind is edited this way.
    void setItemArrayItemValue(int objectId, int commonActionSettingId, const QString &listName, int index,
                               const QString &propertyName, const QVariant &value);

    // The condition lists: undoable for a link of the open project, else changed in place.
    // Indexes outside a list change nothing.
    void addInputCondition(int objectId, int commonActionSettingId, const LinkInputCondition &condition);
    void deleteInputCondition(int objectId, int commonActionSettingId, int index);
    // A condition of the kind with the smallest free id; that id.
    int appendNewLinkCondition(int objectId, int commonActionSettingId, int kind);
    void deleteLinkCondition(int objectId, int commonActionSettingId, int index);
    // Replaces the payload of the condition from the JSON of its kind; only inside a transaction.
    void applyLinkConditionJson(int objectId, int commonActionSettingId, int linkConditionId, const QString &json);

    // False for a common action's link that is still blank: no group end, any condition
    // satisfied, both input choices on and no conditions.
    bool isConfigured() const;
    // Whether a bunch link may stand for both: the same far end and the same conditions.
    bool hasSameSettings(const ObjActionLink &other) const;

    End ends[2];
    QList<LinkInputCondition> inputConditionList;
    QList<ObjActionLinkCondition> linkConditionList;
    QList<QPoint> coordList;
    int endPointFactor[2] = { -1, -1 };
    QSet<int> actionLinkIdList;
};

#endif // OBJACTIONLINK_H
