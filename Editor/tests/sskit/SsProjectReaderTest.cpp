// The reader refuses damaged or hostile projects with a reason that names the fault.
#include "SsKitFixture.h"

#include "SsProject.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sskit;

namespace {

const std::string kParts = part("root", 0, -1, "null") + part("p", 1, 0, "normal");
const std::string kAnime = anime("a", partAnime("p", shown("c")));

struct BadInput {
    const char *what;
    std::function<void(const Folder &)> damage; // after the valid project is written
    const char *reason;                        // part of the refusal's text
};

void writePack(const Folder &folder, const std::string &parts, const std::string &animes)
{
    folder.write("pack.ssae", pack("pack", { "map.ssce" }, parts, animes));
}

std::string manyKeys(int count)
{
    std::string keys;
    keys.reserve(static_cast<size_t>(count) * 40);
    for (int i = 0; i < count; ++i)
        keys += "<key time=\"" + std::to_string(i % 60000) + "\"><value>0</value></key>";
    return "<attribute tag=\"POSX\">" + keys + "</attribute>";
}

} // namespace

TEST(SsProjectReaderTest, ReadsAValidProject)
{
    Folder folder;
    std::string error;
    const auto project = loadSsProject(writeOnePackProject(folder, kParts, kAnime), &error);
    ASSERT_TRUE(project) << error;
    ASSERT_EQ(project->animeList.size(), 1u);
    EXPECT_EQ(project->animeList[0].model.partList.size(), 2u);
    EXPECT_EQ(project->cellmapList[0].imageWidth, 16);
}

TEST(SsProjectReaderTest, RefusesBadInputWithAReason)
{
    const std::string pack2 = "<refAnimePack>pack</refAnimePack><refAnime>a</refAnime>";
    const BadInput rows[] = {
        { "XML not well formed", [](const Folder &f) { f.write("pack.ssae", "<SpriteStudioAnimePack version=\"2.00.01\"><name>x</nam>"); },
          "not well-formed" },
        { "truncated XML",
          [](const Folder &f) {
              const std::string text = pack("pack", { "map.ssce" }, kParts, kAnime);
              f.write("pack.ssae", text.substr(0, text.size() / 2));
          },
          "not well-formed" },
        { "missing pack", [](const Folder &f) { f.write("test.sspj", project({ "map.ssce" }, { "pack.ssae", "gone.ssae" })); },
          "gone.ssae\" is missing" },
        { "missing cell map", [](const Folder &f) { f.write("test.sspj", project({ "nomap.ssce" }, {})); }, "is missing" },
        { "path out of the folder", [](const Folder &f) { f.write("test.sspj", project({ "../map.ssce" }, {})); },
          "out of the project's folder" },
        { "cell map index out of range",
          [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", shown("c", 3)))); }, "mapId 3" },
        { "unknown cell", [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", shown("zz")))); },
          "no cell \"zz\"" },
        { "parent is itself", [](const Folder &f) { writePack(f, part("root", 0, -1, "null") + part("p", 1, 1, "normal"), kAnime); },
          "parentIndex 1" },
        { "parents in a cycle",
          [](const Folder &f) {
              writePack(f, part("root", 0, -1, "null") + part("p", 1, 2, "normal") + part("q", 2, 1, "normal"), kAnime);
          },
          "parentIndex 2" },
        { "parent out of range",
          [](const Folder &f) { writePack(f, part("root", 0, -1, "null") + part("p", 1, 99, "normal"), kAnime); },
          "parentIndex 99" },
        { "instance of a missing pack",
          [](const Folder &f) {
              writePack(f, kParts + part("i", 2, 0, "instance", "<refAnimePack>none</refAnimePack><refAnime>a</refAnime>"), kAnime);
          },
          "no pack \"none\"" },
        { "instance of a missing animation",
          [](const Folder &f) {
              writePack(f, kParts + part("i", 2, 0, "instance", "<refAnimePack>pack</refAnimePack><refAnime>b</refAnime>"), kAnime);
          },
          "no animation \"b\"" },
        { "instance of itself", [pack2](const Folder &f) { writePack(f, kParts + part("i", 2, 0, "instance", pack2), kAnime); },
          "leads back" },
        { "instances in a cycle",
          [](const Folder &f) {
              f.write("pack.ssae", pack("pack", { "map.ssce" }, kParts + part("i", 2, 0, "instance", "<refAnimePack>other</refAnimePack><refAnime>a</refAnime>"), kAnime));
              f.write("other.ssae", pack("other", { "map.ssce" }, kParts + part("i", 2, 0, "instance", "<refAnimePack>pack</refAnimePack><refAnime>a</refAnime>"), kAnime));
              f.write("test.sspj", project({ "map.ssce" }, { "pack.ssae", "other.ssae" }));
          },
          "leads back" },
        { "fps 0", [](const Folder &f) { writePack(f, kParts, anime("a", "", settings(0, 10))); }, "fps 0" },
        { "frame count in the millions", [](const Folder &f) { writePack(f, kParts, anime("a", "", settings(30, 5000000))); },
          "frameCount 5000000" },
        { "canvas in the millions",
          [](const Folder &f) { writePack(f, kParts, anime("a", "", settings(30, 10, "3000000 20"))); }, "canvas size" },
        { "key time in the millions",
          [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", attribute("POSX", { { 4000000, "1" } })))); },
          "key time" },
        { "a key list of a million keys",
          [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", manyKeys(1000000)))); }, "keys" },
        { "missing image", [](const Folder &f) { f.write("map.ssce", cellMap("map", "none.png", cell("c", "0 0", "16 16"))); },
          "none.png\" is missing" },
        { "not an image", [](const Folder &f) { f.write("image.png", "just text, no picture"); }, "is not a PNG image" },
        { "cell outside its image",
          [](const Folder &f) { f.write("map.ssce", cellMap("map", "image.png", cell("c", "8 8", "16 16"))); }, "outside the image" },
        { "a number that is not one",
          [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", attribute("POSX", { { 0, "abc" } })))); },
          "not a number" },
    };
    for (const BadInput &row : rows) {
        Folder folder;
        const std::string path = writeOnePackProject(folder, kParts, kAnime);
        row.damage(folder);
        std::string error;
        EXPECT_FALSE(loadSsProject(path, &error)) << row.what;
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.what << ": " << error;
    }
}
