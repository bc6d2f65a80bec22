// The converter program writes the runtime's file beside the project: each frame's quads as
// the decoder draws them.
#include "SsKitFixture.h"

#include "SsbpFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

using namespace sskit;

namespace {

// The quotes keep a path with spaces in one piece for the shell, and the program's output is
// dropped. The result is the status from std::system, not the plain exit code, so tests compare it
// only with 0.
int convert(const std::string &project)
{
    const std::string command = std::string("'") + SS_CONVERTER + "' '" + project + "' >/dev/null 2>&1";
    return std::system(command.c_str());
}

} // namespace

TEST(SsbpBakerTest, ConverterWritesEachFramesQuadsBesideTheProject)
{
    Folder folder;
    // Only the setup animation keys ALPH, so an opacity of 0.5 in "walk" can come from nowhere
    // else. The mesh part has no keys and is there to be reported as a kind that is not drawn.
    const std::string path = writeOnePackProject(
        folder, part("root", 0, -1, "null") + part("p", 1, 0, "normal") + part("m", 2, 0, "mesh"),
        anime("Setup", partAnime("p", attribute("ALPH", { { 0, "0.5" } })), settings(30, 1), true)
            + anime("walk", partAnime("p", shown("c") + attribute("POSX", { { 0, "0", "linear" }, { 3, "30" } })),
                    settings(12, 4, "64 64", "0 -0.5")));
    ASSERT_EQ(convert(path), 0);
    tessal::SsbpData data;
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::read(folder.path("test.ssbp"), &data, &error)) << error;
    ASSERT_EQ(data.animations.size(), 2u) << "each animation, as the import lists them";
    // The setup animation is listed too and comes first, so "walk" is at index 1.
    const tessal::SsbpAnimation &walk = data.animations[1];
    EXPECT_EQ(walk.name, "pack/walk");
    EXPECT_EQ(walk.fps, 12);
    EXPECT_EQ(walk.frameCount(), 4u);
    EXPECT_EQ(data.images, std::vector<std::string> { "image.png" });
    EXPECT_EQ(data.undrawnPartKinds, "mesh");
    // One quad for each of the 4 frames, all from part "p": the root is a null part and the mesh
    // is not drawn.
    ASSERT_EQ(walk.quads.size(), 4u);
    // Frame 2: POSX 20, the 16 x 16 cell about its centre; the setup's opacity holds.
    const tessal::SsbpQuad &quad = walk.quads[walk.frameStart[2]];
    // The linear key runs from 0 to 30 over 3 frames, so frame 2 is at 20, and half the cell's
    // width to the left is 12.
    EXPECT_FLOAT_EQ(quad.x[0], 12);
    EXPECT_FLOAT_EQ(quad.y[0], 8);
    // The cell spans the whole image, so its right edge is at 1.
    EXPECT_FLOAT_EQ(quad.u[3], 1);
    // The low byte is the alpha: 0.5 times 255 is 127.5, rounded up to 128.
    EXPECT_EQ(quad.rgba[0] & 0xff, 128u);
}

TEST(SsbpBakerTest, ConverterFailsOnABadProjectAndWritesNothing)
{
    Folder folder;
    // The 0 fps is what makes this project bad; everything else in it is well formed.
    const std::string path = writeOnePackProject(folder, part("root", 0, -1, "null"), anime("a", "", settings(0, 4)));
    EXPECT_NE(convert(path), 0);
    // The stream opens only if the file exists, so this shows that a failed run leaves no output
    // behind.
    EXPECT_FALSE(std::ifstream(folder.path("test.ssbp")).good());
    EXPECT_NE(convert(folder.path("missing.sspj")), 0);
}

// The editor takes a project's suffix in any case, and so does the converter.
TEST(SsbpBakerTest, ConverterTakesAnUpperCaseSuffix)
{
    Folder folder;
    const std::string path = writeOnePackProject(folder, part("root", 0, -1, "null") + part("p", 1, 0, "normal"),
                                                 anime("a", partAnime("p", shown("c")), settings(30, 1)));
    ASSERT_EQ(std::rename(path.c_str(), folder.path("TEST.SSPJ").c_str()), 0);
    ASSERT_EQ(convert(folder.path("TEST.SSPJ")), 0);
    // Only the suffix is replaced; the rest of the name keeps its upper case.
    EXPECT_TRUE(std::ifstream(folder.path("TEST.ssbp")).good());
}

// A frame's masks, the stencil clears between them and an effect's particles reach the file in
// the order the decoder draws them, each quad with its stencil use.
TEST(SsbpBakerTest, ConverterWritesMasksAndParticles)
{
    Folder folder;
    // Called for the image and the cell map; the pack and the project it writes are replaced
    // below.
    writeOnePackProject(folder, part("root", 0, -1, "null"), anime("a", ""));
    BasicFields still;
    // With no speed the particle stays at the emitter's origin, which makes its corner
    // predictable.
    still.speed = "0 0";
    folder.write("fx.ssee", effect("fx", emitterNode("e", 1, 0, "c", basic(still), "Add") + particleNode(2, 1)));
    folder.write("pack.ssae",
                 pack("pack", { "map.ssce" },
                      part("root", 0, -1, "null") + part("p", 1, 0, "normal") + part("m", 2, 0, "mask")
                          + part("fx", 3, 0, "effect", "<refEffectName>fx</refEffectName>"),
                      anime("a", partAnime("p", shown("c")) + partAnime("m", shown("c") + attribute("MASK", { { 0, "200" } }))
                                     + partAnime("fx", attribute("HIDE", { { 0, "0" } })),
                            settings(30, 2))));
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }, { "fx.ssee" }));
    ASSERT_EQ(convert(folder.path("test.sspj")), 0);
    tessal::SsbpData data;
    std::string error;
    ASSERT_TRUE(tessal::SsbpFile::read(folder.path("test.ssbp"), &data, &error)) << error;
    EXPECT_EQ(data.undrawnPartKinds, "");
    const tessal::SsbpAnimation &a = data.animations[0];
    using Quad = tessal::SsbpQuad;
    // The mask comes before part "p" although it is later in the part list. A second clear follows
    // "p", so the particle is drawn against an empty stencil.
    const std::vector<uint8_t> expected = { Quad::StencilClear, Quad::StencilMaskIncrement, Quad::StencilOutsideMasks,
                                            Quad::StencilClear, Quad::StencilOutsideMasks };
    std::vector<uint8_t> stencils;
    // A frame's quads run from its own start up to the next frame's start, which is not included.
    for (uint32_t q = a.frameStart[0]; q < a.frameStart[1]; ++q)
        stencils.push_back(a.quads[q].stencil);
    EXPECT_EQ(stencils, expected);
    // Quad 0 is the clear, so the mask is quad 1, with the threshold from its MASK key. The
    // particle is quad 4, the last of the five.
    EXPECT_EQ(a.quads[1].maskThreshold, 200);
    const Quad &particle = a.quads[4];
    EXPECT_EQ(particle.colorBlend, Quad::ColorMul);
    EXPECT_EQ(particle.blend, 2) << "the emitter's add";
    EXPECT_FLOAT_EQ(particle.x[0], -8) << "the 16 x 16 cell about the part's origin";
    // The effect has no colour element, so the particle keeps full white and full opacity.
    EXPECT_EQ(particle.rgba[0], 0xffffffffu);
}
