#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>

class Reglages;
class QWidget;

// The magic key: which modifier the player chose, and whether it is held now. The UI thread
// keeps the live modifiers (from every event of the application, and from the system while a
// search runs, since a key may be pressed or released outside the window); a searching worker
// reads them through TouchMagic_P.
class ToucheMagique : public QObject {
    Q_OBJECT

  public:
    // fenetre: the window whose menu bar and dialogs are the magic key's; echapSurBarre: what
    // Escape does on its menu bar, which keeps the focus after Alt alone.
    ToucheMagique(Reglages& reglages, QWidget& fenetre, std::function<void()> echapSurBarre = {});
    ~ToucheMagique() override;

    // The magic key is held now. Any thread.
    bool TouchMagic_P();
    // Lets the player choose the magic key.
    void TouchMagic_C();
    // The key chosen, named as the buttons of that question name it. UI thread.
    QString NomTouche() const;
    // The last press on the board was a contextual click: the magic key when it is Control,
    // until its release. UI thread (a searching worker reads it through TouchMagic_P).
    void DefinitClicDroit(bool contextuel) { DrapClicDroit.store(contextuel); }
    // The modifiers are also read from the system, as long as a search runs.
    void SuitSysteme(bool suivre);

  protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    friend struct AccesMagique; // tests that check the contextual click is forgotten

    void MajModificateurs(int modifs);

    Reglages& R;
    QWidget& Fenetre;
    const std::function<void()> EchapSurBarre;
    std::atomic<bool> DrapClicDroit{false};
    // The live modifier keys (Qt::KeyboardModifiers), kept by the UI thread for the workers.
    std::atomic<int> ThrModifs{0};
    // Modifiers held since a command's shortcut, not yet released: a Ctrl+F search is no magic
    // search. A command chosen with the mouse hides nothing.
    std::atomic<int> ThrModifsNeutres{0};
    QTimer TimerModifs;
};
