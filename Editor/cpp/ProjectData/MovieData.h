#ifndef MOVIEDATA_H
#define MOVIEDATA_H

#include "ResourceFileData.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class JsonWrapper;
class PropertyNameTable;

// A movie resource: a video file with its playback volume and frame size. Property setters
// record undoable edits for a record of the open project (ModifyMovieDataCommand).
class MovieData : public ResourceFileData
{
    Q_OBJECT
public:
    explicit MovieData(QObject *parent = nullptr);
    // Copies the settings, without parent and without the file: a copy owns no file yet.
    MovieData(const MovieData &other);
    // Every field, the file names included.
    MovieData &operator=(const MovieData &other);
    bool operator==(const MovieData &other) const;

    // Properties: id, name, filename, srcFilename, volume, width, height.
    static int indexOf(const QString &property);
    QVariant getValue(int index) const;
    QVariant getValue(const QString &property) const;
    void setValue(int index, const QVariant &value);
    void setValue(const QString &property, const QVariant &value);
    // Writes an editable property without recording an edit: for the record's edit command
    // and for records outside the project. False for the other properties.
    bool assignValue(int index, const QVariant &value);

    void setFilename(const QString &filename);
    void setSrcFilename(const QString &srcFilename);
    void setVolume(int volume);
    void setWidth(int width);
    void setHeight(int height);

    int volume() const { return mVolume; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    QString getMovieLinkJson() const;
    // Replaces the movie file through copies in an undo temporary folder, always as an
    // undoable edit; an empty path clears the movie. True, or the error text.
    QVariant changeMovie(const QString &path);

    // None, with a warning, for an item that is no JSON object.
    static MovieData *fromJson(const JsonWrapper &json);
    static MovieData *fromJson(const QString &text);
    // Options "excludeUnused" and "useRegularFilename".
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;

protected:
    QString filePrefix() const override { return "movies/"; }

private:
    static const PropertyNameTable &properties();
    void changeValue(int index, const QVariant &value);

    int mVolume = 100;
    int mWidth = 320;
    int mHeight = 240;
};

#endif // MOVIEDATA_H
