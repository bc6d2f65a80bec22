#include "ActionGraphFixture.h"
#include "ProjectData/ObjCommand.h"
#include "ProjectData/ObjCommandSanitize.h"

#include <memory>

namespace {

using namespace actiongraph;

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
