#include "Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

// These tests are built only with the authoring mode, which the companion must then offer.
TEST(AuthoringBuildTest, TheCompanionOffersTheAuthoringMode)
{
    TutorialManager manager { QString(), QString() };
    EXPECT_TRUE(manager.isMakingSupported());
}
