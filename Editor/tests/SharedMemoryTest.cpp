#include "comm/SharedMemory.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <boost/interprocess/shared_memory_object.hpp>

#include <sys/stat.h>

namespace {

namespace bip = boost::interprocess;

// A number no editor uses, one per test process.
quint32 testNumber()
{
    return 0x40000000u + static_cast<quint32>(QCoreApplication::applicationPid());
}

// Where POSIX shared memory objects appear on Linux.
QByteArray blockPath(quint32 number)
{
    return QString("/dev/shm/Vexa%1").arg(number).toLocal8Bit();
}

TEST(SharedMemoryTest, CreatesAnOwnerOnlyBlockOfTheFrameSizeAndRemovesIt)
{
    const quint32 number = testNumber();
    {
        SharedMemory memory(nullptr, number);
        EXPECT_EQ(SharedMemory::instance(), &memory);
        struct stat info = {};
        ASSERT_EQ(::stat(blockPath(number).constData(), &info), 0) << "no block " << blockPath(number).constData();
        EXPECT_EQ(info.st_size, 7372800);
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "the frame block is readable by others";
    }
    EXPECT_EQ(SharedMemory::instance(), nullptr);
    EXPECT_FALSE(QFile::exists(blockPath(number))) << "the block outlived its editor";
}

TEST(SharedMemoryTest, ReplacesAStaleBlock)
{
    const quint32 number = testNumber() + 1;
    const std::string name = "Vexa" + std::to_string(number);
    {
        bip::permissions everyone;
        everyone.set_unrestricted();
        bip::shared_memory_object stale(bip::create_only, name.c_str(), bip::read_write, everyone);
        stale.truncate(16);
    }
    SharedMemory memory(nullptr, number);
    struct stat info = {};
    ASSERT_EQ(::stat(blockPath(number).constData(), &info), 0);
    EXPECT_EQ(info.st_size, 7372800);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
