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

    End ends[2];
    QList<LinkInputCondition> inputConditionList;
    QList<ObjActionLinkCondition> linkConditionList;
    QList<QPoint> coordList;
    int endPointFactor[2] = { -1, -1 };
    QSet<int> actionLinkIdList;
};

#endif // OBJACTIONLINK_H
