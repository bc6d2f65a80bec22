#ifndef PROPERTYHASHFIXTURE_H
#define PROPERTYHASHFIXTURE_H

#include "tool/PropertyHash.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

// An edit target or parameter set written inline.
inline PropertyHash hash(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    PropertyHash target;
    for (const auto &entry : entries)
        target.insert(entry.first, entry.second);
    return target;
}

#endif // PROPERTYHASHFIXTURE_H
