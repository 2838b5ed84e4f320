#pragma once

#include <QObject>

#include "MenusJeu.h"

class QAction;
class WinMain;

// A small menu bar for the bare window, until the application's own menu bar takes over: new
// game, take-back, the four modes, the search and the choice of the magic key, enabled by the
// menu flag like the real one.
class MenuProvisoire : public QObject, public MenusJeu {
    Q_OBJECT
  public:
    explicit MenuProvisoire(WinMain& fenetre);

    void CocheModeJeu(int16_t mode) override;
    void CocheRecherche(bool coche) override;
    void EnableMenuBoutons() override;

    QAction* ItemNouvellePartie = nullptr;
    QAction* ItemRevenir = nullptr;
    QAction* ItemMode[4] = {};
    QAction* ItemRecherche = nullptr;
    QAction* ItemMagic = nullptr;

  private:
    WinMain& Fenetre;
};
