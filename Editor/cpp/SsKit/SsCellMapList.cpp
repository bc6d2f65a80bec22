/*
 * Walks a pack and, recursively, the packs its parts refer to, filling a slot for each cell map
 * found and loading its image. Slots keep the project's numbering, so a map that was not reached
 * leaves its slot null and entry() returns nullptr for it. Entries point into the project's own
 * list, which must outlive them and stay in place.
 */
#include "SsCellMapList.h"

#include "SSTextureFactory.h"
#include "SsProject.h"

#include <cstdio>

void SsCellMapList::set(const SsProject *project, const SsAnimePack *pack)
{
    _entries.clear();
    _entries.resize(project->cellmapList.size());
    _count = 0;
    std::vector<bool> visited(project->animeList.size(), false);
    add(project, pack, visited);
}

// Each pack once, however many instance parts play it.
void SsCellMapList::add(const SsProject *project, const SsAnimePack *pack, std::vector<bool> &visited)
{
    const size_t packIndex = static_cast<size_t>(pack - project->animeList.data());
    if (packIndex < visited.size()) {
        if (visited[packIndex])
            return;
        // Marked before the recursion below, so packs that refer to each other in a circle still
        // end.
        visited[packIndex] = true;
    }
    for (int index : pack->cellMapIndices)
        addMap(project, index);
    for (const SsPart &part : pack->model.partList) {
        if (part.refEffectIndex >= 0) {
            for (const SsEffectEmitter &emitter : project->effectList[static_cast<size_t>(part.refEffectIndex)].emitters) {
                if (emitter.cellMap >= 0)
                    addMap(project, emitter.cellMap);
            }
        }
        if (part.refPackIndex >= 0)
            add(project, &project->animeList[static_cast<size_t>(part.refPackIndex)], visited);
    }
}

void SsCellMapList::addMap(const SsProject *project, int index)
{
    Entry &entry = _entries[static_cast<size_t>(index)];
    // A map shared by several packs or emitters is loaded once and counted once in size().
    if (entry.cellMap)
        return;
    entry.cellMap = &project->cellmapList[static_cast<size_t>(index)];
    ++_count;
    entry.texture = SSTextureFactory::create();
    // A failed load is only reported: the entry keeps its texture object and still counts.
    if (entry.texture && !entry.texture->Load(entry.cellMap->imageFile.c_str()))
        std::fprintf(stderr, "SpriteStudio: cannot load the image %s\n", entry.cellMap->imageFile.c_str());
}

const SsCellMapList::Entry *SsCellMapList::entry(int projectCellMap) const
{
    if (projectCellMap < 0 || static_cast<size_t>(projectCellMap) >= _entries.size()
            || !_entries[static_cast<size_t>(projectCellMap)].cellMap)
        return nullptr;
    return &_entries[static_cast<size_t>(projectCellMap)];
}
