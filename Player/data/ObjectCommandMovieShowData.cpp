/*
 * Fills the movie command record from a JSON command or a script object. Each create goes through
 * createRecord to the init for its source, and both inits end up in readFields with a different
 * reader type. Only the JSON path runs the base init and can report failure.
 */
#include "data/ObjectCommandMovieShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandMovieShowData::readFields(Fields& in)
{
    in.field("movieId", mMovieId);
    in.field("loop", mLoop);
    in.field("volume", mVolume);
    in.field("defaultSize", mDefaultSize);
    in.field("width", mWidth);
    in.field("height", mHeight);
    in.field("positionType", mPositionType);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("vertAlign", mVertAlign);
    in.field("horzAlign", mHorzAlign);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    // This key and the next are stopObject and stopGame, while the message command uses objectStop
    // and gameStop; the spellings are not interchangeable.
    in.field("stopObject", mStopObject);
    in.field("stopGame", mStopGame);
    in.field("fillBlack", mFillBlack);
    in.field("priority", mPriority);
    in.field("priorityMostFront", mPriorityMostFront);
}

ObjectCommandMovieShowData* ObjectCommandMovieShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandMovieShowData>(json);
}

bool ObjectCommandMovieShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "movieShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandMovieShowData* ObjectCommandMovieShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandMovieShowData>(object);
}

bool ObjectCommandMovieShowData::init(const ScriptObject* object)
{
    // Set by hand because this path skips the base init.
    setCommandType(29);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
