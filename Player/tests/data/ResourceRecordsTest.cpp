// Fonts, images, sounds, variables, switches, texts, animation-only resources and plug-ins.
#include "DataTestSupport.h"

#include "data/AnimationOnlyData.h"
#include "data/BgmData.h"
#include "data/DataEnvironment.h"
#include "data/FontData.h"
#include "data/ImageData.h"
#include "data/ImageFileSize.h"
#include "data/PluginData.h"
#include "data/RecordTree.h"
#include "data/SwitchData.h"
#include "data/TextData.h"
#include "data/VariableData.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <stdlib.h>
#include <sys/stat.h>
#include <vector>

using namespace vexa::data;

namespace {

// Makes a font whose cell grid comes from the given layout. The text is copied into the JSON's own
// allocator, and that JSON ends with this function, so the font must hold its own copy of whatever
// the tests read later.
FontData* imageFont(const std::string& layout)
{
    rapidjson::Document json = datatest::parse(R"({"id": 1, "imageFontFlag": true})");
    json.AddMember("letterLayout", rapidjson::Value(layout.c_str(), json.GetAllocator()), json.GetAllocator());
    return FontData::create(json);
}

TEST(FontData, ImageFontCellsFollowTheLetterLayout)
{
    // Rows are the lines of the layout and columns the characters of the longest line, so
    // "ABC\nDE" makes 2 rows of 3. A line feed at the very end opens no further row, but an empty
    // line in the middle counts as one. An empty layout has 0 rows and still 1 column. Columns
    // count characters, not bytes: nine bytes of three-byte UTF-8 make 3. Bytes that are not valid
    // UTF-8 stay in the text without widening the grid beyond the 2 of "AB". Only line feeds are
    // dropped, so a carriage return takes a column and stays.
    const struct {
        const char* layout;
        int rows;
        int columns;
        const char* withoutLineFeeds;
    } cases[] = {
        { "ABC\nDE", 2, 3, "ABCDE" },
        { "ABC\nDE\n", 2, 3, "ABCDE" },
        { "A\n\nB", 3, 1, "AB" },
        { "", 0, 1, "" },
        { "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86\nA", 2, 3, "\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86" "A" },
        { "\xff\xfe\xfd\xfc\nAB", 2, 2, "\xff\xfe\xfd\xfc" "AB" },
        { "AB\r\nC", 2, 3, "AB\rC" },
    };
    for (const auto& c : cases) {
        FontData* font = imageFont(c.layout);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->getVertDivCount(), c.rows) << c.layout;
        EXPECT_EQ(font->getHorzDivCount(), c.columns) << c.layout;
        EXPECT_STREQ(font->getLetterLayoutWithoutLF(), c.withoutLineFeeds) << c.layout;
    }
}

TEST(FontData, TrueTypeFontAndFolderKeepTheirDefaults)
{
    FontData* font = FontData::create(datatest::parse(R"({"id": 2, "name": "Sans", "fontName": "DejaVuSans"})"));
    EXPECT_EQ(font->getHorzDivCount(), 1);
    EXPECT_EQ(font->getVertDivCount(), 1);
    // Without the image font flag no layout is worked out: the string object is null, while the
    // plain text accessor turns that into an empty string. Callers of the object form must check
    // for null.
    EXPECT_EQ(font->getLetterLayoutWithoutLFString(), nullptr);
    EXPECT_STREQ(font->getLetterLayoutWithoutLF(), "");
    EXPECT_EQ(font->getChildren(), nullptr);

    // The folder flag wins over the image font flag, which reads false although the JSON sets it.
    // A folder without children in its JSON still gets an empty dictionary, so null children mean
    // that a record is not a folder.
    FontData* folder = FontData::create(datatest::parse(R"({"id": 3, "folder": true, "imageFontFlag": true})"));
    EXPECT_TRUE(folder->getFolder());
    ASSERT_NE(folder->getChildren(), nullptr);
    EXPECT_EQ(folder->getChildren()->count(), 0u);
    EXPECT_FALSE(folder->getImageFontFlag());
    EXPECT_EQ(folder->getHorzDivCount(), 1);
}

