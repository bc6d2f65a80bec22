/*
 * Holds what switch and variable records have in common: access to properties by index or name,
 * change handling and JSON. Setters that take an owner first drop a value that changes nothing,
 * then either write the member directly, for a record not in the owner's collection, or hand the
 * change to registerEdit. assignValue is the plain write underneath and registers nothing. The
 * initial value's type is left to other methods, reached here through initialValueVariant,
 * assignInitialValue and readInitialValue.
 */
#include "SwitchVariableRecord.h"

#include "PropertyNameTable.h"
#include "RecordJson.h"
#include "tool/JsonWrapper.h"

#include <QDebug>

namespace {

// Up to this id a record's memo is answered from builtInDescription(); from 1000 on it is the
// stored text.
const int kLastBuiltInId = 999;

// The collection key of an owner: the project's records for every owner below 1.
int ownerKey(int owner)
{
    // Owners -1 and 0 both give 0, while 12 stays 12.
    return owner < 1 ? 0 : owner;
}

} // namespace

SwitchVariableRecord::SwitchVariableRecord(int dataType, QObject *parent)
    : QObject(parent)
{
    this->dataType = dataType;
}

// Copies the same members that sameFields compares, so a new member belongs in both. The initial
// value is in neither.
void SwitchVariableRecord::assignFields(const SwitchVariableRecord &other)
{
    dataType = other.dataType;
    id = other.id;
    name = other.name;
    preset = other.preset;
    mToBeSaved = other.mToBeSaved;
    mMemo = other.mMemo;
    mReadOnly = other.mReadOnly;
}

bool SwitchVariableRecord::sameFields(const SwitchVariableRecord &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name && preset == other.preset
            && mToBeSaved == other.mToBeSaved && mMemo == other.mMemo && mReadOnly == other.mReadOnly;
}

QVariant SwitchVariableRecord::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case InitialValue: return initialValueVariant();
    case ToBeSaved: return mToBeSaved;
    case Preset: return preset;
    case Memo: return id > kLastBuiltInId ? mMemo : builtInDescription();
    case ReadOnly: return mReadOnly;
    default:
        propertyTable().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant SwitchVariableRecord::getValue(const QString &property) const
{
    return getValue(propertyTable().indexOf(property));
}

void SwitchVariableRecord::setValue(int owner, int index, const QVariant &value)
{
    qDebug() << propertyTable().qualified("setValue") << index << value;
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(owner, value.toString()); break;
    case InitialValue: setInitialValueVariant(owner, value); break;
    case ToBeSaved: setToBeSaved(owner, value.toBool()); break;
    case Preset: setPreset(owner, value.toInt()); break;
    case Memo: setMemo(owner, value.toString()); break;
    case ReadOnly: setReadOnly(value.toBool()); break;
    default: propertyTable().warnInvalidIndex("setValue", index); break;
    }
}

void SwitchVariableRecord::setValue(int owner, const QString &property, const QVariant &value)
{
    setValue(owner, propertyTable().indexOf(property), value);
}

// Id and Name are refused with false, since they change through setId and setName.
bool SwitchVariableRecord::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case InitialValue: return assignInitialValue(value);
    case ToBeSaved: mToBeSaved = value.toBool(); return true;
    case Preset: preset = value.toInt(); return true;
    case Memo: mMemo = value.toString(); return true;
    case ReadOnly: mReadOnly = value.toBool(); return true;
    default: return false;
    }
}

// Gives the memo as stored, even for a built-in id. With getValue, setting a built-in item's memo
// to its own description would look like no change and be dropped.
QVariant SwitchVariableRecord::storedValue(int index) const
{
    return index == Memo ? QVariant(mMemo) : getValue(index);
}

void SwitchVariableRecord::changeValue(int owner, int index, const QVariant &value)
{
    if (storedValue(index) == value)
        return;
    // The lookup uses the collection key, but registerEdit receives the owner as it was passed.
    if (!isRecorded(ownerKey(owner))) {
        assignValue(index, value);
        return;
    }
    registerEdit(owner, propertyTable().name(index), value);
}

// Returns the id that holds after the rename. For a recorded item that is whatever registerEdit
// answers, so callers must go on with the result and not with the old id.
int SwitchVariableRecord::setName(int owner, const QString &name)
{
    if (name == this->name)
        return id;
    if (!isRecorded(ownerKey(owner))) {
        this->name = name;
        return id;
    }
    return registerEdit(owner, "name", name);
}

void SwitchVariableRecord::setToBeSaved(int owner, bool toBeSaved) { changeValue(owner, ToBeSaved, toBeSaved); }
void SwitchVariableRecord::setPreset(int owner, int preset) { changeValue(owner, Preset, preset); }
void SwitchVariableRecord::setMemo(int owner, const QString &memo) { changeValue(owner, Memo, memo); }

void SwitchVariableRecord::readFields(const JsonWrapper &json)
{
    readIdName(json);
    // A folder has only an id and a name; its other members keep the values they had.
    if (RecordJson::readFolder(json))
        return;
    readInitialValue(json);
    // Only a stored true puts the value into the save data, as older files mean a missing
    // key: a damaged item must not make a game save what its author left out.
    mToBeSaved = RecordJson::readBool(json, QStringLiteral("toBeSaved"), false);
    mMemo = RecordJson::readString(json, QStringLiteral("memo"), mMemo);
}

// Counterpart of readFields: a folder is written without value, toBeSaved and memo. The preset and
// read-only members are not added here.
QString SwitchVariableRecord::toJson(const QString &indent, const QString &extra, bool folder,
                                     bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    ObjectText text(indent, 1);
    text.addIdName(*this);
    if (!folder) {
        text.add(initialValueMember());
        text.add("toBeSaved", mToBeSaved);
        text.add("memo", mMemo);
    }
    return text.finish(0, extra);
}
