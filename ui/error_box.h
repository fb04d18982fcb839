#pragma once

#include <functional>

class QString;
class QWidget;

// The application's title: the caption of its error box.
QString applicationTitle();

// The application's standard error box: the error's text with its full stop,
// the title as caption, the stop icon and an OK button; modal until dismissed.
void showErrorBox(QWidget *owner, const QString &text);

// A modal box with text, an OK button, no icon and a blank caption.
void showPlainMessage(QWidget *owner, const QString &text);

// Runs one of the window's handlers. An error that ends the handler (memory
// that ran out too) is shown in the standard error box and goes no further:
// Qt's event loop is never unwound by an exception, and the program takes
// the next event.
void runHandler(QWidget *owner, const std::function<void()> &handler);
