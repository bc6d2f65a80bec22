#ifndef TRANSITIONFLOWCANVASMODEL_H
#define TRANSITIONFLOWCANVASMODEL_H

#include <QObject>
#include <QVariantList>

class TransitionFlowData;

// What the flow canvas draws, and the edits a user makes on it: screens and group boxes are
// moved, screens are joined by new links, links are bent and their ends re-pointed. Every
// edit is one undo step.
class TransitionFlowCanvasModel : public QObject
{
    Q_OBJECT
public:
    explicit TransitionFlowCanvasModel(QObject *parent = nullptr);

    // Screens shown (not those inside a collapsed group box): {id, name, x, y, width, height, start}.
    Q_INVOKABLE QVariantList screens() const;
    // Links shown: {id, linkType, points: [x0, y0, x1, y1, ...]}.
    Q_INVOKABLE QVariantList links() const;
    // Group boxes: {id, name, x, y, width, height, collapsed}.
    Q_INVOKABLE QVariantList groups() const;

    Q_INVOKABLE void moveScreen(int screenId, int x, int y);
    Q_INVOKABLE void moveGroup(int groupId, int x, int y);
    // A new link from the first screen to the second; its id, or -1.
    Q_INVOKABLE int appendLink(int screenId1, int screenId2);
    // Bends are the points of a link between its ends. A new bend goes into the segment that
    // starts at point index segment (its index, or -1); a bend moves or goes; the ends follow.
    Q_INVOKABLE int insertBend(int linkId, int segment, int x, int y);
    Q_INVOKABLE void moveBend(int linkId, int index, int x, int y);
    Q_INVOKABLE void removeBend(int linkId, int index);
    // Re-points one end of a link to the screen under the point: another screen takes the end
    // over, its own screen keeps it at that place of its outline. The start link keeps its
    // ends, and no end goes onto the start or onto the link's other end. False when refused.
    Q_INVOKABLE bool moveLinkEnd(int linkId, bool second, int x, int y);

signals:
    void changed();

private:
    TransitionFlowData *flow() const;
    // The shown screen under the point, -1 for none.
    int screenAt(const QPoint &point) const;
    // The link whose bend at index may change: not an end, inside the polyline.
    bool isBend(int linkId, int index) const;
    // The many steps of one edit make one redraw.
    void scheduleChanged();

    bool mChangePending = false;
};

#endif // TRANSITIONFLOWCANVASMODEL_H
