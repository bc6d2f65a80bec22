#include "data/RecordMemory.h"

#include "base/CCRef.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

using vexa::data::RecordMemory;

namespace {

// A record of Size bytes of payload that checks, when it dies, that nothing else wrote over it.
template <size_t Size>
class Filled : public cocos2d::Ref, public RecordMemory {
public:
    Filled(int* deaths, unsigned char pattern) : _deaths(deaths), _pattern(pattern)
    {
        std::memset(_payload, pattern, Size);
    }

    ~Filled() override
    {
        for (unsigned char byte : _payload)
            EXPECT_EQ(byte, _pattern);
        ++*_deaths;
    }

private:
    int* _deaths;
    unsigned char _pattern;
    unsigned char _payload[Size];
};

// Many small and a few large records, made inside or outside a reading, released in an order
// other than the one they were made in, part of them on another thread.
void makeAndRelease(bool reading, int* deaths)
{
    std::unique_ptr<RecordMemory::Reading> scope(reading ? new RecordMemory::Reading() : nullptr);
    std::vector<cocos2d::Ref*> records;
    for (int i = 0; i < 3000; ++i) {
        const auto pattern = static_cast<unsigned char>(i);
        if (i % 500 == 0)
            records.push_back(new Filled<4000>(deaths, pattern));
        else if (i % 2 == 0)
            records.push_back(new Filled<40>(deaths, pattern));
        else
            records.push_back(new (std::nothrow) Filled<200>(deaths, pattern));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(records.back()) % alignof(std::max_align_t), 0u);
    }
    scope.reset();
    for (size_t i = 1; i < records.size(); i += 2)
        records[i]->release();
    std::thread other([&records] {
        for (size_t i = records.size(); i >= 2; i -= 2)
            records[i - 2]->release();
    });
    other.join();
}

} // namespace

TEST(RecordMemory, RecordsLiveApartAndDieOnceWhereverTheyAreMadeAndReleased)
{
    for (bool reading : { true, false }) {
        SCOPED_TRACE(reading ? "while reading" : "outside a reading");
        int deaths = 0;
        makeAndRelease(reading, &deaths);
        EXPECT_EQ(deaths, 3000);
    }
    // Readings nest: the inner one's end does not stop the outer one.
    int deaths = 0;
    {
        RecordMemory::Reading outer;
        makeAndRelease(true, &deaths);
        auto* record = new Filled<24>(&deaths, 7);
        record->release();
    }
    EXPECT_EQ(deaths, 3001);
}
