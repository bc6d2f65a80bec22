// The reader refuses damaged or hostile projects with a reason that names the fault.
#include "SsKitFixture.h"

#include "SsProject.h"

#include <gtest/gtest.h>

#include <functional>

using namespace sskit;

namespace {

// These take indexes 0 and 1, so parts appended by a test start at 2.
const std::string kParts = part("root", 0, -1, "null") + part("p", 1, 0, "normal");
// The reader tests use this as the animation that is right, so each refusal comes from what a row
// changes around it.
const std::string kAnime = anime("a", partAnime("p", shown("c")));

// The damage is a std::function because one row's lambda captures text, which a plain function
// pointer could not hold.
struct BadInput {
    const char *what;
    std::function<void(const Folder &)> damage; // after the valid project is written
    const char *reason;                        // part of the refusal's text
};

// Replaces the pack under the name the project already lists, so test.sspj needs no change.
void writePack(const Folder &folder, const std::string &parts, const std::string &animes)
{
    folder.write("pack.ssae", pack("pack", { "map.ssce" }, parts, animes));
}

// The keys are appended as text, without building a KeyFields for each of a million entries.
std::string manyKeys(int count)
{
    std::string keys;
    // A key with a five-digit time is exactly 40 characters long, so the text fits in one
    // allocation: 40 million bytes for a million keys.
    keys.reserve(static_cast<size_t>(count) * 40);
    // The times start again after 59999, so the list gets long without its times getting large.
    // Large key times have their own row.
    for (int i = 0; i < count; ++i)
        keys += "<key time=\"" + std::to_string(i % 60000) + "\"><value>0</value></key>";
    return "<attribute tag=\"POSX\">" + keys + "</attribute>";
}

// The project plays the effect through an effect part.
void writeEffect(const Folder &folder, const std::string &effectText)
{
    // Three files have to agree here: the effect file, the pack whose part refers to it as "fx",
    // and the project that lists it. The part is index 2, after the two in kParts.
    folder.write("fx.ssee", effectText);
    writePack(folder, kParts + part("fx", 2, 0, "effect", "<refEffectName>fx</refEffectName>"), kAnime);
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }, { "fx.ssee" }));
}

// The emitter is node 1 under the root, and its particle node 2 has the emitter as parent. The
// further elements go into the same list as Basic.
std::string oneEmitter(const BasicFields &fields, const std::string &more = "")
{
    return effect("fx", emitterNode("e", 1, 0, "c", basic(fields) + more) + particleNode(2, 1));
}

// Packs 0 to count - 1, each with eight instance parts playing the next one.
void writeInstanceChain(const Folder &folder, int count)
{
    // Each level multiplies the work by eight while the files stay small. With 8 packs, the last
    // one would be played 8 to the power of 7, or 2097152 times.
    std::vector<std::string> names;
    for (int p = 0; p < count; ++p) {
        std::string parts = kParts;
        // The test on p leaves the last pack without instances, so the chain ends there and never
        // closes into a cycle, which would be refused for another reason.
        for (int i = 0; p + 1 < count && i < 8; ++i)
            parts += part("i" + std::to_string(i), 2 + i, 0, "instance",
                          "<refAnimePack>p" + std::to_string(p + 1) + "</refAnimePack><refAnime>a</refAnime>");
        names.push_back("p" + std::to_string(p) + ".ssae");
        folder.write(names.back(), pack("p" + std::to_string(p), { "map.ssce" }, parts, kAnime));
    }
    // The project now lists only the chain's packs; pack.ssae stays in the folder unlisted.
    folder.write("test.sspj", project({ "map.ssce" }, names));
}

} // namespace

TEST(SsProjectReaderTest, ReadsAValidProject)
{
    // This is the undamaged project that every row of the table below starts from, so its passing
    // shows that those refusals come from the damage.
    Folder folder;
    std::string error;
    const auto project = loadSsProject(writeOnePackProject(folder, kParts, kAnime), &error);
    // Stops here on failure, as the lines below dereference the project.
    ASSERT_TRUE(project) << error;
    ASSERT_EQ(project->animeList.size(), 1u);
    // An entry of animeList is a whole pack with its model, not a single animation. The two parts
    // are those of kParts.
    EXPECT_EQ(project->animeList[0].model.partList.size(), 2u);
    EXPECT_EQ(project->cellmapList[0].imageWidth, 16);
}

