#ifndef VARIABLEDATA_H
#define VARIABLEDATA_H

#include "NameData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

class JsonWrapper;
class PropertyNameTable;

// A variable of the game: project-wide (owner below 1) or local to an object (owner = the
// object's id). User variables (ids from 2000) share one id per name across the project,
// so a rename may give the variable another id. Property setters take the owner and record
// undoable edits for a record of the open project (ModifyVariableDataCommand).
class VariableData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit VariableData(QObject *parent = nullptr);
    // Copies every field but readOnly, which the copy's owner sets up; without parent.
    VariableData(const VariableData &other);
    // Every field, readOnly included.
    VariableData &operator=(const VariableData &other);
    bool operator==(const VariableData &other) const;

    // Properties: id, name, initialValue, toBeSaved, preset, memo, readOnly, and the derived
    // minimumValue, maximumValue and decimals (read-only).
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int owner, int index, const QVariant &value);
    void setValue(int owner, const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);
    // The value assignValue writes: getValue's but for a built-in variable's memo, which
    // getValue gives as the variable's description.
    QVariant storedValue(int index) const;

    // The variable's id afterwards: a user variable takes the id its new name has elsewhere
    // in the project, or a new one.
    int setName(int owner, const QString &name);
    // Numbers that are not finite are refused.
    void setInitialValue(int owner, double value);
    void setToBeSaved(int owner, bool toBeSaved);
    void setPreset(int owner, int preset);
    void setMemo(int owner, const QString &memo);
    // Whether the user interface lets the initial value be edited; the project's set-up of
    // its built-in variables gives it, and project data does not keep it.
    void setReadOnly(bool readOnly) { mReadOnly = readOnly; }

    double initialValue() const { return mInitialValue; }
    bool toBeSaved() const { return mToBeSaved; }
    QString memo() const { return mMemo; }
    bool readOnly() const { return mReadOnly; }

    QString getVariableLinkJson(int owner) const;

    // The built-in object variables in display order, each [display name, id].
    static QVariantList getObjectSystemVariableList();
    // The description of built-in object variable 1 to 35; empty for any other id.
    static QString getObjectSystemVariableDescription(int id);

    // None, with a warning, for an item that is no JSON object.
    static VariableData *fromJson(const JsonWrapper &json);
    static VariableData *fromJson(const QString &text);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

    // 0 for a user variable; the built-in id of a built-in variable.
    int preset = 0;

private:
    static const PropertyNameTable &properties();
    void changeValue(int owner, int index, const QVariant &value);
    int decimals() const;

    double mInitialValue = 0.0;
    bool mToBeSaved = true;
    QString mMemo;
    bool mReadOnly = false;
};

#endif // VARIABLEDATA_H
