// Action command: plays a movie.
#pragma once

#include "data/ObjectCommandData.h"
#include "data/RecordFactory.h"
#include "data/ScriptObject.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Each value below is tied to a JSON and script key in readFields, so renaming one means changing
// its member there, while the key itself must stay as the data spells it.
class ObjectCommandMovieShowData : public ObjectCommandData {
public:
    static ObjectCommandMovieShowData* create(const rapidjson::Value& json);
    // A plug-in builds this record from a script object; null leaves every preset.
    static ObjectCommandMovieShowData* create(const ScriptObject* object);

    // Presets stand until a reader or setter replaces them. PriorityMostFront starts as true here
    // but as false in the message command, so do not copy presets between the two.
    VEXA_VALUE(int, MovieId, -1)
    VEXA_VALUE(bool, Loop, false)
    VEXA_VALUE(int, Volume, 100)
    VEXA_VALUE(bool, DefaultSize, true)
    VEXA_VALUE(int, Width, 256)
    VEXA_VALUE(int, Height, 256)
    VEXA_VALUE(int, PositionType, 0)
    VEXA_VALUE(bool, UseConnect, false)
    VEXA_VALUE(int, ConnectId, -1)
    VEXA_VALUE(int, VertAlign, 0)
    VEXA_VALUE(int, HorzAlign, 0)
    VEXA_VALUE(int, AdjustX, 0)
    VEXA_VALUE(int, AdjustY, 0)
    VEXA_VALUE(bool, StopObject, false)
    VEXA_VALUE(bool, StopGame, false)
    VEXA_VALUE(bool, FillBlack, false)
    VEXA_VALUE(bool, Priority, false)
    VEXA_VALUE(bool, PriorityMostFront, true)

protected:
    ObjectCommandMovieShowData() = default;
    bool init(const rapidjson::Value& json) override;

    // Defined in the .cpp file and usable only there.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const ScriptObject* object);
};

} // namespace data
} // namespace vexa
