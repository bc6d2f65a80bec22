#include "collision/CollisionDetaction.h"

#include "base/ccMacros.h"
#include "collision/ObjectCollision.h"
#include "object/Object.h"

#include <algorithm>
#include <cmath>

CollisionDetaction::~CollisionDetaction()
{
    clear();
}

bool CollisionDetaction::init(cocos2d::Node* node, int level, bool removeOnExit, const Callback& callback)
{
    clear();
    level = std::max(0, std::min(kMaxLevel, level));
    _callback = callback;
    _nodeList = CollisionNodeList::create();
    _nodeList->retain();
    _cellMap = CollisionNodeMap::create();
    _cellMap->retain();
    _node = node;
    CC_SAFE_RETAIN(_node);
    if (_node && removeOnExit) {
        _savedExitCallback = _node->getOnExitCallback();
        _node->setOnExitCallback([this]() {
            const std::function<void()> saved = _savedExitCallback;
            if (saved)
                saved();
            clear();
        });
    }
    const float divisions = static_cast<float>(1 << level);
    const cocos2d::Size size = _node ? _node->getContentSize() : cocos2d::Size::ZERO;
    _cellSize = cocos2d::Size(size.width / divisions, size.height / divisions);
    _level = level;
    _cellCount = static_cast<int>((_powers[level + 1] - 1) / 3);
    _cells.clear();
    clearCells();
    for (int i = 0; i < _cellCount; ++i)
        _cells.push_back(_cellMap->at(_cellMap->insert(CollisionNodeList::create())));
    return true;
}

void CollisionDetaction::clear()
{
    ++_changes;
    if (_node)
        _node->setOnExitCallback(_savedExitCallback);
    if (_nodeList)
        for (CollisionNode* node : _nodeList->getList())
            node->setDetaction(nullptr);
    _staleNodes.clear();
    CC_SAFE_RELEASE_NULL(_nodeList);
    CC_SAFE_RELEASE_NULL(_node);
    CC_SAFE_RELEASE_NULL(_cellMap);
    _cells.clear();
    _callback = nullptr;
    _savedExitCallback = nullptr;
}

CollisionNodeList* CollisionDetaction::getCell(int cell) const
{
    return cell >= 0 && cell < static_cast<int>(_cells.size()) ? _cells[static_cast<size_t>(cell)] : nullptr;
}

unsigned int CollisionDetaction::morton(unsigned int x, unsigned int y)
{
    auto spread = [](unsigned int v) {
        v &= 0xffffu;
        v = (v | (v << 8)) & 0x00ff00ffu;
        v = (v | (v << 4)) & 0x0f0f0f0fu;
        v = (v | (v << 2)) & 0x33333333u;
        v = (v | (v << 1)) & 0x55555555u;
        return v;
    };
    return spread(x) | (spread(y) << 1);
}

int CollisionDetaction::levelOffset(int level)
{
    return ((1 << (2 * level)) - 1) / 3;
}

void CollisionDetaction::addCollisionNode(CollisionNode* node)
{
    if (!_nodeList || !node)
        return;
    _nodeList->pushBack(node);
    node->setDetaction(this);
    // Filed before the next query looks for it; the mark, which the new node always takes, counts
    // the change.
    node->markStale();
}

void CollisionDetaction::addStaleNode(CollisionNode* node)
{
    ++_changes;
    _staleNodes.push_back(node);
}

void CollisionDetaction::refileStaleNodes(const CollisionNode* query)
{
    // Filing reads areas and moves nothing, so no node turns stale meanwhile. The query is filed
    // anew by itself.
    for (CollisionNode* node : _staleNodes) {
        node->setStale(false);
        if (node == query)
            continue;
        unfile(node);
        registerNode(node);
    }
    _staleNodes.clear();
}

void CollisionDetaction::removeCollisionNode(cocos2d::Node* owner)
{
    if (!_nodeList)
        return;
    for (CollisionNode* node : _nodeList->getList()) {
        if (node->getNode() == owner) {
            removeCollisionNode(node);
            return;
        }
    }
}

