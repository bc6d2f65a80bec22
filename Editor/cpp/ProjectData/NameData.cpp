/*
 * Holds the id and name that records share and writes records as JSON text. Text is built in two
 * ways: jsonMember makes one string per member for jsonObject, jsonLine or compactJsonLine to
 * join, while ObjectText appends straight into one buffer. jsonObject itself runs on ObjectText,
 * so both ways give the same layout. An ObjectText is used in order: construct, add the members,
 * then finish once, which writes the closing brace.
 */
#include "NameData.h"

#include "tool/JsonWrapper.h"

#include <charconv>

// Id -1 marks a record that has not been given one.
NameData::NameData()
    : dataType(kNoDataType)
    , id(-1)
{
}

NameData::NameData(int dataType, int id, const QString &name)
    : dataType(dataType)
    , id(id)
    , name(name)
{
}

NameData::~NameData() = default;

void NameData::setId(int id)
{
    this->id = id;
}

void NameData::setName(const QString &name)
{
    this->name = name;
}

void NameData::readIdName(const JsonWrapper &json)
{
    // Every record starts here: its member names are made when compiling, not per record.
    id = json[QStringLiteral("id")].toInt();
    name = json[QStringLiteral("name")].toString();
}

QStringList NameData::idNameMembers() const
{
    return { jsonMember("id", id), jsonMember("name", name) };
}

QVariant NameData::getIdNameValue(const QString &property) const
{
    if (property == "id")
        return id;
    if (property == "name")
        return name;
    return QVariant();
}

// With an empty indent, memberTabs 1, closeTabs 0 and the members "id": 3 and "name": "a", the
// result has four lines: the opening brace, a TAB with "id": 3 and a comma, a TAB with "name":
// "a", and the closing brace.
QString NameData::jsonObject(const QString &indent, int memberTabs, int closeTabs,
                             const QStringList &members, const QString &extra)
{
    ObjectText text(indent, memberTabs);
    for (const QString &member : members)
        text.add(member);
    return text.finish(closeTabs, extra);
}

// The indent is kept as a reference, not copied: the caller's string must outlive this object,
// because startMember and finish still read it.
NameData::ObjectText::ObjectText(const QString &indent, int memberTabs)
    : mIndent(indent)
    , mMemberTabs(memberTabs)
{
    mText.reserve(256);
    mText.append(indent).append(QLatin1String("{\n"));
}

// The comma is written before a member instead of after it, so no trailing comma has to be removed
// at the end.
void NameData::ObjectText::startMember()
{
    // The node members carry their own indent.
    if (!mFirst)
        mText.append(QLatin1String(",\n"));
    mFirst = false;
    mText.append(mIndent);
    for (int i = 0; i < mMemberTabs; i++)
        mText.append(QLatin1Char('\t'));
}

void NameData::ObjectText::startMember(const char *key)
{
    startMember();
    mText.append(QLatin1Char('"')).append(QLatin1String(key)).append(QLatin1String("\": "));
}

void NameData::ObjectText::add(const QString &memberText)
{
    startMember();
    mText.append(memberText);
}

void NameData::ObjectText::add(const char *key, int value)
{
    startMember(key);
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminating zero, so
    // the length comes from the pointer it returns.
    char digits[12];
    mText.append(QLatin1String(digits, int(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)));
}

void NameData::ObjectText::add(const char *key, bool value)
{
    startMember(key);
    mText.append(value ? QLatin1String("true") : QLatin1String("false"));
}

void NameData::ObjectText::addFlush(const char *key, const QString &value)
{
    // Shares mFirst with startMember to keep the commas right, but does not call it, since that
    // would write the indent.
    if (!mFirst)
        mText.append(QLatin1String(",\n"));
    mFirst = false;
    mText.append(QLatin1Char('"')).append(QLatin1String(key)).append(QLatin1String("\":\""));
    mText.append(JsonWrapper::escapeString(value)).append(QLatin1Char('"'));
}

void NameData::ObjectText::add(const char *key, const QString &value)
{
    startMember(key);
    mText.append(QLatin1Char('"')).append(JsonWrapper::escapeString(value)).append(QLatin1Char('"'));
}

void NameData::ObjectText::addIdName(const NameData &record)
{
    add("id", record.id);
    add("name", record.name);
}

QString NameData::ObjectText::finish(int closeTabs, const QString &extra)
{
    // An object without members still has its first member's indent line.
    if (mFirst)
        startMember();
    if (!extra.isEmpty())
        mText.append(QLatin1String(",\n")).append(extra);
    mText.append(QLatin1Char('\n')).append(mIndent);
    for (int i = 0; i < closeTabs; i++)
        mText.append(QLatin1Char('\t'));
    mText.append(QLatin1Char('}'));
    return mText;
}

// The list is taken by value, so appending extra leaves the caller's members alone.
QString NameData::jsonLine(QStringList members, const QString &extra)
{
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(", ") + "}";
}

QString NameData::compactJsonLine(QStringList members, const QString &extra)
{
    // A member begins with its quoted key: the first '": ' is the one after the key.
    for (QString &member : members) {
        // For "id": 3 the match is at position 3, the closing quote, and the blank at 5 is
        // removed. Searching from the front leaves the same characters inside a text value
        // untouched.
        const int colon = member.indexOf(QLatin1String("\": "));
        if (colon >= 0)
            member.remove(colon + 2, 1);
    }
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(',') + "}";
}

namespace {

// '"key": value' written in one piece, the common members without a detour through QVariant.
QString plainMember(const char *key, const QString &valueText)
{
    const QLatin1String name(key);
    QString text;
    // The 4 counts the two quotes, the colon and the blank.
    text.reserve(name.size() + 4 + valueText.size());
    text.append('"').append(name).append(QLatin1String("\": ")).append(valueText);
    return text;
}

} // namespace

QString NameData::jsonMember(const char *key, int value)
{
    return plainMember(key, QString::number(value));
}

QString NameData::jsonMember(const char *key, bool value)
{
    return plainMember(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QString NameData::jsonMember(const char *key, double value)
{
    return plainMember(key, JsonWrapper::getJsonString(value));
}

QString NameData::jsonMember(const char *key, const QString &value)
{
    return plainMember(key, JsonWrapper::quotedString(value));
}

QString NameData::jsonMember(const QString &key, const QVariant &value)
{
    // This key may be any text, so it goes through getJsonString like the value, unlike the
    // literal keys above.
    return JsonWrapper::getJsonString(key) + ": " + JsonWrapper::getJsonString(value);
}
