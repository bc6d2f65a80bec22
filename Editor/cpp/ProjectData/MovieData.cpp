/*
 * Adds a frame size to the media file record and answers the base class's hooks for it. The base
 * addresses properties by index, so the enum, the name table and the three index switches have to
 * agree. Edits leave through registerEdit or changeMovie as commands that carry the movie's id and
 * a link back to it, while assignKindValue and readKindMembers write the members directly.
 */
#include "MovieData.h"

#include "ModifyMovieDataCommand.h"
#include "ProjectData.h"
#include "PropertyNameTable.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

namespace {

// Continues the base's numbering in the order of the names in properties(); a property added to
// one must be added at the same place in the other.
enum Property { Width = MediaFileData::kFirstKindProperty, Height };

} // namespace

MovieData::MovieData(QObject *parent)
    : MediaFileData(ProjectData::DataTypeMovie, parent)
{
}

MovieData::MovieData(const MovieData &other)
    : MediaFileData(other)
    , mWidth(other.mWidth)
    , mHeight(other.mHeight)
{
    // The base part is copied first, so file names it brought along are dropped here; operator=
    // keeps them.
    filename.clear();
    assignSrcFilename(QString());
}

MovieData &MovieData::operator=(const MovieData &other)
{
    MediaFileData::operator=(other);
    mWidth = other.mWidth;
    mHeight = other.mHeight;
    return *this;
}

bool MovieData::operator==(const MovieData &other) const
{
    return MediaFileData::operator==(other) && mWidth == other.mWidth && mHeight == other.mHeight;
}

const PropertyNameTable &MovieData::properties()
{
    static const PropertyNameTable table("MovieData", "id/name/filename/srcFilename/volume/width/height");
    return table;
}

int MovieData::indexOf(const QString &property)
{
    return properties().indexOf(property);
}

QVariant MovieData::kindValue(int index) const
{
    switch (index) {
    case Width: return mWidth;
    case Height: return mHeight;
    default: return QVariant();
    }
}

bool MovieData::setKindValue(int index, const QVariant &value)
{
    // Uses the setters, and so changeValue, where assignKindValue stores the number itself. False
    // tells the caller that the index is no property of this kind.
    switch (index) {
    case Width: setWidth(value.toInt()); return true;
    case Height: setHeight(value.toInt()); return true;
    default: return false;
    }
}

bool MovieData::assignKindValue(int index, const QVariant &value)
{
    switch (index) {
    case Width: mWidth = value.toInt(); return true;
    case Height: mHeight = value.toInt(); return true;
    default: return false;
    }
}

void MovieData::registerEdit(const PropertyHash &target, const QVariant &value) const
{
    ModifyMovieDataCommand::Register(id, target, value, getMovieLinkJson());
}

void MovieData::setWidth(int width) { changeValue(Width, width); }
void MovieData::setHeight(int height) { changeValue(Height, height); }

QString MovieData::getMovieLinkJson() const
{
    return RecordJson::linkJson(Gui::RegionMaterial, Gui::SubRegionMovie, { { "movieId", id } });
}

QVariant MovieData::changeMovie(const QString &path)
{
    return ModifyMovieDataCommand::RegisterChangeMovie(id, path, getMovieLinkJson());
}

void MovieData::readKindMembers(const JsonWrapper &json)
{
    // The present value goes in as the fallback, 320 by 240 for a new record.
    mWidth = RecordJson::readInt(json, "width", mWidth);
    mHeight = RecordJson::readInt(json, "height", mHeight);
}

QStringList MovieData::kindMembers() const
{
    return { jsonMember("width", mWidth), jsonMember("height", mHeight) };
}

MovieData *MovieData::fromJson(const JsonWrapper &json)
{
    return read<MovieData>(json);
}

MovieData *MovieData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}
