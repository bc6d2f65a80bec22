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
    } catch (const bip::interprocess_exception &e) {
        qWarning() << "cpp/comm/SharedMemory" << "SharedMemory::SharedMemory" << __LINE__ << mName.c_str()
                   << "failed" << e.what();
        return;
    }
    if (map())
        qDebug() << "cpp/comm/SharedMemory" << "SharedMemory::SharedMemory" << __LINE__ << mName.c_str()
                 << "size" << mSize;
}

bool SharedMemory::map()
{
    mRegion.reset();
    try {
        mObject->truncate(mSize);
        mRegion = std::make_unique<bip::mapped_region>(*mObject, bip::read_write);
        return true;
    } catch (const bip::interprocess_exception &e) {
        qWarning() << "cpp/comm/SharedMemory" << "SharedMemory::map" << __LINE__ << mName.c_str() << mSize
                   << "failed" << e.what();
        mRegion.reset();
        return false;
    }
}

uchar *SharedMemory::data(qint64 offset) const
{
    if (!mRegion || offset < 0 || offset >= mSize)
        return nullptr;
    return static_cast<uchar *>(mRegion->get_address()) + offset;
}

qint64 SharedMemory::allocateOffset(qint64 length)
{
    if (!mRegion || length < 0 || length > mSize)
        return -1;
    qint64 start = mCursor;
    if (start + length > mSize)
        start = 0;
    mCursor = start + length;
    return start;
}

uchar *SharedMemory::allocate(qint64 length)
{
    return data(allocateOffset(length));
}

qint64 SharedMemory::resize(qint64 newSize)
{
    if (!mObject || newSize <= mSize)
        return mSize;
    mSize = newSize;
    qDebug() << "cpp/comm/SharedMemory" << "SharedMemory::resize" << __LINE__ << mSize;
    map();
    return mSize;
}

SharedMemory::~SharedMemory()
{
    if (sInstance == this)
        sInstance = nullptr;
    mRegion.reset();
    if (mObject) {
        mObject.reset();
        // Removed by name too: the name holds this editor's process id, which a later editor
        // seldom gets again, so a block left behind would keep its memory until the machine
        // restarts. A runtime that still has it open keeps its view until it lets go.
        bip::shared_memory_object::remove(mName.c_str());
    }
}

SharedMemory *SharedMemory::instance()
{
    return sInstance;
}
