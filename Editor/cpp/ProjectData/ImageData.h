#ifndef IMAGEDATA_H
#define IMAGEDATA_H

#include "ResourceFileData.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class JsonWrapper;
class PropertyNameTable;

// An image resource: a picture file that tilesets, animations and fonts use by id, and how
// the picture is divided into cells. Property setters record undoable edits for a record
// of the open project (ModifyImageDataCommand); the picture follows the file.
class ImageData : public ResourceFileData
{
    Q_OBJECT
public:
    explicit ImageData(QObject *parent = nullptr);
    // Copies every field, without parent.
    ImageData(const ImageData &other);
    // Every field but the kind code.
    ImageData &operator=(const ImageData &other);
    bool operator==(const ImageData &other) const;

    // Properties: id, name, filename, image, srcFilename, horzDivCount, vertDivCount,
    // width, height (the last two read-only).
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);

    void setFilename(const QString &filename);
    void setSrcFilename(const QString &srcFilename);
    // Counts below 1 are refused: cells are sizes divided by them.
    void setHorzDivCount(int count);
    void setVertDivCount(int count);

    // The picture is read from the file on first use, not when the record is read.
    QImage image() const { return picture(); }
    int horzDivCount() const { return mHorzDivCount; }
    int vertDivCount() const { return mVertDivCount; }
    int width() const { return picture().width(); }
    int height() const { return picture().height(); }

    QString getImageLinkJson() const;
    // Replaces the picture file through copies in an undo temporary folder, always as an
    // undoable edit; an empty path clears the picture. True, or the error text.
    QVariant changeImage(const QString &path);

    // Null when the file is no readable picture; TGA files without footer are read too.
    static QImage loadImage(const QString &path);
    // How many tiles of tileSize pixels cover pixels, a partial tile counting as one;
    // 0 for a tile size below 1.
    static int tileCount(int pixels, int tileSize);

    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);

    bool isUsableFile(const QString &path) const override;
    void assignFilename(const QString &path) override;

    // None, with a warning, for an item that is no JSON object.
    static ImageData *fromJson(const JsonWrapper &json);
    static ImageData *fromJson(const QString &text);
    // One line; options "excludeUnused" and "useRegularFilename".
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;

protected:
    QString filePrefix() const override { return "img/"; }
    QString defaultSuffix() const override { return "png"; }

private:
    static const PropertyNameTable &properties();
    void changeValue(int index, const QVariant &value);
    const QImage &picture() const;
    void setPicture(const QImage &image);

    mutable QImage mImage;
    mutable bool mImageRead = false;
    int mHorzDivCount = 1;
    int mVertDivCount = 1;
};

#endif // IMAGEDATA_H
