/*
 * Checks the font service of the editor: listing and adding project font files, turning a font
 * name into a registered family, and measuring and drawing text. Most look-up tests copy a system
 * font under an invented family name into a temporary project, ask for its family, and then see
 * whether Qt knows that family. Loaded fonts are state shared by the whole process, so every test
 * ends by unloading them and checking that the invented family is gone.
 */
#include "tool/FontSupport.h"

#include "MessageCapture.h"
#include "ProjectData.h"
#include "SystemFont.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Eleven characters, like "DejaVu Sans", which it replaces byte for byte in the font file.
const char *const kTestFamily = "Tessal Sans";
// As long as the system font's family, so that the renamed file keeps its table offsets.
const char *const kOtherFamily = "Tessal Next";

// A system font renamed to a family no system has, so that the test can tell when its
// registration is there and when it is gone.
QByteArray renamedFont(const QString &family = kTestFamily)
{
    // Without the system font the result is empty; callers assert on that before they use the
    // bytes.
    QFile file(kSystemFont);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    const QString from("DejaVu Sans");
    const QString to(family);
    bytes.replace(from.toLatin1(), to.toLatin1());
    // TrueType name tables may hold names as big-endian UTF-16, so each Latin-1 character becomes
    // a zero byte and its code: "Te" gives 00 54 00 65.
    const auto utf16 = [](const QString &text) {
        QByteArray big;
        for (QChar c : text)
            big.append('\0').append(c.toLatin1());
        return big;
    };
    // The name can be in the file in both encodings, and Qt may read either, so both are replaced.
    bytes.replace(utf16(from), utf16(to));
    return bytes;
}

bool familyRegistered()
{
    return QFontDatabase().families().contains(kTestFamily);
}

class FontSupportTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mProject.setProjectFilename(mDir.filePath("Game.tslproject"));
    }

    void TearDown() override
    {
        // Registrations would otherwise outlast the test, and the next one would find the family
        // before loading anything.
        FontSupport::unloadAllFonts();
        EXPECT_FALSE(familyRegistered());
    }

    // ASSERT macros need a function that returns void, and a failure leaves only this helper, not
    // the calling test.
    void addFile(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir(mDir.path()).mkpath("fonts"));
        // Closed when it goes out of scope, so the bytes are on disk before a look-up opens the
        // file.
        QFile file(mDir.filePath("fonts/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void addFont(const QString &name, const QString &family = kTestFamily)
    {
        const QByteArray font = renamedFont(family);
        ASSERT_FALSE(font.isEmpty()) << "the system font " << kSystemFont << " is missing";
        addFile(name, font);
    }

    void removeFont(const QString &name) { ASSERT_TRUE(QFile::remove(mDir.filePath("fonts/" + name))); }

    QStringList loadedNames() const
    {
        // Sorted so that the comparisons do not depend on the order in which the names are kept.
        QStringList names = FontSupport::getLoadedFontNameList();
        names.sort();
        return names;
    }

    QTemporaryDir mDir;
    ProjectData mProject;
};

// --- Project font list ----------------------------------------------------

TEST_F(FontSupportTest, ListsFontFilesByExtensionInAnyCase)
{
    // Only .ttf and .ttc count, in any letter case; the hidden file is left out, and "twice"
    // appears once although it has both extensions.
    for (const char *name : { "Upper.TTF", "plain.ttf", "coll.ttc", "twice.ttf", "twice.ttc", "notes.txt", "open.otf",
                              ".hidden.ttf" })
        addFile(name, "x");
    // A folder with a font's extension must not be listed as a font.
    ASSERT_TRUE(QDir(mDir.path()).mkpath("fonts/folder.ttf"));
    QStringList names = FontSupport::getProjectFontNameList();
    names.sort();
    // The sort goes by character code, so the capital U comes before the lower-case names.
    EXPECT_EQ(names, (QStringList{ "Upper", "coll", "plain", "twice" }));
}

TEST_F(FontSupportTest, MissingFontsFolderGivesEmptyListAndOneWarning)
{
    // The fonts folder was never made: SetUp only sets the project's file name.
    MessageCapture capture;
    EXPECT_TRUE(FontSupport::getProjectFontNameList().isEmpty());
    EXPECT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.hasWarning("projectPath not found"));
}

