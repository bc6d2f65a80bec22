// The one creation sequence of every record: construct, init, autorelease; no object when init fails.
#pragma once

#include <new>
#include <utility>

namespace vexa {
namespace data {

template <class RecordT, class... Args>
RecordT* createRecord(Args&&... args)
{
    RecordT* record = new (std::nothrow) RecordT();
    if (!record)
        return nullptr;
    if (!record->init(std::forward<Args>(args)...)) {
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

} // namespace data
} // namespace vexa
