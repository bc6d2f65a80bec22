/*
 * Checks how a font record is read, written and edited, and how a font name leads to a file. Each
 * test gets a fixture whose project lives in a new temporary folder, so the static look-ups of
 * FontData and FontSupport resolve against that folder. Records that take part in undo are put
 * into the project's font tree first, while records parsed from JSON stay outside it and belong to
 * the test. Edits then run inside an UndoRedo transaction, and the tests count the steps on its
 * stack.
 */
#include "ProjectData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"
#include "SystemFont.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

namespace {


class FontDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here makes googletest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(projectDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("fonts"));
    }

    FontData *addFont(int id)
    {
        // The tests never delete this pointer: the record is handed to the font tree.
        auto *record = new FontData();
        record->setId(id);
        // The null pointer carries no object; its type tells treeData which kind of record is
        // meant.
        project.treeData(static_cast<FontData *>(nullptr), QVariant())->appendData(record);
        return record;
    }

    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }
    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Declared first and so destroyed last: the folder outlives the project that holds its path.
    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(FontDataTest, ANewFontIsAnImageFontWithTheBuiltInTrueTypeSettings)
{
    FontData font;
    EXPECT_EQ(font.dataType, 3);
    EXPECT_TRUE(font.imageFontFlag());
    EXPECT_EQ(font.imageId(), -1);
    EXPECT_EQ(font.fontName(), "mplus-1m-regular");
    EXPECT_EQ(font.ttfName(), "M+ 1m");
    EXPECT_EQ(font.fontSize(), 10);
}

TEST_F(FontDataTest, RoundTripAndExcludeUnusedLeavesTheRecordAlone)
{
    FontData *font = addFont(5);
    font->setName("title \"big\"");
    font->assignValue(FontData::indexOf("imageId"), 9);
    // Newline, quotes and backslash all need escaping in JSON, so a slip in either direction
    // changes the text compared below.
    font->assignValue(FontData::indexOf("letterLayout"), "ABC\n\"D\"\\");
    font->assignValue(FontData::indexOf("fontSize"), 24);

    const QString text = font->toJson("\t", QString(), false, false);
    std::unique_ptr<FontData> read(FontData::fromJson(JsonWrapper(text)));
    EXPECT_EQ(read->toJson("\t", QString(), false, false), text);

    // With the last argument true, toJson blanks the members this kind of font does not use, in
    // the output only. The record still holds image 9 at the end.
    const JsonWrapper imageFont(font->toJson(QString(), QString(), false, true));
    EXPECT_EQ(imageFont["fontName"].toString(), "") << "an image font needs no TrueType file";
    EXPECT_EQ(imageFont["imageId"].toInt(), 9);
    font->assignValue(FontData::indexOf("imageFontFlag"), false);
    const JsonWrapper trueType(font->toJson(QString(), QString(), false, true));
    EXPECT_EQ(trueType["imageId"].toInt(), -1) << "a TrueType font needs no image";
    EXPECT_EQ(trueType["fontName"].toString(), "mplus-1m-regular");
    EXPECT_EQ(font->imageId(), 9);
}

TEST_F(FontDataTest, MissingOrWrongMembersGiveDefaults)
{
    // Each member present but of the wrong type counts as missing: 1.5 is no integer, so imageId
    // becomes -1, and the number 0 is no boolean, so fixedWidth stays true.
    std::unique_ptr<FontData> read(FontData::fromJson(JsonWrapper(QString(
            R"({"id": 2, "imageFontFlag": "no", "imageId": 1.5, "fontSize": null, "fixedWidth": 0, "letterLayout": []})"))));
    EXPECT_TRUE(read->imageFontFlag());
    EXPECT_EQ(read->imageId(), -1);
    EXPECT_EQ(read->fontSize(), 10);
    EXPECT_TRUE(read->fixedWidth());
    EXPECT_EQ(read->letterLayout(), "");
    // The family of the built-in font, embedded in the editor.
    EXPECT_EQ(read->ttfName(), FontSupport::getFontFamilyName(FontSupport::kBuiltInFontName));
}

TEST_F(FontDataTest, TheFamilyComesFromTheFontFileUnlessStored)
{
    if (!QFile::exists(kSystemFont))
        GTEST_SKIP() << "no TrueType font to copy";
    ASSERT_TRUE(DataSupport::copyFile(kSystemFont, projectFile("fonts/sans.ttf")));
    std::unique_ptr<FontData> derived(FontData::fromJson(JsonWrapper(QString(R"({"id": 1, "fontName": "sans"})"))));
    EXPECT_EQ(derived->ttfName(), "DejaVu Sans");
    std::unique_ptr<FontData> stored(
            FontData::fromJson(JsonWrapper(QString(R"({"id": 1, "fontName": "sans", "ttfName": "Kept"})"))));
    EXPECT_EQ(stored->ttfName(), "Kept");

    FontData *font = addFont(1);
    undoRedo.beginSequence("fontName");
    font->setFontName("sans");
    undoRedo.endSequence();
    // setFontName changes the family too, so one undo has to bring back both values.
    ASSERT_EQ(stack()->count(), 1) << "the name and the family are one step";
    EXPECT_EQ(font->ttfName(), "DejaVu Sans");
    undoRedo.undo();
    EXPECT_EQ(font->fontName(), "mplus-1m-regular");
    EXPECT_EQ(font->ttfName(), "M+ 1m");
}

TEST_F(FontDataTest, FontFilesAreFoundAsTtfThenTtc)
{
    // The content is no font, which shows that the path look-up goes by file name alone.
    ASSERT_TRUE(DataSupport::writeFile(projectFile("fonts/a.ttc"), "x"));
    EXPECT_EQ(FontData::getFontFilePath("a"), projectFile("fonts/a.ttc"));
    ASSERT_TRUE(DataSupport::writeFile(projectFile("fonts/a.ttf"), "x"));
    EXPECT_EQ(FontData::getFontFilePath("a"), projectFile("fonts/a.ttf"));
    EXPECT_EQ(FontData::getFontFilePath("b"), "");
    // Joined to the folder, this name would reach the existing a.ttf, so the empty result comes
    // from refusing the name and not from a missing file.
    EXPECT_EQ(FontData::getFontFilePath("../fonts/a"), "") << "a font name names no path";
}

TEST_F(FontDataTest, SizeEditsOfOneTransactionMergeIntoOneStep)
{
    FontData *font = addFont(1);
    undoRedo.beginSingle("fontSize");
    for (int size : { 12, 14, 16 })
        font->setValue("fontSize", size);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(font->fontSize(), 16);
    // One undo goes from 16 straight back to 10, not to 14.
    undoRedo.undo();
    EXPECT_EQ(font->fontSize(), 10);
}

} // namespace
