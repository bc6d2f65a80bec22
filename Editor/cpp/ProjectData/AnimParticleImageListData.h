#ifndef ANIMPARTICLEIMAGELISTDATA_H
#define ANIMPARTICLEIMAGELISTDATA_H

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class JsonWrapper;

// One particle image of the project: the decoded image and its file.
struct AnimParticleImage {
    QImage image;
    QString filename;
};

// The project's own particle images (ids 1 and more), which particle layers name by their
// templateId; ids -1 to -31 name the editor's built-in images.
class AnimParticleImageListData : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBuiltInImageCount = 31;

    explicit AnimParticleImageListData(QObject *parent = nullptr);
    AnimParticleImageListData &operator=(const AnimParticleImageListData &other);

    // Reads the array: entries of id and file name, or bare ids of files at their regular
    // place. A file name that leads outside the project folder is not used: the entry takes
    // the regular file of its id.
    static AnimParticleImageListData *fromJson(const JsonWrapper &json);
    // "[ {"id":1,"filename":"img/particle001.png}, ... ]" in ascending id order, names inside
    // the project folder relative to it.
    QString toJson(const QString &indent = QString()) const;

    // The built-in resource for a negative id, the entry's file, else the regular file.
    QString getFilename(int id) const;
    QList<int> getIdList() const { return mImages.keys(); }
    int getVacantId() const;
    bool contains(int id) const { return mImages.contains(id); }
    AnimParticleImage image(int id) const { return mImages.value(id); }
    void setImage(int id, const AnimParticleImage &image) { mImages.insert(id, image); }
    void removeImage(int id) { mImages.remove(id); }
    void clear() { mImages.clear(); }
    // The file names by id, as the undo service keeps them for the next save.
    QMap<int, QString> filenames() const;

    // Imports an image file from outside the project as a new image; its id, or a message.
    // Undoable inside a transaction (the animation id only leads the view back).
    QVariant addImage(int animationId, const QString &filename);
    // The image of an id whose file the asset import has put in place.
    void addImage(int id, const QImage &image);
    // Removes an image; layers that drew with it draw with none.
    void removeImage(int animationId, int imageId);
    // Puts every image file at its regular place in the project; false when a copy fails.
    bool saveFiles();

private:
    // The open project's list, whose changes go through the undo stack.
    bool isProjectList() const;
    // Runs edit in the open transaction, or in a step of its own.
    static QVariant withStep(const char *name, const std::function<QVariant()> &edit);

    QMap<int, AnimParticleImage> mImages;
};

#endif // ANIMPARTICLEIMAGELISTDATA_H
