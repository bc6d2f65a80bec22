#include "MovieData.h"

#include "ModifyMovieDataCommand.h"
#include "PropertyNameTable.h"
#include "RecordEdit.h"
#include "RecordJson.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

enum Property { Id, Name, Filename, SrcFilename, Volume, Width, Height };

} // namespace

MovieData::MovieData(QObject *parent)
    : ResourceFileData(ProjectData::DataTypeMovie, parent)
{
}

MovieData::MovieData(const MovieData &other)
    : ResourceFileData(other)
    , mVolume(other.mVolume)
    , mWidth(other.mWidth)
    , mHeight(other.mHeight)
{
    filename.clear();
    assignSrcFilename(QString());
}

MovieData &MovieData::operator=(const MovieData &other)
{
    ResourceFileData::operator=(other);
    dataType = other.dataType;
    mVolume = other.mVolume;
    mWidth = other.mWidth;
    mHeight = other.mHeight;
    return *this;
}

bool MovieData::operator==(const MovieData &other) const
{
    return ResourceFileData::operator==(other) && mVolume == other.mVolume && mWidth == other.mWidth
            && mHeight == other.mHeight;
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

QVariant MovieData::getValue(int index) const
{
    switch (index) {
    case Id: return id;
    case Name: return name;
    case Filename: return filename;
    case SrcFilename: return srcFilename();
    case Volume: return mVolume;
    case Width: return mWidth;
    case Height: return mHeight;
    default:
        properties().warnInvalidIndex("getValue", index);
        return QVariant();
    }
}

QVariant MovieData::getValue(const QString &property) const
{
    return getValue(indexOf(property));
}

void MovieData::setValue(int index, const QVariant &value)
{
    qDebug() << "cpp/ProjectData/MovieData" << "MovieData::setValue" << __LINE__ << index << value;
    switch (index) {
    case Id: setId(value.toInt()); break;
    case Name: setName(value.toString()); break;
    case Filename: setFilename(value.toString()); break;
    case SrcFilename: setSrcFilename(value.toString()); break;
    case Volume: setVolume(value.toInt()); break;
    case Width: setWidth(value.toInt()); break;
    case Height: setHeight(value.toInt()); break;
    default: properties().warnInvalidIndex("setValue", index); break;
    }
}

void MovieData::setValue(const QString &property, const QVariant &value)
{
    setValue(indexOf(property), value);
}

bool MovieData::assignValue(int index, const QVariant &value)
{
    switch (index) {
    case Filename: assignFilename(value.toString()); return true;
    case SrcFilename: assignSrcFilename(value.toString()); return true;
    case Volume: mVolume = value.toInt(); return true;
    case Width: mWidth = value.toInt(); return true;
    case Height: mHeight = value.toInt(); return true;
    default: return false;
    }
}

void MovieData::changeValue(int index, const QVariant &value)
{
    if (getValue(index) == value)
        return;
    if (!RecordEdit::isRecorded(this)) {
        assignValue(index, value);
        return;
    }
    ModifyMovieDataCommand::Register(id, PropertyHash("target", properties().name(index)), value, getMovieLinkJson());
}

void MovieData::setFilename(const QString &filename) { changeValue(Filename, filename); }
void MovieData::setSrcFilename(const QString &srcFilename) { changeValue(SrcFilename, srcFilename); }
void MovieData::setVolume(int volume) { changeValue(Volume, volume); }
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

MovieData *MovieData::fromJson(const JsonWrapper &json)
{
    return RecordJson::readRecord<MovieData>(json, "MovieData::fromJson", [&json](MovieData &data) {
        data.readIdName(json);
        if (RecordJson::readFolder(json))
            return;
        data.readFileMembers(json, "MovieData::fromJson");
        data.mVolume = RecordJson::readInt(json, "volume", data.mVolume);
        data.mWidth = RecordJson::readInt(json, "width", data.mWidth);
        data.mHeight = RecordJson::readInt(json, "height", data.mHeight);
    });
}

MovieData *MovieData::fromJson(const QString &text)
{
    return fromJson(JsonWrapper(text));
}

QString MovieData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    QStringList members = idNameMembers();
    if (!folder) {
        members << fileMembers(options) << jsonMember("volume", mVolume) << jsonMember("width", mWidth)
                << jsonMember("height", mHeight);
    }
    return jsonObject(indent, 1, 0, members, extra);
}
