/*
 * Draws the guidance arrow and icon and holds the hint text in a child text box. The window keeps
 * no drawing state of its own: each paint asks the TutorialIndicator for side, phase and pixmaps.
 * Activation changes are passed to the TutorialManager, and closing tells the indicator before the
 * window is deleted.
 */
#include "TutorialTooltip.h"

#include "Tutorial/GuidanceWindowFlags.h"
#include "Tutorial/TutorialIndicator.h"
#include "Tutorial/TutorialManager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QTextEdit>

#include <cmath>

TutorialTooltip::TutorialTooltip(TutorialIndicator *indicator)
    : mIndicator(indicator)
    , mHintBox(new QTextEdit(this))
{
    const int arrowWidth = indicator->arrowPixmap().width();
    mHintBox->setFixedSize(TutorialIndicator::kHintWidth, indicator->hintBoxHeight());
    // On the left side the hint box starts at 0 and the arrow at kHintWidth; otherwise the arrow
    // starts at 0 and the hint box follows it. The mask and the painting use the same split.
    mHintBox->move(indicator->isLeftSide() ? 0 : arrowWidth, TutorialIndicator::kHintTop);
    mHintBox->setLineWrapMode(QTextEdit::WidgetWidth);
    mHintBox->setAutoFormatting(QTextEdit::AutoAll);
    mHintBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHintBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mHintBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mHintBox->setReadOnly(true);
    mHintBox->setWindowFlags(mHintBox->windowFlags() | Qt::WindowTransparentForInput);
    indicator->showHintIn(mHintBox);
    GuidanceWindowFlags::apply(this, true);
    setGeometry(0, 0, 640, 480);
    updateMask();
    show();
}

TutorialTooltip::~TutorialTooltip() = default;

void TutorialTooltip::updateMask()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const QPixmap &arrow = mIndicator->arrowPixmap();
    const bool left = mIndicator->isLeftSide();
    // The extra 16 pixels hold the arrow's bobbing. This strip and the icon square equal the areas
    // paintEvent clears, so change them together.
    QRegion region(left ? TutorialIndicator::kHintWidth : 0, 0, arrow.width(), arrow.height() + 16);
    region += QRect(left ? 200 : arrow.width(), 0, 56, 56);
    if (mHintBox->isVisible())
        region += mHintBox->geometry();
    setMask(region);
}

void TutorialTooltip::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPixmap &arrow = mIndicator->arrowPixmap();
    const bool left = mIndicator->isLeftSide();
    const bool below = mIndicator->isBelow();
    // Clear mode erases the pixels; a transparent fill in the default mode would leave the
    // previous frame showing.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    if (mIndicator->takeFullRepaint()) {
        painter.fillRect(rect(), Qt::transparent);
    } else {
        painter.fillRect(left ? TutorialIndicator::kHintWidth : 0, 0, arrow.width(), arrow.height() + 16,
                         Qt::transparent);
        painter.fillRect(left ? 200 : arrow.width(), 0, 56, 56, Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (mIndicator->arrowShown()) {
        // A full sine turn takes 2000 phase units, and the cap keeps the arrow at 16 while the
        // sine is positive: phase 500 gives 32, capped to 16, and phase 1500 gives 0.
        const float angle = mIndicator->phase() / 1000.0f * 0.5f * 360.0f * 0.017453292f;
        const double bob = std::sin(double(angle));
        const int offset = static_cast<int>(std::min(16.0, 16.0 * bob + 16.0));
        painter.save();
        if (left) {
            // Mirroring runs leftwards from the origin, so the origin first moves to the arrow's
            // right edge.
            painter.translate(arrow.width() + TutorialIndicator::kHintWidth, below ? arrow.height() : 0);
            painter.scale(-1, below ? -1 : 1);
        } else if (below) {
            painter.translate(0, arrow.height());
            painter.scale(1, -1);
        }
        painter.drawPixmap(0, offset, arrow);
        painter.restore();
    }
    if (const QPixmap *icon = mIndicator->iconPixmap())
        painter.drawPixmap(left ? TutorialIndicator::kHintWidth - icon->width() : arrow.width(), 0, *icon);
    painter.end();
    QWidget::paintEvent(event);
}

void TutorialTooltip::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    mIndicator->forgetGuidanceWindow();
    // Deferred to the event loop, because the widget is still inside its own event handler.
    deleteLater();
}

void TutorialTooltip::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    TutorialManager *manager = TutorialManager::instance();
    if (!manager)
        return;
    // A guidance window that loses the activation leaves it where it went: it belongs to another
    // process than the editor, so taking it back would send the keys typed in the editor here.
    if (isActiveWindow())
        manager->dropPopupKey();
    manager->updateGuidanceVisibility();
}
