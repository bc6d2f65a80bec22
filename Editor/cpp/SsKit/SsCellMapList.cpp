#include "SsCellMapList.h"

#include "SSTextureFactory.h"
#include "SsProject.h"

#include <cstdio>

void SsCellMapList::set(const SsProject *project, const SsAnimePack *pack)
{
    _entries.clear();
    _entries.resize(project->cellmapList.size());
    _count = 0;
    add(project, pack, 0);
}

void SsCellMapList::add(const SsProject *project, const SsAnimePack *pack, int depth)
{
    // The loader refuses circles of instances; the depth only bounds the walk.
    if (depth > static_cast<int>(project->animeList.size()))
        return;
    for (int index : pack->cellMapIndices) {
        Entry &entry = _entries[static_cast<size_t>(index)];
        if (entry.cellMap)
            continue;
        entry.cellMap = &project->cellmapList[static_cast<size_t>(index)];
        ++_count;
        entry.texture = SSTextureFactory::create();
        if (entry.texture && !entry.texture->Load(entry.cellMap->imageFile.c_str()))
            std::fprintf(stderr, "SpriteStudio: cannot load the image %s\n", entry.cellMap->imageFile.c_str());
    }
    for (const SsPart &part : pack->model.partList) {
        if (part.refPackIndex >= 0)
            add(project, &project->animeList[static_cast<size_t>(part.refPackIndex)], depth + 1);
    }
}

const SsCellMapList::Entry *SsCellMapList::entry(int projectCellMap) const
{
    if (projectCellMap < 0 || static_cast<size_t>(projectCellMap) >= _entries.size()
            || !_entries[static_cast<size_t>(projectCellMap)].cellMap)
        return nullptr;
    return &_entries[static_cast<size_t>(projectCellMap)];
}
