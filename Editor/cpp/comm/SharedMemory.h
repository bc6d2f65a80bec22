#ifndef SHAREDMEMORY_H
#define SHAREDMEMORY_H

#include <QObject>

#include <memory>
#include <string>

namespace boost {
namespace interprocess {
class shared_memory_object;
class mapped_region;
} // namespace interprocess
} // namespace boost

// The named memory block "Vexa<number>" through which the runtime hands frames to the editor.
class SharedMemory : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 kSize = 7372800;

    SharedMemory(QObject *parent, quint32 number);
    ~SharedMemory() override;

    static SharedMemory *instance();

    // "Vexa<number>", which the runtime opens.
    QString name() const { return QString::fromStdString(mName); }
    qint64 size() const { return mSize; }
    // Byte number offset of the view; null without a view or for an offset outside it.
    uchar *data(qint64 offset) const;
    // Reserves the next slot of that length, from 0 again where it would pass the end; -1
    // without a view or when the length does not fit at all.
    qint64 allocateOffset(qint64 length);
    // The same reservation, answered as the slot's address; null where that answers -1.
    uchar *allocate(qint64 length);
    // Grows the block (never shrinks it); the view may move. Answers the size.
    qint64 resize(qint64 newSize);

private:
    bool map();

    static SharedMemory *sInstance;

    std::string mName;
    std::unique_ptr<boost::interprocess::shared_memory_object> mObject;
    std::unique_ptr<boost::interprocess::mapped_region> mRegion;
    qint64 mSize = kSize;
    qint64 mCursor = 0;
};

#endif // SHAREDMEMORY_H
