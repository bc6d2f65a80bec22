#ifndef OBJACTIONLINKCONDITIONPAYLOAD_H
#define OBJACTIONLINKCONDITIONPAYLOAD_H

#include "FieldRecord.h"

#include <QString>
#include <QVariantList>

// The parameters of one kind of link condition (wall touched, object near, switch or variable
// changed, script, a plug-in's condition ...), described by that kind's field table. A condition
// holds one payload of every kind; its type says which one counts.
class ObjActionLinkConditionPayload : public FieldRecord<ObjActionLinkConditionPayload>
{
public:
    // Kinds 0 to 25 are built in; every plug-in kind shares the custom payload.
    static constexpr int kBuiltInKinds = 26;
    static constexpr int kCustomKind = kBuiltInKinds;
    static constexpr int kKindCount = kBuiltInKinds + 1;
    static constexpr int kFirstPluginType = 1000;
    // The variable a switch/variable condition compares with: the one name that the field
    // table, the edits and every walk over references use.
    static constexpr char kCompareVariableObjectId[] = "compareVariableObjectId";
    static constexpr char kCompareVariableId[] = "compareVariableId";

    explicit ObjActionLinkConditionPayload(int kind = 0);

    // The payload kind of a condition type, -1 for a type that selects none.
    static int kindOfType(int type);
    // The member that holds the payload in a condition ("wallTouched", ..., "custom").
    static QString memberKey(int kind);
    // The kind's own reader; none, with a warning, for an item that is no JSON object.
    static ObjActionLinkConditionPayload *fromJson(int kind, const JsonWrapper &json);

    // The members a settings page edits, as {key, type} maps, and a fresh payload's JSON text.
    static QVariantList fieldList(int kind);
    static QString newJson(int kind);

    int kind() const { return mKind; }
    // Script payloads compare without their compiled JavaScript.
    bool operator==(const ObjActionLinkConditionPayload &other) const;

private:
    static const FieldTable<ObjActionLinkConditionPayload> &kindTable(int kind);

    int mKind;
};

#endif // OBJACTIONLINKCONDITIONPAYLOAD_H
