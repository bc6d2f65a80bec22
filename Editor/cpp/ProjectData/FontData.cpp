#include "FontData.h"

#include "ModifyFontDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

enum Property {
    Id, Name, ImageFontFlag, ImageIdProperty, FontName, TtfName, FontSize, FixedWidth, HankakuWidth, ZenkakuWidth,
    LetterLayout
};

const char *const kDefaultTtfName = "M+ 1m";

// The family the font's file declares; fallback when there is no such file.
QString familyName(const QString &fontName, const QString &fallback)
{
    const QString family = FontSupport::getFontFamilyName(fontName);
    return family.isEmpty() ? fallback : family;
}

} // namespace

FontData::FontData(QObject *parent)
    : QObject(parent)
    , mFontName(FontSupport::kBuiltInFontName)
    , mTtfName(kDefaultTtfName)
{
    dataType = ProjectData::DataTypeFont;
}

FontData::FontData(const FontData &other)
    : QObject()
    , NameData(other)
{
    *this = other;
}

FontData &FontData::operator=(const FontData &other)
{
    dataType = other.dataType;
    id = other.id;
    name = other.name;
    mImageFontFlag = other.mImageFontFlag;
    mImageId = other.mImageId;
    mFontName = other.mFontName;
    mTtfName = other.mTtfName;
    mFontSize = other.mFontSize;
    mFixedWidth = other.mFixedWidth;
    mHankakuWidth = other.mHankakuWidth;
    mZenkakuWidth = other.mZenkakuWidth;
    mLetterLayout = other.mLetterLayout;
    return *this;
}

bool FontData::operator==(const FontData &other) const
{
    return dataType == other.dataType && id == other.id && name == other.name
            && mImageFontFlag == other.mImageFontFlag && mImageId == other.mImageId && mFontName == other.mFontName
            && mTtfName == other.mTtfName && mFontSize == other.mFontSize && mFixedWidth == other.mFixedWidth
            && mHankakuWidth == other.mHankakuWidth && mZenkakuWidth == other.mZenkakuWidth
            && mLetterLayout == other.mLetterLayout;
}

const PropertyNameTable &FontData::properties()
{
    static const PropertyNameTable table(
            "FontData",
            "id/name/imageFontFlag/imageId/fontName/ttfName/fontSize/fixedWidth/hankakuWidth/zenkakuWidth/letterLayout");
    return table;
}

int FontData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant FontData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case ImageFontFlag: return mImageFontFlag;
    case ImageIdProperty: return mImageId;
    case FontName: return mFontName;
    case TtfName: return mTtfName;
    case FontSize: return mFontSize;
    case FixedWidth: return mFixedWidth;
    case HankakuWidth: return mHankakuWidth;
    case ZenkakuWidth: return mZenkakuWidth;
    case LetterLayout: return mLetterLayout;
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant FontData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void FontData::setValue(int index, const QVariant &value)
{
    qDebug() << "cpp/ProjectData/FontData" << "FontData::setValue" << __LINE__ << index << value;
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case ImageFontFlag: setImageFontFlag(value.toBool()); break;
    case ImageIdProperty: setImageId(value.toInt()); break;
    case FontName: setFontName(value.toString()); break;
    case TtfName: setTtfName(value.toString()); break;
    case FontSize: setFontSize(value.toInt()); break;
    case FixedWidth: setFixedWidth(value.toBool()); break;
    case HankakuWidth: setHankakuWidth(value.toInt()); break;
    case ZenkakuWidth: setZenkakuWidth(value.toInt()); break;
    case LetterLayout: setLetterLayout(value.toString()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void FontData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

bool FontData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case ImageFontFlag: mImageFontFlag = value.toBool(); return true;
    case ImageIdProperty: mImageId = value.toInt(); return true;
    case FontName: mFontName = value.toString(); return true;
    case TtfName: mTtfName = value.toString(); return true;
    case FontSize: mFontSize = value.toInt(); return true;
    case FixedWidth: mFixedWidth = value.toBool(); return true;
    case HankakuWidth: mHankakuWidth = value.toInt(); return true;
    case ZenkakuWidth: mZenkakuWidth = value.toInt(); return true;
    case LetterLayout: mLetterLayout = value.toString(); return true;
    default: return false;
    }
}