TEST(ImageData, TakesThePixelSizeFromTheFile)
{
    const std::string folder = datatest::fixtureFolder();
    ImageData* image = ImageData::create(datatest::parse(R"({"id": 1, "filename": "img/tiny.png"})"), folder);
    EXPECT_EQ(std::string(image->getFilename()), folder + "img/tiny.png");
    EXPECT_EQ(image->getTexWidth(), 3);
    EXPECT_EQ(image->getTexHeight(), 2);
    // An image file that is not there does not stop the record from being made. Its size stays 0,
    // so code that divides by the width has to check it first.
    ImageData* missing = ImageData::create(datatest::parse(R"({"id": 2, "filename": "img/none.png"})"), folder);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexWidth(), 0);
}

TEST(ImageData, TgaAndWebPSizesComeFromTheEngineLoader)
{
    // An uncompressed true-colour TGA of 5 x 4 pixels.
    std::vector<unsigned char> tga(18 + 5 * 4 * 3, 0x40);
    // Zeroes the 18-byte header, then fills in only what the size needs: type 2 for uncompressed
    // true colour, the low bytes of width and height at 12 and 14, and 24 bits per pixel at 16.
    // The 60 bytes after it are the 5 x 4 pixels of 3 bytes each.
    std::fill(tga.begin(), tga.begin() + 18, 0);
    tga[2] = 2;
    tga[12] = 5;
    tga[14] = 4;
    tga[16] = 24;
    const cocos2d::Size tgaSize = imageFiles::pixelSize(tga.data(), tga.size());
    EXPECT_EQ(tgaSize, cocos2d::Size(5, 4));

    std::vector<unsigned char> rgba(7 * 3 * 4, 0xff);
    uint8_t* encoded = nullptr;
    // The stride is given in bytes, 7 pixels of 4 bytes. The encoder allocates the output itself
    // and returns 0 when it fails, hence the check before the buffer is read.
    const size_t length = WebPEncodeLosslessRGBA(rgba.data(), 7, 3, 7 * 4, &encoded);
    ASSERT_GT(length, 0u);
    const cocos2d::Size webpSize = imageFiles::pixelSize(encoded, length);
    // The buffer belongs to the WebP library's allocator and goes back through WebPFree, once the
    // size has been read from it.
    WebPFree(encoded);
    EXPECT_EQ(webpSize, cocos2d::Size(7, 3));

    const unsigned char junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Data of no known format gives a zero size and not an error, the same answer a caller sees
    // for an image without pixels.
    EXPECT_EQ(imageFiles::pixelSize(junk, sizeof(junk)), cocos2d::Size::ZERO);
}

TEST(SoundData, VolumeNormalizedAndDefaults)
{
    BgmData* bgm = BgmData::create(datatest::parse(R"({"id": 1, "filename": "a.ogg", "volume": 50})"), "p/");
    // The JSON volume is a percentage, so 50 becomes 0.5.
    EXPECT_FLOAT_EQ(bgm->getVolumeNormalize(), 0.5f);
    EXPECT_STREQ(bgm->getFilename(), "p/a.ogg");
    // An absent source file name stays empty. The folder is not put in front of it, so an empty
    // text still means that there is none.
    EXPECT_STREQ(bgm->getSrcFilename(), "");
}

TEST(VariableAndSwitchData, BuiltFromValuesOrJson)
{
    VariableData* variable = VariableData::create(7, "Lives", -1.5, true, "note");
    EXPECT_EQ(variable->getId(), 7u);
    EXPECT_DOUBLE_EQ(variable->getInitialValue(), -1.5);
    EXPECT_STREQ(variable->getMemo(), "note");
    EXPECT_EQ(variable->getChildren(), nullptr);

    SwitchData* fromJson = SwitchData::create(datatest::parse(R"({"id": -1, "initialValue": 1})"));
    // Ids are unsigned, so -1 in the JSON wraps round to 4294967295.
    EXPECT_EQ(fromJson->getId(), 4294967295u);
    // A switch takes only a JSON boolean: the number 1 is not read as true and leaves the default,
    // false. A variable is less strict about numbers and takes the integer 3 as 3.0.
    EXPECT_FALSE(fromJson->getInitialValue());
    VariableData* integerValue = VariableData::create(datatest::parse(R"({"id": 2, "initialValue": 3})"));
    EXPECT_DOUBLE_EQ(integerValue->getInitialValue(), 3.0);
}

