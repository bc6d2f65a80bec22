/*
 * Drives one PluginParameterListModel through JSON texts and reads the result back through its
 * roles. The descriptor array given to setParamString decides which rows exist, and the value
 * array given to setValueString decides what they show, matched by id. updateValue takes an edit
 * by parameter id, not by row: a plain row's edit lands in valueString, while an embedded row's
 * edit stays pending in the model until getEmbeddedSettinJson hands it out. Embedded rows also
 * read records of the project, so tests that use them fill its text collection first.
 */
#include "ProjectData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/PluginParameterListModel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cfloat>

namespace {

using Model = PluginParameterListModel;

// Member order matters: tester takes the address of model and so comes after it, and destruction
// runs in reverse, so the tester goes before the model it watches. In Fatal mode a breach of the
// item model contract, such as wrong row signals, aborts the run even where no expectation looks
// at it.
class PluginParameterListModelTest : public ::testing::Test
{
protected:
    // RoleValue is JSON text, so a string arrives with its quotes and a number without. An invalid
    // QVariant also turns into "", so an empty result doesn't tell a missing value from an empty
    // text.
    QString value(int row) const { return model.index(row, 0).data(Model::RoleValue).toString(); }
    QVariant role(int row, int role) const { return model.index(row, 0).data(role); }

