#ifndef OBJACTIONLINKCONDITION_H
#define OBJACTIONLINKCONDITION_H

#include "FieldRecord.h"
#include "ObjActionLinkConditionPayload.h"

#include <QVector>

class PropertyHash;

// One condition of a link: the common members and one payload of every kind, of which the
// type selects the one that counts and that is written.
class ObjActionLinkCondition : public FieldRecord<ObjActionLinkCondition>
{
public:
    ObjActionLinkCondition();

    static const FieldTable<ObjActionLinkCondition> &fields();
    static ObjActionLinkCondition *fromJson(const JsonWrapper &json);
    // The common members, then the payload of the type under its member key.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const;

    // The payload of the condition's own type; null for a type that selects none.
    ObjActionLinkConditionPayload *payload();
    const ObjActionLinkConditionPayload *payload() const;
    ObjActionLinkConditionPayload &payloadOfKind(int kind) { return payloads[kind]; }

    // The payload member that an id-reference edit addresses (its key), empty for none.
    QString getReferencedIdField(const PropertyHash &hash) const;

    // A plug-in kind follows its custom id to its place in its plug-in; a custom id the plug-in
    // lost moves the kind to the plug-in's last one (99).
    void adjustPluginReference(int objectId, int commonActionSettingId, int linkId, int pluginId);
    // Sets a common member of the condition of the object's link linkId, or of link place linkId
    // (0 or 2) of common action commonActionSettingId: an edit of the object when it is recorded,
    // which may name a payload member too; else an assignment of a common member only.
    void setValue(int objectId, int commonActionSettingId, int linkId, const QString &name, const QVariant &value);
    // The same for a member of the condition's payload of the given kind, whichever kind the
    // condition has.
    void setPayloadValue(int kind, int objectId, int commonActionSettingId, int linkId, const QString &name,
                         const QVariant &value);

    // Equal in everything but the id.
    bool operator==(const ObjActionLinkCondition &other) const;

    QVector<ObjActionLinkConditionPayload> payloads;

private:
    // Pushes the edit when the object is recorded; false when it is not.
    bool pushEdit(int objectId, int commonActionSettingId, int linkId, const QString &name, const QVariant &value,
                  bool commonField) const;
};

#endif // OBJACTIONLINKCONDITION_H
