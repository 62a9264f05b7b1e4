// The up-down control: a pair of arrows, one above the other, that take no
// focus, so the control that had it keeps it while they are clicked. Held
// down, an arrow repeats as the platform's does.
#pragma once

#include <QWidget>

class QToolButton;

namespace grv {

class UpDown : public QWidget
{
    Q_OBJECT

  public:
    explicit UpDown(QWidget* parent = nullptr);

    QToolButton* UpArrow = nullptr;   // object name "UpArrow"
    QToolButton* DownArrow = nullptr; // object name "DownArrow"

  signals:
    void UpClick();
    void DownClick();

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace grv
