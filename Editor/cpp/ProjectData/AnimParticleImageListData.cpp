#include "AnimParticleImageListData.h"

#include "AnimationData.h"
#include "ObjectJsonText.h"
#include "ProjectData.h"
#include "RecordJson.h"
#include "tool/JsonWrapper.h"

#include <QDir>

#include <memory>

namespace {

QString projectPath()
{
    ProjectData *project = ProjectData::instance();
    return project ? project->getProjectPath() : QString();
}

QString regularFile(int id)
{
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
