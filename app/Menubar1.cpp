#include "Menubar1.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "Localisation.h"

namespace {
constexpr const char* ProprieteIndex = "index";

QLineEdit* ChampActif() {
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}
} // namespace

Menubar1::Menubar1(QMenuBar* barre, QObject* parent) : QObject(parent), BarreMenus(barre) {
    barre->setObjectName(QStringLiteral("Menubar1"));

    QMenu* fich = barre->addMenu(Localisation::Menu_Fichier());
    fich->setObjectName(QStringLiteral("FichMenu"));
    Ajoute(fich, QStringLiteral("FichierNouvellePartie"),
           Localisation::Menu_FichierNouvellePartie(), QStringLiteral("Ctrl+N"));
    Ajoute(fich, QStringLiteral("FichierChargerPartie"), Localisation::Menu_FichierChargerPartie(),
           QStringLiteral("Ctrl+O"));
    Ajoute(fich, QStringLiteral("FichierSauverPartie"), Localisation::Menu_FichierSauverPartie(),
           QStringLiteral("Ctrl+S"));
    Separateur(fich, QStringLiteral("UntitledSeparator"));
    // The quit item's caption is not a text of the table: it reads the same in every language.
    QAction* quitter = Ajoute(fich, QStringLiteral("FichierQuitter"), QStringLiteral("E&xit"),
                              QStringLiteral("Ctrl+Q"));
    quitter->setMenuRole(QAction::QuitRole);

    QMenu* edit = barre->addMenu(Localisation::Menu_Edit());
    edit->setObjectName(QStringLiteral("EditMenu"));
    Ajoute(edit, QStringLiteral("EditRevenir"), Localisation::Menu_EditRevenir(),
           QStringLiteral("Ctrl+Z"));
    Ajoute(edit, QStringLiteral("EditRefaire"), Localisation::Menu_EditRefaire())
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    Separateur(edit, QStringLiteral("UntitledMenu1"));
    Ajoute(edit, QStringLiteral("EditCut"), Localisation::Menu_EditCut(), QStringLiteral("Ctrl+X"));
    Ajoute(edit, QStringLiteral("EditCopy"), Localisation::Menu_EditCopy(),
           QStringLiteral("Ctrl+C"));
    Ajoute(edit, QStringLiteral("EditPaste"), Localisation::Menu_EditPaste(),
           QStringLiteral("Ctrl+V"));
    Ajoute(edit, QStringLiteral("EditClear"), Localisation::Menu_EditClear());
    Ajoute(edit, QStringLiteral("EditSelectAll"), Localisation::Menu_EditSelectAll(),
           QStringLiteral("Ctrl+A"));
    Separateur(edit, QStringLiteral("UntitledSeparator0"));
    QAction* prefs = Ajoute(edit, QStringLiteral("ApplePrefs"), Localisation::Menu_Preferences(),
                            QStringLiteral("Ctrl+,"));
    prefs->setMenuRole(QAction::PreferencesRole);
    prefs->setCheckable(true);

    QMenu* options = barre->addMenu(Localisation::Menu_Options());
    options->setObjectName(QStringLiteral("OptionsMenu"));
    const QString modes[4] = {
        Localisation::Menu_OptionsJeuEtoile10(), Localisation::Menu_OptionsJeuEtoile6(),
        Localisation::Menu_OptionsJeuCavalier10(), Localisation::Menu_OptionsJeuCavalier6()};
    for (int16_t i = 0; i < 4; ++i)
        Ajoute(options, QStringLiteral("JeuNbCases"), modes[i], QString(), i)->setCheckable(true);
    Separateur(options, QStringLiteral("OptionSeparator1"));
    Ajoute(options, QStringLiteral("OptionsAuto"), Localisation::Menu_OptionsAuto(),
           QStringLiteral("Ctrl+F"))
        ->setCheckable(true);
    Ajoute(options, QStringLiteral("OptionsCoupSuivant"), Localisation::Menu_OptionsCoupSuivant(),
           QStringLiteral("Ctrl+H"));
    Separateur(options, QStringLiteral("OptionSeparator2"));
    Ajoute(options, QStringLiteral("OptionsDefMagic"), Localisation::Menu_OptionsDefMagic());

    QMenu* aide = barre->addMenu(Localisation::Menu_Aide());
    aide->setObjectName(QStringLiteral("AideMenu"));
    QAction* aideAide = Ajoute(aide, QStringLiteral("AideAide"), Localisation::Menu_AideAide(),
                               QStringLiteral("Ctrl+?"));
    // "Ctrl+?" asks for Shift on most layouts; F1 is the desktop's own help key.
    aideAide->setShortcuts({QKeySequence(QStringLiteral("Ctrl+?")), QKeySequence(Qt::Key_F1)});
    Ajoute(aide, QStringLiteral("Statistiques"), Localisation::Menu_Statistiques(),
           QStringLiteral("Ctrl+T"));
    Separateur(aide, QStringLiteral("UntitledSeparator1"));
    Ajoute(aide, QStringLiteral("AppleApropos"), Localisation::Menu_AppleApropos())
        ->setMenuRole(QAction::AboutRole);
    Ajoute(aide, QStringLiteral("AppleDon"), Localisation::Btn_FaireDon())
        ->setMenuRole(QAction::ApplicationSpecificRole);
    Separateur(aide, QStringLiteral("AppleSeparator"));
    Ajoute(aide, QStringLiteral("AppleVMaJ"), Localisation::Menu_AppleVMaJ())
        ->setMenuRole(QAction::ApplicationSpecificRole);

    AjouteMnemoniques();

    for (QMenu* menu : Menus()) {
        connect(menu, &QMenu::aboutToShow, this, [this] {
            if (Rafraichit) Rafraichit();
        });
    }

    // The standard editing items act on the focused text field (the preferences window's
    // computing-time field); there is nothing else to edit.
    const auto surChamp = [this](const char* nom, const std::function<void(QLineEdit&)>& action) {
        connect(Item(QString::fromLatin1(nom)), &QAction::triggered, this, [action] {
            if (QLineEdit* champ = ChampActif()) action(*champ);
        });
    };
    surChamp("EditCut", [](QLineEdit& c) { c.cut(); });
    surChamp("EditCopy", [](QLineEdit& c) { c.copy(); });
    surChamp("EditPaste", [](QLineEdit& c) { c.paste(); });
    surChamp("EditClear", [](QLineEdit& c) { c.del(); });
    surChamp("EditSelectAll", [](QLineEdit& c) { c.selectAll(); });
}

