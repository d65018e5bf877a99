/*
 * Finds labels whose dynamic property "autoSize" is true and resizes each to its caption;
 * findChildren searches recursively, so nested labels count too.
 */
#include "LabelSizing.h"

#include <QLabel>

bool isAutoSized(const QLabel *label)
{
    return label->property("autoSize").toBool();
}

void sizeLabelsToCaptions(QWidget *form)
{
    for (QLabel *label : form->findChildren<QLabel *>()) {
        if (isAutoSized(label))
            label->adjustSize();
    }
}
