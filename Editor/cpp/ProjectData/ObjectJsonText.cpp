#include "ObjectJsonText.h"

#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QStringBuilder>

#include <cmath>

namespace {

// The shortest text that reads back as exactly the value.
QString exact(double value)
{
    for (int precision = 7; precision < 17; precision++) {
        const QString candidate = QString::number(value, 'g', precision);
        if (candidate.toDouble() == value)
            return candidate;
    }
    return QString::number(value, 'g', 17);
}

// JSON has no literal for these; the setters refuse them, so they only come from a fault.
bool isWritable(double value)
{
    if (std::isfinite(value))
        return true;
    qWarning() << "cpp/ProjectData/ObjectJsonText" << "ObjectJsonText" << __LINE__ << "non-finite number written as 0"
               << value;
    return false;
}

} // namespace

// Object records are written by the ten thousand lines: each line and block is built in one
// allocation (QStringBuilder's %) instead of one per piece.
QString ObjectJsonText::keyLine(const QString &key, const QString &value)
{
    return QLatin1Char('"') % key % QLatin1String("\": ") % value;
}

QString ObjectJsonText::keyLine(const QString &indent, const QString &key, const QString &value)
{
    return indent % QLatin1Char('"') % key % QLatin1String("\": ") % value;
}

QString ObjectJsonText::block(const QString &indent, const QStringList &keyLines)
{
    const QString lineIndent = indent % QLatin1Char('\t');
    int size = 2 * indent.size() + 3;
    for (const QString &line : keyLines)
        size += lineIndent.size() + line.size() + 2;
    QString text;
    text.reserve(size);
    text.append(indent).append(QLatin1String("{\n"));
    for (int i = 0; i < keyLines.size(); i++) {
        if (i > 0)
            text.append(QLatin1String(",\n"));
        text.append(lineIndent).append(keyLines[i]);
    }
    text.append(QLatin1Char('\n')).append(indent).append(QLatin1Char('}'));
    return text;
}

QString ObjectJsonText::compact(const QStringList &pairs)
{
    return '{' + pairs.join(',') + '}';
}

QString ObjectJsonText::list(const QStringList &items)
{
    return "[ " + items.join(", ") + " ]";
}

QString ObjectJsonText::intList(const QList<int> &values)
{
    QStringList items;
    items.reserve(values.size());
    for (int value : values)
        items.append(QString::number(value));
    return list(items);
}

QString ObjectJsonText::integer(int value)
{
    return QString::number(value);
}

QString ObjectJsonText::boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString ObjectJsonText::text(const QString &value)
{
    return '"' + JsonWrapper::escapeString(value) + '"';
}

QString ObjectJsonText::general(double value)
{
    // Six significant digits hold every whole number below a million.
    const QString whole = JsonWrapper::wholeNumberText(value, 1e6);
    if (!whole.isNull())
        return whole;
    if (!isWritable(value))
        return QStringLiteral("0");
    const QString shortForm = QString::asprintf("%g", value);
    return shortForm.toDouble() == value ? shortForm : exact(value);
}

QString ObjectJsonText::fixed(double value)
{
    const QString whole = JsonWrapper::wholeFixedText(value);
    if (!whole.isNull())
        return whole;
    if (!isWritable(value))
        return QStringLiteral("0.000000");
    const QString fixedForm = QString::asprintf("%.6f", value);
    return fixedForm.toDouble() == value ? fixedForm : exact(value);
}
