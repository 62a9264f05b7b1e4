/*
 * Creates the up-down control's two arrow buttons, set up alike by one lambda, and passes their
 * clicks on as UpClick and DownClick; resizeEvent splits the control's height between them.
 */
#include "platform/up_down.h"

#include <QToolButton>

namespace grv {

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto make = [this](const char* name, Qt::ArrowType arrow) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        return button;
    };
    UpArrow = make("UpArrow", Qt::UpArrow);
    DownArrow = make("DownArrow", Qt::DownArrow);
    connect(UpArrow, &QToolButton::clicked, this, &UpDown::UpClick);
    connect(DownArrow, &QToolButton::clicked, this, &UpDown::DownClick);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Integer halving gives the lower arrow any odd pixel: at a height of 21 the up arrow is 10
    // tall and the down arrow 11.
    const int upper = height() / 2;
    UpArrow->setGeometry(0, 0, width(), upper);
    DownArrow->setGeometry(0, upper, width(), height() - upper);
}

} // namespace grv
