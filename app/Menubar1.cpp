#include "Menubar1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>

#include "Localisation.h"

namespace {
using Texte = QString (*)(const QString&);

struct Titre {
    const char* nom;
    // A function rather than a string, so that Retraduit can ask for the caption again after a
    // language change.
    Texte texte;
    char fr, en;
};

// The access keys are chosen by hand for each language, unique within each menu and in the
// bar, never an accented letter (not on every keyboard).
constexpr Titre Titres[] = {
    {"FichMenu", Localisation::Menu_Fichier, 'F', 'F'},
    {"EditMenu", Localisation::Menu_Edit, 'd', 'E'},
    {"OptionsMenu", Localisation::Menu_Options, 'O', 'O'},
    {"DefisMenu", Localisation::Menu_Defis, 'i', 'C'},
    {"AideMenu", Localisation::Menu_Aide, 'A', 'H'},
};

// The submenus, by index: their items are those whose sousMenu names them.
constexpr Titre SousMenus[] = {
    {"DefiNouveau", Localisation::Menu_DefiNouveau, 'N', 'N'},
};

// One item: its menu, the separator before it (its name; nullptr: none), its name, caption,
// shortcuts and access keys.
struct DefItem {
    Commande commande;
    // An index into Titres, from 0 to 4.
    int menu;
    const char* separateur;
    const char* nom;
    // nullptr: the caption reads the same in every language (the quit item's "E&xit").
    Texte texte;
    // The first shortcut in the list is the item's primary one; nullptr leaves it out.
    const char* raccourci;
    const char* autreRaccourci;
    // Each letter must occur in the caption with the same case, or the item gets no access key.
    // The quit item has 0 for both because its fixed caption already carries its mark.
    char fr, en;
    bool cochable = false;
    QAction::MenuRole role = QAction::TextHeuristicRole;
    // The submenu of the item (an index of SousMenus); -1: the menu itself.
    int sousMenu = -1;
};

constexpr DefItem DefItems[] = {
    {Commande::FichierNouvellePartie, 0, nullptr, "FichierNouvellePartie",
     Localisation::Menu_FichierNouvellePartie, "Ctrl+N", nullptr, 'N', 'N'},
    {Commande::FichierChargerPartie, 0, nullptr, "FichierChargerPartie",
     Localisation::Menu_FichierChargerPartie, "Ctrl+O", nullptr, 'C', 'O'},
    {Commande::FichierSauverPartie, 0, nullptr, "FichierSauverPartie",
     Localisation::Menu_FichierSauverPartie, "Ctrl+S", nullptr, 'E', 'S'},
    {Commande::FichierQuitter, 0, "UntitledSeparator", "FichierQuitter", nullptr, "Ctrl+Q", nullptr,
     0, 0, false, QAction::QuitRole},
    {Commande::EditRevenir, 1, nullptr, "EditRevenir", Localisation::Menu_EditRevenir, "Ctrl+Z",
     nullptr, 'R', 'U'},
    {Commande::EditRefaire, 1, nullptr, "EditRefaire", Localisation::Menu_EditRefaire,
     "Ctrl+Shift+Z", "Ctrl+Y", 'f', 'R'},
    {Commande::EditCut, 1, "UntitledMenu1", "EditCut", Localisation::Menu_EditCut, "Ctrl+X",
     nullptr, 'u', 't'},
    {Commande::EditCopy, 1, nullptr, "EditCopy", Localisation::Menu_EditCopy, "Ctrl+C", nullptr,
     'C', 'C'},
    {Commande::EditPaste, 1, nullptr, "EditPaste", Localisation::Menu_EditPaste, "Ctrl+V", nullptr,
     'o', 'P'},
    {Commande::EditClear, 1, nullptr, "EditClear", Localisation::Menu_EditClear, nullptr, nullptr,
     'E', 'D'},
    {Commande::EditSelectAll, 1, nullptr, "EditSelectAll", Localisation::Menu_EditSelectAll,
     "Ctrl+A", nullptr, 'T', 'A'},
    {Commande::ApplePrefs, 1, "UntitledSeparator0", "ApplePrefs", Localisation::Menu_Preferences,
     "Ctrl+,", nullptr, 'P', 'n', true, QAction::PreferencesRole},
    // The four game-mode items share one name: they are one choice.
    {Commande::JeuEtoile10, 2, nullptr, "JeuNbCases", Localisation::Menu_OptionsJeuEtoile10,
     nullptr, nullptr, 't', 'S', true},
    {Commande::JeuEtoile6, 2, nullptr, "JeuNbCases", Localisation::Menu_OptionsJeuEtoile6, nullptr,
     nullptr, 'l', 't', true},
    {Commande::JeuCavalier10, 2, nullptr, "JeuNbCases", Localisation::Menu_OptionsJeuCavalier10,
     nullptr, nullptr, 'C', 'K', true},
    {Commande::JeuCavalier6, 2, nullptr, "JeuNbCases", Localisation::Menu_OptionsJeuCavalier6,
     nullptr, nullptr, 'v', 'n', true},
    {Commande::OptionsAuto, 2, "OptionSeparator1", "OptionsAuto", Localisation::Menu_OptionsAuto,
     "Ctrl+F", nullptr, 'R', 'r', true},
    {Commande::OptionsCoupSuivant, 2, nullptr, "OptionsCoupSuivant",
     Localisation::Menu_OptionsCoupSuivant, "Ctrl+H", nullptr, 's', 'x'},
    {Commande::OptionsPause, 2, nullptr, "OptionsPause", Localisation::Menu_OptionsPause, "P",
     nullptr, 'P', 'P', true},
    {Commande::OptionsDefMagic, 2, "OptionSeparator2", "OptionsDefMagic",
     Localisation::Menu_OptionsDefMagic, nullptr, nullptr, 'M', 'M'},
    // "Ctrl+?" asks for Shift on most layouts; F1 is the desktop's own help key.
    {Commande::DefiFacile, 3, nullptr, "DefiFacile", Localisation::Menu_DefiFacile, nullptr,
     nullptr, 'F', 'E', false, QAction::TextHeuristicRole, 0},
    {Commande::DefiMoyen, 3, nullptr, "DefiMoyen", Localisation::Menu_DefiMoyen, nullptr, nullptr,
     'M', 'M', false, QAction::TextHeuristicRole, 0},
    {Commande::DefiDifficile, 3, nullptr, "DefiDifficile", Localisation::Menu_DefiDifficile,
     nullptr, nullptr, 'D', 'H', false, QAction::TextHeuristicRole, 0},
    {Commande::DefiDuJour, 3, nullptr, "DefiDuJour", Localisation::Menu_DefiDuJour, nullptr,
     nullptr, 'j', 'D'},
    {Commande::DefiJoursPasses, 3, nullptr, "DefiJoursPasses", Localisation::Menu_DefiJoursPasses,
     nullptr, nullptr, 'p', 'P'},
    {Commande::DefiRecommencer, 3, "DefiSeparateur1", "DefiRecommencer",
     Localisation::Menu_DefiRecommencer, nullptr, nullptr, 'R', 'R'},
    {Commande::DefiCopierCode, 3, "DefiSeparateur2", "DefiCopierCode",
     Localisation::Menu_DefiCopierCode, nullptr, nullptr, 'C', 'C'},
    {Commande::DefiOuvrirCode, 3, nullptr, "DefiOuvrirCode", Localisation::Menu_DefiOuvrirCode,
     nullptr, nullptr, 'O', 'O'},
    // A défi played freely: typed digits toggle pencil marks; a hint, then its number.
    {Commande::DefiNotes, 3, "DefiSeparateur3", "DefiNotes", Localisation::Menu_DefiNotes, "N",
     nullptr, 'a', 'M', true},
    {Commande::DefiIndice, 3, nullptr, "DefiIndice", Localisation::Menu_DefiIndice, "H", "?", 'I',
     'H'},
    {Commande::AideAide, 4, nullptr, "AideAide", Localisation::Menu_AideAide, "Ctrl+?", "F1", 'T',
     'H'},
    {Commande::Statistiques, 4, nullptr, "Statistiques", Localisation::Menu_Statistiques, "Ctrl+T",
     nullptr, 'S', 'S'},
    {Commande::AppleApropos, 4, "UntitledSeparator1", "AppleApropos",
     Localisation::Menu_AppleApropos, nullptr, nullptr, 'p', 'A', false, QAction::AboutRole},
    {Commande::AppleDon, 4, nullptr, "AppleDon", Localisation::Btn_FaireDon, nullptr, nullptr, 'd',
     'D', false, QAction::ApplicationSpecificRole},
    {Commande::AppleVMaJ, 4, "AppleSeparator", "AppleVMaJ", Localisation::Menu_AppleVMaJ, nullptr,
     nullptr, 'V', 'U', false, QAction::ApplicationSpecificRole},
};
// With as many rows as commands and, by the constructor's assertion, no command used twice, each
// of the 31 commands has its item. Adding a command without a row stops the build here.
static_assert(std::size(DefItems) == size_t(NbCommandes));

// Gives nullptr when nothing has the focus or when the focused widget is not a line edit, so
// callers must test the result.
QLineEdit* ChampActif() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}
} // namespace

