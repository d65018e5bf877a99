/*
 * Puts one centred QLabel into a QStatusBar and passes the panel text to and from it.
 */
#include "CentredStatusBar.h"

#include <QLabel>

CentredStatusBar::CentredStatusBar(QWidget *parent)
    : QStatusBar(parent)
    , m_panel(new QLabel(this))
{
    setSizeGripEnabled(false);
    m_panel->setObjectName(QStringLiteral("statusPanel"));
    m_panel->setAlignment(Qt::AlignCenter);
    // Stretch factor 1 lets the label fill the bar's width, so the text is centred across the
    // whole bar.
    addWidget(m_panel, 1);
}

void CentredStatusBar::setPanelText(const QString &text)
{
    m_panel->setText(text);
}

QString CentredStatusBar::panelText() const
{
    return m_panel->text();
}
