/*
 * Pins down ownership, order and failure behaviour of the engine's base types: reference counts
 * and pools, vectors, maps, arrays, dictionaries, boxed strings, base64, UTF conversion and raw
 * data. Ownership is made visible by objects that count their own destruction, usually after the
 * current autorelease pool has been cleared by hand. A new object starts with one reference;
 * autorelease hands that one to the pool and containers add their own. The dictionary gets the
 * most attention, since its iteration order and its reuse of storage must hold together.
 */
#include "base/CCArray.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCBlockMemory.h"
#include "base/CCData.h"
#include "base/CCDictionary.h"
#include "base/CCInteger.h"
#include "base/CCMap.h"
#include "base/CCString.h"
#include "base/CCVector.h"
#include "base/base64.h"
#include "base/ccUTF8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace cocos2d;

namespace {

/** Counts its destructions, so tests can see when the last reference went. */
class Tracked : public Ref {
public:
    // The counter belongs to the test and must outlive the object, because the destructor writes
    // to it.
    explicit Tracked(int* deaths) : _deaths(deaths) {}
    ~Tracked() override { ++*_deaths; }

private:
    int* _deaths;
};

// Collects the keys in iteration order, so a comparison checks the order as well as the content.
// Meant for dictionaries with integer keys.
std::vector<int> intKeys(const __Dictionary* dictionary)
{
    std::vector<int> keys;
    DictElement* element = nullptr;
    CCDICT_FOREACH(dictionary, element)
    {
        keys.push_back(static_cast<int>(element->getIntKey()));
    }
    return keys;
}

} // namespace

TEST(EngineRef, PoolDrainReleasesAutoreleasedObjects)
{
    int deaths = 0;
    auto* kept = new Tracked(&deaths);
    auto* dropped = new Tracked(&deaths);
    kept->autorelease();
    dropped->autorelease();
    kept->retain();
    // kept goes from 2 references to 1, and dropped from 1 to 0. Clearing by hand stands in for
    // the end of a frame.
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(deaths, 1) << "only the object nobody retained is gone";
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    {
        AutoreleasePool inner;
        // This gives away the one reference kept has left, so the end of the block destroys it.
        kept->autorelease();
        EXPECT_TRUE(inner.contains(kept)) << "the newest pool receives autoreleases";
    }
    EXPECT_EQ(deaths, 2) << "leaving the inner pool drained it";

    // Taking back the last autoreleased object hands its reference over; any other is refused.
    auto* first = (new Tracked(&deaths))->autorelease();
    auto* last = (new Tracked(&deaths))->autorelease();
    AutoreleasePool* pool = PoolManager::getInstance()->getCurrentPool();
    // last was added after first, so first is not at the end of the pool and must stay there.
    EXPECT_FALSE(pool->takeBackLast(first));
    EXPECT_TRUE(pool->takeBackLast(last));
    EXPECT_FALSE(pool->takeBackLast(last)) << "only once";
    EXPECT_FALSE(pool->contains(last));
    pool->clear();
    EXPECT_EQ(deaths, 3) << "the pool released only what it still held";
    // The reference taken back belongs to the test now, which therefore has to release it.
    last->release();
    EXPECT_EQ(deaths, 4);
}

TEST(EngineContainers, VectorAndMapRetainWhatTheyHold)
{
    int deaths = 0;
    auto* a = new Tracked(&deaths);
    {
        Vector<Tracked*> vector;
        vector.pushBack(a);
        Vector<Tracked*> copy(vector);
        // One reference from new and one from each vector; copying a vector retains its elements
        // again.
        EXPECT_EQ(a->getReferenceCount(), 3u);
        Map<std::string, Tracked*> map;
        map.insert("a", a);
        map.insert("a", a);
        EXPECT_EQ(a->getReferenceCount(), 4u) << "reinserting under the same key keeps one reference";
        EXPECT_EQ(map.at("missing"), nullptr);
    }
    // Leaving the block gives back the references of both vectors and the map, and the one from
    // new remains.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    a->release();
    EXPECT_EQ(deaths, 1);
}

