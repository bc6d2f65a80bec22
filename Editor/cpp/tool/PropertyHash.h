#ifndef PROPERTYHASH_H
#define PROPERTYHASH_H

#include <QHash>
#include <QtGlobal>
#include <QString>
#include <QStringList>
#include <QVariant>

// Names the target of an edit: "target" for the property or operation, plus the
// ids that locate the record. Besides the entries it keeps the keys in the order
// insert() added them, for the command texts. Equality is the hash's: the same
// keys with equal values, whatever their order.
class PropertyHash : public QHash<QString, QVariant>
{
public:
    PropertyHash() = default;
    PropertyHash(const QString &key, const QVariant &value);

    // Appends the key to the key order, also when it is already present, and
    // stores the value.
    virtual void insert(const QString &key, const QVariant &value);
    // Removes the entry and the key's last place in the key order.
    virtual void remove(const QString &key);
    // Removes the key added last; nothing when the key order is empty.
    void removeLast();

    // Keys in the order insert() added them; hash operations do not enter here.
    const QStringList &getKeys() const;

    bool getBool(const QString &key, bool defaultValue) const;
    int getInt(const QString &key, int defaultValue) const;
    double getDouble(const QString &key, double defaultValue) const;
    QString getString(const QString &key, const QString &defaultValue) const;

private:
    QStringList mKeys;
};

// Adds one key to a shared target for the length of a scope, as nested loops do
// with the id of the record they visit. The key is removed again at the end; an
// earlier value under the same key is not restored.
class PropertyHashKeyGuard
{
public:
    PropertyHashKeyGuard(PropertyHash *hash, const QString &key, const QVariant &value);
    ~PropertyHashKeyGuard();

private:
    Q_DISABLE_COPY(PropertyHashKeyGuard)

    PropertyHash *mHash;
    QString mKey;
};

#endif // PROPERTYHASH_H
