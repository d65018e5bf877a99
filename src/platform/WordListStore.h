#pragma once

#include "WordList.h"

#include <QWidget>

// A hidden control that holds one word list for the window.
class WordListStore : public QWidget
{
    Q_OBJECT
public:
    explicit WordListStore(QWidget *parent = nullptr);

    // Replaces the list with the file's entries; on failure it keeps them.
    void loadFromFile(const QString &path) { m_list.loadFile(path); }

    const WordList &list() const { return m_list; }
    qsizetype count() const { return m_list.count(); }

private:
    WordList m_list;
};
