/*
 * Builds the scenes for the particle preview and the physics simulation as JSON records, without
 * adding anything to the project's own collections. Both follow the same path: wall cells are
 * computed from the screen and tile sizes, turned into a tile layer, and combined with scene parts
 * into a scene. The function staging then writes the tile sheet to a temporary PNG and bundles the
 * image, tileset and scene records into a PreviewSceneStaging. A failed step yields an empty
 * string, or a null pointer at the end, so callers have to test the result.
 */
#include "PreviewSceneBuilder.h"

#include "Gui.h"
#include "PreviewSceneStaging.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/TilesetData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace {

const char *const kSource = "cpp/quick/PreviewSceneBuilder";

// The backdrop's image and tileset keep one id, as the previews' scenes do theirs.
constexpr int kBackdropId = 99999999;
// The sheet size is used for the drawn image, for the division counts of its record and for the
// tile counts of the tileset, and these have to agree.
constexpr int kSheetColumns = 17;
constexpr int kSheetRows = 13;
// The wall tile of the sheet, and how many rows of the sheet are walled on all four sides.
constexpr int kWallTileX = 15;
// Row 5 lies within the walled rows, which is what makes the drawn tile solid. Moving it to row 10
// or below would leave a visible tile without walls.
constexpr int kWallTileY = 5;
constexpr int kWalledRows = 10;
const QString kFolderMember = QStringLiteral("\"folder\": false");

// The backdrop's tile sheet, written where the runtime can read it; empty on failure.
QString writeTileSheet(int tileWidth, int tileHeight)
{
    QImage sheet(kSheetColumns * tileWidth, kSheetRows * tileHeight, QImage::Format_RGBA8888);
    // A new QImage holds undefined pixels, so the sheet is cleared before the single tile is
    // drawn. With 32 x 32 tiles the sheet is 544 x 416 and the wall tile starts at 480, 160.
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    const QRect wall(kWallTileX * tileWidth, kWallTileY * tileHeight, tileWidth, tileHeight);
    painter.fillRect(wall, QColor(96, 104, 116));
    painter.setPen(QColor(64, 70, 80));
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height.
    // Shrinking it by one keeps the outline inside the tile and out of its neighbours.
    painter.drawRect(wall.adjusted(0, 0, -1, -1));
    // Painting has to be finished before the image is saved.
    painter.end();
    UndoRedo *undoRedo = UndoRedo::instance();
    // The file name is fixed, so a later preview that uses the same directory overwrites the sheet
    // of the one before.
    const QString path = (undoRedo ? undoRedo->getTemporaryDirPath() : QDir::tempPath()) + "/99999999.png";
    if (!sheet.save(path, "PNG")) {
        qWarning() << kSource << "writeTileSheet" << __LINE__ << "failed to save" << path;
        return QString();
    }
    return path;
}

QString imageJson(const QString &sheetPath)
{
    // The division counts are read beside a source file.
    const QJsonObject item { { "id", kBackdropId }, { "name", "" },
                             { "filename", "img/99999999.png" }, { "srcFilename", "" },
                             { "horzDivCount", kSheetColumns }, { "vertDivCount", kSheetRows },
                             { "usage", 31 } };
    // The reader returns a raw pointer, and the unique_ptr frees the object on every way out.
    std::unique_ptr<ImageData> image(ImageData::fromJson(JsonWrapper(item)));
    if (!image) {
        qWarning() << kSource << "imageJson" << __LINE__ << "failed to ImageData::fromJson";
        return QString();
    }
    // Replaces the relative name given above with the place where the sheet was really written.
    image->setFilename(sheetPath);
    return image->toJson(QString(), kFolderMember, false, { { "excludeUnused", true } });
}

QString tilesetJson()
{
    QJsonArray walls;
    // Counts the cells row by row: the first 170 of 221 get 15 and the rest 0. The wall tile at
    // column 15, row 5 is cell 5 * 17 + 15 = 100 and so gets 15.
    for (int cell = 0; cell < kSheetColumns * kSheetRows; cell++)
        walls.append(cell < kSheetColumns * kWalledRows ? 15 : 0);
    const QJsonObject item { { "id", kBackdropId }, { "name", "" }, { "tilesetType", 0 }, { "imageId", kBackdropId },
                             { "horzTileCount", kSheetColumns }, { "vertTileCount", kSheetRows },
                             { "wallSetting", walls }, { "tileData", QJsonObject() } };
    std::unique_ptr<TilesetData> tileset(TilesetData::fromJson(JsonWrapper(item)));
    if (!tileset) {
        qWarning() << kSource << "tilesetJson" << __LINE__ << "failed to TilesetData::fromJson";
        return QString();
    }
    return tileset->toJson(QString(), kFolderMember, false, false);
}