TEST(EngineContainers, ArrayKeepsOrderAndRefusesNull)
{
    // The closing nullptr ends the argument list and is not stored.
    __Array* array = __Array::create(__Integer::create(1), __Integer::create(2), __Integer::create(3), nullptr);
    array->addObject(nullptr);
    array->insertObject(__Integer::create(0), 0);
    // After the insertion the array holds 0, 1, 2, 3, so index 2 removes the value 2. The null
    // added before left no gap.
    array->removeObjectAtIndex(2);
    std::vector<int> seen;
    Ref* object = nullptr;
    CCARRAY_FOREACH(array, object)
    {
        seen.push_back(static_cast<__Integer*>(object)->getValue());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(array->getObjectAtIndex(7), nullptr);
    // A fresh object with an equal value is not found, because the search compares pointers.
    EXPECT_EQ(array->getIndexOfObject(__Integer::create(1)), CC_INVALID_INDEX) << "identity, not value";
}

TEST(EngineContainers, DictionaryIteratesInInsertionOrderAndMovesReplacedKeysToTheEnd)
{
    __Dictionary* dictionary = __Dictionary::create();
    __Integer* first = __Integer::create(10);
    // The same object is stored under three keys, so the later checks turn on the key and on
    // whether the object differs.
    for (int key : {5, 1, 9}) {
        dictionary->setObject(first, key);
    }
    EXPECT_EQ(intKeys(dictionary), (std::vector<int>{5, 1, 9}));

    dictionary->setObject(first, 5);
    EXPECT_EQ(intKeys(dictionary), (std::vector<int>{5, 1, 9})) << "the same object again changes nothing";

    __Integer* replacement = __Integer::create(20);
    // Replacing acts like removing and adding again: key 5 leaves the front and goes behind 9.
    dictionary->setObject(replacement, 5);
    EXPECT_EQ(intKeys(dictionary), (std::vector<int>{1, 9, 5})) << "a new object under a present key goes last";
    EXPECT_EQ(dictionary->objectForKey(5), replacement);
    EXPECT_EQ(dictionary->count(), 3u);

    __Array* keys = dictionary->allKeys();
    ASSERT_EQ(keys->count(), 3);
    EXPECT_EQ(static_cast<__Integer*>(keys->getObjectAtIndex(2))->getValue(), 5);

    DictElement* element = nullptr;
    // 9 stands in the middle of 1, 9, 5, so the loop must still find its way on to 5 after the
    // entry is gone.
    CCDICT_FOREACH(dictionary, element)
    {
        if (element->getIntKey() == 9) {
            dictionary->removeObjectForElememt(element); // removing the current entry is allowed
        }
    }
    EXPECT_EQ(intKeys(dictionary), (std::vector<int>{1, 5}));
}

TEST(EngineContainers, DictionaryWithTextKeys)
{
    __Dictionary* dictionary = __Dictionary::create();
    dictionary->setObject(__String::create("one"), "b");
    dictionary->setObject(__String::create("two"), "a");
    // The first key stored settles the kind for the whole dictionary, so a number is turned away
    // while text keys are present.
    dictionary->setObject(__String::create("x"), 3); // the other key kind is refused
    EXPECT_EQ(dictionary->count(), 2u);
    EXPECT_STREQ(dictionary->valueForKey("a")->getCString(), "two");
    // A missing key gives an empty string object, not null, so the result can be used directly.
    EXPECT_STREQ(dictionary->valueForKey("missing")->getCString(), "");
    EXPECT_STREQ(dictionary->firstElement()->getStrKey(), "b");
    dictionary->removeObjectForKey("b");
    EXPECT_STREQ(dictionary->firstElement()->getStrKey(), "a");
}

TEST(EngineContainers, DictionaryFindsEveryKeyWhileGrowingAndShrinking)
{
    // Small dictionaries and large ones are searched differently; every size must find its keys.
    __Dictionary* numbers = __Dictionary::create();
    __Dictionary* names = __Dictionary::create();
    // Expects exactly the keys from `from` up to but not including `to`. Probing 0 to 39 with at
    // most 30 stored also covers keys that were never added.
    auto expectAll = [&](int from, int to, const char* when) {
        for (int key = 0; key < 40; ++key) {
            const bool present = key >= from && key < to;
            EXPECT_EQ(numbers->objectForKey(key) != nullptr, present) << when << " key " << key;
            EXPECT_EQ(names->objectForKey("k" + std::to_string(key)) != nullptr, present) << when << " key " << key;
        }
        EXPECT_EQ(numbers->count(), static_cast<unsigned int>(to - from)) << when;
    };
    for (int key = 0; key < 30; ++key) {
        numbers->setObject(__Integer::create(key), key);
        names->setObject(__Integer::create(key), "k" + std::to_string(key));
        expectAll(0, key + 1, "growing");
    }
    // Replacing moves key 3 to the end of the order, so the removals below also take an entry out
    // from behind the others.
    numbers->setObject(__Integer::create(99), 3);
    EXPECT_EQ(static_cast<__Integer*>(numbers->objectForKey(3))->getValue(), 99) << "replaced in a large dictionary";
    for (int key = 0; key < 29; ++key) {
        numbers->removeObjectForKey(key);
        names->removeObjectForKey("k" + std::to_string(key));
        expectAll(key + 1, 30, "shrinking");
    }
    numbers->setObject(__Integer::create(7), 7);
    // Only 29 was left, and the returning 7 goes after it and not to its old place.
    EXPECT_EQ(intKeys(numbers), (std::vector<int>{29, 7}));
}

TEST(EngineContainers, DictionaryReusesRemovedEntriesAndReleasesEachObjectOnce)
{
    // Entries share storage blocks and removed ones are reused: order, keys and ownership must
    // come out as if every entry stood alone.
    // Made with its first block in one allocation (carved from shared memory or not), or given
    // the block later: the same.
    enum Making { Reserved, WithCapacity, WithCapacityInBlock };
    // Each way of creating the dictionary runs through the same steps. The capacity of 3 is
    // exceeded by the six keys that follow, so growth beyond the first block is covered too.
    for (Making making : { Reserved, WithCapacity, WithCapacityInBlock }) {
        SCOPED_TRACE(making);
        int deaths = 0;
        __Dictionary* dictionary = nullptr;
        {
            // The Filling object lives only while the dictionary is created; it is gone before the
            // first entry is stored.
            std::unique_ptr<BlockMemory::Filling> filling(making == WithCapacityInBlock ? new BlockMemory::Filling() : nullptr);
            dictionary = making == Reserved ? __Dictionary::create() : __Dictionary::createWithCapacity(3);
        }
        // The pool is cleared several times below and would take the dictionary with it. After the
        // first clearing this is its only reference.
        dictionary->retain();
        if (making == Reserved)
            dictionary->reserve(3);
        for (int key = 1; key <= 6; ++key) {
            dictionary->setObject((new Tracked(&deaths))->autorelease(), key);
        }
        PoolManager::getInstance()->getCurrentPool()->clear();
        EXPECT_EQ(deaths, 0);
        dictionary->removeObjectForKey(2);
        dictionary->removeObjectForKey(5);
        EXPECT_EQ(deaths, 2);
        // Two entries were freed and three are added, so both reuse and new storage occur. The
        // order must follow insertion (8, 2, 9), whichever slots they land in.
        dictionary->setObject((new Tracked(&deaths))->autorelease(), 8);
        dictionary->setObject((new Tracked(&deaths))->autorelease(), 2);
        dictionary->setObject((new Tracked(&deaths))->autorelease(), 9);
        PoolManager::getInstance()->getCurrentPool()->clear();
        EXPECT_EQ(intKeys(dictionary), (std::vector<int>{1, 3, 4, 6, 8, 2, 9}));

        // Emptied, the dictionary takes the other key kind in the same storage.
        dictionary->removeAllObjects();
        // Two objects went by removal and the other seven go here.
        EXPECT_EQ(deaths, 9);
        dictionary->setObject(__String::create("x"), "first");
        dictionary->setObject(__String::create("y"), "second");
        EXPECT_STREQ(dictionary->firstElement()->getStrKey(), "first");
        EXPECT_STREQ(dictionary->valueForKey("second")->getCString(), "y");
        // A number looked up among text keys is simply absent.
        EXPECT_EQ(dictionary->objectForKey(1), nullptr);
        dictionary->removeAllObjects();
        dictionary->setObject((new Tracked(&deaths))->autorelease(), 4);
        PoolManager::getInstance()->getCurrentPool()->clear();
        EXPECT_STREQ(dictionary->firstElement()->getStrKey(), "") << "a reused entry keeps no old text key";
        // Destroys the dictionary, which releases the object under key 4 as the tenth.
        dictionary->release();
        EXPECT_EQ(deaths, 10);
    }
    EXPECT_EQ(__Dictionary::createWithCapacity(0)->count(), 0u);
}

TEST(EngineContainers, DictionaryStampChangesWithEveryChangeOnly)
{
    __Dictionary* first = __Dictionary::create();
    __Dictionary* second = __Dictionary::create();
    EXPECT_EQ(first->getStamp(), 0u) << "nothing stored yet";
    first->setObject(__Integer::create(1), 1);
    const uint64_t afterAdd = first->getStamp();
    EXPECT_NE(afterAdd, 0u);
    EXPECT_EQ(first->getStamp(), afterAdd) << "no change, same stamp";
    // Adding and removing key 2 restores the old content. A stamp made from the content would come
    // back to its old value; this one must not.
    first->setObject(__Integer::create(2), 2);
    first->removeObjectForKey(2);
    const uint64_t afterRemove = first->getStamp();
    EXPECT_NE(afterRemove, afterAdd) << "same entries as before, but changed since";
    // The same key and an equal value in another dictionary still get a different stamp, so a
    // stamp can stand for one dictionary in one state.
    second->setObject(__Integer::create(1), 1);
    EXPECT_NE(second->getStamp(), afterAdd);
    EXPECT_NE(second->getStamp(), afterRemove) << "no two dictionaries share a stamp";
}

TEST(EngineContainers, BoxedStringValues)
{
    struct Case {
        const char* text;
        int intValue;
        double doubleValue;
        bool boolValue;
    };
    // Number and truth are read separately: "true" has no digits and gives 0, yet counts as true.
    // Empty text, "0" and "false" are the false ones here, and 12.5 is cut to 12.
    const Case cases[] = {
        {"", 0, 0.0, false},
        {"0", 0, 0.0, false},
        {"false", 0, 0.0, false},
        {"12.5", 12, 12.5, true},
        {"-3", -3, -3.0, true},
        {"true", 0, 0.0, true},
    };
    for (const Case& c : cases) {
        const __String* text = __String::create(c.text);
        EXPECT_EQ(text->intValue(), c.intValue) << c.text;
        EXPECT_DOUBLE_EQ(text->doubleValue(), c.doubleValue) << c.text;
        EXPECT_EQ(text->boolValue(), c.boolValue) << c.text;
    }
    EXPECT_STREQ(__String::createWithFormat("%d-%s", 7, "x")->getCString(), "7-x");
    __Array* parts = __String::create("a,,b")->componentsSeparatedByString(",");
    // The empty part between the two commas counts, so there are three parts and not two.
    ASSERT_EQ(parts->count(), 3);
    EXPECT_STREQ(static_cast<__String*>(parts->getObjectAtIndex(1))->getCString(), "");
}

TEST(EngineBase64, DecodesAndRejectsMalformedText)
{
    struct Case {
        const char* text;
        const char* decoded; // nullptr: refused
    };
    // Missing padding and line breaks are accepted, but text after the padding and foreign
    // characters are refused. A single character carries only 6 bits, too few for a byte, and
    // empty text is refused as well.
    const Case cases[] = {
        {"aGVsbG8=", "hello"},
        {"aGVsbG8", "hello"},
        {"aGVs\nbG8=", "hello"},
        {"aGVsbG8=QQ", nullptr},
        {"aGV*bG8=", nullptr},
        {"QQ==", "A"},
        {"Q", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        unsigned char* out = nullptr;
        const int length = base64Decode(reinterpret_cast<const unsigned char*>(c.text),
                                        static_cast<unsigned int>(std::string(c.text).size()), &out);
        if (c.decoded) {
            // Built from pointer and length, so the check does not rely on a closing zero in the
            // decoded bytes.
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), static_cast<size_t>(length)), c.decoded) << c.text;
        } else {
            EXPECT_EQ(length, 0) << c.text;
            EXPECT_EQ(out, nullptr) << c.text;
        }
        // The decoder allocates the buffer and the caller frees it; after a refusal this is
        // free(nullptr), which does nothing.
        free(out);
    }
    char* encoded = nullptr;
    base64Encode(reinterpret_cast<const unsigned char*>("hello"), 5, &encoded);
    EXPECT_STREQ(encoded, "aGVsbG8=");
    free(encoded);
}

