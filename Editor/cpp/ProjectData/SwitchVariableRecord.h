#ifndef SWITCHVARIABLERECORD_H
#define SWITCHVARIABLERECORD_H

#include "NameData.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyNameTable;

// What a switch and a variable share: project-wide (owner below 1) or local to an object
// (owner = the object's id); user ids (from 2000) are shared by name across the project, so
// a rename may change the id. Property setters take the owner and record undoable edits for
// a record of the open project; the kinds differ in the initial value's type, their edit
// command and their built-in descriptions.
class SwitchVariableRecord : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    // The properties both kinds have, first in their tables.
    enum Property { Id, Name, InitialValue, ToBeSaved, Preset, Memo, ReadOnly };

    virtual QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int owner, int index, const QVariant &value);
    void setValue(int owner, const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);
    // The value assignValue writes: getValue's but for a built-in's memo, which getValue gives
    // as its description.
    QVariant storedValue(int index) const;

    // The record's id afterwards: a user record takes the id its new name has elsewhere in
    // the project, or a new one.
    int setName(int owner, const QString &name);
    void setToBeSaved(int owner, bool toBeSaved);
    void setPreset(int owner, int preset);
    void setMemo(int owner, const QString &memo);
    // Whether the user interface lets the initial value be edited; never stored.
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }

    bool toBeSaved() const { return mToBeSaved; }
    QString memo() const { return mMemo; }
    bool readOnly() const { return mReadOnly; }

    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    // 0 for a user record; the built-in id of a built-in one.
    int preset = 0;

protected:
    SwitchVariableRecord(int dataType, QObject *parent);
    // Every field, readOnly included.
    void assignFields(const SwitchVariableRecord &other);
    bool sameFields(const SwitchVariableRecord &other) const;

    // Records an edit of the open project's record (or changes a record outside it).
    void changeValue(int owner, int index, const QVariant &value);
    // Reads id, name and, unless the item is a folder, the values; throws on bad shapes.
    void readFields(const JsonWrapper &json);

    virtual const PropertyNameTable &propertyTable() const = 0;
    // The description of the built-in record with this id, shown in place of its memo.
    virtual QString builtInDescription() const = 0;
    virtual QVariant initialValueVariant() const = 0;
    virtual void setInitialValueVariant(int owner, const QVariant &value) = 0;
    virtual bool assignInitialValue(const QVariant &value) = 0;
    virtual void readInitialValue(const JsonWrapper &json) = 0;
    virtual QString initialValueMember() const = 0;
    // Whether the record is the open project's record of its id in the owner's collection
    // (owner key 0 for the project's own), so that its edits go through commands.
    virtual bool isRecorded(int ownerKey) const = 0;
    // Pushes the kind's edit command; answers the id after a rename.
    virtual int registerEdit(int owner, const QString &target, const QVariant &value) = 0;

private:
    bool mToBeSaved = true;
    QString mMemo;
    bool mReadOnly = false;
};

#endif // SWITCHVARIABLERECORD_H
