#ifndef SWITCHDATA_H
#define SWITCHDATA_H

#include "SwitchVariableRecord.h"

#include <QPair>
#include <QVariantList>
#include <QVector>

// A switch of the game, edited through ModifySwitchDataCommand.
class SwitchData : public SwitchVariableRecord
{
    Q_OBJECT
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

    void setInitialValue(int owner, bool value);
    bool initialValue() const { return mInitialValue; }

    QString getLinkJson(int owner) const;

    // The built-in object switches in table order, each (display name, id).
    static QVector<QPair<QString, int>> getObjectSystemSwitchList();
    // The description of built-in object switch 1 to 10; empty for any other id.
    static QString getObjectSystemSwitchDescription(int id);

    // None, with a warning, for an item that is no JSON object.
    static SwitchData *fromJson(const JsonWrapper &json);
    static SwitchData *fromJson(const QString &text);

private:
    static const PropertyNameTable &properties();
    const PropertyNameTable &propertyTable() const override { return properties(); }
    QString builtInDescription() const override { return getObjectSystemSwitchDescription(id); }
    QVariant initialValueVariant() const override { return mInitialValue; }
    void setInitialValueVariant(int owner, const QVariant &value) override { setInitialValue(owner, value.toBool()); }
    bool assignInitialValue(const QVariant &value) override;
    void readInitialValue(const JsonWrapper &json) override;
    QString initialValueMember() const override { return jsonMember("initialValue", mInitialValue); }
    bool isRecorded(int ownerKey) const override;
    int registerEdit(int owner, const QString &target, const QVariant &value) override;

    bool mInitialValue = false;
};

#endif // SWITCHDATA_H
