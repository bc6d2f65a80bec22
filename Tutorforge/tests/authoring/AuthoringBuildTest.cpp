#include "AuthoringSetting.h"
#include "Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

// These tests are built only with the authoring program; the companion offers the mode in that
// program's setting, and a program that sets nothing, as the shipped one, runs without it.
TEST(AuthoringBuildTest, TheCompanionOffersTheAuthoringMode)
{
    TutorialManager manager { QString(), QString() };
    EXPECT_FALSE(manager.isMakingSupported()) << "the mode is on without the authoring setting";
    AuthoringSetting authoring;
    EXPECT_TRUE(manager.isMakingSupported());
}
