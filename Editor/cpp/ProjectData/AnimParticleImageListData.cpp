/*
 * Keeps particle images by id, reads and writes their list, and copies their files into the
 * project at save time. The class serves both the open project's list and loose lists, which
 * isProjectList tells apart. For the open project, importing a file or removing an image goes
 * through commands, in the caller's transaction or in a step that withStep opens; a loose list is
 * changed directly. An entry's file name may point away from its regular place until saveFiles has
 * copied the file there.
 */
#include "AnimParticleImageListData.h"

#include "AnimationData.h"
#include "ModifyAnimParticleImageListDataCommand.h"
#include "ObjectJsonText.h"
#include "ProjectData.h"
#include "RecordJson.h"
#include "TreeItem.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

QString projectPath()
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getProjectPath() : QString();
}

QString regularFile(int id)
{
    // Meant for the project's own ids: 7 gives img/particle007.png under the project folder. A
    // negative id would yield a built-in resource path, which takes no folder before it.
    return projectPath() + '/' + AnimationData::getParticleImagePath(id);
}

} // namespace

AnimParticleImageListData::AnimParticleImageListData(QObject *parent)
    : QObject(parent)
{
    // The built-in images and samples live in the editor's library; registered once.
    static const bool registered = [] {
        Q_INIT_RESOURCE(particles);
        return true;
    }();
    Q_UNUSED(registered);
}

AnimParticleImageListData &AnimParticleImageListData::operator=(const AnimParticleImageListData &other)
{
    // Only the images are taken over; the QObject part keeps its own parent and connections.
    mImages = other.mImages;
    return *this;
}

AnimParticleImageListData *AnimParticleImageListData::fromJson(const JsonWrapper &json)
{
    auto list = std::make_unique<AnimParticleImageListData>();
    try {
        const int count = json.length();
        for (int i = 0; i < count; i++) {
            const JsonWrapper element = json[i];
            AnimParticleImage entry;
            int id;
            if (element.isObject()) {
                id = element["id"].toInt();
                entry.filename = RecordJson::readResourcePath(element, "filename", "AnimParticleImageListData::fromJson");
                if (entry.filename.isEmpty())
                    entry.filename = regularFile(id);
            } else {
                id = element.toInt();
                entry.filename = regularFile(id);
            }
            // A file that cannot be loaded leaves a null image, but the entry stays in the list
            // under its name. When an id occurs twice, the later entry replaces the earlier one.
            entry.image.load(entry.filename);
            list->mImages.insert(id, entry);
        }
    } catch (const JsonWrapperException &exception) {
        RecordJson::warnUnreadable("AnimParticleImageListData::fromJson", exception);
        return nullptr;
    }
    return list.release();
}

QString AnimParticleImageListData::toJson(const QString &indent) const
{
    QStringList entries;
    for (auto it = mImages.constBegin(); it != mImages.constEnd(); ++it) {
        // The file name is filled in last, so a percent sign followed by a digit inside it is not
        // taken for a place marker.
        entries.append(QString("{\"id\":%1,\"filename\":%2}")
                               .arg(it.key())
                               .arg(ObjectJsonText::text(RecordJson::resourcePathText(it.value().filename))));
    }
    return indent + ObjectJsonText::list(entries);
}

QString AnimParticleImageListData::getFilename(int id) const
{
    if (id < 0)
        return AnimationData::getParticleImagePath(id);
    if (mImages.contains(id))
        return mImages.value(id).filename;
    return regularFile(id);
}

int AnimParticleImageListData::getVacantId() const
{
    int id = 1;
    // The lowest free id from 1 up: with 1, 2 and 4 in use the result is 3.
    while (mImages.contains(id))
        id++;
    return id;
}

QMap<int, QString> AnimParticleImageListData::filenames() const
{
    QMap<int, QString> names;
    for (auto it = mImages.constBegin(); it != mImages.constEnd(); ++it)
        names.insert(it.key(), it.value().filename);
    return names;
}

namespace {

QString trList(const char *text)
{
    return QCoreApplication::translate("AnimParticleImageListData", text);
}

bool inTransaction()
{
    UndoRedo *undoRedo = UndoRedo::instance();
    return undoRedo && undoRedo->inTransaction();
}

} // namespace

