/*
 * Checks an editing list for a scene's filter effects, in which rows are worked on as a copy and
 * reach the scene when they are applied. SetUp puts three known effects into the fixture scene and
 * points the model at it, so a test starts from rows with ids 1, 3 and 4. Tests then append,
 * update or delete rows, and compare the scene's own list with the stored snapshot to see whether
 * anything leaked through. Applying is wrapped in an undo sequence, so that one undo can be
 * checked to bring the snapshot back.
 */
#include "MessageCapture.h"
#include "SceneCanvasFixture.h"
#include "quick/SceneFilterEffectListModel.h"

#include <QJsonDocument>

namespace {

// The fixture scene with layers "L0" and "L1" and three stored effects: sepia on layer 1 (id 1),
// a switched-off mosaic on the background (id 3) and monochrome on the whole screen (id 4).
class SceneFilterEffectListModelTest : public SceneCanvasFixture
{
protected:
    // The base SetUp has to run first because it provides the scene. The model is given the scene
    // id last, after the names and effects are in place, so the rows it copies already contain
    // them.
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        scene->layerList[0]->setName("L0");
        scene->layerList[1]->setName("L1");
        stored = { entry(1, 1, 3, false), entry(3, -2, 1, true), entry(4, -1, 2, false) };
        scene->sceneFilterEffectList = stored;
        model.setItemId(kScene);
    }

    // Sets just the effect type and leaves the other effect fields at their defaults, which is
    // enough to tell the entries apart.
    static SceneFilterEffect entry(int id, int layerIndex, int effectType, bool disabled)
    {
        SceneFilterEffect e;
        e.id = id;
        e.layerIndex = layerIndex;
        e.disabled = disabled;
        e.filterEffect.setField("effectType", effectType);
        return e;
    }

    // Gives settings in the text form the model takes in and hands out, so results can be compared
    // as strings. The strength goes into the sepia field whatever the effect type is.
    static QString effectJson(int effectType, int strength = 100)
    {
        FilterEffect effect;
        effect.setField("effectType", effectType);
        effect.setField("sepia", strength);
        return effect.toJson(QString());
    }

    QVariant cell(int row, int role) const { return model.index(row, 0).data(role); }
    // Ids in row order, so one comparison checks both which rows exist and how they are ordered.
    QList<int> ids() const
    {
        QList<int> list;
        for (int row = 0; row < model.rowCount(); row++)
            list << cell(row, SceneFilterEffectListModel::RoleIdValue).toInt();
        return list;
    }

    // Snapshot of the list given to the scene. It is a separate value, so later changes to the
    // scene do not alter it and it can serve as the expected state after an undo.
    QList<SceneFilterEffect> stored;
    SceneFilterEffectListModel model;
};

} // namespace

TEST_F(SceneFilterEffectListModelTest, RowsCopyTheScenesEffects)
{
    // The roles are looked up by plain number, so a shifted enum value fails here. Zero is Qt's
    // display role, and the others lie just above Qt::UserRole, which is 256.
    const QHash<int, QByteArray> roles = model.roleNames();
    EXPECT_EQ(roles.value(0), "name");
    EXPECT_EQ(roles.value(257), "id");
    EXPECT_EQ(roles.value(258), "layerIndex");
    EXPECT_EQ(roles.value(259), "json");
    EXPECT_EQ(roles.value(260), "ignored");
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(ids(), (QList<int> { 1, 3, 4 }));
    EXPECT_EQ(cell(0, 0).toString(), stored[0].getText(*scene));
    // The second layer has index 1, so the label of the first row begins with the name "L1"
    // followed by a colon.
    EXPECT_TRUE(cell(0, 0).toString().startsWith("L1:")) << cell(0, 0).toString().toStdString();
    EXPECT_EQ(cell(1, SceneFilterEffectListModel::RoleLayerIndexValue).toInt(), -2);
    EXPECT_TRUE(cell(1, SceneFilterEffectListModel::RoleIgnoredValue).toBool());
    EXPECT_EQ(cell(2, SceneFilterEffectListModel::RoleJsonValue).toString(), stored[2].filterEffect.toJson(QString()));

    model.appendNew(0, effectJson(3));
    EXPECT_EQ(scene->sceneFilterEffectList, stored) << "rows are a copy until applied";
    // Dropping the scene id also drops the row appended above, although it was not applied.
    model.setItemId(-1);
    EXPECT_EQ(model.rowCount(), 0) << "no scene, no rows";
    EXPECT_EQ(model.appendNew(0, effectJson(3)), -1);
}

