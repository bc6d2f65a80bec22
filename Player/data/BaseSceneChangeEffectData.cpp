/*
 * Reads the settings for both sides of a scene change from one JSON object. The single values go
 * through readFields, while the switch and variable assignments and the object actions are read
 * into arrays of their own record types. init returns the reader's verdict on the single values.
 */
#include "data/BaseSceneChangeEffectData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/ObjectActionExcecData.h"
#include "data/SwitchVariableAssignData.h"

namespace vexa {
namespace data {

template <class Fields>
void BaseSceneChangeEffectData::readFields(Fields& in)
{
    // The nine preMove settings are mirrored by nine postMove settings in the same order; a change
    // to one side usually has its twin on the other.
    in.required("preMoveEffect", mPreMoveEffect);
    in.required("preMoveDuration300", mPreMoveDuration300);
    in.required("preMoveBgmChangeType", mPreMoveBgmChangeType);
    in.required("preMoveBgmFadeout", mPreMoveBgmFadeout);
    in.required("preMoveBgmId", mPreMoveBgmId);
    in.required("preMoveBgmLoop", mPreMoveBgmLoop);
    in.required("preMoveBgmChangeTiming", mPreMoveBgmChangeTiming);
    in.required("preMovePlaySe", mPreMovePlaySe);
    in.required("preMoveSeId", mPreMoveSeId);
    in.required("postMoveEffect", mPostMoveEffect);
    in.required("postMoveDuration300", mPostMoveDuration300);
    in.required("postMoveBgmChangeType", mPostMoveBgmChangeType);
    in.required("postMoveBgmFadeout", mPostMoveBgmFadeout);
    in.required("postMoveBgmId", mPostMoveBgmId);
    in.required("postMoveBgmLoop", mPostMoveBgmLoop);
    in.required("postMoveBgmChangeTiming", mPostMoveBgmChangeTiming);
    in.required("postMovePlaySe", mPostMovePlaySe);
    in.required("postMoveSeId", mPostMoveSeId);
    // These two flags have no preMove twin. They go with the two lists that init reads, and the
    // lists are read whether the flags are set or not.
    in.required("postMoveChangeSwitchVariable", mPostMoveChangeSwitchVariable);
    in.required("postMoveExecuteObjectAction", mPostMoveExecuteObjectAction);
}

BaseSceneChangeEffectData* BaseSceneChangeEffectData::create(const rapidjson::Value& json)
{
    return createRecord<BaseSceneChangeEffectData>(json);
}

bool BaseSceneChangeEffectData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setPostMoveSwitchVariableAssignList(
        readArray<SwitchVariableAssignData>(checked::findArray(json, "postMoveSwitchVariableAssignList")));
    // Both lists are stored before the verdict is returned, and neither takes part in it.
    setPostMoveObjectActionList(readArray<ObjectActionExcecData>(checked::findArray(json, "postMoveObjectActionList")));
    return in.complete();
}

} // namespace data
} // namespace vexa
