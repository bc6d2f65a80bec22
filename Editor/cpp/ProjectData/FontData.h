#ifndef FONTDATA_H
#define FONTDATA_H

#include "NameData.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyNameTable;

// A font resource: a TrueType font (a file of the project's "fonts" folder or the built-in
// font) at a size, or an image font whose picture cells hold the letters. Property setters
// record undoable edits for a record of the open project (ModifyFontDataCommand).
class FontData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit FontData(QObject *parent = nullptr);
    // Copies every field, without parent.
    FontData(const FontData &other);
    FontData &operator=(const FontData &other);
    bool operator==(const FontData &other) const;

    // Properties: id, name, imageFontFlag, imageId, fontName, ttfName, fontSize, fixedWidth,
    // hankakuWidth, zenkakuWidth, letterLayout.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);

    void setImageFontFlag(bool imageFontFlag);
    void setImageId(int imageId);
    // Also takes the family name of the new font's file, as an edit of its own.
    void setFontName(const QString &fontName);
    void setTtfName(const QString &ttfName);
    void setFontSize(int fontSize);
    void setFixedWidth(bool fixedWidth);
    void setHankakuWidth(int width);
    void setZenkakuWidth(int width);
    void setLetterLayout(const QString &letterLayout);

    bool imageFontFlag() const { return mImageFontFlag; }
    int imageId() const { return mImageId; }
    QString fontName() const { return mFontName; }
    QString ttfName() const { return mTtfName; }
    int fontSize() const { return mFontSize; }
    bool fixedWidth() const { return mFixedWidth; }
    int hankakuWidth() const { return mHankakuWidth; }
    int zenkakuWidth() const { return mZenkakuWidth; }
    QString letterLayout() const { return mLetterLayout; }

    QString getFontLinkJson() const;
    // The project's file of the font: "fonts/" + name + ".ttf", else ".ttc"; empty when none.
    static QString getFontFilePath(const QString &fontName);

    // None, with a warning, for an item that is no JSON object.
    static FontData *fromJson(const JsonWrapper &json);
    static FontData *fromJson(const QString &text);
    // With excludeUnused an image font writes no font name and a TrueType font no image.
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;

private:
    static const PropertyNameTable &properties();
    void changeValue(int index, const QVariant &value);

    bool mImageFontFlag = true;
    int mImageId = -1;
    QString mFontName;
    QString mTtfName;
    int mFontSize = 10;
    bool mFixedWidth = true;
    int mHankakuWidth = 10;
    int mZenkakuWidth = 10;
    QString mLetterLayout;
};

#endif // FONTDATA_H
