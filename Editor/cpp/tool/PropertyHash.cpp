#include "PropertyHash.h"

PropertyHash::PropertyHash(const QString &key, const QVariant &value)
{
    PropertyHash::insert(key, value);
}

void PropertyHash::insert(const QString &key, const QVariant &value)
{
    mKeys.append(key);
    QHash::insert(key, value);
}

void PropertyHash::remove(const QString &key)
{
    QHash::remove(key);
    const int last = mKeys.lastIndexOf(key);
    if (last >= 0)
        mKeys.removeAt(last);
}

void PropertyHash::removeLast()
{
    if (!mKeys.isEmpty())
        remove(mKeys.last());
}

const QStringList &PropertyHash::getKeys() const
{
    return mKeys;
}

bool PropertyHash::getBool(const QString &key, bool defaultValue) const
{
    return contains(key) ? value(key).toBool() : defaultValue;
}

int PropertyHash::getInt(const QString &key, int defaultValue) const
{
    return contains(key) ? value(key).toInt() : defaultValue;
}

double PropertyHash::getDouble(const QString &key, double defaultValue) const
{
    return contains(key) ? value(key).toDouble() : defaultValue;
}

QString PropertyHash::getString(const QString &key, const QString &defaultValue) const
{
    return contains(key) ? value(key).toString() : defaultValue;
}

PropertyHashKeyGuard::PropertyHashKeyGuard(PropertyHash *hash, const QString &key, const QVariant &value)
    : mHash(hash)
    , mKey(key)
{
    mHash->insert(mKey, value);
}

PropertyHashKeyGuard::~PropertyHashKeyGuard()
{
    mHash->remove(mKey);
}
