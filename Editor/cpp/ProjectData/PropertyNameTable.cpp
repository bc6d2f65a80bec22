/*
 * Translates between property names and their positions in one "/"-separated list, and logs the
 * names and indices that do not fit.
 */
#include "PropertyNameTable.h"

#include <QDebug>

PropertyNameTable::PropertyNameTable(const QString &className, const QString &names)
    : mClassName(className)
    , mNames(names.split('/'))
{
    // "id/name" gives id 0 and name 1; a repeated name would keep its last position.
    for (int i = 0; i < mNames.count(); i++)
        mIndices.insert(mNames[i], i);
}

int PropertyNameTable::indexOf(const QString &name) const
{
    const int index = mIndices.value(name, -1);
    if (index < 0)
        qWarning() << "cpp/ProjectData/" + mClassName << mClassName + "::indexOf" << __LINE__
                   << "invalid property name: " + name;
    return index;
}

void PropertyNameTable::warnInvalidIndex(const char *function, int index) const
{
    qWarning() << "cpp/ProjectData/" + mClassName << mClassName + "::" + function << __LINE__
               << "invalid property value" << index;
}