    UndoRedo undoRedo;
    ProjectData project;
    Model model;
    QAbstractItemModelTester tester { &model, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

} // namespace

TEST_F(PluginParameterListModelTest, RowsFollowTheDescriptorsWithTheirValuesOrDefaults)
{
    // Id 99 has no descriptor and gives no row; id 2 comes twice to show which entry wins.
    model.setValueString(R"([{"id": 2, "value": 7}, {"id": 2, "value": 9}, {"id": 99, "value": 1}])");
    model.setParamString(R"([
        {"id": 1, "name": "Title", "type": "String", "defaultValue": "abc"},
        {"name": "no id", "type": "String"},
        {"id": 5, "type": "String"},
        {"id": 6, "name": "no type"},
        "not an object",
        {"id": 2, "name": "Speed", "type": "Number", "defaultValue": 2.5, "decimals": 1},
        {"id": 3, "name": "Bounded", "type": "Number", "minimumValue": -1, "maximumValue": 8},
        {"id": 4, "name": "Kind", "type": "CustomId", "customParam": [{"id": 1, "name": "A"}]},
        {"id": 7, "name": "Unknown", "type": "string"},
        {"id": 8, "name": "Empty", "type": "TextId", "withNewButton": true}
    ])");
    // Ten elements go in and four drop out, so the rows are ids 1, 2, 3, 4, 7 and 8 in descriptor
    // order; the row numbers below count on that.
    ASSERT_EQ(model.rowCount(), 6) << "elements without id, name or type are passed over";
    EXPECT_EQ(value(0), "\"abc\"");
    EXPECT_EQ(value(1), "7") << "the first entry of an id counts";
    EXPECT_EQ(role(1, Model::RoleDecimals).toInt(), 1);
    EXPECT_EQ(role(2, Model::RoleMinimumValue).toDouble(), -1);
    // Speed declares no bounds, so it gets the float range, widened to double; the literal on the
    // next line is FLT_MAX written out as a double.
    EXPECT_EQ(role(1, Model::RoleMinimumValue).toDouble(), -double(FLT_MAX));
    EXPECT_EQ(role(1, Model::RoleMaximumValue).toDouble(), 3.4028234663852886e38);
    // The customParam array is re-serialised compactly and wrapped as the children of a folder
    // root with id -1.
    EXPECT_EQ(role(3, Model::RoleCustom).toString(), R"({ "id": -1, "folder": true, "children": [{"id":1,"name":"A"}] })");
    EXPECT_EQ(role(4, Model::RoleType).toInt(), -1) << "type names are exact";
    EXPECT_EQ(value(5), "");
    EXPECT_TRUE(role(5, Model::RoleWithNewButton).toBool());
    // Role numbers start just above Qt::UserRole (256), so inserting a role in the middle would
    // shift these.
    EXPECT_EQ(model.roleNames().value(266), "embedInfo");
    EXPECT_EQ(model.roleNames().value(257), "id");
}

TEST_F(PluginParameterListModelTest, TypeNamesAndNumbers)
{
    const struct {
        const char *name;
        int type;
    } cases[] = { { "String", 0 }, { "MultiLineString", 1 }, { "Number", 2 }, { "Json", 3 }, { "CustomId", 4 },
                  { "SceneId", 5 }, { "VariableId", 14 }, { "SwitchId", 15 }, { "PortalId", 19 },
                  { "Embedded", 20 }, { "EmbeddedEditable", 21 } };
    for (const auto &c : cases) {
        EXPECT_EQ(Model::getType(c.name), c.type) << c.name;
        EXPECT_EQ(Model::getTypeString(c.type), c.name);
    }
    // Failed lookups differ by direction: an unknown name gives -1, and a number past the last
    // type, 21, gives an empty string.
    EXPECT_EQ(Model::getType("string"), -1);
    EXPECT_EQ(Model::getTypeString(22), "");
}

// Every edit writes the whole list back, indented, and the first entry of an id is the one edited.
TEST_F(PluginParameterListModelTest, EditsAreWrittenIntoTheValueList)
{
    model.setParamString(R"([{"id": 5, "name": "S", "type": "String"}, {"id": 6, "name": "N", "type": "Number"},
                             {"id": 7, "name": "J", "type": "Json"}, {"id": 8, "name": "I", "type": "SceneId"}])");
    // The spy starts after the descriptors are set, so its count covers updateValue alone.
    QSignalSpy changed(&model, &Model::valueStringChanged);
    model.updateValue(5, "x");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.valueString(), "[\n    {\n        \"id\": 5,\n        \"value\": \"x\"\n    }\n]\n");
    EXPECT_EQ(value(0), "\"x\"");

    // Entries are appended on a parameter's first edit, so ids 5, 6, 7 and 8 end up at indexes 0
    // to 3. The entry for id 6 is created even though its text can't be converted.
    model.updateValue(6, "not a number");
    EXPECT_EQ(QJsonDocument::fromJson(model.valueString().toUtf8()).array().at(1).toObject().value("value"),
              QJsonValue(QJsonValue::Null)) << "a new entry starts as null";
    model.updateValue(6, 3.5);
    model.updateValue(6, "still not a number");
    // A Json parameter is stored as a string holding the JSON text, not as a nested object.
    model.updateValue(7, "{\"a\": 1}");
    model.updateValue(7, "{broken");
    model.updateValue(8, 12);
    model.updateValue(99, 1);
    const QJsonArray values = QJsonDocument::fromJson(model.valueString().toUtf8()).array();
    EXPECT_EQ(values.at(1).toObject().value("value").toDouble(), 3.5) << "an unconvertible value keeps the stored one";
    EXPECT_EQ(values.at(2).toObject().value("value").toString(), "{\"a\": 1}") << "invalid JSON keeps the last valid text";
    EXPECT_EQ(values.at(3).toObject().value("value").toInt(), 12);
    EXPECT_EQ(values.size(), 4) << "an unknown id changes nothing";

    model.setValueString(R"([{"id": 5, "value": "first"}, {"id": 5, "value": "second"}])");
    model.updateValue(5, "edited");
    const QJsonArray duplicates = QJsonDocument::fromJson(model.valueString().toUtf8()).array();
    EXPECT_EQ(duplicates.at(0).toObject().value("value").toString(), "edited");
    EXPECT_EQ(duplicates.at(1).toObject().value("value").toString(), "second");
}

TEST_F(PluginParameterListModelTest, TextsThatAreNoArrayGiveNoRows)
{
    model.setParamString(R"([{"id": 1, "name": "S", "type": "String"}])");
    ASSERT_EQ(model.rowCount(), 1);
    // "{}" is valid JSON but no array. The existing row stays until refresh() rebuilds the list,
    // which then yields no rows although the descriptors are still good.
    model.setValueString("{}");
    EXPECT_EQ(model.rowCount(), 1) << "refreshValue changes nothing";
    model.refresh();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getEmbeddedSettinJson(), "[]");
}

