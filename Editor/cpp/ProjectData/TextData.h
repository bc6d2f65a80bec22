#ifndef TEXTDATA_H
#define TEXTDATA_H

#include "NameData.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyNameTable;

// A text resource: one text per locale code, with the font it is drawn with and its letter
// and line spacing. Property setters record undoable edits for a record of the open
// project (ModifyTextDataCommand).
class TextData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit TextData(QObject *parent = nullptr);
    // Copies every field, the texts of all locales included, without parent.
    TextData(const TextData &other);
    TextData &operator=(const TextData &other);
    bool operator==(const TextData &other) const;

    // Properties: id, name, fontId, letterSpacing, lineSpacing, and text, which is reached
    // only with a locale (getValue2, setValue2).
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    QVariant getValue2(int index, const QString &locale) const;
    QVariant getValue2(const QString &property, const QString &locale) const;
    void setValue2(int index, const QString &locale, const QVariant &value);
    void setValue2(const QString &property, const QString &locale, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);
    void assignText(const QString &locale, const QString &text) { mTexts.insert(locale, text); }

    void setFontId(int fontId);
    void setLetterSpacing(int spacing);
    void setLineSpacing(int spacing);
    // Every change of a language's text is an edit, its first text too.
    void setText(const QString &locale, const QString &text);

    int fontId() const { return mFontId; }
    int letterSpacing() const { return mLetterSpacing; }
    int lineSpacing() const { return mLineSpacing; }
    // Empty for a locale without text.
    QString text(const QString &locale) const { return mTexts.value(locale); }

    QString getTextLinkJson() const;

    // None, with a warning, for an item that is no JSON object.
    static TextData *fromJson(const JsonWrapper &json);
    static TextData *fromJson(const QString &text);
    // Texts in the order of their locale codes; empty texts are left out.
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

private:
    static const PropertyNameTable &properties();
    void changeValue(int index, const QVariant &value);
    QString textsJson() const;

    int mFontId = -1;
    int mLetterSpacing = 0;
    int mLineSpacing = 0;
    QMap<QString, QString> mTexts;
};

#endif // TEXTDATA_H
