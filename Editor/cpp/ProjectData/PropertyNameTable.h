#ifndef PROPERTYNAMETABLE_H
#define PROPERTYNAMETABLE_H

#include <QHash>
#include <QString>
#include <QStringList>

// The property names of one record class by index, built from one "/"-separated list,
// so that getValue and setValue by name and by index agree.
class PropertyNameTable
{
public:
    // className names the record in warnings ("ImageData").
    PropertyNameTable(const QString &className, const QString &names);

    // -1, with a warning, for a name the class does not have.
    int indexOf(const QString &name) const;
    // Empty for an index outside the table.
    QString name(int index) const { return mNames.value(index); }
    // "ImageData::setValue" for the function "setValue", for log lines.
    QString qualified(const char *function) const { return mClassName + "::" + function; }

    // The warning for an index outside the table, or one that cannot be set.
    void warnInvalidIndex(const char *function, int index) const;

private:
    QString mClassName;
    QStringList mNames;
    QHash<QString, int> mIndices;
};

#endif // PROPERTYNAMETABLE_H
