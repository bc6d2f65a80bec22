#ifndef SWITCHDATA_H
#define SWITCHDATA_H

#include "NameData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class JsonWrapper;
class PropertyNameTable;

// A switch of the game: project-wide (owner below 1) or local to an object (owner = the
// object's id). User switches (ids from 2000) share one id per name across the project, so a
// rename may give the switch another id. Property setters take the owner and record undoable
// edits for a record of the open project (ModifySwitchDataCommand).
class SwitchData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit SwitchData(QObject *parent = nullptr);
    // Copies every field but readOnly, which the copy's owner sets up; without parent.
    SwitchData(const SwitchData &other);
    // Every field, readOnly included.
    SwitchData &operator=(const SwitchData &other);
    // Kind, id, name and every field: how the asset import recognises a switch it has.
    bool compare(const SwitchData &other) const;

    // Properties: id, name, initialValue, toBeSaved, preset, memo, readOnly.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int owner, int index, const QVariant &value);
    void setValue(int owner, const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);
    // The value assignValue writes: getValue's but for a built-in switch's memo, which
    // getValue gives as the switch's description.
    QVariant storedValue(int index) const;

    // The switch's id afterwards: a user switch takes the id its new name has elsewhere in the
    // project, or a new one.
    int setName(int owner, const QString &name);
    void setInitialValue(int owner, bool value);
    void setToBeSaved(int owner, bool toBeSaved);
    void setPreset(int owner, int preset);
    void setMemo(int owner, const QString &memo);
    // Whether the user interface lets the initial value be edited; never stored.
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }

    bool initialValue() const { return mInitialValue; }
    bool toBeSaved() const { return mToBeSaved; }
    QString memo() const { return mMemo; }
    bool readOnly() const { return mReadOnly; }

    QString getLinkJson(int owner) const;

    // The built-in object switches in table order, each [display name, id].
    static QVariantList getObjectSystemSwitchList();
    // The description of built-in object switch 1 to 10; empty for any other id.
    static QString getObjectSystemSwitchDescription(int id);

    // None, with a warning, for an item that is no JSON object.
    static SwitchData *fromJson(const JsonWrapper &json);
    static SwitchData *fromJson(const QString &text);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    // 0 for a user switch; the built-in id of a built-in switch.
    int preset = 0;

private:
    static const PropertyNameTable &properties();
    void changeValue(int owner, int index, const QVariant &value);

    bool mInitialValue = false;
    bool mToBeSaved = true;
    QString mMemo;
    bool mReadOnly = false;
};

#endif // SWITCHDATA_H
