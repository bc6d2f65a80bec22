/*
 * Checks how InputMappingData reads, writes, names and edits operation keys and input mappings.
 * The JSON tests build a record from Qt JSON objects, read it through readInputMapping and compare
 * the resulting lists, or the text toJson makes of them. The later tests edit the record a
 * ProjectData owns, and put the edits to be undone between beginSequence and endSequence, so that
 * a single undo takes back the whole group. Ids and list positions are different things here:
 * setValue looks a mapping up by its id, while at() and setOperationKey take a position.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/InputMappingData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <memory>

namespace {

// fromJson hands back a raw pointer that the caller owns, so it goes straight into a unique_ptr. A
// refused record comes back as null, which is why the tests assert the pointer before they use it.
std::unique_ptr<InputMappingData> readInputMapping(const QJsonObject &member)
{
    return std::unique_ptr<InputMappingData>(InputMappingData::fromJson(JsonWrapper(QJsonDocument(member))));
}

// A complete mapping in the current form. The four input fields hold different numbers and only
// the id varies; a test that removes one field therefore has a record that is wrong in that one
// respect.
QJsonObject mappingJson(int id)
{
    return { { "id", id }, { "system", false }, { "keyId", 1 }, { "custom1Input", 0 }, { "custom2Input", 1 },
             { "diInput", 2 }, { "pcInput", 3 } };
}

} // namespace

TEST(InputMappingDataTest, EmptyRecordIsWrittenInItsExactForm)
{
    const InputMappingData empty;
    EXPECT_EQ(empty.toJson(QString(), QString()),
              "{ \t\t\"inputMappingList\": [  ],\n\t\t\"operationKeyList\": [  ] }");
}

TEST(InputMappingDataTest, UserKeysAreStoredAndDefaultKeysRebuilt)
{
    // The quotes inside the first name make the writer escape and the reader unescape them. The
    // second key lacks a name on purpose.
    auto data = readInputMapping({ { "operationKeyList", QJsonArray { QJsonObject { { "id", 1000 }, { "name", "Dash \"fast\"" } },
                                                          QJsonObject { { "id", 1001 } } } },
                       { "inputMappingList", QJsonArray() } });
    ASSERT_TRUE(data);
    // One named key comes in, so the other 27 of the 28 are default keys. They are put in front of
    // it: the first id is 1 and the user's key is last.
    ASSERT_EQ(data->operationKeyList.size(), 28) << "the key without a name is skipped alone";
    EXPECT_EQ(data->operationKeyList.first().id, 1);
    EXPECT_EQ(data->operationKeyList.last().name, "Dash \"fast\"");

    // The text holds one key, yet the lists match after reading it back, because the reader adds
    // the default keys again.
    const QString text = data->toJson(QString(), QString());
    auto back = std::unique_ptr<InputMappingData>(InputMappingData::fromJson(text));
    ASSERT_TRUE(back) << qPrintable(text);
    EXPECT_EQ(back->operationKeyList, data->operationKeyList);
    // The mapping list was given empty and stays empty, so the single id counted here is that of
    // key 1000.
    EXPECT_EQ(text.count("\"id\":"), 1) << "keys below 1000 are not written";
}

TEST(InputMappingDataTest, OlderMappingFormsAreReadAndWrittenInTheCurrentOne)
{
    // The older form names its key by text instead of a keyId and calls the two pad columns
    // xbox360Input and ps4Input. The values 3 and 2 differ so that swapped columns would show.
    QJsonObject legacy { { "id", 1 }, { "system", false }, { "name", "Up" }, { "xbox360Input", 3 }, { "ps4Input", 2 },
                         { "diInput", -1 }, { "pcInput", -1 } };
    QJsonObject unknown = legacy;
    unknown.insert("id", 2);
    unknown.insert("name", "Dodge");
    // Same key name, different mapping id: the key made for the second mapping has to be found
    // again by name, or this one would get a key of its own.
    QJsonObject again = unknown;
    again.insert("id", 3);
    auto data = readInputMapping({ { "inputMappingList", QJsonArray { legacy, unknown, again } } });
    ASSERT_TRUE(data);
    EXPECT_EQ(data->inputMappingList.at(0).keyId, 9);
    EXPECT_EQ(data->inputMappingList.at(0).custom1Input, 3);
    EXPECT_EQ(data->inputMappingList.at(0).custom2Input, 2);
    EXPECT_EQ(data->inputMappingList.at(1).keyId, 1000) << "an unknown name makes a user key";
    EXPECT_EQ(data->inputMappingList.at(2).keyId, 1000) << "and a later mapping reuses it";
    const QString text = data->toJson(QString(), QString());
    EXPECT_TRUE(text.contains("\"custom1Input\": 3, \"custom2Input\": 2"));
    EXPECT_FALSE(text.contains("xbox360Input"));

    // One missing input field refuses the whole record, with a single message and a null result.
    // An operation key without a name, in contrast, is only left out.
    QJsonObject broken = mappingJson(4);
    broken.remove("diInput");
    MessageCapture messages;
    EXPECT_FALSE(readInputMapping({ { "inputMappingList", QJsonArray { broken } } }));
    EXPECT_EQ(messages.count("InputMappingData::fromJson"), 1);
}

TEST(InputMappingDataTest, DefaultMappingsResolveKeyboardNamesToKeys)
{
    // With the inputMappingList entry absent the 22 default mappings are filled in. An entry that
    // is present but empty leaves the list empty.
    auto data = readInputMapping(QJsonObject());
    ASSERT_TRUE(data);
    ASSERT_EQ(data->inputMappingList.size(), 22);
    const InputMapping &first = data->inputMappingList.first();
    EXPECT_EQ(first.id, 1);
    EXPECT_TRUE(first.system);
    // Keyboard keys are stored as the Qt key code plus 32, which keeps them clear of the small
    // pointer ids: Qt::Key_Z is 90, so Z is 122.
    EXPECT_EQ(first.pcInput, 32 + Qt::Key_Z) << "\"Z\" is the Z key";
    const InputMapping &r2 = data->inputMappingList.at(5);
    EXPECT_EQ(r2.keyId, 6);
    EXPECT_EQ(r2.custom1Input, 23);
    EXPECT_EQ(r2.diInput, 11);
    EXPECT_EQ(r2.pcInput, 32 + Qt::Key_F);
    // As a keyboard key, A would be 32 + 65 = 97; the pointer table's id 1 wins for this name.
    EXPECT_EQ(data->inputMappingList.at(2).pcInput, 1) << "\"A\" stays the pointer table's A";
    EXPECT_EQ(data->inputMappingList.at(8).pcInput, 10);
    EXPECT_EQ(data->inputMappingList.at(12).pcInput, -1) << "\"Mouse\" names no input";
    EXPECT_EQ(data->inputMappingList.at(12).diInput, -1);
    EXPECT_EQ(data->inputMappingList.at(20).keyId, 26);
    EXPECT_EQ(data->inputMappingList.at(21).diInput, 7);
}

TEST(InputMappingDataTest, InputNamesAndIdsAnswerBothWays)
{
    // The first argument picks the input column, with 3 for the PC. An id without a name, such as
    // 6, and a column outside the table, such as 4, both give an empty string.
    EXPECT_EQ(InputMappingData::getInputMappingInputName(3, 122), "Z");
    EXPECT_EQ(InputMappingData::getInputMappingInputName(3, 28), "Mouse pointer");
    EXPECT_EQ(InputMappingData::getInputMappingInputName(3, 6), QString());
    EXPECT_EQ(InputMappingData::getInputMappingInputName(0, 32), QString());
    EXPECT_EQ(InputMappingData::getInputMappingInputName(4, 0), QString());
    EXPECT_EQ(InputMappingData::getInputMappingInputIdByName(3, "Up"), 10);
    // 0x01000030 is Qt::Key_F1, so the offset of 32 applies to function keys as it does to
    // letters.
    EXPECT_EQ(InputMappingData::getInputMappingInputIdByName(3, "F1"), 32 + 0x01000030);
    EXPECT_EQ(InputMappingData::getInputMappingInputIdByName(1, "Touch pad(Press)"), 13);
    EXPECT_EQ(InputMappingData::getMappedPcKeyCode(0x1000077), 0x1000076);
    EXPECT_EQ(InputMappingData::getMappedPcKeyCode(64), 64);
    // The ids have gaps: 6 is absent here and accordingly has no name above.
    EXPECT_EQ(InputMappingData::getInputMappingControllerTemplateInputIdList(3),
              QList<int>({ 0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 22, 24, 26, 28 }));
    EXPECT_EQ(InputMappingData::keyInputNameHash().size(), 92);
    EXPECT_EQ(InputMappingData::getInputMappingTemplateNameList().size(), 27);
}

TEST(InputMappingDataTest, MappingFieldsTakeTheSameNamesInsideAndOutsideATransaction)
{
    UndoRedo undoRedo;
    ProjectData project;
    InputMappingData &data = project.inputMappingData();
    data.appendDefaultOperationKeys();
    data.inputMappingList.append(InputMapping());
    data.inputMappingList.first().id = 4;
    data.inputMappingList.first().keyId = 2;

    // The mapping stores no name of its own. It is looked up through keyId 2 among the default
    // keys, which is why those are appended first.
    EXPECT_EQ(project.getInputMappingDataValue(4, "name"), QVariant("B"));
    undoRedo.beginSequence("edit");
    // The short name xbox360 reaches custom1Input, just as the older JSON name does. Both changes
    // belong to one sequence, so one undo returns both fields to -1, the value a new InputMapping
    // starts with.
    project.setInputMappingDataValue(4, "xbox360", 7);
    project.setInputMappingDataValue(4, "pcInput", 40);
    undoRedo.endSequence();
    EXPECT_EQ(data.inputMappingList.first().custom1Input, 7);
    EXPECT_EQ(data.inputMappingList.first().pcInput, 40);
    undoRedo.undo();
    EXPECT_EQ(data.inputMappingList.first().custom1Input, -1);
    EXPECT_EQ(data.inputMappingList.first().pcInput, -1);

    // This record belongs to no project and is edited with no sequence open; the values are
    // written at once, under the alternative names too.
    InputMappingData loose;
    loose.inputMappingList.append(InputMapping());
    loose.inputMappingList.first().id = 1;
    loose.setValue(1, "ps4Input", 5);
    loose.setValue(1, "directInput", 6);
    EXPECT_EQ(loose.inputMappingList.first().custom2Input, 5);
    EXPECT_EQ(loose.inputMappingList.first().diInput, 6);
}

TEST(InputMappingDataTest, ListEditsUndoInOrder)
{
    UndoRedo undoRedo;
    ProjectData project;
    InputMappingData &data = project.inputMappingData();
    data.setDefaultInputMappingList();
    const QList<InputMapping> before = data.inputMappingList;

    undoRedo.beginSequence("clear");
    data.clearInputMappingList();
    undoRedo.endSequence();
    EXPECT_TRUE(data.inputMappingList.isEmpty());
    undoRedo.undo();
    EXPECT_EQ(data.inputMappingList, before);
    undoRedo.redo();
    EXPECT_TRUE(data.inputMappingList.isEmpty());
    // Brings the full list back, since the next sequence removes a mapping from it.
    undoRedo.undo();

    undoRedo.beginSequence("keys");
    // Only the mappings were given defaults, so the key list is empty and the appended key sits at
    // position 0, where the next call replaces it. Undoing has to run backwards: first Dash
    // returns to position 0, then it is removed.
    data.appendOperationKey(OperationKey { 1000, "Dash" });
    data.setOperationKey(0, OperationKey { 1001, "Roll" });
    data.removeInputMapping(3);
    undoRedo.endSequence();
    EXPECT_EQ(data.operationKeyList.last().name, "Roll");
    EXPECT_EQ(data.inputMappingList.size(), before.size() - 1);
    MessageCapture messages;
    // Position 5 is past the end of a list of one key. The call is logged and adds no undo step,
    // so the undo below still takes back the keys sequence.
    data.setOperationKey(5, OperationKey { 1002, "X" });
    EXPECT_EQ(messages.count("index out of range"), 1);
    undoRedo.undo();
    EXPECT_TRUE(data.operationKeyList.isEmpty());
    EXPECT_EQ(data.inputMappingList, before);
}

TEST(InputMappingDataTest, NameIdPairsNameTheOperationKeyOrNothing)
{
    ProjectData project;
    InputMappingData &data = project.inputMappingData();
    data.appendDefaultOperationKeys();
    // Key 2 exists among the defaults and 999 does not. The mapping with the unknown key still
    // gets its pair, with an empty name, so no mapping drops out of the list.
    for (int keyId : { 2, 999 }) {
        InputMapping mapping;
        mapping.id = keyId == 2 ? 4 : 5;
        mapping.keyId = keyId;
        data.inputMappingList.append(mapping);
    }
    // Each pair is name first, then mapping id. The outer parentheses keep the commas within the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(project.getInputMappingNameIdList(),
              (QVariantList { QVariant(QVariantList { "B", 4 }), QVariant(QVariantList { QString(), 5 }) }));
}
