#pragma once

class QLabel;
class QWidget;

// Labels marked with the dynamic property "autoSize" in a form size themselves
// to their captions, now and whenever the program sets a new caption.
bool isAutoSized(const QLabel *label);
void sizeLabelsToCaptions(QWidget *form);
