#ifndef OBJCOMMONACTIONSETTING_H
#define OBJCOMMONACTIONSETTING_H

#include "FieldRecord.h"
#include "ObjAction.h"
#include "ObjActionLink.h"

// A common action: an action the object can enter from any action, with its link there and back.
class ObjCommonActionSetting : public FieldRecord<ObjCommonActionSetting>
{
public:
    ObjCommonActionSetting();

    static const FieldTable<ObjCommonActionSetting> &fields();
    static ObjCommonActionSetting *fromJson(const JsonWrapper &json);
    // "actionLinkId", "actionId" and "actionLinkId2": the ids of the held link, action and link.
    QVariant getValue(const QString &name) const;
    int id() const { return intField("id"); }
    // 0 the first link, 2 the second; null for any other index.
    ObjActionLink *link(int index);
    // The jump keys that show place index (0 and 2 the links, 1 the action box) of setting
    // settingId on the common actions' tab.
    static QVariantMap jumpKeys(int settingId, int index);

    ObjActionLink objActionLink;
    ObjAction objAction;
    ObjActionLink objActionLink2;
};

#endif // OBJCOMMONACTIONSETTING_H
