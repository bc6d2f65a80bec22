#ifndef SCENEFILTEREFFECT_H
#define SCENEFILTEREFFECT_H

#include "FilterEffect.h"
#include "IdFieldRef.h"

#include <QJsonObject>
#include <QString>

// A filter effect that a scene applies to one of its layers (by index). A plain value.
class SceneFilterEffect
{
public:
    // The compact text the scene edit command carries, and its reader (null after a logged failure).
    QString toJson() const;
    static SceneFilterEffect *fromJson(const QString &text);

    // The entry as a member of the scene's list, on one line.
    QString itemJson() const;
    // Reads an entry of the scene's list; throws JsonWrapperException when it is no object.
    static SceneFilterEffect fromItem(const QJsonValue &item);

    // "layer name:effect label", as the scene's filter effect list shows the entry.
    QString getText(const class SceneData &scene) const;

    // The image of the effect, for the target "imageId".
    IdFieldRef findIdField(const class PropertyHash &target);

    bool operator==(const SceneFilterEffect &other) const
    {
        return id == other.id && disabled == other.disabled && layerIndex == other.layerIndex
               && filterEffect == other.filterEffect;
    }

    int id = -1;
    bool disabled = false;
    int layerIndex = -1;
    FilterEffect filterEffect;
};

#endif // SCENEFILTEREFFECT_H
