// Broad phase over a linear quadtree: every registered node is filed into the smallest cell that
// holds its box, and only nodes of one cell, or of a cell and one of its ancestors, are offered
// to the callback as candidate pairs.
#pragma once

#include "2d/CCNode.h"
#include "base/CCRef.h"
#include "collision/CollisionNodeList.h"
#include "collision/CollisionNodeMap.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CollisionDetaction : public cocos2d::Ref {
public:
    using Callback = std::function<void(CollisionNode*, CollisionNode*)>;
    static constexpr int kMaxLevel = 8;
    // How far beyond the box it is filed by a wall query's node may reach during its wall step
    // (the touch probes and the corrections around its areas).
    static constexpr float kWallReach = 8.0f;

    CollisionDetaction() = default;
    ~CollisionDetaction() override;

    // The tree spans the node's content size down to the given level (0 to 8); with removeOnExit
    // the tree empties itself when the node leaves the scene.
    virtual bool init(cocos2d::Node* node, int level, bool removeOnExit, const Callback& callback);
    virtual void clear();
    // Every candidate pair of all registered nodes.
    virtual void update();
    virtual void addCollisionNode(CollisionNode* node);
    virtual void removeCollisionNode(cocos2d::Node* owner);
    virtual void removeCollisionNode(CollisionNode* node);
    virtual void registerNode(CollisionNode* node);
    virtual void checkCell(int cell, CollisionNodeList* stack);
    virtual void onHit(CollisionNode* a, CollisionNode* b);
    virtual void checkNodeList(CollisionNodeList* a, CollisionNodeList* b);

    // Refiles every node without reporting pairs.
    void updateCells();
    // Files again the nodes marked stale, then reports every node the queried one may touch (the
    // queried node always second), in the order of the node list.
    void checkNode(CollisionNode* node);
    // Takes note of a node of this detection to be filed again before the next query.
    void addStaleNode(CollisionNode* node);
    // The mark of the last query while it was for this node and nothing that could change its
    // answer happened since (no node filed, unfiled, added, removed or marked stale, no other
    // query): a query asked again then answers as before. 0 otherwise.
    std::uint64_t getQueryMark(const CollisionNode* node) const
    {
        return node && node == _queried && _changes == _queriedAt ? _changes : 0;
    }

    const cocos2d::Size& getCellSize() const { return _cellSize; }
    int getCellCount() const { return _cellCount; }
    int getLevel() const { return _level; }
    CollisionNodeList* getNodeList() const { return _nodeList; }
    CollisionNodeList* getCell(int cell) const;
    // Interleaves the low 16 bits of x into the even bits and those of y into the odd bits.
    static unsigned int morton(unsigned int x, unsigned int y);
    // The first cell of a level: (4^level - 1) / 3.
    static int levelOffset(int level);

private:
    // A boxed node of a pair search, by its box's left edge.
    struct SweepEntry {
        float minX;
        bool inFirst;
        std::uint32_t index;
        const cocos2d::Rect* box;
    };
    // The boxed nodes of the two lists (or of one, same) by their left edges, into _sweepEntries.
    void sortSweepEntries(const std::vector<CollisionNode*>& first, const std::vector<CollisionNode*>& second,
                          bool same);
    // The node's pair box where its owner is now.
    static cocos2d::Rect currentPairBox(const CollisionNode* node);
    // Adds the nodes of a cell list that may meet the queried node, whose box is given.
    static void collectMeeting(const cocos2d::Vector<CollisionNode*>& nodes, CollisionNode* node,
                               const cocos2d::Rect& box, std::vector<CollisionNode*>& meeting);
    // The same for a cell and every cell below it.
    void collectMeetingInCell(int cell, CollisionNode* node, const cocos2d::Rect& box,
                              std::vector<CollisionNode*>& meeting) const;
    void refileStaleNodes(const CollisionNode* query);
    void clearCells();
    void unfile(CollisionNode* node);
    int cellOfBox(float left, float right, float bottom, float top) const;
    void fillCells();

    Callback _callback;
    std::function<void()> _savedExitCallback;
    cocos2d::Node* _node = nullptr;
    CollisionNodeMap* _cellMap = nullptr;
    CollisionNodeList* _nodeList = nullptr;
    cocos2d::Size _cellSize;
    int _cellCount = 0;
    int _level = 0;
    unsigned int _pass = 0; // counts the fillings of the cells
    // Nodes whose owners moved or changed since their filing, each once.
    std::vector<CollisionNode*> _staleNodes;
    // Counts what may change a query's answer; the last query and the count it left.
    std::uint64_t _changes = 0;
    const CollisionNode* _queried = nullptr;
    std::uint64_t _queriedAt = 0;
    unsigned int _powers[10] = {1, 4, 16, 64, 256, 1024, 4096, 16384, 65536, 262144};
    // The cell lists by cell number (the map keeps them alive).
    std::vector<CollisionNodeList*> _cells;
    // A pair search's working lists, kept from one search to the next: a pass offers up to
    // hundreds of thousands of pairs every tick, and new blocks of that size each time cost more
    // than the search.
    std::vector<CollisionNode*> _firstNodes;
    std::vector<CollisionNode*> _secondNodes;
    // The pairs of a search that the sweep does not find in order, to be put in order: node
    // indices of one list each.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _pairs;
    std::vector<SweepEntry> _sweepEntries;
    // A one-node query's list of the nodes it meets, kept the same way: each object's wall step
    // asks for hundreds.
    std::vector<CollisionNode*> _meeting;
};