Menubar1::Menubar1(QMenuBar* barre, QObject* parent) : QObject(parent), BarreMenus(barre) {
    barre->setObjectName(QStringLiteral("Menubar1"));
    QMenu* menus[std::size(Titres)];
    for (size_t m = 0; m < std::size(Titres); ++m) {
        menus[m] = barre->addMenu(QString());
        menus[m]->setObjectName(QString::fromLatin1(Titres[m].nom));
    }
    QMenu* sousMenus[std::size(SousMenus)] = {};
    for (const DefItem& d : DefItems) {
        Q_ASSERT(Items[size_t(d.commande)] == nullptr);
        QMenu* menu = menus[d.menu];
        if (d.sousMenu >= 0) {
            QMenu*& sous = sousMenus[d.sousMenu];
            if (sous == nullptr) {
                sous = menu->addMenu(QString());
                sous->setObjectName(QString::fromLatin1(SousMenus[d.sousMenu].nom));
                sous->menuAction()->setObjectName(sous->objectName());
                SousMenusCrees[size_t(d.sousMenu)] = sous;
            }
            menu = sous;
        }
        if (d.separateur != nullptr)
            menu->addSeparator()->setObjectName(QString::fromLatin1(d.separateur));
        QAction* item = menu->addAction(d.texte == nullptr ? QStringLiteral("E&xit") : QString());
        item->setObjectName(QString::fromLatin1(d.nom));
        QList<QKeySequence> raccourcis;
        for (const char* r : {d.raccourci, d.autreRaccourci})
            if (r != nullptr) raccourcis << QKeySequence(QString::fromLatin1(r));
        item->setShortcuts(raccourcis);
        // The shortcuts serve every window of the program, the preferences window included; a
        // letter alone (the pause's P) is the board's, and goes to the text typed elsewhere.
        item->setShortcutContext(d.commande == Commande::OptionsPause ? Qt::WindowShortcut
                                                                      : Qt::ApplicationShortcut);
        item->setCheckable(d.cochable);
        item->setMenuRole(d.role);
        connect(item, &QAction::triggered, this, [this, item] {
            // Check marks follow the program's state, which the command sets; not the click.
            if (item->isCheckable()) item->setChecked(!item->isChecked());
            Choisit(item);
        });
        Items[size_t(d.commande)] = item;
    }

    AjouteMnemoniques();

    for (QMenu* menu : Menus()) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (Rafraichit) Rafraichit();
        });
    }

    // The standard editing items act on the focused text field (the preferences window's
    // computing-time field); there is nothing else to edit.
    const auto surChamp = [this](Commande c, void (*action)(QLineEdit&)) {
        Lie(c, [action] {
            if (QLineEdit* champ = ChampActif()) action(*champ);
        });
    };
    surChamp(Commande::EditCut, [](QLineEdit& c) { c.cut(); });
    surChamp(Commande::EditCopy, [](QLineEdit& c) { c.copy(); });
    surChamp(Commande::EditPaste, [](QLineEdit& c) { c.paste(); });
    surChamp(Commande::EditClear, [](QLineEdit& c) { c.del(); });
    surChamp(Commande::EditSelectAll, [](QLineEdit& c) { c.selectAll(); });
}