// Without its scene the model lists nothing, takes no rows and says why in the log.
TEST_F(SceneFilterEffectListModelTest, WithoutASceneNothingIsListedOrAddedAndTheLogSaysSo)
{
    // The capture has to exist before the model is made, or a message logged during construction
    // would be missed and the count of one would fail.
    MessageCapture log;
    SceneFilterEffectListModel unset;
    EXPECT_EQ(unset.rowCount(), 0);
    EXPECT_EQ(log.count("sceneData not found"), 1) << "a model made before its scene is chosen";
    EXPECT_EQ(unset.appendNew(0, effectJson(3)), -1);
    EXPECT_EQ(log.count("sceneData not found"), 2);
    // An update without a scene is reported with a different text from a refused append, so it is
    // looked for separately.
    unset.updateItem(1, 0, effectJson(3), false);
    EXPECT_TRUE(log.hasWarning("scene id not found"));
    EXPECT_EQ(unset.rowCount(), 0);
}

// While a scene is being made the rows belong to a stand-in with a new scene's layers; the
// project does not change until the rows are applied to the scene made.
TEST_F(SceneFilterEffectListModelTest, ASceneBeingMadeGetsItsEffectsThroughAStandIn)
{
    const int sceneCount = project.collection<SceneData>().items.size();
    MessageCapture log;
    model.setNewScene(true);
    EXPECT_EQ(model.rowCount(), 0) << "a new scene has no effects";
    EXPECT_EQ(model.getLayerNameList(), (QStringList { "Layer1", "Layer2", "Layer3", "Layer4" }));
    EXPECT_EQ(model.appendNew(1, effectJson(3)), 1);
    EXPECT_EQ(model.appendNew(-2, effectJson(1)), 2);
    // Moves the second row from the background (-2) to layer index 3. Indexes count from zero, so
    // its label then names "Layer4".
    model.updateItem(2, 3, effectJson(1), true);
    EXPECT_TRUE(cell(0, 0).toString().startsWith("Layer2:")) << cell(0, 0).toString().toStdString();
    EXPECT_TRUE(cell(1, 0).toString().startsWith("Layer4:")) << cell(1, 0).toString().toStdString();
    EXPECT_EQ(log.warnings(), QStringList());
    EXPECT_EQ(project.collection<SceneData>().items.size(), sceneCount) << "the stand-in is no scene of the project";
    EXPECT_EQ(scene->sceneFilterEffectList, stored);

    // The fixture scene plays the part of the scene just made. Its three effects are replaced by
    // the two drafted rows, not joined by them, and the single undo below brings the three back.
    undoRedo.beginSequence("addScene");
    model.applyToScene(kScene);
    undoRedo.endSequence();
    ASSERT_EQ(scene->sceneFilterEffectList.size(), 2);
    EXPECT_EQ(scene->sceneFilterEffectList[0].layerIndex, 1);
    EXPECT_EQ(scene->sceneFilterEffectList[1].layerIndex, 3);
    EXPECT_TRUE(scene->sceneFilterEffectList[1].disabled);
    undoRedo.undo();
    EXPECT_EQ(scene->sceneFilterEffectList, stored);

    model.setNewScene(false);
    EXPECT_EQ(ids(), (QList<int> { 1, 3, 4 })) << "the scene of itemId is listed again";
}

TEST_F(SceneFilterEffectListModelTest, GetJsonListsTheSwitchedOnEffectsInRowOrder)
{
    // The text is compared exactly, spaces included. Both values go into one arg call, which fills
    // the places in a single pass, so a percent sign inside the first JSON could not be taken for
    // a placeholder. The mosaic with id 3 is switched off and therefore absent.
    const QString expected = QString("[ { \"layerIndex\": 1, \"filterEffect\": %1 }, { \"layerIndex\": -1, \"filterEffect\": %2 } ]")
                                     .arg(stored[0].filterEffect.toJson(QString()), stored[2].filterEffect.toJson(QString()));
    EXPECT_EQ(model.getJson(), expected);
    EXPECT_TRUE(QJsonDocument::fromJson(model.getJson().toUtf8()).isArray());

    // With ids 1 and 4 gone, the row with id 3 is still listed but ignored. The output is then the
    // same as for no rows: brackets around two spaces, which is still a valid empty array.
    model.deleteById(1);
    model.deleteById(4);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.getJson(), "[  ]") << "only an ignored row left";
    model.deleteById(3);
    EXPECT_EQ(model.getJson(), "[  ]") << "no rows";
}

