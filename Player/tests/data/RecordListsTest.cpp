/*
 * Checks the typed lookups that fetch an object from a bare pointer, an array index or a
 * dictionary key, and that answer null instead of a wrongly cast pointer when the class does not
 * fit.
 */
#include "data/RecordLists.h"

#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "base/CCString.h"

#include <gtest/gtest.h>

namespace {

// SubKind is a Kind, while Other shares only the Ref base, so a cast that did not check the class
// would wrongly let Other through.
class Kind : public cocos2d::Ref {};
class SubKind : public Kind {};
class Other : public cocos2d::Ref {};

} // namespace

TEST(RecordLists, TypedLookUpsAnswerTheObjectOfThatClassOrASubclassAndNullOtherwise)
{
    Kind kind;
    SubKind subKind;
    Other other;
    EXPECT_EQ(vexa::data::refAs<Kind>(&kind), &kind);
    EXPECT_EQ(vexa::data::refAs<Kind>(&subKind), static_cast<Kind*>(&subKind));
    EXPECT_EQ(vexa::data::refAs<SubKind>(&kind), nullptr);
    EXPECT_EQ(vexa::data::refAs<Kind>(&other), nullptr);
    EXPECT_EQ(vexa::data::refAs<Kind>(nullptr), nullptr);

    auto* list = cocos2d::__Array::create();
    list->addObject(&subKind);
    list->addObject(&other);
    EXPECT_EQ(vexa::data::elementAs<Kind>(list, 0), static_cast<Kind*>(&subKind));
    EXPECT_EQ(vexa::data::elementAs<Kind>(list, 1), nullptr);
    // Index 2 is one past the end and answers null, like a missing key.
    EXPECT_EQ(vexa::data::elementAs<Kind>(list, 2), nullptr);
    auto* entries = cocos2d::__Dictionary::create();
    vexa::data::putEntry(entries, &kind, 4);
    EXPECT_EQ(vexa::data::entryAs<Kind>(entries, 4), &kind);
    EXPECT_EQ(vexa::data::entryAs<Other>(entries, 4), nullptr);
    EXPECT_EQ(vexa::data::entryAs<Kind>(entries, 5), nullptr);
    // The containers let go of the stack objects before they go.
    list->removeAllObjects();
    entries->removeAllObjects();
}
