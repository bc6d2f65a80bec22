/*
 * Checks that ObjCommandSanitize turns references to things the project lacks into -1 and leaves
 * valid ones alone. The fixture holds objects 5 and 6; each table row is built into a command from
 * JSON, sanitized in place against object 5 and compared field by field. A second test does the
 * same for plug-in parameters, which sit in a JSON text and need the plug-in's own description to
 * tell what each value refers to.
 */
#include "ActionGraphFixture.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjCommandSanitize.h"
#include "ProjectData/PluginData.h"

#include <memory>

namespace {

using namespace actiongraph;

// The payload key has to be the member name belonging to the type, since a payload under another
// kind's name is not read.
std::unique_ptr<ObjCommand> command(int type, const char *payloadKey, const QJsonObject &payload)
{
    return std::unique_ptr<ObjCommand>(ObjCommand::fromJson(JsonWrapper(
            QJsonObject { { "id", 1 }, { "commandType", type }, { payloadKey, payload } })));
}

class ObjCommandSanitizeTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // Object 5 receives the commands; object 6 exists with action 1.
        load(objectJson({ action(1, 0, 0, 64, 64) }, {}, {}));
        // Inserting an existing key into a QJsonObject replaces its value, so this copy of the
        // object differs from the first in its id.
        QJsonObject other = objectJson({ action(1, 0, 0, 64, 64) }, {}, {});
        other.insert("id", 6);
        ObjectData *second = ObjectData::fromJson(JsonWrapper(other));
        ASSERT_TRUE(second);
        project.collection<ObjectData>().appendData(second);
    }
};

} // namespace

TEST_F(ObjCommandSanitizeTest, DanglingReferencesBecomeNone)
{
    struct Case {
        int type;
        const char *payload;
        QJsonObject fields;
        QVariantMap expected;
    };
    // An action is looked up in the object named beside it. Action 4 is missing from object 6, so
    // only the action is cleared; object 9 does not exist, so action 1 goes with it. The value -2
    // is no dangling id and stays, along with the switch it qualifies.
    const QList<Case> cases = {
        { 2, "objectCreate", { { "objectId", 9 }, { "connectId", 3 } }, { { "objectId", -1 }, { "connectId", -1 } } },
        { 2, "objectCreate", { { "objectId", 6 }, { "connectId", -1 } }, { { "objectId", 6 }, { "connectId", -1 } } },
        { 40, "actionExec", { { "objectId", 6 }, { "actionId", 4 } }, { { "objectId", 6 }, { "actionId", -1 } } },
        { 40, "actionExec", { { "objectId", 9 }, { "actionId", 1 } }, { { "objectId", -1 }, { "actionId", -1 } } },
        { 40, "actionExec", { { "objectId", 6 }, { "actionId", 1 } }, { { "objectId", 6 }, { "actionId", 1 } } },
        { 9, "bulletFire", { { "bulletId", 2 } }, { { "bulletId", -1 } } },
        { 31, "switchVariableChange", { { "swtch", true }, { "switchObjectId", 9 }, { "switchId", 1 } },
          { { "switchObjectId", -1 }, { "switchId", -1 } } },
        { 31, "switchVariableChange", { { "swtch", true }, { "switchObjectId", -2 }, { "switchId", 1 } },
          { { "switchObjectId", -2 }, { "switchId", 1 } } },
        { 4, "objectMove", { { "centerObjectId", -2 }, { "targetObjectId", 9 } },
          { { "centerObjectId", -2 }, { "targetObjectId", -1 } } },
    };
    for (const Case &c : cases) {
        std::unique_ptr<ObjCommand> pasted = command(c.type, c.payload, c.fields);
        ASSERT_TRUE(pasted) << c.type;
        ObjCommandSanitize::sanitize(*object, *pasted);
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(pasted->getValue(it.key()).toInt(), it.value().toInt()) << c.type << " " << it.key().toStdString();
    }
}

TEST_F(ObjCommandSanitizeTest, PluginParametersNamingMissingObjectsSwitchesOrVariablesBecomeNone)
{
    auto *plugin = new PluginData;
    plugin->setId(2);
    // The parameter types decide what is checked: value 7 is cleared for the ObjectId parameter 1
    // but kept for the ImageId parameter 2.
    plugin->setPluginInfo(R"({ "actionCommand": [ { "id": 4, "name": "Throw", "parameter": [
        { "id": 1, "type": "ObjectId" }, { "id": 2, "type": "ImageId" }, { "id": 3, "type": "SwitchId" },
        { "id": 4, "type": "ObjectId" }, { "id": 5, "type": "ObjectId" } ] } ] })");
    project.collection<PluginData>().appendData(plugin);

    // Type 1200 leads to the plug-in with id 2 and customId 4 to its action. Type 1300 matches no
    // plug-in added here, so its text stays. An entry without a value and a text that is no array
    // also come back as they were.
    const struct {
        int type;
        const char *valueJson;
        const char *expected;
    } cases[] = {
        { 1200, R"([{"id":1,"value":7},{"id":2,"value":7},{"id":3,"value":99999},{"id":4,"value":6},{"id":5,"value":-1}])",
          R"([{"id":1,"value":-1},{"id":2,"value":7},{"id":3,"value":-1},{"id":4,"value":6},{"id":5,"value":-1}])" },
        { 1200, R"([{"id":4,"value":6}])", R"([{"id":4,"value":6}])" },
        { 1200, R"([{"id":1}])", R"([{"id":1}])" },
        { 1200, R"({"id":1,"value":7})", R"({"id":1,"value":7})" },
        { 1300, R"([{"id":1,"value":7}])", R"([{"id":1,"value":7}])" },
    };
    for (const auto &c : cases) {
        auto pasted = command(c.type, "custom", QJsonObject { { "customId", 4 }, { "valueJson", c.valueJson } });
        ASSERT_TRUE(pasted);
        ObjCommandSanitize::sanitize(*object, *pasted);
        // The comparison is on the exact text, so key order and the absence of spaces count too.
        EXPECT_EQ(pasted->payload()->textField("valueJson"), c.expected) << c.valueJson;
    }
}
