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

private:
    static SharedMemory *sInstance;

    std::string mName;
    std::unique_ptr<boost::interprocess::shared_memory_object> mObject;
    std::unique_ptr<boost::interprocess::mapped_region> mRegion;
};

#endif // SHAREDMEMORY_H
