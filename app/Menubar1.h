#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "Commande.h"

class QAction;
class QMenu;
class QMenuBar;

// The program's only menu bar: five menus of items, one per Commande, created in one place
// with their captions, shortcuts and access keys, and bound each to its handler. Built once and
// kept for the life of the program.
class Menubar1 : public QObject {
    Q_OBJECT
  public:
    // Builds the menus into barre (owned by the window that shows it).
    explicit Menubar1(QMenuBar* barre, QObject* parent = nullptr);

    // Binds the handler of a command; choosing its item, by mouse or shortcut, calls it.
    void Lie(Commande commande, std::function<void()> action);
    // Called before a menu is shown: the application's menu enabling.
    void DefinitAvantAffichage(std::function<void()> rafraichit);

    // The item of a command.
    QAction* Item(Commande commande) const { return Items[size_t(commande)]; }
    QMenuBar* Barre() const { return BarreMenus; }
    QList<QMenu*> Menus() const;

    // Chooses an item as the platform does: runs its command only when the item is enabled, so
    // that the shortcut of a disabled item has no effect.
    void Choisit(QAction* item);
    void Choisit(Commande commande) { Choisit(Item(commande)); }

    // The text with the access-key marker before the first lettre (unchanged when absent).
    static QString AvecMnemonique(const QString& texte, QChar lettre);

  protected:
    // The bar's QEvent::LanguageChange: every title and item again, with that language's keys.
    bool eventFilter(QObject* objet, QEvent* event) override;

  private:
    void AjouteMnemoniques();
    // The titles' and items' texts in the current language, each with its access key.
    void Retraduit();

    QMenuBar* BarreMenus;
    std::array<QAction*, NbCommandes> Items{};
    // "Nouveau défi", the one submenu.
    std::array<QMenu*, 1> SousMenusCrees{};
    std::array<std::function<void()>, NbCommandes> Actions;
    std::function<void()> Rafraichit;
};
