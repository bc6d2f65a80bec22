#ifndef SCRIPTCOLLECTION_H
#define SCRIPTCOLLECTION_H

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// What plug-in scripts see of one list of the project (scenes, tilesets, images, a scene's
// layers): counts, ids and one wrapper per item. A wrapper holds the item's id only and looks
// the item up on every access. A lookup makes a new one, which the script engine owns, unless
// the list keeps one per item.
class ScriptCollection : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE int getCount() const;
    // -1 for an index outside the list.
    Q_INVOKABLE int getIdByIndex(int index) const;
    // The first item of that exact name; -1 for none.
    Q_INVOKABLE int getIdByName(const QString &name) const;
    // null when no item has the id.
    Q_INVOKABLE QJSValue getById(int id);

protected:
    // Ids and names in list order.
    virtual QList<QPair<int, QString>> items() const = 0;
    virtual QObject *makeWrapper(int id) = 0;
    // Whether the wrapper made for an id is answered again for it.
    virtual bool reusesWrappers() const { return false; }

private:
    QHash<int, QJSValue> mWrappers;
};

#endif // SCRIPTCOLLECTION_H
