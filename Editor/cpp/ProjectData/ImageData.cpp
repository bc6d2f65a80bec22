/*
 * Keeps an image resource's file name, cell counts and lazily loaded picture, and turns them into
 * properties and JSON. The setters for file names and counts meet in changeValue, which either
 * records an edit or writes through assignValue. Whatever needs pixels or a size goes through
 * picture(), which fills a cache on first use; assigning a file name empties that cache.
 * changeImage replaces the file itself and then updates the tilesets and animations that use it.
 */
#include "ImageData.h"

#include "ModifyImageDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonDocument>

namespace {

// The order must match the names in properties(), since the index found there is what the switches
// below test.
enum Property { Id, Name, Filename, Image, SrcFilename, HorzDivCount, VertDivCount, Width, Height };

const char *const kSource = "cpp/ProjectData/ImageData";

// The TGA 2.0 footer: no extension or developer area, then the signature.
QByteArray tgaFooter()
{
    // The parts add up to 8 + 17 + 1 = 26 bytes, the fixed length of this footer.
    return QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.") + QByteArray(1, '\0');
}

} // namespace

ImageData::ImageData(QObject *parent)
    : ResourceFileData(ProjectData::DataTypeImage, parent)
{
}

ImageData::ImageData(const ImageData &other)
    : ResourceFileData(other)
    , mImage(other.mImage)
    , mImageRead(other.mImageRead)
    , mHorzDivCount(other.mHorzDivCount)
    , mVertDivCount(other.mVertDivCount)
{
}

ImageData &ImageData::operator=(const ImageData &other)
{
    ResourceFileData::operator=(other);
    mImage = other.mImage;
    mImageRead = other.mImageRead;
    mHorzDivCount = other.mHorzDivCount;
    mVertDivCount = other.mVertDivCount;
    return *this;
}

bool ImageData::operator==(const ImageData &other) const
{
    // The pictures are compared by content, which may load both files, so the cheaper base
    // comparison comes first and can end the test early.
    return ResourceFileData::operator==(other) && picture() == other.picture() && mHorzDivCount == other.mHorzDivCount
            && mVertDivCount == other.mVertDivCount;
}

const PropertyNameTable &ImageData::properties()
{
    static const PropertyNameTable table("ImageData", "id/name/filename/image/srcFilename/horzDivCount/vertDivCount/width/height");
    return table;
}

int ImageData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant ImageData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case Filename: return filename;
    case Image: return picture();
    case SrcFilename: return srcFilename();
    case HorzDivCount: return mHorzDivCount;
    case VertDivCount: return mVertDivCount;
    case Width: return width();
    case Height: return height();
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant ImageData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void ImageData::setValue(int index, const QVariant &value)
{
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case Filename: setFilename(value.toString()); break;
    // The picture is the file's, loaded again with it; only a view may show another.
    case Image: setPicture(value.value<QImage>()); break;
    case SrcFilename: setSrcFilename(value.toString()); break;
    case HorzDivCount: setHorzDivCount(value.toInt()); break;
    case VertDivCount: setVertDivCount(value.toInt()); break;
    // Width and Height end here as well: they follow from the picture and cannot be set.
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void ImageData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

void ImageData::setFilename(const QString &filename)
{
    // The same file again still brings back a picture that failed to load before.
    if (filename == this->filename && picture().isNull()) {
        // Only the cache flag is reset, so the next picture() call reads the file again.
        // changeValue would return early for an equal name, and no edit is due because no stored
        // value changes.
        mImageRead = false;
        return;
    }
    changeValue(Filename, filename);
}

void ImageData::setSrcFilename(const QString &srcFilename)
{
    changeValue(SrcFilename, srcFilename);
}

void ImageData::setHorzDivCount(int count)
{
    if (count < 1) {
        qWarning() << kSource << "ImageData::setHorzDivCount" << __LINE__ << "refused" << id << count;
        return;
    }
    changeValue(HorzDivCount, count);
}

void ImageData::setVertDivCount(int count)
{
    if (count < 1) {
        qWarning() << kSource << "ImageData::setVertDivCount" << __LINE__ << "refused" << id << count;
        return;
    }
    changeValue(VertDivCount, count);
}

void ImageData::changeValue(int index, const QVariant &value)
{
    // An unchanged value returns before the command, so it leaves no undo step behind.
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecorded(this)) {
        assignValue(index, value);
        return;
    }
    ModifyImageDataCommand::Register(id, properties().name(index), value, getImageLinkJson());
}