// Cells across and down the screen; a part of a cell counts as one.
QSize cellCount(const ProjectData &project)
{
    // A tile size of 0 would divide by zero below, so it counts as 1.
    const int tileWidth = qMax(1, project.getTileWidth());
    const int tileHeight = qMax(1, project.getTileHeight());
    // Adding the tile size less one rounds the division up: a width of 1000 with 32-pixel tiles
    // gives 1031 / 32 = 32 cells, where plain division would give 31 and leave a strip uncovered.
    return QSize((project.getScreenWidth() + tileWidth - 1) / tileWidth,
                 (project.getScreenHeight() + tileHeight - 1) / tileHeight);
}

// The particle backdrop: the left column, the top row from 1 to 8 and the bottom row from 1 to 14.
QList<QPoint> particleWallCells(const QSize &cells)
{
    QList<QPoint> list;
    for (int y = 0; y < cells.height(); y++)
        list.append(QPoint(0, y));
    // Starts at 1 because the left column already holds the corner. The second condition keeps the
    // row on a screen narrower than nine cells. On 20 x 15 cells the list has 15 + 8 + 14 = 37
    // entries.
    for (int x = 1; x <= 8 && x < cells.width(); x++)
        list.append(QPoint(x, 0));
    for (int x = 1; x <= 14 && x < cells.width(); x++)
        list.append(QPoint(x, cells.height() - 1));
    return list;
}

// The physics backdrop: the whole border of the screen.
QList<QPoint> physicsWallCells(const QSize &cells)
{
    QList<QPoint> list;
    for (int y = 0; y < cells.height(); y++) {
        list.append(QPoint(0, y));
        list.append(QPoint(cells.width() - 1, y));
    }
    // The corners came with the two columns, so the rows leave them out: 20 x 15 cells give 30 +
    // 36 = 66 entries. On a screen one cell wide or high some cells are listed twice, which
    // wallLayer evens out.
    for (int x = 1; x < cells.width() - 1; x++) {
        list.append(QPoint(x, 0));
        list.append(QPoint(x, cells.height() - 1));
    }
    return list;
}

// Tiles are keyed by their cell as "x,y", for example "0,3", so a cell listed twice ends up as one
// tile. Each of them refers to the same wall tile of the backdrop tileset.
QJsonObject wallLayer(const QList<QPoint> &cells)
{
    QJsonObject tiles;
    for (const QPoint &cell : cells) {
        tiles.insert(QString("%1,%2").arg(cell.x()).arg(cell.y()),
                     QJsonObject { { "tilesetId", kBackdropId }, { "x", kWallTileX }, { "y", kWallTileY } });
    }
    return QJsonObject { { "name", "" }, { "tile", tiles } };
}

// The camera takes the size of the project's screen, so the preview shows the same extent as the
// game.
QJsonObject cameraPart(int id, const ProjectData &project)
{
    return QJsonObject { { "id", id }, { "name", id == 1 ? "" : "Camera" }, { "partType", Gui::PartTypeOthers },
                         { "othersType", 0 },
                         { "camera", QJsonObject { { "width", project.getScreenWidth() },
                                                   { "height", project.getScreenHeight() } } } };
}

// The part is filled as a ScenePartData, written to JSON and parsed back, so the result has the
// form that class writes, including members not named here. The keys of members have to be field
// names that assignField knows.
QJsonObject physicsPart(int id, const char *name, int type, const QVariantMap &members)
{
    ScenePartData part;
    part.setId(id);
    part.name = name;
    part.partType = Gui::PartTypePhysics;
    part.layerIndex = 0;
    part.physics.type = type;
    for (auto member = members.cbegin(); member != members.cend(); ++member)
        part.physics.assignField(member.key(), member.value());
    return QJsonDocument::fromJson(part.toJson(QString(), QString(), false, false).toUtf8()).object();
}

// The object hangs from an invisible 1 x 1 rectangle pinned to the screen's centre.
QJsonArray physicsParts(const ProjectData &project, int objectId)
{
    // The ids tie the parts together: pin 3 joins object 1 to rectangle 2, and pin 4 joins
    // rectangle 2 to lowerId -1 at the screen's centre, which is 480, 270 on a 960 x 540 screen.
    // Renumbering a part means changing the upperId and lowerId values that refer to it.
    const int width = project.getScreenWidth();
    const int height = project.getScreenHeight();
    const QJsonObject object { { "id", 1 }, { "name", "Object" }, { "partType", Gui::PartTypeObject },
                               { "layerIndex", 0 }, { "objectId", objectId }, { "x", width * 0.5 },
                               { "y", height * 0.5 }, { "copyFromBaseObject", false } };
    return QJsonArray {
        object,
        physicsPart(2, "Rectangle", Gui::PhysicsTypeRectangle,
                    { { "x", width / 2 }, { "y", height / 2 }, { "width", 1.0 }, { "height", 1.0 },
                      { "coloring", true }, { "a", 0 } }),
        physicsPart(3, "Pin", Gui::PhysicsTypePin,
                    { { "width", 1 }, { "height", 1 }, { "upperId", 1 }, { "upperX", 0 }, { "upperY", 0 },
                      { "lowerId", 2 }, { "lowerX", 0 }, { "lowerY", 0 }, { "coloring", true }, { "a", 0 } }),
        physicsPart(4, "Pin2", Gui::PhysicsTypePin,
                    { { "width", 1 }, { "height", 1 }, { "upperId", 2 }, { "upperX", 0 }, { "upperY", 0 },
                      { "lowerId", -1 }, { "lowerX", int(width * 0.5) }, { "lowerY", int(height * 0.5) },
                      { "coloring", true }, { "a", 0 } }),
        cameraPart(5, project),
    };
}