void CollisionDetaction::removeCollisionNode(CollisionNode* node)
{
    if (!_nodeList || !node)
        return;
    // Out of its cell as well, so that a removed owner is never offered again; unfiling counts
    // the change.
    unfile(node);
    if (node->isStale())
        _staleNodes.erase(std::find(_staleNodes.begin(), _staleNodes.end(), node));
    node->setDetaction(nullptr);
    _nodeList->removeCollisionNode(node);
}

int CollisionDetaction::cellOfBox(float left, float right, float bottom, float top) const
{
    const cocos2d::Size size = _node ? _node->getContentSize() : cocos2d::Size::ZERO;
    if (left < 0.0f || bottom < 0.0f || right > size.width || top > size.height || _cellSize.width <= 0.0f ||
        _cellSize.height <= 0.0f)
        return 0;
    // A box that ends exactly on the far edge still lies in the last row or column of the grid.
    const int last = (1 << _level) - 1;
    auto column = [&](float v, float cell) {
        return static_cast<unsigned int>(std::min(last, static_cast<int>(std::trunc(v / cell))));
    };
    const unsigned int m1 = morton(column(right, _cellSize.width), column(bottom, _cellSize.height));
    const unsigned int m2 = morton(column(left, _cellSize.width), column(top, _cellSize.height));
    const unsigned int x = m1 ^ m2;
    int t = 0;
    for (int i = 1; i <= _level; ++i) {
        if (((x >> (2 * (i - 1))) & 3u) != 0)
            t = i;
    }
    const long cell = static_cast<long>(m1 >> (2 * t)) + static_cast<long>((_powers[_level - t] - 1) / 3);
    return cell < 0 || cell >= _cellCount ? 0 : static_cast<int>(cell);
}

void CollisionDetaction::registerNode(CollisionNode* n)
{
    cocos2d::Node* owner = n ? n->getNode() : nullptr;
    if (!owner || _cells.empty())
        return;
    ++_changes;
    n->clearPairBox();
    n->setFiledPosition(owner->getPosition());
    cocos2d::Vec2 c = owner->getPosition();
    cocos2d::Size h = owner->getContentSize();
    vexa::Object* object = n->getObject();
    if (object && n->getId() != 1) {
        // An object's node has no size of its own: it is measured by its areas (connection points
        // aside), so that objects whose areas meet always share a cell or an ancestor. Without
        // hit or attack areas it meets no one and is not filed.
        cocos2d::Rect r;
        if (!object->getObjectCollision() || !object->getObjectCollision()->getPairRect(r)) {
            n->setCellIndex(-1);
            return;
        }
        c = cocos2d::Vec2(r.getMidX(), r.getMidY());
        h = r.size;
        // Pairs whose boxes are apart by more than 1.2 give nothing: both handlers widen a box
        // by 0.6 at most.
        n->setPairBox(cocos2d::Rect(r.origin.x - 0.6f, r.origin.y - 0.6f, r.size.width + 1.2f, r.size.height + 1.2f));
    } else if (object) {
        // Without wall areas it is no wall to any other: it is filed again by its own wall step
        // once it has some.
        cocos2d::Rect r;
        if (!object->getAreaTotalRect(0, r.origin, r.size)) {
            n->setCellIndex(-1);
            return;
        }
        const cocos2d::Vec2 d = object->getPosition() - object->getOldPosition();
        if (d != cocos2d::Vec2::ZERO) {
            // Scene positions grow downwards: where the areas were before the move.
            r.merge(cocos2d::Rect(r.origin.x - d.x, r.origin.y + d.y, r.size.width, r.size.height));
        }
        c = cocos2d::Vec2(r.getMidX(), r.getMidY());
        h = r.size;
        // A wall query offers only the nodes whose boxes, as filed for the cells, meet its own.
        n->setPairBox(cocos2d::Rect(c.x - h.width - kWallReach, c.y - h.height - kWallReach,
                                    2.0f * (h.width + kWallReach), 2.0f * (h.height + kWallReach)));
    }
    // The cell holds the pair box too: two nodes whose pair boxes meet are then always in one cell
    // or in a cell and one below it.
    cocos2d::Rect reach(c.x - h.width, c.y - h.height, 2.0f * h.width, 2.0f * h.height);
    if (n->hasPairBox())
        reach.merge(n->getPairBox());
    const int cell = cellOfBox(reach.getMinX(), reach.getMaxX(), reach.getMinY(), reach.getMaxY());
    CollisionNodeList* list = _cells[static_cast<size_t>(cell)];
    // A node filed in this pass is in the list of its cell index and no other, unless it was filed
    // again elsewhere: only then is the list searched.
    const bool filed = n->getFiledPass() == _pass && (n->getCellIndex() == cell || list->contains(n));
    n->setCellIndex(cell);
    if (!filed) {
        list->pushBack(n);
        n->setFiledPass(_pass);
    }
}

