// The courses of the running scene, built once at its start and found by part id.
#include "scene/Scene.h"

#include "data/ScenePartOthersData.h"
#include "object/OthersCourse.h"

namespace vexa {

// Visits the parts layer by layer, in list order. A missing layer list counts as zero layers, a
// layer without a part list is passed over, and entries of another type fail the cast and are
// skipped, so the visitor gets no null.
void Scene::forEachOthersPart(const std::function<void(data::ScenePartOthersData*)>& visit) const
{
    auto* layers = getSceneData()->getLayerList();
    const int layerCount = layers ? static_cast<int>(layers->count()) : 0;
    for (int index = 0; index < layerCount; ++index) {
        cocos2d::__Array* parts = getSceneData()->getScenePartOthersList(index);
        for (ssize_t i = 0; parts && i < parts->count(); ++i) {
            if (auto* part = dynamic_cast<data::ScenePartOthersData*>(parts->getObjectAtIndex(i)))
                visit(part);
        }
    }
}

// Starts from a new dictionary, so a second call drops the courses of the first.
void Scene::createOthersCourses()
{
    setOthersCourseList(cocos2d::__Dictionary::create());
    forEachOthersPart([this](data::ScenePartOthersData* part) {
        const int type = part->getOthersType();
        if (type != data::ScenePartOthersData::LineCourse && type != data::ScenePartOthersData::CurveCourse &&
            type != data::ScenePartOthersData::CircleCourse)
            return;
        const int id = static_cast<int>(part->getId());
        // A part whose course can't be made gets no entry. Of two parts with the same id, the
        // later one holds.
        if (OthersCourse* course = OthersCourse::createForPart(id, part->getPart(), getSceneData()))
            getOthersCourseList()->setObject(course, id);
    });
}

// Gives null for an unknown id, and also before the courses are built.
OthersCourse* Scene::getOthersCourse(int id) const
{
    cocos2d::__Dictionary* courses = getOthersCourseList();
    return courses ? dynamic_cast<OthersCourse*>(courses->objectForKey(id)) : nullptr;
}

} // namespace vexa
