#ifndef MOVIEDATA_H
#define MOVIEDATA_H

#include "MediaFileData.h"

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;
class PropertyNameTable;

// A movie resource: a video file with its playback volume and frame size
// (edits through ModifyMovieDataCommand).
class MovieData : public MediaFileData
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

    void setWidth(int width);
    void setHeight(int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    QString getMovieLinkJson() const;
    // Replaces the movie file through copies in an undo temporary folder, always as an
    // undoable edit; an empty path clears the movie. True, or the error text.
    QVariant changeMovie(const QString &path);

    // None, with a warning, for an item that is no JSON object.
    static MovieData *fromJson(const JsonWrapper &json);
    static MovieData *fromJson(const QString &text);

protected:
    QString filePrefix() const override { return "movies/"; }

    const PropertyNameTable &propertyTable() const override { return properties(); }
    QVariant kindValue(int index) const override;
    bool setKindValue(int index, const QVariant &value) override;
    bool assignKindValue(int index, const QVariant &value) override;
    void readKindMembers(const JsonWrapper &json) override;
    QStringList kindMembers() const override;
    void registerEdit(const PropertyHash &target, const QVariant &value) const override;

private:
    static const PropertyNameTable &properties();

    int mWidth = 320;
    int mHeight = 240;
};

#endif // MOVIEDATA_H