// The scene of the item, with the settings set on it afterwards: the reader takes a group of
// settings (the colours, the limits) only from a file that holds the whole group.
QString sceneJson(QJsonObject item, const QJsonObject &settings = QJsonObject())
{
    // The item was passed by value, so these additions do not reach the caller's object. The
    // tileset list names the backdrop, which the tiles of layer1 refer to by the same id.
    item.insert("name", "");
    item.insert("horzScreenCount", 1);
    item.insert("vertScreenCount", 1);
    item.insert("tileset", QJsonArray { kBackdropId });
    std::unique_ptr<SceneData> scene(SceneData::fromJson(JsonWrapper(item)));
    if (!scene) {
        qWarning() << kSource << "sceneJson" << __LINE__ << "failed to SceneData::fromJson";
        return QString();
    }
    // Each key has to be a field name of SceneData, because indexOf turns it into the index that
    // setValue takes.
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        scene->setValue(SceneData::indexOf(setting.key()), setting.value().toVariant());
    return scene->toJson(QString(), kFolderMember, false, false, false);
}

// The sheet is written first, since the image record holds its path. The scene text arrives
// already built, and testing it here for emptiness spares both callers a check of their own.
std::unique_ptr<PreviewSceneStaging> staging(const ProjectData &project, int sceneId, const QString &scene)
{
    const QString sheet = writeTileSheet(qMax(1, project.getTileWidth()), qMax(1, project.getTileHeight()));
    if (sheet.isEmpty())
        return nullptr;
    const QString image = imageJson(sheet);
    const QString tileset = tilesetJson();
    if (image.isEmpty() || tileset.isEmpty() || scene.isEmpty())
        return nullptr;
    return std::make_unique<PreviewSceneStaging>(PreviewSceneStaging::Record { kBackdropId, image },
                                                 PreviewSceneStaging::Record { kBackdropId, tileset },
                                                 PreviewSceneStaging::Record { sceneId, scene });
}

} // namespace

std::unique_ptr<PreviewSceneStaging> PreviewSceneBuilder::particleScene(ProjectData &project)
{
    const int width = project.getScreenWidth();
    const int height = project.getScreenHeight();
    const QJsonObject item { { "id", Gui::ParticlePreviewSceneId },
                             { "layer1", wallLayer(particleWallCells(cellCount(project))) },
                             { "scenePartList", QJsonArray { cameraPart(1, project) } } };
    // The area and camera limits both span exactly one screen from 0, 0, matching the single
    // screen that sceneJson sets up.
    const QJsonObject settings { { "bgColorR", 173 }, { "bgColorG", 182 }, { "bgColorB", 193 }, { "limitAreaX", 0 },
                                 { "limitAreaY", 0 }, { "limitAreaWidth", width }, { "limitAreaHeight", height },
                                 { "limitCameraX", 0 }, { "limitCameraY", 0 }, { "limitCameraWidth", width },
                                 { "limitCameraHeight", height } };
    return staging(project, Gui::ParticlePreviewSceneId, sceneJson(item, settings));
}

std::unique_ptr<PreviewSceneStaging> PreviewSceneBuilder::physicsScene(ProjectData &project, int objectId)
{
    // The scene refers to the object by id, so a missing object ends the call before a file is
    // written or a scene built.
    if (!project.collection<ObjectData>().getData(objectId)) {
        qWarning() << kSource << "PreviewSceneBuilder::physicsScene" << __LINE__ << "objectData not found" << objectId;
        return nullptr;
    }
    QJsonObject item { { "id", Gui::PhysicsSimulationSceneId },
                       { "layer1", wallLayer(physicsWallCells(cellCount(project))) },
                       { "scenePartList", physicsParts(project, objectId) } };
    // No extra settings are passed, so colours and limits stay as the scene reader leaves them.
    return staging(project, Gui::PhysicsSimulationSceneId, sceneJson(item));
}
