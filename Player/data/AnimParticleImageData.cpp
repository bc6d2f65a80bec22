/*
 * Builds an image record from a JSON object, a bare JSON id or an int. Only the object form
 * supplies a filename; the other two set just the id, and a bare value that cannot be converted
 * makes init fail.
 */
#include "data/AnimParticleImageData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

AnimParticleImageData* AnimParticleImageData::create(const rapidjson::Value& json)
{
    return createRecord<AnimParticleImageData>(json);
}

bool AnimParticleImageData::init(const rapidjson::Value& json)
{
    // An entry may be the bare id.
    if (!json.IsObject())
        return checked::convert(&json, mId);
    setId(checked::get<int>(json, "id"));
    setFilename(checked::text(json, "filename"));
    return true;
}

AnimParticleImageData* AnimParticleImageData::create(int id)
{
    return createRecord<AnimParticleImageData>(id);
}

bool AnimParticleImageData::init(int id)
{
    setId(id);
    return true;
}

} // namespace data
} // namespace vexa
