#ifndef TRANSITIONFLOWCANVASMODEL_H
#define TRANSITIONFLOWCANVASMODEL_H

#include <QObject>
#include <QVariantList>

class TransitionFlowData;

// What the flow canvas draws, and the edits a user makes on it: screens and group boxes are
// moved, screens are joined by new links. Every edit is one undo step.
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

signals:
    void changed();

private:
    TransitionFlowData *flow() const;
    // The many steps of one edit make one redraw.
    void scheduleChanged();

    bool mChangePending = false;
};

#endif // TRANSITIONFLOWCANVASMODEL_H
