#pragma once

#include <QDialog>
#include <QUrl>
#include <optional>

#include "Fncts.h"

class CanevasSimple;
class QLabel;
class QPushButton;
class QTextEdit;
class Reglages;

// The about window, a movable modal dialog created anew each time it is shown. In its about form
// it shows the help text and the licence notice; prepared with PrepareDon it becomes the
// donation prompt. It closes only through its own buttons; either donation button sets
// DejaDonne. While it is up it holds the menus.
class WinInfos : public QDialog {
  public:
    explicit WinInfos(Reglages& reglages, QWidget* parent = nullptr);

    // Creates the window, in the donation prompt form when don, shows it modally and returns
    // once it is closed.
    static void Affiche(Reglages& reglages, QWidget* parent, bool don);

    // The donation prompt: the text becomes the donation request headed by "Faire un don…" in
    // bold, underlined and 2 points larger, and the button that declares an earlier donation
    // shows. Called before the window is shown.
    void PrepareDon();
    // Closes the window for good (the only way it closes).
    void FermeFentr();

    // The "mailto:" address of the e-mail link, its subject naming the version and the build.
    static QUrl UrlEmail(const QString& adresse);
    // The system is in dark mode: judged from the lightness of the system palette's window
    // colour, at each paint.
    static bool ModeSombre();
    // The licence notice that follows the help text.
    static QString TexteLicence();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

  public:
    // Escape and the like: the Ok button's close.
    void reject() override;

  private:
    void Event_Opening();
    void BevButtDon_Action();
    void BevButtDejDon_Action();
    // A press started on a link and released on it: what the link opens.
    void Lien_Action(QObject* lien);

    Reglages& R;

    CanevasSimple* CanvIcon = nullptr;
    QTextEdit* TexteInfo = nullptr;
    QLabel* Web2 = nullptr;
    QLabel* Email2 = nullptr;
    QPushButton* BevButtDejDon = nullptr;
    QPushButton* BevButtDon = nullptr;
    CanevasSimple* CanvDevLogo = nullptr;
    QPushButton* BoutonOk = nullptr;

    bool OnWeb2 = false;
    bool OnEmail2 = false;
    bool OnDevLogo = false;
    bool DrapMovableModal = false;
    // Holds the menus while the window is up.
    std::optional<Fncts::TenueMenus> Tenue;
};
