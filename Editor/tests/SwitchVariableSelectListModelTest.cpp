/*
 * Feeds triples of kind, owner id and item id to the list model and checks the rows, labels and
 * ids it makes of them. The fixture gives several owners an item with the same id, so a label
 * comes out right only if the owner is looked up as well. Row ids follow the order of the given
 * entries, and deleting rows does not renumber them. Labels depend on the self object and on the
 * installed translation, so a test sets these up before it reads the texts.
 */
#include "SceneCanvasFixture.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/VariableData.h"
#include "quick/SwitchVariableSelectListModel.h"

#include <QCoreApplication>
#include <QModelIndex>
#include <QTranslator>

namespace {

// The order is that of the model's JSON entries: true for a switch or false for a variable, then
// the owner, then the item. Owner 0 is the project's common list and -2 the object the command
// runs in.
QVariantList triple(bool swtch, int objectId, int itemId)
{
    return { swtch, objectId, itemId };
}

// The reset command's list over objects 12 ("Hero") and 13 ("Bat"), each with switch 5 and
// variable 6 of their own, and the project's common switch 5.
class SwitchVariableSelectListModelTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the lines below add to the project it provides.
        ScenePartFixture::SetUp();
        auto *bat = new ObjectData();
        bat->setId(13);
        bat->name = "Bat";
        project.collection<ObjectData>().appendData(bat);
        // Switch 5 exists under three owners with three names, so a lookup that ignored the owner
        // would show the wrong one.
        add<SwitchData>(0, 5, "Gate");
        add<SwitchData>(12, 5, "HeroLamp");
        add<SwitchData>(13, 5, "BatLamp");
        add<VariableData>(12, 6, "HeroCount");
    }

    template<class T> void add(int owner, int id, const QString &name)
    {
        // The null pointer is never read; its type selects the treeData overload for T.
        TreeDataTemplate<T> *list = project.treeData(static_cast<T *>(nullptr), owner);
        auto *record = new T();
        record->setId(id);
        record->name = name;
        list->appendData(record);
    }

    QStringList labels() const
    {
        QStringList texts;
        for (int i = 0; i < model.rowCount(); i++)
            texts << model.item(i)->text();
        return texts;
    }

    SwitchVariableSelectListModel model;
};

TEST_F(SwitchVariableSelectListModelTest, rowsNameTheOwnerAndTheItemAndGiveTheTriplesBack)
{
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.getJson().toList(), QVariantList());
    EXPECT_EQ(model.roleNames().value(SwitchVariableSelectListModel::RoleItemIdValue), "itemId");

    model.setSelfObjectId(12);
    const QVariantList json { QVariant(triple(true, -2, 5)), QVariant(triple(false, 12, 6)),
                              QVariant(triple(true, 0, 5)) };
    model.setJson(json);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(labels(), (QStringList { "Self object/Switch:HeroLamp", "Hero/Variable:HeroCount",
                                       project.getObjectDataValue(0, "name").toString() + "/Switch:Gate" }));
    EXPECT_EQ(model.item(0)->data(SwitchVariableSelectListModel::RoleObjectIdValue).toInt(), -2) << "stored as given";
    EXPECT_EQ(model.getJson().toList(), json);

    // Owner -2 follows the object the command runs in.
    model.setSelfObjectId(13);
    EXPECT_EQ(labels().first(), "Self object/Switch:BatLamp");

    model.setJson(QVariantList());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(SwitchVariableSelectListModelTest, deletingKeepsTheOtherIdsAndIndexLookupsFailSafely)
{
    model.setJson(QVariantList { QVariant(triple(true, 0, 5)), QVariant(triple(true, 12, 5)),
                                 QVariant(triple(false, 12, 6)) });
    // The entries got the ids 0, 1 and 2. Deleting 0 leaves 1 and 2 in rows 0 and 1; id 7 matches
    // no row and changes nothing.
    model.deleteById(0);
    model.deleteById(7);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.getIdByIndex(model.index(0, 0)), 1);
    EXPECT_EQ(model.getIdByIndex(model.index(1, 0)), 2);
    // An invalid index has no row and is answered with -1.
    EXPECT_EQ(model.getIdByIndex(QModelIndex()), -1);
    EXPECT_EQ(model.getJson().toList(), (QVariantList { QVariant(triple(true, 12, 5)), QVariant(triple(false, 12, 6)) }));

    // A refresh rebuilds from the entries last given, the deleted row included.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 3);
}

// The labels read as the window's language writes them.
TEST_F(SwitchVariableSelectListModelTest, labelsReadInTheShippedTranslations)
{
    const struct {
        const char *language;
        QString switchLabel;
        // The %1 is filled with the owner's name, which is the same in both languages.
        QString variableLabel;
    } cases[] = { { "en_US", "%1 / Switch: HeroLamp", "%1 / Variable: HeroCount" },
                  { "ja_JP", "%1 / スイッチ：HeroLamp", "%1 / 変数：HeroCount" } };
    for (const auto &c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(c.language, EDITOR_TRANSLATIONS_DIR)) << c.language;
        QCoreApplication::installTranslator(&translator);
        // The entries are given anew in each pass, after the translator is installed, so that the
        // rows are built with its words.
        model.setJson(QVariantList { QVariant(triple(true, 12, 5)), QVariant(triple(false, 12, 6)) });
        EXPECT_EQ(labels(), (QStringList { QString(c.switchLabel).arg("Hero"), QString(c.variableLabel).arg("Hero") }))
                << c.language;
        // The translator lives only for this pass, so it is taken out before the next language is
        // loaded.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
