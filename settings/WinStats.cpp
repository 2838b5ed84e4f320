/*
 * Builds a table of statistics for the four games and keeps its texts and figures current. The
 * constructor lays out empty labels, and one refresh pass then fills them all; the same pass runs
 * again after a language change and after a reset. Each figure is read from the shared settings'
 * statistics at that moment, so the window holds no copy of the counts, only the date it was
 * opened for. A reset empties the statistics in memory, saves them, then refreshes the labels.
 */
#include "WinStats.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Fncts.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "RecordsDefi.h"
#include "Reglages.h"

namespace {
// The row each section's heading stands above.
constexpr int DebutSections[2] = {WinStats::DefisFaciles, WinStats::JoursGagnes};

// Turns a Qt date into the day type the records take. An invalid QDate gives zero for all three
// parts.
JourDefi Jour(QDate d) {
    return {d.year(), d.month(), d.day()};
}
} // namespace

// Creates the labels and buttons without text. Retraduit has to stay the last call: it goes
// through every label and both buttons, which are null pointers until they are created here.
WinStats::WinStats(Reglages& reglages, QWidget* parent, QDate aujourdhui)
    : QDialog(parent), R(reglages), Aujourdhui(aujourdhui) {
    setObjectName(QStringLiteral("WinStats"));
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(16);
    // The four columns as wide as one another, their headings on one line each and level with
    // one another, every figure right under its heading's middle.
    for (int m = 0; m < 4; ++m) {
        Entetes[m] = new QLabel(this);
        Entetes[m]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        QFont gras = Entetes[m]->font();
        gras.setBold(true);
        Entetes[m]->setFont(gras);
        // Grid column 0 is left to the row names, so game m stands in column m + 1.
        grille->addWidget(Entetes[m], 0, m + 1);
        grille->setColumnStretch(m + 1, 1);
    }
    // Each section's heading takes a grid row of its own, above its first row.
    int rangee = 1;
    // The grid row runs ahead of l by one for the headings' row, and by one more after each
    // section heading. DefisFaciles (l = 5) finds rangee at 6: its heading takes row 6 and the row
    // itself goes to 7. JoursGagnes (l = 11) has its heading on row 13 and its figures on row 14.
    for (int l = 0; l < NbLignes; ++l) {
        for (int s = 0; s < 2; ++s) {
            if (DebutSections[s] != l) continue;
            Sections[s] = new QLabel(this);
            QFont gras = Sections[s]->font();
            gras.setBold(true);
            Sections[s]->setFont(gras);
            // Aligned to the bottom so that the extra height given to this row below falls above
            // the text, not under it.
            Sections[s]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
            grille->addWidget(Sections[s], rangee, 0, 1, 5);
            // A line's height above it sets the section apart from the rows before.
            grille->setRowMinimumHeight(rangee, Sections[s]->sizeHint().height() * 2);
            ++rangee;
        }
        Libelles[l] = new QLabel(this);
        grille->addWidget(Libelles[l], rangee, 0);
        for (int m = 0; m < 4; ++m) {
            Valeurs[l][m] = new QLabel(this);
            Valeurs[l][m]->setAlignment(Qt::AlignCenter);
            grille->addWidget(Valeurs[l][m], rangee, m + 1);
        }
        ++rangee;
    }
    BoutonRaz = new QPushButton(this);
    // A push button in a dialog otherwise becomes the default one while it has the focus, and
    // Enter would then start the reset instead of closing the window.
    BoutonRaz->setAutoDefault(false);
    BoutonFermer = new QPushButton(this);
    BoutonFermer->setDefault(true);
    connect(BoutonRaz, &QPushButton::clicked, this, [this] { RemetAZero(); });
    connect(BoutonFermer, &QPushButton::clicked, this, &QDialog::accept);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonRaz);
    boutons->addStretch(1);
    boutons->addWidget(BoutonFermer);
    auto* tout = new QVBoxLayout(this);
    tout->addLayout(grille);
    tout->addLayout(boutons);
    Retraduit();
}

// The hold on the menus is declared before the window, so it is destroyed after it: the menus stay
// held until the dialog is gone. The date is taken anew at each call, through the constructor's
// default argument.
void WinStats::Affiche(Reglages& reglages, QWidget* parent) {
    const Fncts::TenueMenus tenue(true);
    WinStats fenetre(reglages, parent);
    fenetre.exec();
}

// Counts whole seconds, the rest dropped: 151 999 ms gives "2:31". A negative time stands for
// none, while 0 is a real time, "0:00".
QString WinStats::TexteTemps(int64_t ms) {
    if (ms < 0) return QStringLiteral("—");
    const int64_t s = ms / 1000;
    // Minutes are taken modulo 60 and left unpadded here; the hour form pads them to two digits.
    // For 3 723 000 ms, s is 3723, mmss is "2:03", padded to "02:03", and the result "1:02:03".
    // Hours have no upper limit.
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60).arg(s % 60, 2, 10, QChar(u'0'));
    return s >= 3600 ? QStringLiteral("%1:%2").arg(s / 3600).arg(mmss.rightJustified(5, u'0'))
                     : mmss;
}

