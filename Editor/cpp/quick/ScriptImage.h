#ifndef SCRIPTIMAGE_H
#define SCRIPTIMAGE_H

#include <QObject>
#include <QVariant>

// One image of the project as plug-in scripts see it; -1 and null once the image is gone.
class ScriptImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id)
    Q_PROPERTY(QVariant name READ name)
    Q_PROPERTY(int width READ width)
    Q_PROPERTY(int height READ height)
public:
    ScriptImage(int imageId, QObject *parent = nullptr);

    int id() const;
    QVariant name() const;
    int width() const;
    int height() const;

private:
    int mImageId;
};

#endif // SCRIPTIMAGE_H
