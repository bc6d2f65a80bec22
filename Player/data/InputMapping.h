// Which physical input of each controller kind gives one operation key.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class InputMapping : public cocos2d::Ref {
public:
    static InputMapping* create(const rapidjson::Value& json);
    // A copy of other; null for no record.
    static InputMapping* create(const InputMapping* other);

    void copy(const InputMapping* other);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(bool, System, false)
public:
    // The operation key this mapping gives. Every new mapping and every change of a key moves
    // the key revision on, so that lookups by key know when to look again.
    virtual int getKeyId() const { return mKeyId; }
    virtual void setKeyId(int value)
    {
        mKeyId = value;
        ++sKeyRevision;
    }
    static unsigned int getKeyRevision() { return sKeyRevision; }
    VEXA_VALUE(int, Custom1Input, 0)
    VEXA_VALUE(int, Custom2Input, 0)
    VEXA_VALUE(int, DiInput, 0)
    VEXA_VALUE(int, PcInput, 0)

protected:
    InputMapping() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(const InputMapping* other);

    int mKeyId = 0;
    static inline unsigned int sKeyRevision = 0;
};

} // namespace data
} // namespace vexa
