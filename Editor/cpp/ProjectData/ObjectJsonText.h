#ifndef OBJECTJSONTEXT_H
#define OBJECTJSONTEXT_H

#include <QList>
#include <QString>
#include <QStringList>

// The hand-built text forms of the object records: a block record is one key line per
// member below its opening brace, nested records and list items start at column zero, and
// lists are "[ a, b ]" ("[  ]" when empty). Doubles keep their short forms whenever those
// read back equal, and fall back to more digits only when they would lose precision.
namespace ObjectJsonText {

// "\"key\": value"
QString keyLine(const QString &key, const QString &value);
// The same after indent, in one allocation.
QString keyLine(const QString &indent, const QString &key, const QString &value);
// The block form: indent and "{", each line after indent and a tab, indent and "}".
QString block(const QString &indent, const QStringList &keyLines);
// The compact form: "{" pairs joined by "," "}", no blanks.
QString compact(const QStringList &pairs);
// "[ a, b ]", "[  ]" for none.
QString list(const QStringList &items);
QString intList(const QList<int> &values);

QString integer(int value);
QString boolean(bool value);
QString text(const QString &value);
// The %g form with six significant digits, or the shortest exact form when that loses digits.
QString general(double value);
// Six decimals, or the shortest exact form when that loses digits.
QString fixed(double value);

} // namespace ObjectJsonText

#endif // OBJECTJSONTEXT_H
