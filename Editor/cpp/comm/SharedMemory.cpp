#include "SharedMemory.h"

#include <QDebug>

#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/permissions.hpp>
#include <boost/interprocess/shared_memory_object.hpp>

namespace bip = boost::interprocess;

SharedMemory *SharedMemory::sInstance = nullptr;

SharedMemory::SharedMemory(QObject *parent, quint32 number)
    : QObject(parent)
    , mName(QString("Vexa%1").arg(number).toStdString())
{
    sInstance = this;

    // A block left by a crashed editor with the same number is stale.
    bip::shared_memory_object::remove(mName.c_str());
    try {
        bip::permissions ownerOnly;
        ownerOnly.set_permissions(0600);
        mObject = std::make_unique<bip::shared_memory_object>(bip::create_only, mName.c_str(), bip::read_write,
                                                              ownerOnly);
        mObject->truncate(kSize);
        mRegion = std::make_unique<bip::mapped_region>(*mObject, bip::read_write);
        qDebug() << "cpp/comm/SharedMemory" << "SharedMemory::SharedMemory" << __LINE__ << mName.c_str()
                 << "size" << mRegion->get_size();
    } catch (const bip::interprocess_exception &e) {
        qWarning() << "cpp/comm/SharedMemory" << "SharedMemory::SharedMemory" << __LINE__ << mName.c_str()
                   << "failed" << e.what();
        mRegion.reset();
        if (mObject) {
            mObject.reset();
            bip::shared_memory_object::remove(mName.c_str());
        }
    }
}

SharedMemory::~SharedMemory()
{
    if (sInstance == this)
        sInstance = nullptr;
    mRegion.reset();
    if (mObject) {
        mObject.reset();
        bip::shared_memory_object::remove(mName.c_str());
    }
}

SharedMemory *SharedMemory::instance()
{
    return sInstance;
}