void CollisionDetaction::unfile(CollisionNode* node)
{
    ++_changes;
    if (CollisionNodeList* cell = getCell(node->getCellIndex()))
        cell->removeCollisionNode(node);
    node->setFiledPass(0);
}

void CollisionDetaction::clearCells()
{
    ++_changes;
    _cellMap->clear();
    // A new pass: every node's mark of an earlier filing is out of date.
    if (++_pass == 0)
        ++_pass;
}

void CollisionDetaction::fillCells()
{
    // Every node left unfiled is filed by the next query.
    if (_nodeList && _nodeList->size() < 2) {
        for (CollisionNode* node : _nodeList->getList())
            node->markStale();
        return;
    }
    for (CollisionNode* node : _staleNodes)
        node->setStale(false);
    _staleNodes.clear();
    for (CollisionNode* node : _nodeList->getList())
        registerNode(node);
}

void CollisionDetaction::updateCells()
{
    if (!_cellMap)
        return;
    clearCells();
    if (_nodeList)
        fillCells();
}

void CollisionDetaction::update()
{
    if (!_cellMap)
        return;
    clearCells();
    if (!_nodeList)
        return;
    fillCells();
    if (_nodeList->size() < 2)
        return;
    checkCell(0, CollisionNodeList::create());
}

void CollisionDetaction::checkCell(int cell, CollisionNodeList* stack)
{
    CollisionNodeList* list = getCell(cell);
    if (!list)
        return;
    checkNodeList(list, list);
    checkNodeList(list, stack);
    ssize_t pushed = 0;
    for (int child = 4 * cell + 1; child <= 4 * cell + 4; ++child) {
        if (child < 0 || child >= _cellCount)
            continue;
        if (pushed == 0 && list->size() > 0) {
            for (CollisionNode* node : list->getList())
                stack->pushBack(node);
            pushed = list->size();
        }
        checkCell(child, stack);
    }
    for (ssize_t i = 0; i < pushed; ++i)
        stack->getList().popBack();
}

void CollisionDetaction::onHit(CollisionNode* a, CollisionNode* b)
{
    if (_callback)
        _callback(a, b);
}