QString Menubar1::AvecMnemonique(const QString& texte, QChar lettre) {
    const qsizetype i = texte.indexOf(lettre);
    return i < 0 ? texte : texte.left(i) + u'&' + texte.mid(i);
}

void Menubar1::AjouteMnemoniques() {
    Retraduit();
    BarreMenus->installEventFilter(this);

    // F10 reaches the menu bar as on the other desktops of the system; Qt leaves it to the
    // platform, which does nothing with it here.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), BarreMenus->window());
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, [this] {
        const QList<QAction*> titres = BarreMenus->actions();
        if (!titres.isEmpty()) BarreMenus->setActiveAction(titres.first());
    });
}

void Menubar1::Retraduit() {
    // Chosen by hand for each language, unique within each menu and in the bar, never an
    // accented letter (not on every keyboard). Only the shown text carries the marker: items are
    // found by name. The quit item keeps "E&xit" in every language.
    using Texte = QString (*)(const QString&);
    struct Libelle {
        const char* nom;
        int16_t index;
        Texte texte;
        char fr, en;
    };
    static constexpr Libelle libelles[] = {
        {"FichierNouvellePartie", -1, Localisation::Menu_FichierNouvellePartie, 'N', 'N'},
        {"FichierChargerPartie", -1, Localisation::Menu_FichierChargerPartie, 'C', 'O'},
        {"FichierSauverPartie", -1, Localisation::Menu_FichierSauverPartie, 'E', 'S'},
        {"EditRevenir", -1, Localisation::Menu_EditRevenir, 'R', 'U'},
        {"EditRefaire", -1, Localisation::Menu_EditRefaire, 'f', 'R'},
        {"EditCut", -1, Localisation::Menu_EditCut, 'u', 't'},
        {"EditCopy", -1, Localisation::Menu_EditCopy, 'C', 'C'},
        {"EditPaste", -1, Localisation::Menu_EditPaste, 'o', 'P'},
        {"EditClear", -1, Localisation::Menu_EditClear, 'E', 'D'},
        {"EditSelectAll", -1, Localisation::Menu_EditSelectAll, 'T', 'A'},
        {"ApplePrefs", -1, Localisation::Menu_Preferences, 'P', 'n'},
        {"JeuNbCases", 0, Localisation::Menu_OptionsJeuEtoile10, 't', 'S'},
        {"JeuNbCases", 1, Localisation::Menu_OptionsJeuEtoile6, 'l', 't'},
        {"JeuNbCases", 2, Localisation::Menu_OptionsJeuCavalier10, 'C', 'K'},
        {"JeuNbCases", 3, Localisation::Menu_OptionsJeuCavalier6, 'v', 'n'},
        {"OptionsAuto", -1, Localisation::Menu_OptionsAuto, 'R', 'r'},
        {"OptionsCoupSuivant", -1, Localisation::Menu_OptionsCoupSuivant, 's', 'x'},
        {"OptionsDefMagic", -1, Localisation::Menu_OptionsDefMagic, 'M', 'M'},
        {"AideAide", -1, Localisation::Menu_AideAide, 'T', 'H'},
        {"Statistiques", -1, Localisation::Menu_Statistiques, 'S', 'S'},
        {"AppleApropos", -1, Localisation::Menu_AppleApropos, 'p', 'A'},
        {"AppleDon", -1, Localisation::Btn_FaireDon, 'd', 'D'},
        {"AppleVMaJ", -1, Localisation::Menu_AppleVMaJ, 'V', 'U'},
    };
    static constexpr Libelle titres[] = {
        {nullptr, -1, Localisation::Menu_Fichier, 'F', 'F'},
        {nullptr, -1, Localisation::Menu_Edit, 'd', 'E'},
        {nullptr, -1, Localisation::Menu_Options, 'O', 'O'},
        {nullptr, -1, Localisation::Menu_Aide, 'A', 'H'},
    };
    const bool anglais = Localisation::LangueCourante() == u"en";
    const auto texte = [anglais](const Libelle& l) {
        return AvecMnemonique(l.texte(QString()), QChar::fromLatin1(anglais ? l.en : l.fr));
    };
    for (const Libelle& l : libelles) {
        if (QAction* item = Item(QString::fromLatin1(l.nom), l.index)) item->setText(texte(l));
    }
    const QList<QMenu*> menus = Menus();
    for (qsizetype i = 0; i < menus.size() && i < qsizetype(std::size(titres)); ++i)
        menus[i]->setTitle(texte(titres[i]));
}