// Stands in for the application's environment with a fixed main language. It keeps only the
// pointer, so the text passed in must outlive it, as the literals used below do.
class MainLanguage : public DataEnvironment {
public:
    explicit MainLanguage(const char* language) : _language(language) {}
    const char* mainLanguage() const override { return _language; }
    const char* translate(const char* text) const override { return text; }

private:
    const char* _language;
};

TEST(TextData, KeepsTheProjectLanguagesAndAnswersTheMainOne)
{
    auto* languages = cocos2d::__Array::create();
    languages->addObject(cocos2d::__String::create("ja_JP"));
    languages->addObject(cocos2d::__String::create("en_US"));
    TextData* text = TextData::create(
        datatest::parse(R"({"id": 1, "text": {"en_US": "Hello", "fr_FR": "Bonjour", "ja_JP": 5}})"), languages);
    // One of the three texts is kept. French is not among the project's languages, and the
    // Japanese value is the number 5 and not a string. Asking for either gives an empty text, not
    // null.
    EXPECT_EQ(text->getTextList()->count(), 1u);
    EXPECT_STREQ(text->getText("en_US"), "Hello");
    EXPECT_STREQ(text->getText("fr_FR"), "");

    const MainLanguage english("en_US");
    const MainLanguage japanese("ja_JP");
    // getText() without a language looks up the main language when it is called, so the same
    // record answers differently after another environment is installed.
    DataEnvironment::install(&english);
    EXPECT_STREQ(text->getText(), "Hello");
    DataEnvironment::install(&japanese);
    EXPECT_STREQ(text->getText(), "");
    // The environments live on this test's stack, so they are taken out before they end. Otherwise
    // later tests could reach a dead object.
    DataEnvironment::install(nullptr);

    // A text made from nothing has the id -1 in unsigned form and no list at all, and getText()
    // copes with that null list.
    TextData* built = TextData::create();
    EXPECT_EQ(built->getId(), 4294967295u);
    EXPECT_EQ(built->getTextList(), nullptr);
    EXPECT_STREQ(built->getText(), "");
}

TEST(AnimationOnlyData, KindFollowsTheFileExtension)
{
    // The extension decides the kind whatever its case: "hero.SSPJ" counts as SpriteStudio, and
    // its companion file becomes "p/hero.ssbp". Only SpriteStudio gets a binary name and only the
    // JSON atlas an atlas name; the other accessors give an empty text.
    const struct {
        const char* folder;
        const char* filename;
        int dataType;
        const char* bin;
        const char* atlas;
    } cases[] = {
        { "p/", "hero.SSPJ", AnimationOnlyData::SpriteStudio, "p/hero.ssbp", "" },
        { "p/", "spin.GIF", AnimationOnlyData::Gif, "", "" },
        { "p/", "atlas.json", AnimationOnlyData::JsonAtlas, "", "p/atlas.atlas" },
        { "p/", "still.png", AnimationOnlyData::Other, "", "" },
        // A folder name never decides the kind.
        { "games/demo.gif/", "still.png", AnimationOnlyData::Other, "", "" },
        { "games/demo.json/", "hero.sspj", AnimationOnlyData::SpriteStudio, "games/demo.json/hero.ssbp", "" },
    };
    for (const auto& c : cases) {
        // The empty animation list matters: without a list in the project's JSON the record would
        // be read from its own file instead.
        rapidjson::Document json = datatest::parse(R"({"id": 1, "animationInfoList": []})");
        json.AddMember("filename", rapidjson::Value(c.filename, json.GetAllocator()), json.GetAllocator());
        AnimationOnlyData* data = AnimationOnlyData::create(json, c.folder);
        ASSERT_NE(data, nullptr) << c.filename;
        EXPECT_EQ(data->getDataType(), c.dataType) << c.folder << c.filename;
        EXPECT_STREQ(data->getBinFilename(), c.bin) << c.filename;
        EXPECT_STREQ(data->getAtlasFilename(), c.atlas) << c.filename;
    }
}

