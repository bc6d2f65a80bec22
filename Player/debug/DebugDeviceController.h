#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include "base/CCArray.h"
#include "base/CCString.h"

namespace vexa {

/**
 * One entry of the operation settings' device list: the pad of a controller id, named after the
 * device once it is connected ("Controller 01" for an Xbox 360 pad, "Controller 02" for a
 * Wireless Controller, else the device's own name).
 */
class DebugDeviceController : public cocos2d::Ref {
    VEXA_RECORD

public:
    static DebugDeviceController* create(int controllerId)
    {
        return data::createRecord<DebugDeviceController>(controllerId);
    }

    const char* getName() const { return mDeviceName.get() ? mDeviceName.get()->getCString() : ""; }
    const char* getDisplayName() const { return mDisplayName.get() ? mDisplayName.get()->getCString() : ""; }
    virtual bool init(int controllerId);
    int getId() const { return _id; }
    void setId(int id) { _id = id; }
    void setDeviceName(cocos2d::__String* name);
    void setDisplayName(cocos2d::__String* name);
    VEXA_RETAIN(cocos2d::__Array, InputList)

public:
    /** The input manager knows the pad of this id and it is connected. */
    bool isConnected() const;
    /** Per frame: a connected pad is named once; a pad gone loses its device name and inputs. */
    void poll();

protected:
    DebugDeviceController() = default;

private:
    void nameAfterPad();

    int _id = -1;
    data::Retained<cocos2d::__String> mDeviceName;
    data::Retained<cocos2d::__String> mDisplayName;
};

} // namespace vexa