TEST(EngineUtf, ConvertsAndRejectsMalformedText)
{
    const std::string text = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80"; // a, é, あ, 😀
    std::u16string utf16;
    ASSERT_TRUE(StringUtils::UTF8ToUTF16(text, utf16));
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8. The last lies above 0xFFFF and
    // becomes a surrogate pair, so UTF-16 has five units where UTF-32 has four.
    EXPECT_EQ(utf16, (std::u16string{u'a', u'\u00e9', u'\u3042', 0xD83D, 0xDE00}));
    std::string back;
    ASSERT_TRUE(StringUtils::UTF16ToUTF8(utf16, back));
    EXPECT_EQ(back, text);
    std::u32string utf32;
    ASSERT_TRUE(StringUtils::UTF8ToUTF32(text, utf32));
    EXPECT_EQ(utf32.size(), 4u);
    EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(text), 4);

    // In the order of the message: 0xC0 0xAF spends two bytes on a one-byte character, 0xE3 0x81
    // lacks its third byte, 0xED 0xA0 0x80 would be 0xD800, 0xF4 0x90 0x80 0x80 would be 0x110000,
    // and 0x80 has no leading byte.
    for (const char* bad : {"\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(StringUtils::UTF8ToUTF16(bad, utf16)) << "overlong, truncated, surrogate, too large, stray";
        // The output still held the earlier text, so a failed conversion has to clear it.
        EXPECT_TRUE(utf16.empty());
    }
    EXPECT_FALSE(StringUtils::UTF16ToUTF8(std::u16string{0xD800}, back)) << "an unpaired surrogate";
}

TEST(EngineData, CopiesAndMoves)
{
    Data data;
    EXPECT_TRUE(data.isNull());
    const unsigned char bytes[] = {1, 2, 3};
    data.copy(bytes, 3);
    Data copy(data);
    // The copy is made before the move, because data is empty afterwards.
    Data moved(std::move(data));
    EXPECT_TRUE(data.isNull());
    EXPECT_EQ(copy.getSize(), 3);
    // Different addresses show that the copy has storage of its own, so freeing one leaves the
    // other intact.
    EXPECT_NE(copy.getBytes(), moved.getBytes());
    EXPECT_EQ(moved.getBytes()[2], 3);
}
