/*
 * Maps JSON keys to members of a plain record R through pointers to members, so that one table
 * drives reading, writing, access by name and comparison. The table is given once to the
 * constructor and not changed afterwards; the records stay outside and are passed to each call.
 * Reading and assigning go by which member pointer is set, while writing goes by the kind, so the
 * two must agree in each entry.
 */
#ifndef SWITCHVARIABLEFIELDS_H
#define SWITCHVARIABLEFIELDS_H

#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <memory>
#include <vector>

// The member table that switch/variable conditions and assignments share: each member's key,
// where it lives in the plain record and how it is read (optional members keep their default
// when absent), written and answered by name. Keys missing from the JSON read as 0, false,
// 0.0 or the empty text.
template<class R>
class SwitchVariableFields
{
public:
    // Chooses the written form in valueText(). Bool and JsonBool need boolMember; Script and
    // JsonText need textMember.
    enum class Kind { Bool, Int, Double, Script, JsonText, JsonBool };

    // The factories below set exactly one of the four pointers. Code tests bool, int and double in
    // turn and takes text for the rest, so an entry with no pointer set would end in a null member
    // pointer being used.
    struct Member {
        const char *key;
        Kind kind;
        bool optional;
        bool R::*boolMember;
        int R::*intMember;
        double R::*doubleMember;
        QString R::*textMember;
    };

    static Member flag(const char *key, bool R::*m, bool optional = false, Kind kind = Kind::Bool)
    {
        return { key, kind, optional, m, nullptr, nullptr, nullptr };
    }
    static Member integer(const char *key, int R::*m, bool optional = false)
    {
        return { key, Kind::Int, optional, nullptr, m, nullptr, nullptr };
    }
    static Member real(const char *key, double R::*m) { return { key, Kind::Double, false, nullptr, nullptr, m, nullptr }; }
    static Member text(const char *key, QString R::*m, Kind kind, bool optional = false)
    {
        return { key, kind, optional, nullptr, nullptr, nullptr, m };
    }

    // className and the keys are kept as pointers, not copied, so they must outlive the table;
    // string literals do.
    SwitchVariableFields(const char *className, std::vector<Member> members)
        : mClassName(className)
        , mMembers(std::move(members))
    {
    }

    // A new record, or none after a debug line when the JSON holds no object.
    R *read(const JsonWrapper &json) const
    {
        // Owned here until release(), so an exception thrown while reading frees the half-filled
        // record instead of leaking it.
        auto record = std::make_unique<R>();
        try {
            for (const Member &m : mMembers) {
                if (m.optional && !json.containsKey(m.key))
                    continue;
                const JsonWrapper member = json[m.key];
                if (m.boolMember)
                    record.get()->*(m.boolMember) = member.toBool();
                else if (m.intMember)
                    record.get()->*(m.intMember) = member.toInt();
                else if (m.doubleMember)
                    record.get()->*(m.doubleMember) = member.toDouble();
                else
                    record.get()->*(m.textMember) = member.toString();
            }
        } catch (const JsonWrapperException &e) {
            qDebug() << "cpp/ProjectData/SwitchVariableFields" << QString(mClassName) + "::fromJson" << __LINE__
                     << e.toString();
            return nullptr;
        }
        return record.release();
    }

    // Members in table order, one a line, each indented one tab further than the braces.
    QString write(const R &record, const QString &indent, const QStringList &unused) const
    {
        QStringList lines;
        for (const Member &m : mMembers) {
            // An unused member is written as -1 whatever its kind, so the caller should name only
            // whole-number members, such as ids.
            const QString value = unused.contains(m.key) ? QString::number(-1) : valueText(record, m);
            lines.append(QString("%1\t\"%2\": %3").arg(indent, m.key, value));
        }
        // The braces join the first and last lines before the lines are joined, so commas fall
        // only between members. With one member, both go on the same line. The table must not be
        // empty, as first() and last() need an element.
        lines.first().prepend(indent + "{\n");
        lines.last().append("\n" + indent + "}");
        return lines.join(",\n");
    }

    QVariant value(const R &record, const QString &name) const
    {
        if (const Member *m = find(name)) {
            if (m->boolMember)
                return record.*(m->boolMember);
            if (m->intMember)
                return record.*(m->intMember);
            if (m->doubleMember)
                return record.*(m->doubleMember);
            return record.*(m->textMember);
        }
        qWarning() << "cpp/ProjectData/SwitchVariableFields" << QString(mClassName) + "::getValue" << __LINE__
                   << "invalid propertyName" << name;
        return QVariant();
    }

    void setValue(R *record, const QString &name, const QVariant &value) const
    {
        if (const Member *m = find(name)) {
            assign(record, *m, value);
            return;
        }
        qWarning() << "cpp/ProjectData/SwitchVariableFields" << QString(mClassName) + "::setValue" << __LINE__
                   << "invalid propertyName" << name << value;
    }

    // Compares each member of the table, including those write() may be told to treat as unused.
    bool equal(const R &a, const R &b) const
    {
        for (const Member &m : mMembers) {
            if (value(a, m.key) != value(b, m.key))
                return false;
        }
        return true;
    }

private:
    // Returns the first match, so keys must be unique: a second entry with the same key would be
    // read and written but never reached by name.
    const Member *find(const QString &name) const
    {
        for (const Member &m : mMembers) {
            if (name == QLatin1String(m.key))
                return &m;
        }
        return nullptr;
    }

    // QVariant does the conversion without reporting failure: the text "abc" given to an int
    // member stores 0.
    static void assign(R *record, const Member &m, const QVariant &value)
    {
        if (m.boolMember)
            record->*(m.boolMember) = value.toBool();
        else if (m.intMember)
            record->*(m.intMember) = value.toInt();
        else if (m.doubleMember)
            record->*(m.doubleMember) = value.toDouble();
        else
            record->*(m.textMember) = value.toString();
    }

    static QString valueText(const R &record, const Member &m)
    {
        switch (m.kind) {
        case Kind::Bool:
            return record.*(m.boolMember) ? "true" : "false";
        case Kind::JsonBool:
            return JsonWrapper::getJsonString(record.*(m.boolMember));
        case Kind::Int:
            return QString::number(record.*(m.intMember));
        // Six decimals are kept: 0.1234567 is written as 0.123457, and NaN or infinity as
        // 0.000000.
        case Kind::Double:
            // JSON has no text for a non-finite number.
            return QString::number(std::isfinite(record.*(m.doubleMember)) ? record.*(m.doubleMember) : 0.0, 'f', 6);
        case Kind::Script:
            return '"' + JsonWrapper::escapeString(record.*(m.textMember)) + '"';
        case Kind::JsonText:
            return JsonWrapper::getJsonString(record.*(m.textMember));
        }
        return QString();
    }

    const char *mClassName;
    std::vector<Member> mMembers;
};

#endif // SWITCHVARIABLEFIELDS_H
