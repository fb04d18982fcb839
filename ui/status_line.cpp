#include "status_line.h"

#include <QTimer>

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hold_ = new QTimer(this);
    hold_->setSingleShot(true);
    // Long enough to read a line of two at leisure.
    hold_->setInterval(6000);
    connect(hold_, &QTimer::timeout, this, &StatusLine::clearNow);
}

void StatusLine::say(const QString &text)
{
    setText(text);
    hold_->start();
}

void StatusLine::clearNow()
{
    hold_->stop();
    clear();
}

void StatusLine::setHoldTime(int ms)
{
    hold_->setInterval(ms);
}

bool StatusLine::holding() const
{
    return hold_->isActive();
}
