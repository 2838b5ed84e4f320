#pragma once

#include <QTimer>
#include <QWidget>

// The small busy wheel shown while a worker runs: twelve spokes turning, animated only while
// visible.
class RoueProgres : public QWidget {
    Q_OBJECT
  public:
    explicit RoueProgres(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer Tour;
    int Pas = 0;
};
