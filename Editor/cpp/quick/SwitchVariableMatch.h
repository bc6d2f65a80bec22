#ifndef SWITCHVARIABLEMATCH_H
#define SWITCHVARIABLEMATCH_H

#include <QString>
#include <QStringList>

#include <functional>

class ObjActionLinkCondition;
class QJsonObject;
class ObjCommand;

// Whether a record refers to one switch or variable, and by which of its fields. The "used by"
// lists and the clean-up of a deleted switch or variable ask the same questions here.
namespace SwitchVariableMatch {

// The switch or variable: its owner (0 the project, else the object whose own it is) and id.
struct Item {
    bool swtch;
    int owner;
    int id;
};

// Reads an int field of a record by name.
using Read = std::function<int(const char *key)>;

// The reader of a record's fields, and of a record kept as JSON (-1 for a missing key).
template<class R>
Read fieldsOf(const R &record)
{
    return [&record](const char *key) { return record.intField(key); };
}
Read jsonOf(const QJsonObject &record);

// A pair of an owner field and an id field; holder is the object whose acting object (-2) a
// stored owner stands for, or -1 where pairs are compared as stored.
bool pairNames(const Read &read, const char *ownerKey, const char *idKey, const Item &item, int holder = -1);

// The id fields of an action command held by holder that name the item, in the order of the
// command's settings: "switchId" for a switch, the variable fields by name for a variable. A
// switch/variable reset command's list is asked with resetListWithout.
QStringList commandFields(const ObjCommand &command, const Item &item, int holder);
// The reset list of a switch/variable reset command held by holder without the item's entries
// (with newId 0 or more: with those entries naming newId instead), as the command's JSON; empty
// when the command is of another kind or lists no such entry.
QString resetListWithout(const ObjCommand &command, const Item &item, int holder, int newId = -1);
// The same for a link condition of holder (only switch/variable changed conditions refer).
QStringList linkConditionFields(const ObjActionLinkCondition &condition, const Item &item, int holder);
// A switch/variable assignment or condition, compared as stored.
QStringList assignFields(const Read &read, const Item &item);
QStringList conditionFields(const Read &read, const Item &item);

} // namespace SwitchVariableMatch

#endif // SWITCHVARIABLEMATCH_H