// Counts are raised to 1 here, where the setters refuse them: a 0 arriving directly is stored as
// 1. Nothing is recorded, so calling this for a user's change would bypass undo.
bool ImageData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case Filename: assignFilename(value.toString()); return true;
    case SrcFilename: assignSrcFilename(value.toString()); return true;
    case HorzDivCount: mHorzDivCount = qMax(1, value.toInt()); return true;
    case VertDivCount: mVertDivCount = qMax(1, value.toInt()); return true;
    default: return false;
    }
}

void ImageData::assignFilename(const QString &path)
{
    ResourceFileData::assignFilename(path);
    // Without dropping the cache, the record would go on showing the previous file's picture and
    // size.
    mImage = QImage();
    mImageRead = false;
}

const QImage &ImageData::picture() const
{
    // The flag is separate from the image being null, so an unreadable file is tried once and not
    // again at each width() or height() call.
    if (!mImageRead) {
        mImage = loadImage(filename);
        mImageRead = true;
    }
    return mImage;
}

void ImageData::setPicture(const QImage &image)
{
    // Setting the flag keeps picture() from replacing this image with the file's. It lasts until a
    // file name is assigned; the name itself is untouched.
    mImage = image;
    mImageRead = true;
}

bool ImageData::isUsableFile(const QString &path) const
{
    // Loads afresh without touching the cache, so a path can be tested before the record takes it.
    return !loadImage(path).isNull();
}

QString ImageData::getImageLinkJson() const
{
    return RecordJson::linkJson(Gui::RegionMaterial, Gui::SubRegionImage, { { "imageId", id } });
}

QVariant ImageData::changeImage(const QString &path)
{
    // The tilesets and animation frames over the picture change with it, in the same undo step.
    RecordEdit edit("changeImage");
    const QVariant result = ModifyImageDataCommand::RegisterChangeImage(id, path, getImageLinkJson());
    // Compared with true itself because a failure is a text, and toBool() would also give true for
    // a text such as "not found".
    if (result == QVariant(true)) {
        ModifyImageDataCommand::FollowTilesets(id, false);
        ModifyImageDataCommand::FollowAnimations(id);
    }
    return result;
}

QImage ImageData::loadImage(const QString &path)
{
    if (path.isEmpty())
        return QImage();
    QImage image(path);
    if (!image.isNull() || DataSupport::getSuffix(path).compare("tga", Qt::CaseInsensitive) != 0)
        return image;
    QByteArray bytes;
    if (!DataSupport::readFile(path, bytes))
        return QImage();
    // The format is named outright because TGA data has no signature at its start to recognise it
    // by.
    return QImage::fromData(bytes + tgaFooter(), "TGA");
}

int ImageData::tileCount(int pixels, int tileSize)
{
    if (tileSize < 1) {
        qWarning() << kSource << "ImageData::tileCount" << __LINE__ << "invalid tile size" << tileSize;
        return 0;
    }
    // Rounds up without a sum that could overflow: with tiles of 32, 96 pixels give 95 / 32 + 1 =
    // 3 and 97 give 96 / 32 + 1 = 4.
    return pixels <= 0 ? 0 : (pixels - 1) / tileSize + 1;
}

ImageData *ImageData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<ImageData>(json, "ImageData::fromJson", [&json](ImageData &data) {
        data.readIdName(json);
        if (RecordJson::readFolder(json))
            return;
        data.readFileMembers(json, "ImageData::fromJson");
        // The counts belong with the source file: without it they keep their defaults, beside it a
        // missing count reads as 0 (no view of the grid divides by a count below 1).
        if (!json.containsKey("srcFilename"))
            return;
        // Written straight to the field, past the lower limit in assignValue, so a 0 in the JSON
        // is kept and toJson writes it out again.
        data.mHorzDivCount = RecordJson::readInt(json, "horzDivCount", 0);
        data.mVertDivCount = RecordJson::readInt(json, "vertDivCount", 0);
    });
}

ImageData *ImageData::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // This document serves the log line only; the record is read from the text itself.
    qDebug() << kSource << "ImageData::fromJson" << __LINE__ << document.toJson(QJsonDocument::Compact)
             << "null" << document.isNull() << "empty" << document.isEmpty();
    return fromJson(JsonWrapper(text));
}

QString ImageData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    Q_UNUSED(indent)
    QStringList members = idNameMembers();
    // A folder is written with its id and name alone, matching fromJson, which stops after those
    // two for a folder.
    if (!folder)
        members << fileMembers(options) << jsonMember("horzDivCount", mHorzDivCount)
                << jsonMember("vertDivCount", mVertDivCount);
    return compactJsonLine(members, extra);
}
