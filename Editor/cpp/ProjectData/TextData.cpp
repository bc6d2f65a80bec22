/*
 * Keeps a text resource in memory, gives access to it by property index or name, and converts it
 * to and from JSON. Setters drop a value that changes nothing, then either write the field
 * directly or, for a record of the open project, register an edit command. The assign functions
 * are the unrecorded way in. Texts need a locale and therefore have their own accessor pair beside
 * the plain properties.
 */
#include "TextData.h"

#include "ModifyTextDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>
#include <QStringList>

namespace {

// The values are positions in the name list of properties(), because indexOf results go straight
// into the switches below. A new property must take the same place in both.
enum Property { Id, Name, FontId, LetterSpacing, LineSpacing, Text };

} // namespace

TextData::TextData(QObject *parent)
    : QObject(parent)
{
    dataType = ProjectData::DataTypeText;
}

// A QObject cannot be copied, so that base is made anew and only the record's data is taken over.
TextData::TextData(const TextData &other)
    : QObject()
    , NameData(other)
{
    *this = other;
}

TextData &TextData::operator=(const TextData &other)
{
    // Fields are written directly, without edit commands. The QObject side, such as parent and
    // connections, stays that of the target.
    dataType = other.dataType;
    id = other.id;
    name = other.name;
    mFontId = other.mFontId;
    mLetterSpacing = other.mLetterSpacing;
    mLineSpacing = other.mLineSpacing;
    mTexts = other.mTexts;
    return *this;
}

bool TextData::operator==(const TextData &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name && mFontId == other.mFontId
            && mLetterSpacing == other.mLetterSpacing && mLineSpacing == other.mLineSpacing && mTexts == other.mTexts;
}

const PropertyNameTable &TextData::properties()
{
    static const PropertyNameTable table("TextData", "id/name/fontId/letterSpacing/lineSpacing/text");
    return table;
}

int TextData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant TextData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case FontId: return mFontId;
    case LetterSpacing: return mLetterSpacing;
    case LineSpacing: return mLineSpacing;
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant TextData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void TextData::setValue(int index, const QVariant &value)
{
    // Goes through the setters, so a change made here can become an undoable edit, unlike one made
    // with assignValue.
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case FontId: setFontId(value.toInt()); break;
    case LetterSpacing: setLetterSpacing(value.toInt()); break;
    case LineSpacing: setLineSpacing(value.toInt()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void TextData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

QVariant TextData::getValue2(int index, const QString &locale) const
{
    if (index == Text)
        return text(locale);
    properties().warnInvalidIndex("getValue2", index);
    return QVariant();
}

QVariant TextData::getValue2(const QString &property, const QString &locale) const
{
    return getValue2(indexOf(property), locale);
}

void TextData::setValue2(int index, const QString &locale, const QVariant &value)
{
    if (index == Text)
        setText(locale, value.toString());
    else
        properties().warnInvalidIndex("setValue2", index);
}

void TextData::setValue2(const QString &property, const QString &locale, const QVariant &value)
{
    setValue2(indexOf(property), locale, value);
}

bool TextData::assignValue(int index, const QVariant &value)
{
    // Id and name are refused, and so is text, which needs a locale and is written by assignText.
    switch (index) {
    case FontId: mFontId = value.toInt(); return true;
    case LetterSpacing: mLetterSpacing = value.toInt(); return true;
    case LineSpacing: mLineSpacing = value.toInt(); return true;
    default: return false;
    }
}

void TextData::changeValue(int index, const QVariant &value)
{
    // Stops before a command is registered, so that setting the present value again leaves no
    // empty step in the undo history.
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecorded(this)) {
        assignValue(index, value);
        return;
    }
    // The field is not written here; the command gets the record's id, the property name and the
    // new value to work with.
    ModifyTextDataCommand::Register(id, PropertyHash("target", properties().name(index)), value, getTextLinkJson(),
                                    QVariantMap());
}

void TextData::setFontId(int fontId) { changeValue(FontId, fontId); }
void TextData::setLetterSpacing(int spacing) { changeValue(LetterSpacing, spacing); }
void TextData::setLineSpacing(int spacing) { changeValue(LineSpacing, spacing); }

void TextData::setText(const QString &locale, const QString &text)
{
    // A locale without text reads as empty, so setting an empty text there counts as no change and
    // adds no entry.
    if (this->text(locale) == text)
        return;
    if (!RecordEdit::isRecorded(this)) {
        assignText(locale, text);
        return;
    }
    // The target name alone does not tell which language is meant, so the locale travels in the
    // extra values.
    ModifyTextDataCommand::Register(id, PropertyHash("target", "text"), text, getTextLinkJson(),
                                    { { "locale", locale } });
}

QString TextData::getTextLinkJson() const
{
    return RecordJson::linkJson(Gui::RegionMaterial, Gui::SubRegionText, { { "textId", id } });
}

TextData *TextData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<TextData>(json, "TextData::fromJson", [&json](TextData &data) {
        data.readIdName(json);
        // A folder carries no values; the fields keep their initial ones, such as a fontId of -1.
        if (RecordJson::readFolder(json))
            return;
        // The member's present value serves as the fallback, which keeps the defaults in one
        // place, the class definition.
        data.mFontId = RecordJson::readInt(json, "fontId", data.mFontId);
        data.mLetterSpacing = RecordJson::readInt(json, "letterSpacing", data.mLetterSpacing);
        data.mLineSpacing = RecordJson::readInt(json, "lineSpacing", data.mLineSpacing);
        // The record stays, without texts: commands and settings name it by its id.
        if (!json.containsKey("text") || !json["text"].isObject()) {
            qWarning() << "TextData::fromJson" << "no \"text\" object; text" << data.getId() << "has no texts";
            return;
        }
        const JsonWrapper texts = json["text"];
        for (const QString &locale : texts.keys()) {
            // A locale whose value is no string is left out, and the remaining locales are still
            // read.
            if (texts[locale].isString())
                data.mTexts.insert(locale, texts[locale].toString());
        }
    });
}

TextData *TextData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

QString TextData::textsJson() const
{
    QStringList entries;
    // QMap iterates by key, so the same texts give the same output whatever order they were
    // entered in. With "en" set and "fr" empty just "en" is written; text("fr") is empty after
    // reading too.
    for (auto it = mTexts.cbegin(); it != mTexts.cend(); ++it) {
        if (!it.value().isEmpty())
            entries.append(jsonMember(it.key(), it.value()));
    }
    return "{ " + entries.join(", ") + " }";
}

QString TextData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    Q_UNUSED(excludeUnused)
    QStringList members = idNameMembers();
    // Matches fromJson, which stops after id and name for a folder.
    if (!folder) {
        members << jsonMember("fontId", mFontId) << jsonMember("letterSpacing", mLetterSpacing)
                << jsonMember("lineSpacing", mLineSpacing) << "\"text\": " + textsJson();
    }
    return jsonObject(indent, 1, 0, members, extra);
}
