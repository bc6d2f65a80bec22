/*
 * Reads the shared canvas settings through a single list of fields. Input that is not an object is
 * refused before any field is read; otherwise init succeeds without asking the reader whether the
 * fields were complete.
 */
#include "data/ActionProgramSettingBase.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ActionProgramSettingBase::readFields(Fields& in)
{
    in.field("autoApart", mAutoApart);
    in.field("gridShow", mGridShow);
    in.field("gridMagnet", mGridMagnet);
    in.field("actionIconHide", mActionIconHide);
    in.field("memo", mMemo);
}

bool ActionProgramSettingBase::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
