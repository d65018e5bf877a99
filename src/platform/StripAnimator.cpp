/*
 * Animates the strip. The constructor starts a timer that steps a looping frame counter and asks
 * for a repaint. Each paint then rebuilds the picture for the current frame from nothing and
 * stretches it over the widget, so frameImage depends on its argument alone.
 */
#include "StripAnimator.h"

#include <QPainter>

namespace {

constexpr int kSegments = 5;
constexpr int kSegmentLength = 18;
constexpr int kGap = 2;
constexpr int kStep = 20;
constexpr int kTurnFrame = StripAnimator::kFrameCount / 2; // 19 steps out, 19 back

} // namespace

StripAnimator::StripAnimator(QWidget *parent)
    : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &StripAnimator::advance);
    m_timer.start(kFrameMilliseconds);
}

void StripAnimator::advance()
{
    // Wraps from 37 back to 0. update only schedules a repaint and does not paint at once.
    m_frame = (m_frame + 1) % kFrameCount;
    update();
}

QImage StripAnimator::frameImage(int frame)
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    const bool movingRight = frame < kTurnFrame;
    // Leftward frames count back down. Frame 25 gives step 38 − 25 = 13, so left is −60 + 13 × 20
    // = 200.
    const int step = movingRight ? frame : kFrameCount - frame;
    const int left = -3 * kStep + step * kStep;
    QPainter painter(&image);
    for (int segment = 0; segment < kSegments; ++segment) {
        // Segment 0 is the leading one, at the end the train moves towards.
        const int fromLeading = segment * (kSegmentLength + kGap);
        const int trainLength = kSegments * kSegmentLength + (kSegments - 1) * kGap;
        // The train is 5 × 18 + 4 × 2 = 98 pixels long. Moving right, segment 0 sits 80 pixels
        // past left, at the train's right end; moving left, it sits at left itself. Parts outside
        // the 398-pixel image are clipped by the painter.
        const int x = movingRight ? left + trainLength - kSegmentLength - fromLeading : left + fromLeading;
        // Brightness falls by 40 per segment, from 255 at the leading segment to 95 at the
        // trailing one.
        const int green = 255 - segment * 40;
        painter.fillRect(x, 0, kSegmentLength, kPictureSize.height(), QColor(0, green, 0));
    }
    return image;
}

void StripAnimator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), frameImage(m_frame));
}
