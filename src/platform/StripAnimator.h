#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// A decorative strip: a train of five green segments running along a black
// strip, left to right and back, bright end leading. 38 frames of 100 ms,
// looping; every new strip starts at frame 25.
class StripAnimator : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFrameCount = 38;
    static constexpr int kFrameMilliseconds = 100;
    static constexpr int kStartFrame = 25;
    static constexpr QSize kPictureSize{398, 4};

    explicit StripAnimator(QWidget *parent = nullptr);

    int frame() const { return m_frame; }

    // One frame of the picture, at its own size (the widget stretches it).
    static QImage frameImage(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void advance();

    QTimer m_timer;
    int m_frame = kStartFrame;
};