TEST_F(SceneFilterEffectListModelTest, AppendTakesTheSmallestUnusedIdAndRefusesUnreadableJson)
{
    // Ids 1, 3 and 4 are taken, so the gap at 2 is filled first. The new row still goes to the
    // end, so id order and row order differ. The next append finds 1 to 4 in use and gets 5.
    EXPECT_EQ(model.appendNew(0, effectJson(3, 40)), 2) << "between 1 and 3";
    EXPECT_EQ(ids(), (QList<int> { 1, 3, 4, 2 }));
    EXPECT_EQ(cell(3, 0).toString().left(3), "L0:");
    EXPECT_FALSE(cell(3, SceneFilterEffectListModel::RoleIgnoredValue).toBool());
    EXPECT_EQ(cell(3, SceneFilterEffectListModel::RoleJsonValue).toString(), effectJson(3, 40))
            << "the effect is written back in its own form";
    EXPECT_EQ(model.appendNew(1, effectJson(1)), 5);

    // Four ways to be unreadable: no JSON at all, an array, a bare string, and an object without
    // its closing brace. A refused append returns -1 and leaves the five rows as they were.
    for (const QString &bad : { QString("not json"), QString("[1, 2]"), QString("\"text\""), QString("{\"effectType\": \"x\"") }) {
        EXPECT_EQ(model.appendNew(0, bad), -1) << bad.toStdString();
        EXPECT_EQ(model.rowCount(), 5) << bad.toStdString();
    }
}

TEST_F(SceneFilterEffectListModelTest, UpdateReplacesTargetSettingsAndSwitchOfOneRow)
{
    // Id 3 sits in row 1. The update changes its target from -2 to layer 0, its effect from type 1
    // to 3, and switches it on.
    model.updateItem(3, 0, effectJson(3, 25), false);
    EXPECT_EQ(ids(), (QList<int> { 1, 3, 4 })) << "the id stays";
    EXPECT_EQ(cell(1, SceneFilterEffectListModel::RoleLayerIndexValue).toInt(), 0);
    EXPECT_FALSE(cell(1, SceneFilterEffectListModel::RoleIgnoredValue).toBool());
    EXPECT_EQ(cell(1, SceneFilterEffectListModel::RoleJsonValue).toString(), effectJson(3, 25));
    EXPECT_TRUE(cell(1, 0).toString().startsWith("L0:"));

    // The rows are all switched on at this point and getJson leaves out ignored ones. Both refused
    // calls ask for an ignored row, so even a half-done update would show in the text.
    const QString before = model.getJson();
    model.updateItem(9, 1, effectJson(2), true);
    model.updateItem(1, 0, "{ broken", true);
    EXPECT_EQ(model.getJson(), before) << "an unknown id or unreadable settings change nothing";
}

TEST_F(SceneFilterEffectListModelTest, ApplyWritesTheRowsAsOneUndoableChange)
{
    // Deleting 4 leaves ids 1 and 3, and the append takes the free id 2, giving the order 1, 3, 2.
    // The applied list must keep that order and not sort by id.
    model.deleteById(4);
    model.appendNew(1, effectJson(1));
    model.updateItem(1, 1, effectJson(3), true);
    undoRedo.beginSequence("updateScene");
    model.applyToScene(kScene);
    undoRedo.endSequence();

    ASSERT_EQ(scene->sceneFilterEffectList.size(), 3);
    EXPECT_EQ(scene->sceneFilterEffectList[0].id, 1);
    EXPECT_TRUE(scene->sceneFilterEffectList[0].disabled) << "an ignored row is written switched off";
    EXPECT_EQ(scene->sceneFilterEffectList[1].layerIndex, -2);
    EXPECT_EQ(scene->sceneFilterEffectList[2].id, 2);
    EXPECT_EQ(scene->sceneFilterEffectList[2].layerIndex, 1);
    EXPECT_EQ(scene->sceneFilterEffectList[2].filterEffect.intField("effectType"), 1);
    // Kept as a value so that redo, and the refused apply at the end, can be compared with exactly
    // what was written.
    const QList<SceneFilterEffect> applied = scene->sceneFilterEffectList;

    undoRedo.undo();
    EXPECT_EQ(scene->sceneFilterEffectList, stored) << "one undo restores the previous list";
    undoRedo.redo();
    EXPECT_EQ(scene->sceneFilterEffectList, applied);

    model.applyToScene(99);
    EXPECT_EQ(scene->sceneFilterEffectList, applied) << "no such scene";
}

TEST_F(SceneFilterEffectListModelTest, ApplyingAnEmptyListClearsTheScene)
{
    // Rows are removed by id, so it does not matter that their positions shift with each deletion.
    // An empty model that has a scene is a valid state to apply, unlike a model without one.
    for (int id : { 1, 3, 4 })
        model.deleteById(id);
    undoRedo.beginSequence("updateScene");
    model.applyToScene(kScene);
    undoRedo.endSequence();
    EXPECT_TRUE(scene->sceneFilterEffectList.isEmpty());
    undoRedo.undo();
    EXPECT_EQ(scene->sceneFilterEffectList, stored);
}
