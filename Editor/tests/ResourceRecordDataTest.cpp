/*
 * Checks that resource records survive assignment, copy construction and a round trip through JSON
 * text, run as a typed suite over the record types. The fixture gives a record an id and a name,
 * then the fill overload picked by its type sets further members, so that losing one can show up
 * as inequality. write turns the record into text and the type's own fromJson reads it back. Input
 * that is no object must give no record and a captured warning. A separate test pins where copying
 * and assigning differ for movies and variables.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonValue>
#include <QTemporaryDir>

#include <memory>
#include <type_traits>

namespace {

// Each record with every member it writes set away from its default.
void fill(ImageData &image)
{
    image.assignSrcFilename("/elsewhere/hero.png");
    image.assignValue(ImageData::indexOf("horzDivCount"), 4);
    image.assignValue(ImageData::indexOf("vertDivCount"), 3);
}

void fill(FontData &font)
{
    font.assignValue(FontData::indexOf("imageFontFlag"), false);
    font.assignValue(FontData::indexOf("imageId"), 8);
    font.assignValue(FontData::indexOf("ttfName"), "Family");
    font.assignValue(FontData::indexOf("fontSize"), 24);
    font.assignValue(FontData::indexOf("letterLayout"), "abc");
}

void fill(TextData &text)
{
    text.assignValue(TextData::indexOf("fontId"), 2);
    text.assignValue(TextData::indexOf("lineSpacing"), 5);
    // The line break and the quotes need escaping in JSON, so the round trip fails if they are
    // written raw.
    text.assignText("ja_JP", "a\n\"b\"");
    text.assignText("en_US", "c");
}

void fill(MovieData &movie)
{
    movie.assignSrcFilename("/clips/intro.mp4");
    movie.assignValue(MovieData::indexOf("volume"), 30);
    movie.assignValue(MovieData::indexOf("width"), 640);
}

// BgmData, SeData and VoiceData have no overload of their own and arrive here as their base class.
void fill(SoundData &sound)
{
    sound.assignSrcFilename("/sounds/hit.wav");
    sound.assignValue(SoundData::indexOf("pan"), -20);
    sound.assignValue(SoundData::indexOf("loop"), true);
}

void fill(VariableData &variable)
{
    variable.assignValue(VariableData::indexOf("initialValue"), -2.5);
    variable.assignValue(VariableData::indexOf("toBeSaved"), false);
    variable.assignValue(VariableData::indexOf("memo"), "note");
}

template<class T>
QString write(const T &record)
{
    // Records derived from ResourceFileData take a QVariantMap as the last argument of toJson, the
    // others a bool, so the choice has to be made at compile time.
    if constexpr (std::is_base_of_v<ResourceFileData, T>)
        return record.toJson("\t", QString(), false, QVariantMap());
    else
        return record.toJson("\t", QString(), false, false);
}

template<class T>
class ResourceRecordDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        record.setId(2001);
        record.NameData::setName("record \"1\"");
        fill(record);
    }

    // Members are destroyed in reverse order, so the directory is removed after the record and the
    // project are gone.
    QTemporaryDir projectDir;
    ProjectData project;
    T record;
};

using RecordTypes = ::testing::Types<ImageData, FontData, TextData, MovieData, BgmData, SeData, VoiceData, VariableData>;
TYPED_TEST_SUITE(ResourceRecordDataTest, RecordTypes);

TYPED_TEST(ResourceRecordDataTest, CopiesAndTheJsonTextGiveAnEqualRecord)
{
    const TypeParam &original = this->record;
    TypeParam assigned;
    assigned = original;
    EXPECT_TRUE(assigned == original);
    TypeParam copy(original);
    // A movie's copy owns no file until one is given to it.
    EXPECT_EQ(copy == original, (!std::is_same_v<TypeParam, MovieData>));
    EXPECT_EQ(copy.parent(), nullptr);

    std::unique_ptr<TypeParam> read(TypeParam::fromJson(write(original)));
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == original) << write(*read).toStdString();

    // A changed name must break equality, which shows that the comparisons above do not pass for
    // just any two records.
    assigned.NameData::setName("other");
    EXPECT_FALSE(assigned == original);
}

TYPED_TEST(ResourceRecordDataTest, AnItemThatIsNoObjectGivesNoRecord)
{
    const QString reader = QString(TypeParam::staticMetaObject.className()) + "::fromJson";
    // The first three texts are complete JSON of the wrong kind; the last is an object cut off in
    // the middle.
    for (const QString &text : { "[1, 2]", "7", "\"text\"", "{\"id\": " }) {
        MessageCapture capture;
        std::unique_ptr<TypeParam> read(TypeParam::fromJson(text));
        EXPECT_FALSE(read) << text.toStdString();
        EXPECT_TRUE(capture.hasWarning(reader)) << text.toStdString();
    }
    MessageCapture capture;
    EXPECT_FALSE(TypeParam::fromJson(JsonWrapper(QJsonValue(QJsonArray { 1 }))));
    EXPECT_TRUE(capture.hasWarning(reader));
}

TEST(ResourceRecordCopy, AMovieCopyOwnsNoFileAndAVariableCopyIsEditable)
{
    MovieData movie;
    movie.assignFilename("/project/movies/001.mp4");
    fill(movie);
    const MovieData movieCopy(movie);
    EXPECT_EQ(movieCopy.filename, "");
    EXPECT_EQ(movieCopy.srcFilename(), "");
    EXPECT_EQ(movieCopy.volume(), 30);
    EXPECT_EQ(movieCopy.width(), 640);
    MovieData movieAssigned;
    movieAssigned = movie;
    EXPECT_EQ(movieAssigned.filename, movie.filename) << "assignment takes the file too";

    VariableData variable;
    // The copy constructor drops the read-only mark while assignment carries it over, so the two
    // are not interchangeable.
    variable.setReadOnly(true);
    EXPECT_FALSE(VariableData(variable).readOnly());
    VariableData variableAssigned;
    variableAssigned = variable;
    EXPECT_TRUE(variableAssigned.readOnly());
}

} // namespace