TEST(SsProjectReaderTest, RefusesBadInputWithAReason)
{
    // Names the pack and animation that every row starts with, so a part using it plays the
    // animation it is itself in.
    const std::string pack2 = "<refAnimePack>pack</refAnimePack><refAnime>a</refAnime>";
    const BadInput rows[] = {
        { "XML not well formed", [](const Folder &f) { f.write("pack.ssae", "<SpriteStudioAnimePack version=\"2.00.01\"><name>x</nam>"); },
          "not well-formed" },
        { "truncated XML",
          [](const Folder &f) {
              // Half the text breaks off inside the document, so at least the root element is left
              // unclosed.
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
              // Parts 1 and 2 name each other as parent. Both indexes exist, so a range check
              // alone would let them through; the expected text quotes the first of the two.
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
              // The pack exists and holds only "a", so it is the animation's name that fails, not
              // the pack's.
              writePack(f, kParts + part("i", 2, 0, "instance", "<refAnimePack>pack</refAnimePack><refAnime>b</refAnime>"), kAnime);
          },
          "no animation \"b\"" },
        { "instance of itself", [pack2](const Folder &f) { writePack(f, kParts + part("i", 2, 0, "instance", pack2), kAnime); },
          "leads back" },
        { "instances in a cycle",
          [](const Folder &f) {
              // Each pack is sound by itself and the loop shows only across the two files. The
              // project has to list both, or the first instance would fail as naming a missing
              // pack.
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
        { "effect file not well formed", [](const Folder &f) { writeEffect(f, "<SpriteStudioEffect version=\"2.00.00\"><name>"); },
          "not well-formed" },
        { "effect file of no version",
          [](const Folder &f) {
              std::string text = oneEmitter({});
              // The searched text is 18 characters long with its leading space. The XML
              // declaration has a version too, but its number differs, so only the effect's own
              // attribute is removed.
              text.replace(text.find(" version=\"2.00.00\""), 18, "");
              writeEffect(f, text);
          },
          "no known version" },
        { "an effect part naming no effect",
          [](const Folder &f) {
              writeEffect(f, oneEmitter({}));
              // Must follow writeEffect(), which writes a pack of its own. The effect "fx" stays
              // listed and valid, and only the part's reference is wrong.
              writePack(f, kParts + part("fx", 2, 0, "effect", "<refEffectName>none</refEffectName>"), kAnime);
          },
          "no effect \"none\"" },
        { "emitters in the thousands",
          [](const Folder &f) {
              std::string nodes;
              // Emitters take the odd indexes and their particle nodes the even ones. That makes
              // 1000 pairs, 2001 nodes with the root, against a bound of 1024.
              for (int i = 1; i < 2000; i += 2)
                  nodes += emitterNode("e", i, 0, "c", basic({})) + particleNode(i + 1, i);
              writeEffect(f, effect("fx", nodes));
          },
          "more than 1024 nodes" },
        { "a particle maximum in the millions",
          [](const Folder &f) {
              BasicFields fields;
              fields.maximumParticle = 5000000;
              writeEffect(f, oneEmitter(fields));
          },
          "maximumParticle 5000000" },
        { "an emitter's lifetime of a thousand million frames",
          [](const Folder &f) {
              BasicFields fields;
              fields.lifetime = 1000000000;
              writeEffect(f, oneEmitter(fields));
          },
          "lifetime 1000000000" },
        { "a particle's life of a thousand million frames",
          [](const Folder &f) {
              BasicFields fields;
              // The low end is an ordinary 30 and only the high end is huge, so the reader has to
              // check both ends of the range.
              fields.lifespan = "30 1000000000";
              writeEffect(f, oneEmitter(fields));
          },
          "lifespan 1000000000" },
        { "an effect node that is its own parent",
          [](const Folder &f) { writeEffect(f, effect("fx", emitterNode("e", 1, 1, "c", basic({})) + particleNode(2, 1))); },
          "parentIndex 1" },
        { "effect nodes in a cycle",
          [](const Folder &f) { writeEffect(f, effect("fx", emitterNode("e", 1, 2, "c", basic({})) + particleNode(2, 1))); },
          "parentIndex 2" },
        { "a sub-emitter's particles times its parent's past the bound",
          [](const Folder &f) {
              // Emitter "s" hangs under the particle node of "e", so each particle of "e" carries
              // its own set. One emitter's 16384 is below the bound of 65536, but 16384 times
              // 16384 is 268435456.
              BasicFields fields;
              fields.maximumParticle = 16384;
              writeEffect(f, effect("fx", emitterNode("e", 1, 0, "c", basic(fields)) + particleNode(2, 1)
                                              + emitterNode("s", 3, 2, "c", basic(fields)) + particleNode(4, 3)));
          },
          "simulate more than 65536 particles" },
        { "instances fanning out eight times over eight packs", [](const Folder &f) { writeInstanceChain(f, 8); },
          "decode more than 16384 parts" },
        { "more masks than the bound",
          [](const Folder &f) {
              std::string parts = kParts;
              // One mask more than the bound of 256, with indexes 2 to 258, so an off-by-one in
              // the check would show.
              for (int i = 0; i < 257; ++i)
                  parts += part("m" + std::to_string(i), 2 + i, 0, "mask");
              writePack(f, parts, kAnime);
          },
          "more than 256 mask parts" },
        { "one large pack listed again and again",
          [](const Folder &f) {
              // A comment after the root element is still well-formed XML, so only the size is at
              // fault. Listed 250 times, the 1.2 million characters add up to 300 million while
              // the disk holds a single copy.
              f.write("pack.ssae", pack("pack", { "map.ssce" }, kParts, kAnime) + "<!--" + std::string(1200000, 'x') + "-->");
              f.write("test.sspj", project({ "map.ssce" }, std::vector<std::string>(250, "pack.ssae")));
          },
          "together are larger than" },
        { "a number that is not one",
          [](const Folder &f) { writePack(f, kParts, anime("a", partAnime("p", attribute("POSX", { { 0, "abc" } })))); },
          "not a number" },
    };
    // Each row gets a fresh folder, so no damage carries over to the next. The checks are EXPECT
    // and not ASSERT, so one failing row does not hide the rest.
    for (const BadInput &row : rows) {
        Folder folder;
        const std::string path = writeOnePackProject(folder, kParts, kAnime);
        row.damage(folder);
        std::string error;
        EXPECT_FALSE(loadSsProject(path, &error)) << row.what;
        // A refusal alone is not enough: without this, a row could pass because the reader
        // stumbled over something else.
        EXPECT_NE(error.find(row.reason), std::string::npos) << row.what << ": " << error;
    }
}
