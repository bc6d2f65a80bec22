/*
 * Checks the texts that name an object's action commands, link conditions, key input and
 * additional displays, along with the availability of plug-in commands. The fixture loads an
 * object that the cases reach as object 5 and gives it a name and one bullet, so a label can be
 * compared with the details it looks up. Each command is built from a kind number and payload
 * fields, and its label is then compared in English or, in the last test, in Japanese. Plug-in
 * entries are declared only in the tests that call addPlugin.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/LinkInputCondition.h"
#include "ProjectData/PluginData.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTranslator>

namespace {

using namespace actiongraph;

class ObjectLabelTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // Loading comes first, because the name and the bullet are set on the object it provides.
        load(objectJson({}, {}, {}));
        object->setName("Bee");
        ObjFireBulletSetting bullet;
        bullet.setField("id", 3);
        bullet.setField("name", "Shot");
        object->fireBulletSettingList.append(bullet);
    }

    // A command of the kind with the payload fields set.
    static ObjCommand command(int type, const QVariantMap &fields = {})
    {
        ObjCommand command;
        // The kind goes in before the payload is touched, since which fields the payload accepts
        // depends on it. A field it refuses fails the test by name instead of leaving a default
        // behind in the label.
        command.setField("commandType", type);
        for (auto it = fields.begin(); it != fields.end(); ++it)
            EXPECT_TRUE(command.payload()->setField(it.key(), it.value())) << it.key().toStdString();
        return command;
    }

    // Plug-in 2 declares two commands and a condition; the kind encodes a position, the custom id names the entry.
    void addPlugin()
    {
        auto *plugin = new PluginData;
        plugin->setId(2);
        // Ids and positions differ: "Spin" has id 9 but position 1. Kind 1201 therefore means
        // plug-in 2, position 1, while customId 9 finds the same entry by its id.
        plugin->setPluginInfo(R"({ "actionCommand": [ { "id": 5, "name": "Jump" }, { "id": 9, "name": "Spin" } ],
                                   "linkCondition": [ { "id": 4, "name": "Is flying" } ] })");
        project.collection<PluginData>().appendData(plugin);
    }
};

TEST_F(ObjectLabelTest, CommandLabelsShowTheKindAndItsDetails)
{
    // Layer indexes count from 0 and are shown from 1, with -1 read as None and -2 as Background.
    // A duration300 of 450 is 450 / 300 = 1.5 seconds. A removeBit of 1023 has the ten lowest bits
    // set and reads as all effects, while 5 sets bits 0 and 2 and lists two names. An id that
    // finds nothing drops the detail for kind 2, but kind 9 keeps its slashes.
    const struct {
        ObjCommand command;
        int objectId;
        QString label;
    } cases[] = {
        { command(2, { { "objectId", 5 } }), 5, "Create object/Bee" },
        { command(2, { { "objectId", 77 } }), 5, "Create object" },
        { command(2, { { "objectId", 5 } }), -1, "Create object" },
        { command(7, { { "layerIndex", -1 } }), 5, "Change layers/None" },
        { command(7, { { "layerIndex", 0 } }), 5, "Change layers/Layer1" },
        { command(9, { { "bulletId", 3 } }), 77, "Fire bullet//" },
        { command(9, { { "bulletId", 3 } }), 5, "Fire bullet/Shot/" },
        { command(20, { { "layerIndex", 0 }, { "removeBit", 1023 } }), 5, "Remove effect from scene/Layer1/All effects" },
        { command(20, { { "layerIndex", 0 }, { "removeBit", 5 } }), 5, "Remove effect from scene/Layer1/Noise/Monochrome" },
        { command(20, { { "layerIndex", -2 }, { "removeBit", 0 } }), 5, "Remove effect from scene/Background/" },
        { command(21, { { "gravity", 150.0 } }), 5, "Change gravity/150%" },
        { command(23, { { "type", 1 } }), 5, "Rotate/flip scene/" },
        { command(23, { { "type", 0 }, { "flipX", true } }), 5, "Rotate/flip scene/Reset" },
        { command(23, { { "type", 1 }, { "rotationFlag", true }, { "flipY", true } }), 5,
          "Rotate/flip scene/Rotate/Flip vertically" },
        { command(25, { { "soundType", 7 } }), 5, "Play sound/" },
        { command(25, { { "soundType", 0 }, { "seId", 40 } }), 5, "Play sound/" },
        { command(33, { { "gameSpeed", 50.0 }, { "duration300", 450 } }), 5, "Change game speed/50%/1.5sec." },
        { command(33, { { "durationUnlimited", true } }), 5, "Change game speed/100%/Unlimited" },
        { command(34, { { "duration300", 600 }, { "stopGame", false } }), 5, "Wait/2sec./Stop this command" },
        { command(40, { { "objectId", 77 } }), 5, "Execute action of object" },
        { command(42, { { "countUp", false } }), 5, "Timer function/Start/Count down" },
        { command(42, { { "start", false } }), 5, "Timer function/Stop" },
        { command(46, { { "layerIndex", -1 } }), 5, "Hide layer/None" },
        { command(49, { { "layerIndex", 2 }, { "exceptFlag", true } }), 5, "Enable layer/Except Layer3" },
        { command(51, { { "soundType", 1 } }), 5, "Stop sound/Voice" },
        { command(6), 5, "Change parent/child" },
        { command(10), 5, "Destroy object" },
    };
    // The expected label is printed on failure because it tells which row of the table broke.
    for (const auto &c : cases)
        EXPECT_EQ(ObjectData::getActionCommandLabel(c.command, c.objectId, -1), c.label) << c.label.toStdString();
}

TEST_F(ObjectLabelTest, KindsOutOfRangeGiveAnEmptyLabelAndAWarning)
{
    // The capture is made anew for each kind, so a warning from one kind cannot satisfy the check
    // for the next. 55 is the first kind past the built-in ones, as 54 below still has a name.
    for (int type : { -1, 55, 999 }) {
        MessageCapture capture;
        EXPECT_EQ(ObjectData::getActionCommandLabel(command(type), 5, -1), QString()) << type;
        EXPECT_TRUE(capture.hasWarning("command.commandType out of range")) << type;
    }
    MessageCapture capture;
    EXPECT_EQ(ProjectData::getObjectActionLinkConditionLabel(26), QString());
    EXPECT_TRUE(capture.hasWarning("linkCondition.type out of range"));
    EXPECT_EQ(ProjectData::getObjectActionLinkConditionLabel(8), "Object is facing eath other");
    EXPECT_EQ(ProjectData::getObjectActionCommandLabel(54), "Move in display direction");
}

TEST_F(ObjectLabelTest, PluginLabelsNameTheEntryOfTheCustomId)
{
    addPlugin();
    // The kind says position 0, but the payload names the entry declared second.
    EXPECT_EQ(ObjectData::getActionCommandLabel(command(1200, { { "customId", 9 } }), 5, -1), "Spin");
    // Id 4 is declared, but as a condition, and commands are looked up among the commands alone.
    EXPECT_EQ(ObjectData::getActionCommandLabel(command(1200, { { "customId", 4 } }), 5, -1), QString());
    // Kind 1300 points to plug-in 3, which the project does not hold. That plug-in 2 has a command
    // 5 does not help.
    EXPECT_EQ(ObjectData::getActionCommandLabel(command(1300, { { "customId", 5 } }), 5, -1), QString());
    // A bare kind names the entry at its position.
    EXPECT_EQ(ProjectData::getObjectActionCommandLabel(1201), "Spin");
    // Position 5 lies past the two declared commands.
    EXPECT_EQ(ProjectData::getObjectActionCommandLabel(1205), QString());

    // The same rule holds the other way round for conditions: id 4 is found, while id 5 belongs to
    // a command and gives an empty label.
    ObjActionLinkCondition condition;
    condition.setField("type", 1200);
    condition.payload()->setField("customId", 4);
    EXPECT_EQ(ObjectData::getActionLinkConditionLabel(condition), "Is flying");
    condition.payload()->setField("customId", 5);
    EXPECT_EQ(ObjectData::getActionLinkConditionLabel(condition), QString());
}

TEST_F(ObjectLabelTest, APluginCommandIsUnavailableOnceItsCustomIdIsNoLongerDeclared)
{
    addPlugin();
    // Availability goes by plug-in and custom id together: 9 is declared by plug-in 2, 6 is not,
    // and kind 1301 asks plug-in 3. A built-in kind such as 4 needs no declaration.
    EXPECT_FALSE(command(1201, { { "customId", 9 } }).isUnavailable());
    EXPECT_TRUE(command(1201, { { "customId", 6 } }).isUnavailable());
    EXPECT_TRUE(command(1301, { { "customId", 9 } }).isUnavailable());
    EXPECT_FALSE(command(4).isUnavailable());

    EXPECT_EQ(project.getPluginData(2, "actionCommandNameByIndex", 1), "Spin");
    // Two commands fill positions 0 and 1, so position 2 is missing. This lookup answers with a
    // "Lost" text, where the label functions above return an empty string.
    EXPECT_EQ(project.getPluginData(2, "actionCommandNameByIndex", 2), "Lost plugin command");
    EXPECT_EQ(project.getPluginData(2, "actionCommandNameById", 5), "Jump");
    EXPECT_EQ(project.getPluginData(2, "linkConditionNameByIndex", 0), "Is flying");
    EXPECT_EQ(project.getPluginData(3, "linkConditionNameByIndex", 0), "Lost plugin condition");
}

TEST_F(ObjectLabelTest, KeyInputAndDisplayLabels)
{
    LinkInputCondition input;
    input.setField("useKey", false);
    input.setField("directionInputType", -1);
    // Two bits give two names joined by a comma. The space in front stays although no key name
    // precedes it.
    input.setField("directionBit", (1 << 1) | (1 << 9));
    EXPECT_EQ(input.getLabel(), " UR, DL");
    input.setField("useKey", true);
    // Trigger types 0 to 3 have words, as the Japanese test shows; 7 has none, so the space is
    // left alone.
    input.setField("triggerType", 7);
    EXPECT_EQ(input.getLabel(), " ");

    ObjAdditionalDisplay display;
    display.setField("showText", true);
    EXPECT_EQ(ObjectData::getAdditionalDisplayLabel(display), "Text display: Text \"\"");
    // With showText off, paramDisplayType decides between the text and the gauge form.
    display.setField("showText", false);
    display.setField("paramDisplayType", 0);
    EXPECT_EQ(ObjectData::getAdditionalDisplayLabel(display), "Text display: Variable ");
    display.setField("paramDisplayType", 1);
    EXPECT_EQ(ObjectData::getAdditionalDisplayLabel(display), "Gauge display: Variable ");
}

// The words around the names read in the shipped Japanese translation. The kind names are
// read once per run, so only what follows them is compared.
TEST_F(ObjectLabelTest, DetailsAndKeyInputWordsReadInJapanese)
{
    QTranslator translator;
    // An assertion, because every comparison below depends on the translation being loaded.
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    // Word order changes with the language: English puts "Except" before the layer, while the
    // Japanese word follows it.
    const struct {
        ObjCommand command;
        QString ending;
    } cases[] = {
        { command(34, { { "duration300", 450 }, { "stopGame", false } }), "/1.5秒/このコマンドを停止する" },
        { command(34, { { "duration300", 300 }, { "stopGame", true } }), "/1秒/ゲームを停止する" },
        { command(46, { { "layerIndex", 0 }, { "exceptFlag", true } }), "/レイヤー1以外" },
        { command(7, { { "layerIndex", -1 } }), "/なし" },
        { command(20, { { "layerIndex", 0 }, { "removeBit", 1023 } }), "/レイヤー1/すべてのエフェクト" },
        { command(23, { { "type", 1 }, { "rotationFlag", true }, { "flipX", true }, { "flipY", true } }),
          "/回転/左右反転/上下反転" },
        { command(23, { { "type", 0 } }), "/リセット" },
        { command(33, { { "gameSpeed", 50 }, { "durationUnlimited", true } }), "/50%/無制限" },
        { command(42, { { "start", true }, { "countUp", true } }), "/開始/カウントアップ" },
        { command(42, { { "start", true }, { "countUp", false } }), "/開始/カウントダウン" },
        { command(42, { { "start", false } }), "/停止" },
        { command(51, { { "soundType", 0 } }), "/効果音" },
        { command(51, { { "soundType", 1 } }), "/ボイス" },
        { command(21, { { "gravity", 80.0 } }), "/80%" },
    };
    for (const auto &c : cases) {
        const QString label = ObjectData::getActionCommandLabel(c.command, 5, -1);
        EXPECT_TRUE(label.endsWith(c.ending)) << label.toStdString();
    }
    LinkInputCondition input;
    input.setField("useKey", false);
    input.setField("directionInputType", -1);
    // 0x3de sets bits 1 to 4 and 6 to 9, one for each of the eight directions. The names come row
    // by row from the top, which is not the order of the bits.
    input.setField("directionBit", 0x3de);
    EXPECT_EQ(input.getLabel(), " 左上, 上, 右上, 左, 右, 左下, 下, 右下");
    input.setField("useKey", true);
    const QString triggers[] = { " 押している", " 押した瞬間", " 離した瞬間", " 離している" };
    // The position in the array is the trigger type. The direction bits are still set here, but
    // with useKey on they add nothing to the label.
    for (int trigger = 0; trigger < 4; trigger++) {
        input.setField("triggerType", trigger);
        EXPECT_EQ(input.getLabel(), triggers[trigger]) << trigger;
    }
    // The translator is installed for the whole application, so it has to go before other tests
    // compare English labels. The checks above do not abort the test, so a failed one still gets
    // here.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