namespace {

// Hands the index pairs of the nodes of the two lists (or of one, same) whose boxes meet,
// unordered, to visit, which answers whether to go on; entries are the boxed nodes by their
// left edges. False when visit stopped it.
template <typename Entries, typename Visit>
bool visitMeetingPairs(const std::vector<CollisionNode*>& first, const std::vector<CollisionNode*>& second, bool same,
                       const Entries& entries, Visit&& visit)
{
    const std::uint32_t firstCount = static_cast<std::uint32_t>(first.size());
    const std::uint32_t secondCount = static_cast<std::uint32_t>(second.size());
    // A node without a box meets every other; each such pair is taken once, by the unboxed side
    // (the earlier of two unboxed nodes of one list).
    auto ordered = [&visit, same](std::uint32_t i, std::uint32_t j) { return same && j < i ? visit(j, i) : visit(i, j); };
    for (std::uint32_t i = 0; i < firstCount; ++i) {
        if (first[i]->hasPairBox())
            continue;
        for (std::uint32_t j = 0; j < secondCount; ++j)
            if ((!same || (j != i && (second[j]->hasPairBox() || j > i))) && !ordered(i, j))
                return false;
    }
    for (std::uint32_t j = 0; !same && j < secondCount; ++j) {
        if (second[j]->hasPairBox())
            continue;
        for (std::uint32_t i = 0; i < firstCount; ++i)
            if (first[i]->hasPairBox() && !visit(i, j))
                return false;
    }
    for (size_t p = 0; p < entries.size(); ++p) {
        const float right = entries[p].box->getMaxX();
        for (size_t q = p + 1; q < entries.size() && entries[q].minX <= right; ++q) {
            if ((!same && entries[p].inFirst == entries[q].inFirst) || !entries[p].box->intersectsRect(*entries[q].box))
                continue;
            const bool goOn = same ? ordered(entries[p].index, entries[q].index)
                              : entries[p].inFirst ? visit(entries[p].index, entries[q].index)
                                                   : visit(entries[q].index, entries[p].index);
            if (!goOn)
                return false;
        }
    }
    return true;
}

} // namespace

void CollisionDetaction::checkNodeList(CollisionNodeList* a, CollisionNodeList* b)
{
    if (!a || !b)
        return;
    // Copies, each node held, guard against a callback that changes the lists.
    _firstNodes.assign(a->getList().begin(), a->getList().end());
    if (a != b)
        _secondNodes.assign(b->getList().begin(), b->getList().end());
    const std::vector<CollisionNode*>& first = _firstNodes;
    const std::vector<CollisionNode*>& second = a == b ? _firstNodes : _secondNodes;
    for (CollisionNode* node : first)
        node->retain();
    if (a != b)
        for (CollisionNode* node : second)
            node->retain();
    // Only the pairs whose boxes meet are offered, in the order of the lists: within one list
    // (i, j) for i < j, i outer; across two lists every (x of a, y of b), x outer.
    const bool same = a == b;
    sortSweepEntries(first, second, same);
    auto offer = [this, &first, &second](std::uint32_t i, std::uint32_t j) {
        if (first.at(i) != second.at(j))
            onHit(first.at(i), second.at(j));
        return true;
    };
    // Nodes laid over each other come out of the sweep in list order already: a first sweep that
    // stops at the first pair out of order tells, and a pile's millions of pairs are then offered
    // as the second finds them, never held.
    bool begun = false;
    std::pair<std::uint32_t, std::uint32_t> last;
    auto follows = [&begun, &last](std::uint32_t i, std::uint32_t j) {
        const std::pair<std::uint32_t, std::uint32_t> pair(i, j);
        const bool after = !begun || !(pair < last);
        begun = true;
        last = pair;
        return after;
    };
    if (visitMeetingPairs(first, second, same, _sweepEntries, follows)) {
        visitMeetingPairs(first, second, same, _sweepEntries, offer);
    } else {
        visitMeetingPairs(first, second, same, _sweepEntries, [this](std::uint32_t i, std::uint32_t j) {
            _pairs.emplace_back(i, j);
            return true;
        });
        std::sort(_pairs.begin(), _pairs.end());
        for (const auto& pair : _pairs)
            offer(pair.first, pair.second);
        _pairs.clear();
    }
    for (CollisionNode* node : first)
        node->release();
    if (a != b)
        for (CollisionNode* node : second)
            node->release();
}