TEST(AnimationOnlyData, ReadsItsOwnFileWhenTheProjectHoldsNoList)
{
    const std::string folder = datatest::fixtureFolder();
    // With only an id in the JSON, the rest comes from a file named after the id in three digits,
    // animations/012.json under the project folder. Id 13 has no such file that can be read, so no
    // record is made.
    AnimationOnlyData* own = AnimationOnlyData::create(datatest::parse(R"({"id": 12})"), folder);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getDataType(), AnimationOnlyData::JsonAtlas);
    ASSERT_NE(own->getAnimationInfoData(0), nullptr);
    EXPECT_EQ(own->getAnimationInfoData(0)->getTotalFrameCount(), 8);
    EXPECT_EQ(AnimationOnlyData::create(datatest::parse(R"({"id": 13})"), folder), nullptr);
}

TEST(RecordTree, TheListHoldingARecordIsFoundInItsFolder)
{
    auto* top = cocos2d::__Dictionary::create();
    ImageData* loose = ImageData::create(datatest::parse(R"({"id": 1, "filename": "img/a.png"})"), "");
    ImageData* folder = ImageData::create(datatest::parse(R"({"id": 3, "folder": true, "children": [
        {"id": 5, "folder": true, "children": [{"id": 7, "filename": "img/b.png"}]}]})"), "");
    ASSERT_NE(folder, nullptr);
    top->setObject(loose, 1);
    top->setObject(folder, 3);
    // Starts at a value that is no key in the tree, so the checks below prove that the search
    // wrote the key.
    int key = -1;
    EXPECT_EQ(listHolding<ImageData>(top, 1, key), top);
    EXPECT_EQ(key, 1);
    // The tree is 1 and 3 at the top, 5 inside 3, and 7 inside 5. The search answers the
    // dictionary that directly holds the record, not the topmost one: for 7 the children of folder
    // 5, for 5 the children of folder 3. With that list and the key a caller can replace or remove
    // the entry in place.
    cocos2d::__Dictionary* inner = entryAs<ImageData>(folder->getChildren(), 5)->getChildren();
    EXPECT_EQ(listHolding<ImageData>(top, 7, key), inner);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(listHolding<ImageData>(top, 5, key), folder->getChildren());
    EXPECT_EQ(listHolding<ImageData>(top, 9, key), nullptr);
}

// Keeps what the records tell of files they could not read.
class UnreadableFileRecorder : public DataEnvironment {
public:
    const char* mainLanguage() const override { return "en_US"; }
    const char* translate(const char* text) const override { return text; }
    void fileUnreadable(const std::string& file, const std::string& reason) const override
    {
        told.push_back(file + ": " + reason);
    }
    // Mutable because the environment's callbacks are const, while this one has to add to the
    // list.
    mutable std::vector<std::string> told;
};