// Embedded rows show what their source names; an edit of a text waits for the page to apply
// it, and no later refresh of the values takes it back.
TEST_F(PluginParameterListModelTest, EmbeddedRowsFollowTheirSourceAndKeepPendingEdits)
{
    TextData *text = new TextData();
    text->setId(3);
    text->setText(project.gameInformationData().mainLanguage(), "Hello");
    text->setFontId(4);
    project.collection<TextData>().appendData(text);

    model.setValueString(R"([{"id": 2, "value": 3}, {"id": 10, "value": 12}])");
    model.setParamString(R"([
        {"id": 2, "name": "Text", "type": "TextId"},
        {"id": 101, "name": "Body", "type": "EmbeddedEditable", "sourceId": 2, "reference": "text", "width": 256, "height": 96},
        {"id": 102, "name": "Font", "type": "EmbeddedEditable", "sourceId": 2, "reference": "fontId"},
        {"id": 10, "name": "Picture", "type": "ImageId"},
        {"id": 11, "name": "Shown", "type": "Embedded", "sourceId": 10, "width": 48, "height": 48},
        {"id": 12, "name": "Nothing", "type": "Embedded", "sourceId": 77},
        {"id": 13, "name": "Number", "type": "Number"}
    ])");
    ASSERT_EQ(model.rowCount(), 7);
    // Row 1 goes from sourceId 2 to that parameter's value 3, then to the text of record 3. Row 4
    // names no reference, so it shows its source's own value, 12.
    EXPECT_EQ(value(1), "\"Hello\"");
    EXPECT_EQ(value(2), "4");
    EXPECT_EQ(value(4), "12");
    EXPECT_EQ(role(1, Model::RoleEmbedInfo).toString(),
              R"({"sourceId": 2, "sourceType": 9, "reference": "text", "width": 256, "height": 96 })");
    // No descriptor has id 77, hence sourceType -1; the omitted width and height become -1 too.
    EXPECT_EQ(role(5, Model::RoleEmbedInfo).toString(),
              R"({"sourceId": 77, "sourceType": -1, "reference": "", "width": -1, "height": -1 })");

    const QString before = model.valueString();
    model.updateValue(101, "\"Bye\"");
    EXPECT_EQ(model.valueString(), before) << "the value list is not touched";
    // Editing an ordinary parameter rewrites the value list and refreshes the rows, which is what
    // could overwrite the pending text.
    model.updateValue(13, 1);
    EXPECT_EQ(value(1), "\"Bye\"") << "the pending edit survives a refresh of the values";
    // Just the EmbeddedEditable rows are handed back, the unedited font included with its current
    // value. Each value is JSON text inside a string, hence the escaped quotes.
    EXPECT_EQ(model.getEmbeddedSettinJson(),
              R"([{"sourceType":9,"sourceValue":3,"reference":"text","value":"\"Bye\""},)"
              R"({"sourceType":9,"sourceValue":3,"reference":"fontId","value":"4"}])");
}

// An edit typed for one text belongs to that text: choosing another text in the source shows
// the other text's own values, and the setting handed back carries nothing of the first edit.
TEST_F(PluginParameterListModelTest, AnEmbeddedEditStaysWithTheTextItWasTypedFor)
{
    for (const auto &[id, body] : { std::pair { 3, "A text" }, std::pair { 5, "B text" } }) {
        TextData *text = new TextData();
        text->setId(id);
        text->setText(project.gameInformationData().mainLanguage(), body);
        // Fonts 4 and 6 differ between the records, so a row still showing the other text's font
        // is noticed.
        text->setFontId(id + 1);
        project.collection<TextData>().appendData(text);
    }
    model.setParamString(R"([
        {"id": 2, "name": "Text", "type": "TextId"},
        {"id": 101, "name": "Body", "type": "EmbeddedEditable", "sourceId": 2, "reference": "text"},
        {"id": 102, "name": "Font", "type": "EmbeddedEditable", "sourceId": 2, "reference": "fontId"}
    ])");
    model.setValueString(R"([{"id": 2, "value": 3}])");
    model.updateValue(101, "\"typed for A\"");
    model.updateValue(102, "9");

    // Changing the source's value from 3 to 5 drops both pending edits. Kept, they would be paired
    // with sourceValue 5 below and so be aimed at the wrong text.
    model.updateValue(2, 5);
    EXPECT_EQ(value(1), "\"B text\"");
    EXPECT_EQ(value(2), "6");
    EXPECT_EQ(model.getEmbeddedSettinJson(),
              R"([{"sourceType":9,"sourceValue":5,"reference":"text","value":"\"B text\""},)"
              R"({"sourceType":9,"sourceValue":5,"reference":"fontId","value":"6"}])");

    // The edits never reached record 3, so going back shows its stored text.
    model.updateValue(2, 3);
    EXPECT_EQ(value(1), "\"A text\"") << "the dropped edit does not come back with its text";
}
