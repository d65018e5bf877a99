#pragma once

#include <QStatusBar>

class QLabel;

// A status bar with one panel across its whole width and the text centred.
class CentredStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit CentredStatusBar(QWidget *parent = nullptr);

    void setPanelText(const QString &text);
    QString panelText() const;

private:
    QLabel *m_panel;
};
