/*
 * Constructs the store already hidden, since it carries data, not visible content.
 */
#include "WordListStore.h"

WordListStore::WordListStore(QWidget *parent)
    : QWidget(parent)
{
    hide();
}