// Puts the & that marks an access key before the first occurrence of the letter: "Cut" with 't'
// gives i = 2 and "Cu&t". The search is case-sensitive, and a letter that is not found leaves the
// text unchanged, without an access key.
QString Menubar1::AvecMnemonique(const QString& texte, QChar lettre) {
    const qsizetype i = texte.indexOf(lettre);
    return i < 0 ? texte : texte.left(i) + u'&' + texte.mid(i);
}

void Menubar1::AjouteMnemoniques() {
    Retraduit();
    // Lets eventFilter see the bar's language changes and renew the captions.
    BarreMenus->installEventFilter(this);

    // F10 reaches the menu bar as on the other desktops of the system; Qt leaves it to the
    // platform, which does nothing with it here.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), BarreMenus->window());
    // Limits F10 to the window that holds the bar. That window is taken once, at construction, so
    // the bar must already be in place by then.
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> titres = BarreMenus->actions();
        if (!titres.isEmpty()) BarreMenus->setActiveAction(titres.first());
    });
}

void Menubar1::Retraduit() {
    // Any language other than "en" uses the French letters.
    const bool anglais = Localisation::LangueCourante() == u"en";
    const auto texte = [anglais](Texte t, char fr, char en) {
        return AvecMnemonique(t(QString()), QChar::fromLatin1(anglais ? en : fr));
    };
    for (const DefItem& d : DefItems) {
        // Skips the quit item, which has no text function to call.
        if (d.texte != nullptr) Item(d.commande)->setText(texte(d.texte, d.fr, d.en));
    }
    const QList<QMenu*> menus = Menus();
    // Pairs menus and titles by position, which holds because the constructor added the menus in
    // the order of Titres. The second bound keeps further menus on the bar from reading past the
    // table.
    for (qsizetype i = 0; i < menus.size() && i < qsizetype(std::size(Titres)); ++i)
        menus[i]->setTitle(texte(Titres[i].texte, Titres[i].fr, Titres[i].en));
    for (size_t i = 0; i < std::size(SousMenus); ++i) {
        // A submenu that no row names is never created, and its entry stays null.
        if (SousMenusCrees[i] != nullptr)
            SousMenusCrees[i]->setTitle(
                texte(SousMenus[i].texte, SousMenus[i].fr, SousMenus[i].en));
    }
}