void CollisionDetaction::sortSweepEntries(const std::vector<CollisionNode*>& first,
                                          const std::vector<CollisionNode*>& second, bool same)
{
    // The boxed nodes of both lists by their left edges: a node meets only those that start
    // before its right edge.
    std::vector<SweepEntry>& entries = _sweepEntries;
    entries.clear();
    for (std::uint32_t i = 0; i < first.size(); ++i)
        if (first[i]->hasPairBox())
            entries.push_back({first[i]->getPairBox().getMinX(), true, i, &first[i]->getPairBox()});
    for (std::uint32_t j = 0; !same && j < second.size(); ++j)
        if (second[j]->hasPairBox())
            entries.push_back({second[j]->getPairBox().getMinX(), false, j, &second[j]->getPairBox()});
    // Equal left edges keep the order of the lists, so that a pile of nodes on one spot gives its
    // pairs in list order.
    std::sort(entries.begin(), entries.end(), [](const SweepEntry& l, const SweepEntry& r) {
        if (l.minX != r.minX)
            return l.minX < r.minX;
        return l.inFirst != r.inFirst ? l.inFirst : l.index < r.index;
    });
}

cocos2d::Rect CollisionDetaction::currentPairBox(const CollisionNode* node)
{
    // An object's box is in layer space, its position in scene space, which grows downwards.
    const cocos2d::Vec2 d = node->getNode()->getPosition() - node->getFiledPosition();
    const cocos2d::Rect& box = node->getPairBox();
    return cocos2d::Rect(box.origin.x + d.x, box.origin.y - d.y, box.size.width, box.size.height);
}

void CollisionDetaction::collectMeeting(const cocos2d::Vector<CollisionNode*>& nodes, CollisionNode* node,
                                        const cocos2d::Rect& box, std::vector<CollisionNode*>& meeting)
{
    // A node without a box may meet any.
    const bool boxed = node->hasPairBox();
    for (CollisionNode* other : nodes)
        if (other != node && (!boxed || !other->hasPairBox() || currentPairBox(other).intersectsRect(box)))
            meeting.push_back(other);
}

void CollisionDetaction::collectMeetingInCell(int cell, CollisionNode* node, const cocos2d::Rect& box,
                                              std::vector<CollisionNode*>& meeting) const
{
    CollisionNodeList* list = getCell(cell);
    if (!list)
        return;
    collectMeeting(list->getList(), node, box, meeting);
    for (int child = 4 * cell + 1; child <= 4 * cell + 4; ++child)
        if (child < _cellCount)
            collectMeetingInCell(child, node, box, meeting);
}

void CollisionDetaction::checkNode(CollisionNode* node)
{
    ++_changes;
    if (!node || _cells.empty())
        return;
    node->retain(); // the cell list may hold the last reference but the caller's
    // Every other node is filed where its owner and its areas are now.
    refileStaleNodes(node);
    unfile(node);
    registerNode(node);
    const cocos2d::Rect box = node->hasPairBox() ? currentPairBox(node) : cocos2d::Rect::ZERO;
    // The copy of the few that may meet, each held, guards against a callback that changes the
    // lists. Its block is the kept one, unless a callback queries again meanwhile.
    std::vector<CollisionNode*> meeting;
    meeting.swap(_meeting);
    meeting.clear();
    int cell = node->getCellIndex();
    collectMeetingInCell(cell, node, box, meeting);
    int level = 0;
    while (level < kMaxLevel && levelOffset(level + 1) <= cell)
        ++level;
    while (cell > 0 && level > 0) {
        cell = (cell - levelOffset(level)) / 4 + levelOffset(level - 1);
        --level;
        collectMeeting(_cells[static_cast<size_t>(cell)]->getList(), node, box, meeting);
    }
    // They meet in the order found: the node's cell, the cells below it, then the cells above.
    for (CollisionNode* other : meeting)
        other->retain();
    for (CollisionNode* other : meeting)
        onHit(other, node);
    for (CollisionNode* other : meeting)
        other->release();
    meeting.swap(_meeting);
    node->release();
    _queried = node;
    _queriedAt = ++_changes;
}