QVariant AnimParticleImageListData::addImage(int animationId, const QString &filename)
{
    if (!DataSupport::fileExists(filename))
        return trList("File not found.");
    const QString source = QDir::cleanPath(QFileInfo(filename).absoluteFilePath());
    const QString project = projectPath();
    if (project.isEmpty())
        return trList("Couldn't save image.");
    // The slash keeps a sibling folder out of the test: /work/game2/a.png does not lie in
    // /work/game.
    if (source.startsWith(project + '/'))
        return trList("May not select a image file in project directory.");
    const QImage image(source);
    if (image.isNull())
        return trList("Couldn't load as image");
    if (isProjectList()) {
        // A new image of the open project is always undoable: in the caller's transaction or
        // in a step of its own.
        const int id = getVacantId();
        const QVariant result = withStep("addAnimParticleImage", [&] {
            return ModifyAnimParticleImageListDataCommand::RegisterAddImage(image, id,
                                                                            AnimationData::getAnimationLinkJson(animationId));
        });
        // A bool from the command is turned into the new id; any other result is handed to the
        // caller as it is, like the messages above.
        return result.type() == QVariant::Bool ? QVariant(id) : result;
    }
    const int id = getVacantId();
    const QString target = regularFile(id);
    // The PNG is written before the image is listed, so a failed write leaves the list as it was.
    if (!image.save(target, "PNG"))
        return trList("Couldn't save image.");
    mImages.insert(id, { image, target });
    return id;
}

void AnimParticleImageListData::addImage(int id, const QImage &image)
{
    if (isProjectList() && inTransaction())
        ModifyAnimParticleImageListDataCommand::RegisterAddImage(image, id, AnimationData::getAnimationLinkJson(-1));
    else
        mImages.insert(id, { image, getFilename(id) });
}

void AnimParticleImageListData::removeImage(int animationId, int imageId)
{
    if (!isProjectList()) {
        mImages.remove(imageId);
        return;
    }
    // The layers lose their templateId before the image goes, all within one sequence, so undo
    // treats both as one change.
    withStep("removeAnimParticleImage", [&] {
        TreeDataTemplate<AnimationData> &animations = ProjectData::instance()->collection<AnimationData>();
        for (int id : animations.getIdList()) {
            AnimationData *animation = animations.getData(id);
            if (!animation || animation->type != AnimationData::Particle)
                continue;
            // The loop runs over a copy, since setParticleValue changes the animation's own list.
            for (const AnimParticle &layer : QList<AnimParticle>(animation->particleList)) {
                if (layer.intField("templateId") == imageId)
                    animation->setParticleValue(layer.id(), "templateId", -1);
            }
        }
        return ModifyAnimParticleImageListDataCommand::RegisterDeleteImage(imageId,
                                                                           AnimationData::getAnimationLinkJson(animationId));
    });
}

bool AnimParticleImageListData::saveFiles()
{
    ProjectData *project = ProjectData::instance();
    for (auto it = mImages.begin(); it != mImages.end(); ++it) {
        const QString target = regularFile(it.key());
        // A missing file stays named as it was, like the other resources of the project.
        if (it.value().filename == target || !DataSupport::fileExists(it.value().filename))
            continue;
        if (!DataSupport::copyFile(it.value().filename, target))
            return false;
        if (project)
            project->copyDigest(it.value().filename, target);
        // Each copied entry takes its new name at once, so after a failed copy another call goes
        // on with the rest.
        it.value().filename = target;
    }
    return true;
}

bool AnimParticleImageListData::isProjectList() const
{
    ProjectData *project = ProjectData::instance();
    // Compared by address: a copy holding the same images is not the project's list.
    return UndoRedo::instance() && project && &project->animParticleImageList() == this;
}

QVariant AnimParticleImageListData::withStep(const char *name, const std::function<QVariant()> &edit)
{
    UndoRedo *undoRedo = UndoRedo::instance();
    // Only the call that opened the sequence closes it; inside a caller's transaction the edit
    // just joins in.
    const bool opened = !undoRedo->inTransaction();
    if (opened)
        undoRedo->beginSequence(name);
    const QVariant result = edit();
    if (opened)
        undoRedo->endSequence();
    return result;
}