bool Menubar1::eventFilter(QObject* objet, QEvent* event) {
    if (objet == BarreMenus && event->type() == QEvent::LanguageChange) Retraduit();
    return QObject::eventFilter(objet, event);
}

QAction* Menubar1::Ajoute(QMenu* menu, const QString& nom, const QString& libelle,
                          const QString& raccourci, int16_t index) {
    QAction* item = menu->addAction(libelle);
    item->setObjectName(nom);
    item->setProperty(ProprieteIndex, int(index));
    if (!raccourci.isEmpty()) item->setShortcut(QKeySequence(raccourci));
    // The shortcuts serve every window of the program, the preferences window included.
    item->setShortcutContext(Qt::ApplicationShortcut);
    connect(item, &QAction::triggered, this, [this, item] {
        // Check marks follow the program's state, which the command sets; not the click.
        if (item->isCheckable()) item->setChecked(!item->isChecked());
        Choisit(item);
    });
    return item;
}

void Menubar1::Separateur(QMenu* menu, const QString& nom) {
    menu->addSeparator()->setObjectName(nom);
}

QList<QMenu*> Menubar1::Menus() const {
    QList<QMenu*> menus;
    for (QAction* a : BarreMenus->actions())
        if (a->menu() != nullptr) menus << a->menu();
    return menus;
}

QAction* Menubar1::Item(const QString& nom, int16_t index) const {
    for (QMenu* menu : Menus()) {
        for (QAction* item : menu->actions()) {
            if (item->objectName() == nom &&
                (index < 0 || item->property(ProprieteIndex).toInt() == index))
                return item;
        }
    }
    return nullptr;
}

void Menubar1::EnregistreCommande(const QString& nom, Commande commande) {
    Commandes[nom] = std::move(commande);
}

void Menubar1::DefinitAvantAffichage(std::function<void()> rafraichit) {
    Rafraichit = std::move(rafraichit);
}

void Menubar1::Choisit(QAction* item) {
    if (item == nullptr) return;
    // A shortcut is matched against the enabled state of the last refresh: bring it up to date
    // first, as the platform would before showing the menu.
    if (Rafraichit) Rafraichit();
    if (!item->isEnabled()) return;
    const auto trouve = Commandes.find(item->objectName());
    if (trouve == Commandes.end()) return;
    trouve->second(static_cast<int16_t>(item->property(ProprieteIndex).toInt()));
}
