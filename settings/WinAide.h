#pragma once

#include <QDialog>
#include <functional>

class CanevasSimple;
class QLabel;
class QPainter;
class QPushButton;
class QTextBrowser;

// The help window: how to play, with a diagram of the two kinds of move, the hint colours, the
// magic key, the search and the shortcuts. Not modal, so that it can stay open beside the game;
// created once and then only shown and hidden. It holds no state of the program.
class WinAide : public QDialog {
  public:
    explicit WinAide(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is already shown. The first time, it
    // opens beside jeu (the game's window) where the screen has room, rather than over it.
    void Montre(const QWidget* jeu = nullptr);
    // Where a window of that frame size goes beside jeu's frame on the screen's available area:
    // to its right, else to its left, else as near as the screen allows; level with its top.
    static QPoint PositionACote(const QRect& jeu, const QSize& taille, const QRect& ecran);
    // "Lire À propos": the application shows its about window.
    std::function<void()> LireApropos;

    // The two moves from one cell: the cell with 1, its targets with 2.
    static void DessineCoups(QPainter& g, const QRectF& zone);

  protected:
    // A new language: every text again, the diagram's captions included.
    void changeEvent(QEvent* event) override;

  private:
    void Retraduit();

    bool DejaPlacee = false;

    CanevasSimple* CanvCoups = nullptr;
    QTextBrowser* TexteAide = nullptr;
    QLabel* StaticTextCompil = nullptr;
    QPushButton* BoutonLireAbout = nullptr;
    QPushButton* BoutonFAQ = nullptr;
    QPushButton* BoutonFermer = nullptr;
};