// Neither argument is checked, and mode indexes both arrays directly, so it must be 0 to 3. In the
// défis' arrays, index 0 is the easy level, 1 the medium and 2 the hard one.
QString WinStats::Figure(int ligne, int mode) const {
    const Statistiques::Jeu& j = R.Stats.Jeux[mode];
    const RecordsDefi& d = R.Stats.Defis[mode];
    switch (ligne) {
    case Commencees:
        return Localisation::Nombre(j.Commencees);
    case Gagnees:
        return Localisation::Nombre(j.Gagnees);
    case PlusHaut:
        return Localisation::Nombre(j.PlusHaut);
    case MeilleurTemps:
        return TexteTemps(j.MeilleurTempsMs);
    case SansAide:
        return Localisation::Nombre(j.SansAide);
    case DefisFaciles:
        return Localisation::Nombre(d.Gagnes[0]);
    case TempsFacile:
        return TexteTemps(d.MeilleurTempsMs[0]);
    case DefisMoyens:
        return Localisation::Nombre(d.Gagnes[1]);
    case TempsMoyen:
        return TexteTemps(d.MeilleurTempsMs[1]);
    case DefisDifficiles:
        return Localisation::Nombre(d.Gagnes[2]);
    case TempsDifficile:
        return TexteTemps(d.MeilleurTempsMs[2]);
    case JoursGagnes:
        return Localisation::Nombre(d.JoursGagnes);
    // A run broken since, and a time of another day, are no more.
    case SerieEnCours:
        // Aujourdhui never changes once the window is built, so a dialog left open past midnight
        // keeps showing the day it was opened on.
        return Localisation::Nombre(d.SerieEnCours(Jour(Aujourdhui)));
    case PlusLongueSerie:
        return Localisation::Nombre(d.PlusLongueSerie);
    // Stands for TempsDuJour. A row added to Ligne without a case of its own would land here and
    // show the day's time.
    default:
        return TexteTemps(d.TempsDuJourMs(Jour(Aujourdhui)));
    }
}

bool WinStats::RemetAZero() {
    const int16_t r = MyDialogBox(Localisation::Txt_StatsRemiseAZero(), QString(),
                                  Localisation::Btn_RemettreAZero(), Localisation::Btn_Annuler(),
                                  QString(), 1, this);
    // Answer 1 is the reset button; with any other answer the records and their file are left
    // alone.
    if (r != 1) return false;
    R.Stats.RemetAZero();
    // Silent like every write of the records: a failure is written over at the next change.
    R.Stats.Sauve();
    // The figures come from memory, so the window shows the emptied records whether or not the
    // file could be written.
    Retraduit();
    return true;
}

void WinStats::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retraduit();
    QDialog::changeEvent(event);
}

void WinStats::Retraduit() {
    setWindowTitle(Localisation::WinStats_Titre());
    // In the order of the statistics' mode index, since column m pairs jeux[m] with Figure(l, m).
    const QString jeux[4] = {Localisation::WinStats_Etoile10(), Localisation::WinStats_Etoile6(),
                             Localisation::WinStats_Cavalier10(),
                             Localisation::WinStats_Cavalier6()};
    // Matched to Ligne by position alone, as is bulles below. A text left out would still compile:
    // the later ones would move up a row and the last would be empty.
    const QString lignes[NbLignes] = {
        Localisation::WinStats_Commencees(),     Localisation::WinStats_Gagnees(),
        Localisation::WinStats_PlusHaut(),       Localisation::WinStats_MeilleurTemps(),
        Localisation::WinStats_SansAide(),       Localisation::WinStats_DefisFaciles(),
        Localisation::WinStats_TempsFacile(),    Localisation::WinStats_DefisMoyens(),
        Localisation::WinStats_TempsMoyen(),     Localisation::WinStats_DefisDifficiles(),
        Localisation::WinStats_TempsDifficile(), Localisation::WinStats_JoursGagnes(),
        Localisation::WinStats_SerieEnCours(),   Localisation::WinStats_PlusLongueSerie(),
        Localisation::WinStats_TempsDuJour()};
    // What each row counts, on its name and on each of its figures.
    const QString gagnes = Localisation::WinStats_DefisGagnes_HT();
    const QString temps = Localisation::WinStats_DefisTemps_HT();
    const QString bulles[NbLignes] = {Localisation::WinStats_Commencees_HT(),
                                      Localisation::WinStats_Gagnees_HT(),
                                      Localisation::WinStats_PlusHaut_HT(),
                                      Localisation::WinStats_MeilleurTemps_HT(),
                                      Localisation::WinStats_SansAide_HT(),
                                      gagnes,
                                      temps,
                                      gagnes,
                                      temps,
                                      gagnes,
                                      temps,
                                      Localisation::WinStats_JoursGagnes_HT(),
                                      Localisation::WinStats_SerieEnCours_HT(),
                                      Localisation::WinStats_PlusLongueSerie_HT(),
                                      Localisation::WinStats_TempsDuJour_HT()};
    const QString sections[2] = {Localisation::WinStats_Defis(),
                                 Localisation::WinStats_DefiDuJour()};
    const QString bullesSections[2] = {Localisation::WinStats_Defis_HT(),
                                       Localisation::WinStats_DefiDuJour_HT()};
    for (int s = 0; s < 2; ++s) {
        Sections[s]->setText(sections[s]);
        Sections[s]->setToolTip(bullesSections[s]);
    }
    for (int m = 0; m < 4; ++m) {
        Entetes[m]->setText(jeux[m]);
        Entetes[m]->setToolTip(Localisation::WinStats_Colonne_HT().arg(jeux[m]));
    }
    for (int l = 0; l < NbLignes; ++l) {
        Libelles[l]->setText(lignes[l]);
        Libelles[l]->setToolTip(bulles[l]);
        for (int m = 0; m < 4; ++m) {
            // Read again along with the texts, which lets this one pass serve a reset as well as a
            // change of language.
            Valeurs[l][m]->setText(Figure(l, m));
            Valeurs[l][m]->setToolTip(bulles[l]);
            Valeurs[l][m]->setAccessibleName(lignes[l] + QStringLiteral(", ") + jeux[m]);
            Valeurs[l][m]->setAccessibleDescription(bulles[l]);
        }
    }
    BoutonRaz->setText(Localisation::Btn_RemettreAZero());
    BoutonFermer->setText(Localisation::Btn_Fermer());
}
