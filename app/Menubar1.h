#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;

// The program's only menu bar: four menus whose items are named, so that commands are bound and
// items found by name (the four game-mode items share the name "JeuNbCases" and are told apart
// by their index, the game mode). Built once and kept for the life of the program.
class Menubar1 : public QObject {
    Q_OBJECT
  public:
    // The handler registered under an item's name; index is the game mode for "JeuNbCases", -1
    // otherwise. Returns true when it handled the command (also when it did nothing).
    using Commande = std::function<bool(int16_t index)>;

    // Builds the menus into barre (owned by the window that shows it).
    explicit Menubar1(QMenuBar* barre, QObject* parent = nullptr);

    // Binds the command of an item name; choosing the item, by mouse or shortcut, calls it.
    void EnregistreCommande(const QString& nom, Commande commande);
    // Called before a menu is shown: the application's menu enabling.
    void DefinitAvantAffichage(std::function<void()> rafraichit);

    // The item of that name anywhere in the menu tree (index for "JeuNbCases"); nullptr if none.
    QAction* Item(const QString& nom, int16_t index = -1) const;
    QMenuBar* Barre() const { return BarreMenus; }
    QList<QMenu*> Menus() const;

    // Chooses an item as the platform does: runs its command only when the item is enabled, so
    // that the shortcut of a disabled item has no effect.
    void Choisit(QAction* item);

    // The text with the access-key marker before the first lettre (unchanged when absent).
    static QString AvecMnemonique(const QString& texte, QChar lettre);

  protected:
    // The bar's QEvent::LanguageChange: every title and item again, with that language's keys.
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void AjouteMnemoniques();
    // The titles' and items' texts in the current language, each with its access key.
    void Retraduit();
    QAction* Ajoute(QMenu* menu, const QString& nom, const QString& libelle,
                    const QString& raccourci = QString(), int16_t index = -1);
    void Separateur(QMenu* menu, const QString& nom);

    QMenuBar* BarreMenus;
    std::map<QString, Commande> Commandes;
    std::function<void()> Rafraichit;
};
