#ifndef KEPTJSON_H
#define KEPTJSON_H

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

class JsonWrapper;

// The members of a record's JSON that the editor does not model (yet), kept exactly as
// read so that opening and saving a project never loses them.
class KeptJson
{
public:
    // Keeps every member of the item except the modelled ones and the tree's own
    // ("folder", "children"). Throws JsonWrapperException when the item is no object.
    void read(const JsonWrapper &json, const QStringList &modelled);
    // A whole settings value kept as it is.
    void setValue(const QJsonValue &value)
    {
        mMembers = QJsonObject { { QString(), value } };
        mModelled.clear();
    }

    QJsonValue value(const QString &key) const { return isKept(key) ? mMembers.value(key) : QJsonValue(QJsonValue::Undefined); }
    // Replaces a kept member, for walks that rewrite references inside it.
    void insert(const QString &key, const QJsonValue &value) { mMembers.insert(key, value); }
    // The value kept whole by setValue.
    QJsonValue wholeValue() const { return mMembers.value(QString()); }

    // Each kept member as one '"key": value' text.
    QStringList memberTexts() const;
    // The kept whole value as compact JSON; "null" when nothing was kept.
    QString valueText() const;

    // Compact JSON of any value, for member texts written by hand.
    static QString jsonText(const QJsonValue &value);

private:
    bool isKept(const QString &key) const;

    // The item as read, shared rather than copied: the modelled members are passed over on use.
    QJsonObject mMembers;
    QStringList mModelled;
};

#endif // KEPTJSON_H
