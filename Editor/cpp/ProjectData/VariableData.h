#ifndef VARIABLEDATA_H
#define VARIABLEDATA_H

#include "SwitchVariableRecord.h"

#include <QPair>
#include <QVariantList>
#include <QVector>

// A variable of the game, edited through ModifyVariableDataCommand.
class VariableData : public SwitchVariableRecord
{
    Q_OBJECT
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
    using SwitchVariableRecord::getValue;
    QVariant getValue(int index) const override;

    // Numbers that are not finite are refused.
    void setInitialValue(int owner, double value);
    double initialValue() const { return mInitialValue; }

    QString getVariableLinkJson(int owner) const;

    // The built-in object variables in display order, each (display name, id).
    static QVector<QPair<QString, int>> getObjectSystemVariableList();
    // The description of built-in object variable 1 to 35; empty for any other id.
    static QString getObjectSystemVariableDescription(int id);

    // None, with a warning, for an item that is no JSON object.
    static VariableData *fromJson(const JsonWrapper &json);
    static VariableData *fromJson(const QString &text);

private:
    static const PropertyNameTable &properties();
    const PropertyNameTable &propertyTable() const override { return properties(); }
    QString builtInDescription() const override { return getObjectSystemVariableDescription(id); }
    QVariant initialValueVariant() const override { return mInitialValue; }
    void setInitialValueVariant(int owner, const QVariant &value) override { setInitialValue(owner, value.toDouble()); }
    bool assignInitialValue(const QVariant &value) override;
    void readInitialValue(const JsonWrapper &json) override;
    QString initialValueMember() const override { return jsonMember("initialValue", mInitialValue); }
    bool isRecorded(int ownerKey) const override;
    int registerEdit(int owner, const QString &target, const QVariant &value) override;
    int decimals() const;

    double mInitialValue = 0.0;
};

#endif // VARIABLEDATA_H
