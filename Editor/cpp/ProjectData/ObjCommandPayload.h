#ifndef OBJCOMMANDPAYLOAD_H
#define OBJCOMMANDPAYLOAD_H

#include "FieldRecord.h"
#include "FilterEffect.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The settings of one action command kind (move, create an object, show a text, change a
// switch, a plug-in's command ...), described by that kind's field table. A command holds one
// payload of every kind; its type says which one counts and is written.
class ObjCommandPayload : public FieldRecord<ObjCommandPayload>
{
public:
    // One switch or variable that a reset command sets back to its initial value.
    struct ResetEntry {
        bool swtch = true;
        int objectId = -1;
        int itemId = -1;
        bool operator==(const ResetEntry &other) const
        {
            return swtch == other.swtch && objectId == other.objectId && itemId == other.itemId;
        }
    };

    // 48 built-in kinds, then the one payload every plug-in kind shares.
    static constexpr int kBuiltInKinds = 48;
    static constexpr int kCustomKind = kBuiltInKinds;
    static constexpr int kKindCount = kBuiltInKinds + 1;
    static constexpr int kFirstPluginType = 1000;
    static constexpr int kPluginCommandRange = 100;
    // A plug-in kind's plug-in, and the place of its command (or condition) in that plug-in.
    static constexpr int pluginIdOf(int type) { return (type - kFirstPluginType) / kPluginCommandRange; }
    static constexpr int pluginIndexOf(int type) { return (type - kFirstPluginType) % kPluginCommandRange; }

    explicit ObjCommandPayload(int kind = 0);

    // The payload kind of a command type; -1 for a retired, unknown or negative type.
    static int kindOfType(int commandType);
    // The command type of a built-in kind (kCustomKind gives the first plug-in type).
    static int typeOfKind(int kind);
    // The member that holds the payload in a command ("templateMove", ..., "custom").
    static QString memberKey(int kind);
    // "ObjCommandTemplateMove", ..., "ObjCommandCustom".
    static QString className(int kind);
    // The settings page of the kind.
    static QString qmlName(int kind);
    // The kind's own reader; none, with a logged message, for a value it cannot read.
    static ObjCommandPayload *fromJson(int kind, const JsonWrapper &json);

    // The payload a command the user adds starts with: the values its settings page gives.
    static ObjCommandPayload newPayload(int kind);
    // The kind's members as its settings page edits them, each {"key", "type"} with the type
    // "int", "bool", "double" or "text"; a filter effect's members come under the path of the
    // member holding it ("filterEffect.noise"), and the reset list is the one member "" of
    // type "resetList".
    static QVariantList fieldList(int kind);

    // The payload text at indent; excludeUnused writes the ids the settings do not use as -1.
    QString toJson(const QString &indent = QString(), bool excludeUnused = false) const;

    int kind() const { return mKind; }
    bool operator==(const ObjCommandPayload &other) const;
    bool operator!=(const ObjCommandPayload &other) const { return !(*this == other); }

    // The switch/variable reset list (kind of type 32).
    QList<ResetEntry> resetList;
    // The filter effect of the object filter (type 17) and scene effect (type 19) kinds.
    FilterEffect filterEffect;

private:
    static const FieldTable<ObjCommandPayload> &kindTable(int kind);
    static QString notObjectFailure(int kind);
    static QString resetListJson(const QList<ResetEntry> &entries, const QString &indent);

    int mKind;
};

#endif // OBJCOMMANDPAYLOAD_H
