// The English window's texts that differ from their source texts.
#include <gtest/gtest.h>

#include <QTranslator>

TEST(EnglishTranslationTest, TextsThatReadOtherwiseInEnglish)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load("en_US", EDITOR_TRANSLATIONS_DIR));
    const struct {
        const char *context;
        const char *source;
        const char *english;
    } texts[] = {
        // The tree's check column registers the rows it marks.
        { "TreeListView", "Select", "Register" },
    };
    for (const auto &text : texts)
        EXPECT_EQ(translator.translate(text.context, text.source), QString(text.english)) << text.source;
}