bool Menubar1::eventFilter(QObject* objet, QEvent* event) {
    // The event is not consumed, so the bar still handles the change itself.
    if (objet == BarreMenus && event->type() == QEvent::LanguageChange) Retraduit();
    return QObject::eventFilter(objet, event);
}

QList<QMenu*> Menubar1::Menus() const {
    QList<QMenu*> menus;
    // Entries placed directly on the bar, without a menu, are left out.
    for (QAction* a : BarreMenus->actions())
        if (a->menu() != nullptr) menus << a->menu();
    return menus;
}

// Keeps one function per command: binding again replaces the previous one, and an empty function
// makes the command do nothing.
void Menubar1::Lie(Commande commande, std::function<void()> action) {
    Actions[size_t(commande)] = std::move(action);
}

void Menubar1::DefinitAvantAffichage(std::function<void()> rafraichit) {
    Rafraichit = std::move(rafraichit);
}

void Menubar1::Choisit(QAction* item) {
    const auto trouve = std::find(Items.begin(), Items.end(), item);
    // Null is tested separately because it could match an entry of Items that has not been filled.
    if (item == nullptr || trouve == Items.end()) return;
    // A shortcut is matched against the enabled state of the last refresh: bring it up to date
    // first, as the platform would before showing the menu.
    if (Rafraichit) Rafraichit();
    // The refresh may just have disabled the item, in which case the command is dropped.
    if (!item->isEnabled()) return;
    // The position in Items is the command's value, so it also selects the function:
    // FichierQuitter is at 3 in both arrays.
    const std::function<void()>& action = Actions[size_t(trouve - Items.begin())];
    if (action) action();
}
