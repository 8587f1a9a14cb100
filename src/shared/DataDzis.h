#pragma once

#include <QDate>

// Today as the program works with it: the date the main window took at start (the shared `DataDzis`,
// "dd-MM-yyyy"), or the clock's today where no start-up has set it, which is then kept. Windows take the
// year, month and day from this date, never from character positions of the text.
QDate DataDzis();
