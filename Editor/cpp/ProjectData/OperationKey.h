#ifndef OPERATIONKEY_H
#define OPERATIONKEY_H

#include <QString>
#include <QVariant>

class JsonWrapper;

// A named logical button of the game ("A", "Up", "OK"); ids 1-27 are the default keys,
// keys that users add have ids from 1000.
class OperationKey
{
public:
    static constexpr int kFirstUserKeyId = 1000;

    int id = -1;
    QString name;

    bool operator==(const OperationKey &other) const { return id == other.id && name == other.name; }

    // Null, with a warning, without an "id" or a "name".
    static OperationKey *fromJson(const JsonWrapper &json);
    QString toJson() const;
    QVariant getValue(const QString &propertyName) const;
};

#endif // OPERATIONKEY_H
