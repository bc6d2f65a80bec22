// The cell maps an animation shows, each with its texture, indexed like the project's list.
#ifndef SSCELLMAPLIST_H
#define SSCELLMAPLIST_H

#include "ISSTexture.h"

#include <memory>
#include <vector>

class SsProject;
struct SsAnimePack;
struct SsCellMap;

class SsCellMapList {
public:
    struct Entry {
        const SsCellMap *cellMap = nullptr;
        std::unique_ptr<ISSTexture> texture;
    };

    // The pack's cell maps, those its effects draw from and those of the packs its instance
    // parts play; a texture each when a texture factory exists.
    void set(const SsProject *project, const SsAnimePack *pack);
    size_t size() const { return _count; }
    const Entry *entry(int projectCellMap) const;

private:
    void add(const SsProject *project, const SsAnimePack *pack, std::vector<bool> &visited);
    void addMap(const SsProject *project, int index);

    std::vector<Entry> _entries;
    size_t _count = 0;
};

#endif // SSCELLMAPLIST_H