// --- Adding a font file to the project -------------------------------------

TEST_F(FontSupportTest, AFontFileIsCopiedIntoTheFontsFolderUnderItsName)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // Returns a value, so it has to use EXPECT; the file is closed on return, before
    // addProjectFontFile reads it.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(outside.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray font = renamedFont();
    ASSERT_FALSE(font.isEmpty()) << "the system font " << kSystemFont << " is missing";
    QString error;
    EXPECT_EQ(FontSupport::addProjectFontFile(write("Body.TTF", font), &error), "Body");
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    QFile copied(mDir.filePath("fonts/Body.ttf"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << "the lower-case name the look-up opens";
    EXPECT_EQ(copied.readAll(), font);
    EXPECT_EQ(FontSupport::getFontFamilyName("Body"), kTestFamily);
    // The same bytes under the same name are accepted and not reported as a clash.
    EXPECT_EQ(FontSupport::addProjectFontFile(outside.filePath("Body.TTF"), &error), "Body")
            << "the same file again is the font already there";

    // Each case breaks one rule and keeps the others. Body.ttc holds a different font, so it
    // clashes with Body.ttf despite its extension; notes.txt holds real font bytes, so its
    // extension alone refuses it; the last file is a good font under a reserved name.
    const struct {
        const char *file;
        QByteArray bytes;
        const char *message;
    } refused[] = {
        { "Body.ttc", renamedFont(kOtherFamily), "already has another font file named Body." },
        { "notes.txt", font, "notes.txt is not a TrueType font file" },
        { "broken.ttf", "not a font", "broken.ttf cannot be read as a font" },
        { "mplus-1m-regular.ttf", font, "has the name of the built-in font" },
    };
    for (const auto &c : refused) {
        // Cleared so that the message of the case before cannot satisfy the check.
        error.clear();
        EXPECT_TRUE(FontSupport::addProjectFontFile(write(c.file, c.bytes), &error).isEmpty()) << c.file;
        EXPECT_TRUE(error.contains(c.message)) << c.file << ": " << error.toStdString();
    }
    EXPECT_EQ(QDir(mDir.filePath("fonts")).entryList(QDir::Files), QStringList{ "Body.ttf" })
            << "a refused file leaves nothing behind";
}

// --- Family look-up and registration --------------------------------------

TEST_F(FontSupportTest, ProjectFontFileIsFoundWhateverTheLetterCase)
{
    addFont("Title.TTF");
    EXPECT_EQ(FontSupport::getFontFamilyName("Title"), kTestFamily);
    EXPECT_EQ(FontSupport::getFontFamilyName("TITLE"), kTestFamily);
    // The path keeps the spelling found on disk, not the one asked for.
    EXPECT_EQ(FontSupport::getProjectFontFilePath("title"), mDir.filePath("fonts/Title.TTF"));
}

TEST_F(FontSupportTest, ExactNameWinsAndTtfComesBeforeTtc)
{
    // The three files are distinct only where the file system tells letter case apart.
    addFile("Name.ttc", "x");
    addFile("NAME.ttf", "x");
    addFile("name.ttf", "x");
    // Both .ttf files match "name" when case is ignored; the exact spelling decides.
    EXPECT_EQ(FontSupport::getProjectFontFilePath("name"), mDir.filePath("fonts/name.ttf"));
    // An exact Name.ttc exists, yet NAME.ttf wins: the extension is decided before the letter
    // case.
    EXPECT_EQ(FontSupport::getProjectFontFilePath("Name"), mDir.filePath("fonts/NAME.ttf"));
}

TEST_F(FontSupportTest, FontIsRegisteredOnceAndServedFromTheCache)
{
    addFont("Sans.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("Sans"), kTestFamily);
    // With the file gone, the second look-up can only be answered from the cache.
    removeFont("Sans.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("Sans"), kTestFamily);
    EXPECT_EQ(loadedNames(), QStringList{ "Sans" });
    FontSupport::unloadFont("Sans");
    EXPECT_FALSE(familyRegistered());
    EXPECT_TRUE(loadedNames().isEmpty());
}

TEST_F(FontSupportTest, NamesOfOneFileShareItsRegistration)
{
    // Both spellings lead to one file. Each is a loaded name of its own, and the registration
    // lasts until the last of them is unloaded.
    addFont("Sans.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("Sans"), kTestFamily);
    EXPECT_EQ(FontSupport::getFontFamilyName("sans"), kTestFamily);
    FontSupport::unloadFont("Sans");
    EXPECT_TRUE(familyRegistered());
    EXPECT_EQ(FontSupport::getFontFamilyName("sans"), kTestFamily);
    FontSupport::unloadFont("sans");
    EXPECT_FALSE(familyRegistered());
}

TEST_F(FontSupportTest, UnloadedFontIsRegisteredAgainOnNextLookUp)
{
    addFont("Sans.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("Sans"), kTestFamily);
    FontSupport::unloadFont("Sans");
    // Unloading a name that was never loaded changes nothing.
    FontSupport::unloadFont("never-loaded");
    EXPECT_EQ(FontSupport::getFontFamilyName("Sans"), kTestFamily);
    EXPECT_TRUE(familyRegistered());
    EXPECT_EQ(loadedNames(), QStringList{ "Sans" });
}

TEST_F(FontSupportTest, NamesWithoutAUsableFileGiveEmptyAndStayUncached)
{
    // A usable font is there on purpose: the two names with a path would reach it if they were
    // simply joined to the folder.
    addFont("Sans.ttf");
    addFile("broken.ttf", "no font at all");
    for (const char *name : { "unknown", "broken", "", "../fonts/Sans", "fonts/Sans" })
        EXPECT_EQ(FontSupport::getFontFamilyName(name), QString()) << name;
    // Failures are not remembered, so a name can succeed later, once a good file is there.
    EXPECT_TRUE(loadedNames().isEmpty());
}

// Two projects may each have an "x.ttf" of their own: the second must not read as the first.
TEST_F(FontSupportTest, SameNameInAnotherProjectIsItsOwnFont)
{
    addFont("x.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("x"), kTestFamily);
    QTemporaryDir other;
    ASSERT_TRUE(QDir(other.path()).mkpath("fonts"));
    QFile file(other.filePath("fonts/x.ttf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(renamedFont(kOtherFamily));
    // Closed by hand, because the look-up below reads the file while this object is still alive.
    file.close();
    // Moving the project to another folder must make the cached "x" of the first folder stop
    // answering.
    mProject.setProjectFilename(other.filePath("Game.tslproject"));
    EXPECT_EQ(FontSupport::getFontFamilyName("x"), kOtherFamily);
}

TEST_F(FontSupportTest, UnloadingTheProjectRemovesItsFonts)
{
    addFont("x.ttf");
    EXPECT_EQ(FontSupport::getFontFamilyName("x"), kTestFamily);
    // Loaded here so that unloading the project has a built-in font to drop too.
    const QString builtIn = FontSupport::getFontFamilyName(FontSupport::kBuiltInFontName);
    mProject.unloadProject();
    EXPECT_FALSE(familyRegistered());
    EXPECT_TRUE(loadedNames().isEmpty()) << "the built-in font goes as well";
    EXPECT_EQ(FontSupport::getFontFamilyName(FontSupport::kBuiltInFontName), builtIn) << "and comes back on its next use";
}

// The built-in font lives in the program's resources, never in the project.
TEST_F(FontSupportTest, BuiltInNameIsNotTakenFromTheProject)
{
    addFont("mplus-1m-regular.ttf");
    const QString family = FontSupport::getFontFamilyName(FontSupport::kBuiltInFontName);
    EXPECT_NE(family, kTestFamily);
    EXPECT_EQ(family, "M PLUS 1 Code") << "the built-in font is not the embedded one";
    // The built-in name matches only in its exact spelling. Other letter case makes it a project
    // name, which finds the file added above.
    EXPECT_EQ(FontSupport::getFontFamilyName("MPLUS-1m-regular"), kTestFamily);
}

TEST_F(FontSupportTest, LookUpsFromManyThreadsRegisterEachFileOnce)
{
    addFont("Sans.ttf");
    addFont("Other.ttc");
    std::vector<std::thread> threads;
    // One list per thread, so the threads share no result and need no lock here; the array
    // outlives them because all are joined below.
    QStringList results[8];
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value, since the loop changes it while the threads run.
        threads.emplace_back([i, &results] {
            for (const char *name : { "Sans", "sans", "Other", "SANS" })
                results[i].append(FontSupport::getFontFamilyName(name));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const QStringList expected{ kTestFamily, kTestFamily, kTestFamily, kTestFamily };
    for (const QStringList &result : results)
        EXPECT_EQ(result, expected);
    // The three spellings of Sans are three loaded names, although they share one file.
    EXPECT_EQ(loadedNames(), (QStringList{ "Other", "SANS", "Sans", "sans" }));
    FontSupport::unloadAllFonts();
    EXPECT_FALSE(familyRegistered());
    EXPECT_TRUE(loadedNames().isEmpty());
}

// --- Text measuring and images --------------------------------------------

TEST_F(FontSupportTest, TextSizeFallsBackToDefaultFamilyAndSize)
{
    const QString family = QFont().defaultFamily();
    const QSize atDefault = FontSupport::getTextSize("Sample 123", family, QString(), 24);
    // An empty family and a size of -1 fall back to the default family and 24, and so does a size
    // of 0 below.
    EXPECT_EQ(FontSupport::getTextSize("Sample 123", QString(), QString(), -1), atDefault);
    EXPECT_EQ(FontSupport::getTextSize("Sample 123", family, QString(), 0), atDefault);
    const QSize smaller = FontSupport::getTextSize("Sample 123", family, QString(), 12);
    EXPECT_LT(smaller.width(), atDefault.width());
    EXPECT_LT(smaller.height(), atDefault.height());
}

// The number of pixels near the colour, fully opaque.
int pixelsOf(const QImage &image, const QColor &color)
{
    // Each channel may differ by less than 40, which takes in slightly blended pixels: for red,
    // (230, 10, 10) counts. Half-transparent edge pixels do not, whatever their colour.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += pixel.alpha() == 255 && qAbs(pixel.red() - color.red()) < 40
                    && qAbs(pixel.green() - color.green()) < 40 && qAbs(pixel.blue() - color.blue()) < 40;
        }
    }
    return count;
}

TEST_F(FontSupportTest, TextImageIsOneLineOfTheTextOnTransparency)
{
    const QSize size = FontSupport::getTextSize("HH", QString(), QString(), 30);
    const QImage image = FontSupport::createTextImage("HH", Qt::red, QString(), QString(), 30, true);
    EXPECT_EQ(image.size(), size);
    EXPECT_EQ(image.format(), QImage::Format_RGBA8888);
    // A low bound that shows the text was drawn, without depending on the exact shapes of the
    // font.
    EXPECT_GT(pixelsOf(image, Qt::red), 20);
    // The corner lies outside the letters, so it shows the untouched background.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
}

TEST_F(FontSupportTest, TextImageOfEmptyTextIsOnePixelWideAndOneLineHigh)
{
    // A width of 0 would make a null QImage, so empty text still gets one column; the size of -1
    // means 24, hence the height compared with.
    const QImage image = FontSupport::createTextImage(QString(), Qt::black, QString(), QString(), -1, false);
    EXPECT_EQ(image.size(), QSize(1, FontSupport::getTextSize(QString(), QString(), QString(), 24).height()));
}

TEST_F(FontSupportTest, OutlinedTextImageHasFillInsideOutline)
{
    const QSize size = FontSupport::getTextSize("H8", QString(), QString(), 40);
    const QImage image = FontSupport::createOutlinedTextImage("H8", Qt::white, Qt::black, QString(), 40);
    // Two pixels more each way than the plain text, which makes room for the outline.
    EXPECT_EQ(image.size(), size + QSize(2, 2));
    EXPECT_GT(pixelsOf(image, Qt::white), 20);
    EXPECT_GT(pixelsOf(image, Qt::black), 20);
}

} // namespace