TEST(AnimationOnlyData, AnOwnFileThatCannotBeReadIsToldWithItsReason)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tessal-animations-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    ASSERT_EQ(mkdir((folder + "animations").c_str(), 0700), 0);
    const auto writeOwnFile = [&folder](const char* name, const std::string& text) {
        std::FILE* file = std::fopen((folder + "animations/" + name).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    };
    // One file for each way of failing: empty, cut off in the middle, an array where an object
    // belongs, and a list whose element is a number. No file is written for id 1, and 006.json is
    // the readable one to compare with.
    writeOwnFile("002.json", "");
    writeOwnFile("003.json", "{\"filename\": \"a.gif\",");
    writeOwnFile("004.json", "[1]");
    writeOwnFile("005.json", "{\"animationInfoList\": [7]}");
    writeOwnFile("006.json", "{\"filename\": \"a.gif\", \"animationInfoList\": []}");
    UnreadableFileRecorder recorder;
    DataEnvironment::install(&recorder);
    const struct {
        int id;
        const char* reason;
    } cases[] = {
        {1, "the file does not exist"},
        {2, "the file is empty or cannot be read"},
        {3, "not valid JSON: "},
        {4, "not a JSON object"},
        {5, "its animation list cannot be read"},
    };
    for (const auto& c : cases) {
        // Emptied before each case, so that a size of 1 afterwards means this one failure was told
        // exactly once.
        recorder.told.clear();
        const std::string json = "{\"id\": " + std::to_string(c.id) + "}";
        EXPECT_EQ(AnimationOnlyData::create(datatest::parse(json), folder), nullptr) << c.id;
        char file[32];
        std::snprintf(file, sizeof(file), "animations/%03d.json", c.id);
        ASSERT_EQ(recorder.told.size(), 1u) << c.id;
        // rfind with position 0 can only match at the start, so a result of 0 means "begins with".
        // Only the beginning is compared because the message may go on after it, as with the
        // parser's own words behind "not valid JSON: ".
        EXPECT_EQ(recorder.told[0].rfind(folder + file + ": the animation-only resource " + std::to_string(c.id) + ": "
                                             + c.reason, 0), 0u) << recorder.told[0];
    }
    recorder.told.clear();
    EXPECT_NE(AnimationOnlyData::create(datatest::parse(R"({"id": 6})"), folder), nullptr);
    EXPECT_TRUE(recorder.told.empty()) << "a readable file was told as unreadable";
    // The recorder is a local of this test and must be uninstalled before it ends.
    DataEnvironment::install(nullptr);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(AnimationOnlyData, FindsInfosByIndexAndExactName)
{
    AnimationOnlyData* data = AnimationOnlyData::create(datatest::parse(R"({"id": 2, "filename": "a.sspj",
        "animationInfoList": [{"name": "Run", "keyframeList": [0, 5]}, {"name": "run", "imageWidth": 64}]})"), "");
    // Names are compared with their case, so "run" finds the second info and not "Run". An unknown
    // name or an index past the end gives null.
    EXPECT_EQ(data->getAnimationInfoData("run"), data->getAnimationInfoData(1));
    EXPECT_EQ(data->getAnimationInfoData("walk"), nullptr);
    EXPECT_EQ(data->getAnimationInfoData(5), nullptr);
    // An info that names no image width gets 512.
    EXPECT_EQ(data->getAnimationInfoData(0)->getImageWidth(), 512);
    EXPECT_EQ(data->getAnimationInfoData(1)->getImageWidth(), 64);
    EXPECT_EQ(data->getAnimationInfoData(0)->getKeyframeList()->count(), 2);
}

TEST(AnimationOnlyData, AnInfoThatIsNoObjectMakesNoRecord)
{
    // One bad element spoils the whole record: it is neither skipped nor replaced by an empty
    // info, so callers must expect null.
    EXPECT_EQ(AnimationOnlyData::create(datatest::parse(R"({"id": 2, "animationInfoList": [3]})"), ""), nullptr);
}

TEST(PluginData, KeepsItsJsonAsCompactText)
{
    PluginData* plugin = PluginData::create(
        datatest::parse(R"({"id": 1, "filename": "plugins/001.js", "paramValueJson": [1, 2]})"), "p/");
    // The parameter value is written back as JSON text without spaces, so "[1, 2]" becomes
    // "[1,2]". A member that is absent becomes the text "null", which is still valid JSON, and not
    // an empty string.
    EXPECT_STREQ(plugin->getParamValueJson(), "[1,2]");
    EXPECT_STREQ(plugin->getInternalJson(), "null");
    EXPECT_EQ(PluginData::resolveProjectPath("plugins/001.js", "game/"), "game/plugins/001.js");
    // A path with a drive letter, or one that climbs out of the project folder with "..", gives an
    // empty string. Callers have to treat an empty result as no file.
    EXPECT_EQ(PluginData::resolveProjectPath("C:/evil.dll", "game/"), "");
    EXPECT_EQ(PluginData::resolveProjectPath("../../evil.js", "game/"), "");
}

} // namespace
