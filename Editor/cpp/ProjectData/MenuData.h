#ifndef MENUDATA_H
#define MENUDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>

class JsonWrapper;

// A menu item of the resource tree: a name and an id, with no settings of its own.
class MenuData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit MenuData(QObject *parent = nullptr);

    // A menu item carries no data in JSON: always null.
    static MenuData *fromJson(const JsonWrapper &json);
    static MenuData *fromJson(const QString &text);
    // No property exists: a warning and an invalid value.
    QVariant getValue(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
};

#endif // MENUDATA_H