void FontData::changeValue(int index, const QVariant &value)
{
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecorded(this)) {
        assignValue(index, value);
        return;
    }
    ModifyFontDataCommand::Register(id, PropertyHash("target", properties().name(index)), value, getFontLinkJson());
}

void FontData::setImageFontFlag(bool imageFontFlag) { changeValue(ImageFontFlag, imageFontFlag); }
void FontData::setImageId(int imageId) { changeValue(ImageIdProperty, imageId); }
void FontData::setTtfName(const QString &ttfName) { changeValue(TtfName, ttfName); }
void FontData::setFontSize(int fontSize) { changeValue(FontSize, fontSize); }
void FontData::setFixedWidth(bool fixedWidth) { changeValue(FixedWidth, fixedWidth); }
void FontData::setHankakuWidth(int width) { changeValue(HankakuWidth, width); }
void FontData::setZenkakuWidth(int width) { changeValue(ZenkakuWidth, width); }
void FontData::setLetterLayout(const QString &letterLayout) { changeValue(LetterLayout, letterLayout); }

void FontData::setFontName(const QString &fontName)
{
    if (fontName == mFontName)
        return;
    if (!RecordEdit::isRecorded(this)) {
        mFontName = fontName;
        mTtfName = familyName(fontName, mTtfName);
        return;
    }
    // Both edits belong to one step, also when no page has opened a transaction.
    RecordEdit edit("FontData::setFontName");
    changeValue(FontName, fontName);
    setTtfName(familyName(fontName, mTtfName));
}

QString FontData::getFontLinkJson() const
{
    return RecordJson::linkJson(Gui::RegionMaterial, Gui::SubRegionFont, { { "fontId", id } });
}

QString FontData::getFontFilePath(const QString &fontName)
{
    return FontSupport::getProjectFontFilePath(fontName);
}

FontData *FontData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<FontData>(json, "FontData::fromJson", [&json](FontData &data) {
        data.readIdName(json);
        if (RecordJson::readFolder(json))
            return;
        data.mImageFontFlag = RecordJson::readBool(json, "imageFontFlag", data.mImageFontFlag);
        data.mImageId = RecordJson::readInt(json, "imageId", data.mImageId);
        data.mFontName = RecordJson::readString(json, "fontName", data.mFontName);
        // A stored family name wins over the file's: the file may be missing here.
        data.mTtfName = json.containsKey("ttfName") ? RecordJson::readString(json, "ttfName", data.mTtfName)
                                                    : familyName(data.mFontName, data.mTtfName);
        data.mFontSize = RecordJson::readInt(json, "fontSize", data.mFontSize);
        data.mFixedWidth = RecordJson::readBool(json, "fixedWidth", data.mFixedWidth);
        data.mHankakuWidth = RecordJson::readInt(json, "hankakuWidth", data.mHankakuWidth);
        data.mZenkakuWidth = RecordJson::readInt(json, "zenkakuWidth", data.mZenkakuWidth);
        data.mLetterLayout = RecordJson::readString(json, "letterLayout", data.mLetterLayout);
    });
}

FontData *FontData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

QString FontData::toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const
{
    QStringList members = idNameMembers();
    if (!folder) {
        members << jsonMember("imageFontFlag", mImageFontFlag)
                << jsonMember("imageId", excludeUnused && !mImageFontFlag ? -1 : mImageId)
                << jsonMember("fontName", excludeUnused && mImageFontFlag ? QString() : mFontName)
                << jsonMember("ttfName", mTtfName) << jsonMember("fontSize", mFontSize)
                << jsonMember("fixedWidth", mFixedWidth) << jsonMember("hankakuWidth", mHankakuWidth)
                << jsonMember("zenkakuWidth", mZenkakuWidth) << jsonMember("letterLayout", mLetterLayout);
    }
    return jsonObject(indent, 1, 0, members, extra);
}
