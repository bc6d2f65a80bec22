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

// Slots follow one another and start again at 0 where the next would pass the end; the address
// form answers the same slots, and null where the offset form answers -1.
TEST(SharedMemoryTest, SlotsFollowOneAnotherAndWrapToTheStart)
{
    SharedMemory memory(nullptr, testNumber() + 2);
    const qint64 slot = memory.size() / 2;
    EXPECT_EQ(memory.allocateOffset(slot), 0);
    EXPECT_EQ(memory.allocateOffset(slot), slot);
    EXPECT_EQ(memory.allocate(slot), memory.data(0)) << "the slot past the end does not wrap to 0";
    EXPECT_EQ(memory.allocate(slot), memory.data(slot));
    EXPECT_EQ(memory.allocateOffset(memory.size() + 1), -1);
    EXPECT_EQ(memory.allocate(memory.size() + 1), nullptr);
}

// An empty slot is a reservation like any other: it answers the cursor and leaves it there.
TEST(SharedMemoryTest, AnEmptySlotAnswersTheCursor)
{
    SharedMemory memory(nullptr, testNumber() + 3);
    const qint64 slot = memory.size() / 4;
    EXPECT_EQ(memory.allocateOffset(slot), 0);
    EXPECT_EQ(memory.allocateOffset(0), slot);
    EXPECT_EQ(memory.allocateOffset(slot), slot);
    EXPECT_EQ(memory.allocateOffset(-1), -1) << "a negative length moved the cursor back";
    EXPECT_EQ(memory.allocateOffset(slot), 2 * slot);
}

} // namespace
