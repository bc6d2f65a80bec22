/*
 * Sets up a small project on disk and in memory for canvas tests. The base set-up writes and loads
 * a project file, then adds the image and the tileset that the scene already names by id. The
 * helpers edit through the canvas item or the part factory and read the result from the scene
 * data, so an edit and its check take separate paths. The derived fixture runs the base set-up
 * first, because its object goes into the loaded project.
 */
#ifndef SCENECANVASFIXTURE_H
#define SCENECANVASFIXTURE_H

#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/ScenePartFactory.h"
#include "ProjectData/TilesetData.h"
#include "ProjectFolder.h"
#include "UndoRedo.h"
#include "quick/LayoutImageItem.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantMap>
#include <gtest/gtest.h>

// A project of 64 × 64 screens and 16-dot tiles with scene 7 of 2 × 2 screens (8 × 8 cells) and
// two layers, drawing with tileset 4 over image 3: a white, a red and a blue tile in one row.
class SceneCanvasFixture : public ::testing::Test
{
protected:
    static constexpr int kScene = 7;
    static constexpr int kTileset = 4;

    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("screenWidth", 64);
        json.insert("screenHeight", 64);
        // Both layers are copies of this value and start with no tiles, so a test sees just the
        // cells it draws.
        const QJsonObject layer { { "name", "L" }, { "tile", QJsonObject() } };
        json.insert("sceneList", QJsonArray { QJsonObject {
                { "id", kScene }, { "name", "scene007" }, { "horzScreenCount", 2 }, { "vertScreenCount", 2 },
                { "tileset", QJsonArray { kTileset } }, { "layer1", layer }, { "layer2", layer } } });
        folder.writeJson(json);
        // A failed assertion leaves this function at once; googletest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();

        QImage tiles(48, 16, QImage::Format_ARGB32);
        const QColor colours[] = { Qt::white, Qt::red, Qt::blue };
        // Integer division picks the tile: x 0 to 15 gives white, 16 to 31 red, 32 to 47 blue.
        for (int x = 0; x < 48; x++) {
            for (int y = 0; y < 16; y++)
                tiles.setPixelColor(x, y, colours[x / 16]);
        }
        // QImage::save() does not create directories, so the folder has to exist first.
        QDir().mkpath(folder.file("img"));
        ASSERT_TRUE(tiles.save(folder.file("img/tiles.png")));
        auto *image = new ImageData();
        image->setId(3);
        image->filename = folder.file("img/tiles.png");
        project.collection<ImageData>().appendData(image);
        tileset = new TilesetData();
        tileset->setId(kTileset);
        tileset->setImageId(3);
        tileset->setHorzTileCount(3);
        tileset->setVertTileCount(1);
        project.collection<TilesetData>().appendData(tileset);

        scene = project.collection<SceneData>().getData(kScene);
        ASSERT_TRUE(scene);
        ASSERT_EQ(scene->layerList.size(), 2);
        // 2 screens × 64 dots / 16 dots per tile = 8; the tests' coordinates rely on it.
        ASSERT_EQ(layer0()->horzLayoutTileCount(), 8);
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // Puts the tileset's tile of that column into the cell (x, 0) of the layer.
    void drawTile(int layer, int x, int tileX)
    {
        // A throwaway item is enough, since the edit lands in the layer's data.
        LayoutImageItem item;
        item.setSceneId(kScene);
        item.setLayerIndex(layer);
        item.drawTile(x, 0, kTileset, QRect(tileX, 0, 1, 1), x, 0);
    }

    LayerData *layer0() const { return scene->layerData(0); }
    // The tileset column of a cell, -1 for an empty one.
    int tileAt(int layer, int x, int y) const
    {
        // Column 0 is a real tile, so emptiness is told by the tileset id; a null cell also counts
        // as empty.
        const LayerData::TileData *cell = scene->layerData(layer)->tileData(x, y);
        return cell && cell->tilesetId >= 0 ? cell->tileX : -1;
    }

    // Members are destroyed in reverse order: the project first, then the undo history, the folder
    // last.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
    TilesetData *tileset = nullptr;
};

// The fixture with object 12 ("Hero") to place, and parts placed as one undo step each.
class ScenePartFixture : public SceneCanvasFixture
{
protected:
    static constexpr int kObject = 12;

    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        auto *object = new ObjectData();
        object->setId(kObject);
        object->name = "Hero";
        project.collection<ObjectData>().appendData(object);
    }

    int create(double x, double y, int itemType, int id, int layer = 0)
    {
        undoRedo.beginSequence("create");
        // The id is kept in a local so that the sequence is closed before returning.
        const int newId = ScenePartFactory(project, true, kScene, layer).create(QPointF(x, y), itemType, id);
        undoRedo.endSequence();
        return newId;
    }

    ScenePartData *part(int id) const { return scene->scenePartList.getData(id); }
    // The part's values set as one undo step.
    void setValues(int id, const QVariantMap &values)
    {
        // The part must exist. QVariantMap iterates in key order, so the values are applied by
        // name, not in the order the caller wrote them.
        undoRedo.beginSequence("values");
        for (auto it = values.begin(); it != values.end(); ++it)
            part(id)->setValue(true, kScene, it.key(), it.value());
        undoRedo.endSequence();
    }
};

#endif // SCENECANVASFIXTURE_H
