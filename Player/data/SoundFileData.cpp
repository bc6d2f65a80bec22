/*
 * Holds the loading code shared by the three sound kinds, as template bodies that are instantiated
 * at the end for each kind.
 */
#include "data/SoundFileData.h"

#include "data/BgmData.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/SeData.h"
#include "data/VoiceData.h"

namespace vexa {
namespace data {

template <class Kind>
template <class Fields>
void SoundFileData<Kind>::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("volume", mVolume);
    in.field("pan", mPan);
    in.field("pitch", mPitch);
    in.field("loop", mLoop);
    in.field("srcLoop", mSrcLoop);
}

template <class Kind>
bool SoundFileData<Kind>::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    // The cast to Kind gives readFolderHead the concrete record type. It is valid because Kind
    // derives from SoundFileData<Kind>.
    if (readFolderHead(static_cast<Kind&>(*this), json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    this->setFilename(projectFile(projectFolder, json, "filename"));
    return in.complete();
}

// The bodies of init and readFields are visible in this source file alone, so a further kind needs
// its own line here or it will not link.
template class SoundFileData<BgmData>;
template class SoundFileData<SeData>;
template class SoundFileData<VoiceData>;

} // namespace data
} // namespace vexa
