/*
 * Compares the JSON text that PlayerIf gives for named particle samples with the same samples read
 * through AnimationData. Values are checked on the parsed JSON, but the order of the members is
 * checked on the raw text by writtenKeyOrder, since a QJsonObject does not keep the order in which
 * they were written. The fixture loads a small project first, because the expected emitter
 * positions depend on its screen size. A name that matches no sample must give an empty string.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "quick/PlayerIf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "ProjectFolder.h"

namespace {

// The members of one layer's parameters, in the order the runtime reads them.
const QStringList kParticleParameterOrder = {
    "playSe", "playSeId", "playVoice", "playVoiceId", "duration300", "loop", "emitVolume", "instantEmit",
    "previousEmit", "lifetime300", "lifetimeDispersion", "direction", "directionDispersion", "speed",
    "speedDispersion", "startSize", "startSizeDispersion", "endSize", "endSizeDispersion", "startRotation",
    "startRotationDispersion", "endRotation", "endRotationDispersion", "addMode", "emitterMode", "rotations",
    "rotationsDispersion", "startRotationWidth", "startRotationWidthDispersion", "endRotationWidth",
    "endRotationWidthDispersion", "normalAccel", "normalAccelDispersion", "tangentAccel", "tangentAccelDispersion",
    "gravityDirection", "gravity", "x", "xDispersion", "y", "yDispersion", "startAlpha", "startAlphaDispersion",
    "startR", "startRDispersion", "startG", "startGDispersion", "startB", "startBDispersion", "endAlpha",
    "endAlphaDispersion", "endR", "endRDispersion", "endG", "endGDispersion", "endB", "endBDispersion", "templateId",
    "check", "touchDisappear", "disappearCount", "touchBound", "repulsion",
};

// The member names of the JSON object the text begins with, in the order they are written.
QStringList writtenKeyOrder(const QString &objectText)
{
    // One pass over the text tracks the brace depth and whether the position is inside a string.
    // For {"x":1,"y":{"z":2}} the result is x and y, because z sits at depth 2.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    int start = -1;
    for (int i = 0; i < objectText.size(); i++) {
        const QChar c = objectText[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                i++;
            else if (c == '"') {
                inString = false;
                // A string counts as a member name only at depth 1 and with a colon right behind
                // its closing quote; a string value has a comma or a bracket there. This relies on
                // compact text, with no space before the colon.
                if (depth == 1 && i + 1 < objectText.size() && objectText[i + 1] == ':')
                    keys.append(objectText.mid(start, i - start));
            }
        } else if (c == '"') {
            inString = true;
            start = i + 1;
        } else if (c == '{') {
            depth++;
        } else if (c == '}' && --depth == 0) {
            // The first object has closed, so whatever follows it in the text is ignored.
            break;
        }
    }
    return keys;
}

class ParticleSamplePreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        // The odd width shows how the centre is rounded: half of 641 counts as 320, not 320.5,
        // while 480 gives exactly 240.
        json["screenWidth"] = 641;
        json["screenHeight"] = 480;
        folder.writeJson(json);
        // A fatal failure in SetUp keeps the test body from running on a project that did not
        // load.
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }

    // Being declared before project, the folder is destroyed after it.
    ProjectFolder folder;
    ProjectData project;
    PlayerIf playerIf;
};

TEST_F(ParticleSamplePreviewTest, EverySampleGivesEachLayersParametersInTheRuntimesOrder)
{
    const QStringList samples = { "Bleeding", "Bonfire", "Candle", "Charge", "Explosion", "Explosion2", "Explosion3",
                                  "Firepillar", "Firepillar2", "Firepowder", "Fireworks", "Flame", "Flame2",
                                  "Fountain", "Fountain2", "Galaxy", "Rain", "Recovery", "Smoke", "Snow", "Stars",
                                  "Steam", "Warp" };
    for (const QString &sample : samples) {
        const QString text = playerIf.getParticleSamplePreviewJson(sample);
        const QJsonObject preview = QJsonDocument::fromJson(text.toUtf8()).object();
        ASSERT_FALSE(preview.isEmpty()) << sample.toStdString() << ": " << text.left(200).toStdString();
        const std::unique_ptr<AnimationData> animation = AnimationData::readParticleSample(sample);
        ASSERT_TRUE(animation);
        const QJsonArray ids = preview.value("layerIdList").toArray();
        // A difference in size has to stop the test here, because the loop below uses one index
        // for both lists.
        ASSERT_EQ(ids.size(), animation->particleList.size()) << sample.toStdString();
        const QJsonObject parameters = preview.value("paramObj").toObject();
        for (int i = 0; i < ids.size(); i++) {
            const AnimParticle &layer = animation->particleList[i];
            EXPECT_EQ(ids[i].toInt(), layer.id());
            // The parameters are keyed by the layer's id written as a decimal string, not by its
            // position in layerIdList.
            const QJsonObject layerParameters = parameters.value(QString::number(layer.id())).toObject();
            // The emitter stands at the screen's centre, the odd pixel of 641 left out.
            EXPECT_DOUBLE_EQ(layerParameters.value("x").toDouble(), layer.doubleField("x") + 320);
            EXPECT_DOUBLE_EQ(layerParameters.value("y").toDouble(), layer.doubleField("y") + 240);
            EXPECT_EQ(layerParameters.value("loop").toBool(), layer.boolField("loop"));
            EXPECT_EQ(layerParameters.value("lifetime300").toInt(), layer.intField("lifetime300"));
            // The picture travels inside the JSON as base64, and its decoded bytes have to begin
            // with 0x89 and PNG, the start of the PNG signature.
            const QByteArray picture = QByteArray::fromBase64(layerParameters.value("templateId").toString().toLatin1());
            EXPECT_TRUE(picture.startsWith("\x89PNG")) << sample.toStdString() << ": the particle image is not carried";
        }
    }
    const QString candle = playerIf.getParticleSamplePreviewJson("Candle");
    // The search moves past the opening brace of paramObj, so that the next brace found opens the
    // first layer's own object. Starting at paramObj itself would collect the layer ids as names.
    const int layerStart = candle.indexOf("\"paramObj\":{") + int(qstrlen("\"paramObj\":{"));
    const int objectStart = candle.indexOf('{', layerStart);
    EXPECT_EQ(writtenKeyOrder(candle.mid(objectStart)), kParticleParameterOrder);
}

TEST_F(ParticleSamplePreviewTest, ANameThatIsNoSampleGivesNothing)
{
    // Samples go by their bare name: a relative path to one, or its name with a file extension,
    // has to give as little as an unknown name.
    for (const char *name : { "NoSuchSample", "../assets/Candle", "", "Candle.tslexport" })
        EXPECT_EQ(playerIf.getParticleSamplePreviewJson(name), QString()) << name;
}

} // namespace
