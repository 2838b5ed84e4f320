#include "LigneEtat.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "AutoCherche.h"
#include "EtiquetteDroite.h"
#include "Horloge.h"
#include "Localisation.h"
#include "Partie.h"
#include "RoueProgres.h"
#include "Texte.h"
#include "WinJours.h"
#include "WinMainOutils.h"

using WinMainOutils::CoteCanvas;

namespace {

QString Temps(double secondes) {
    const auto s = static_cast<int64_t>(secondes);
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60).arg(s % 60, 2, 10, QChar(u'0'));
    return s >= 3600 ? QStringLiteral("%1:%2").arg(s / 3600).arg(mmss.rightJustified(5, u'0'))
                     : mmss;
}

// A label in the system font at a pixel size (the layout was drawn where a point is a pixel).
template <class Label> Label* Habille(Label* etiquette, int taillePx, Qt::Alignment alignement) {
    QFont police = QApplication::font();
    police.setPixelSize(taillePx);
    etiquette->setFont(police);
    etiquette->setAlignment(alignement);
    etiquette->setTextInteractionFlags(Qt::NoTextInteraction);
    etiquette->setFocusPolicy(Qt::NoFocus);
    return etiquette;
}

QLabel* Etiquette(QWidget* parent, const QRect& cadre, int taillePx, Qt::Alignment alignement) {
    auto* etiquette = new QLabel(parent);
    etiquette->setGeometry(cadre);
    return Habille(etiquette, taillePx, alignement);
}

} // namespace

LigneEtat::LigneEtat(const Partie& partie, Horloge& horloge, QWidget* contenu,
                     std::function<QString()> nomToucheMagique)
    : PartieCour(partie), Horl(horloge), NomToucheMagique(std::move(nomToucheMagique)) {
    ProgWheelThr = new RoueProgres(contenu);
    ProgWheelThr->setGeometry(335, 364, 16, 16);
    ProgWheelThr->hide();

    StTextNotes = Etiquette(contenu, QRect(20, 366, 288, 30), 10, Qt::AlignLeft | Qt::AlignTop);
    StTextNotes->setWordWrap(true);
    MontreNotes(false);

    // The count grows to the left: "1 205 015" and longer counts show whole.
    StaticTextNbSol = Habille(new EtiquetteDroite(contenu, QRect(314, 380, 37, 15)), 9,
                              Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech =
        Etiquette(contenu, QRect(286, 391, 65, 15), 9, Qt::AlignRight | Qt::AlignVCenter);
    StaticTextTpsRech->hide();
    // Between the board and the notes, where the layout left a gap.
    StTextEtat = Etiquette(contenu, QRect(20, 347, 331, 17), TaillePoliceEtat,
                           Qt::AlignLeft | Qt::AlignVCenter);
    // The line's own words are its accessible name, so that a screen reader hears them change;
    // what the line is goes in its description.
    StTextEtat->setAccessibleDescription(Localisation::Acc_Etat());
    StTextNotes->setAccessibleName(Localisation::Acc_Notes());
    StaticTextNbSol->setAccessibleName(Localisation::Acc_NbSol());
    StaticTextTpsRech->setAccessibleName(Localisation::Acc_TpsRech());

    TimerStTxtTpsRech.setSingleShot(true);
    TimerStTxtTpsRech.setInterval(1000);
    connect(&TimerStTxtTpsRech, &QTimer::timeout, this, &LigneEtat::TimerStTxtTpsRech_Action);
    TimerStTextNbSol.setSingleShot(true);
    TimerStTextNbSol.setInterval(1);
    connect(&TimerStTextNbSol, &QTimer::timeout, this, &LigneEtat::TimerStTextNbSol_Action);
    TimerEtatRech.setInterval(250);
    connect(&TimerEtatRech, &QTimer::timeout, this, &LigneEtat::MontreProgresRecherche);
}

void LigneEtat::Place(int dw, int dh) {
    // The original anchors: the counts and the wheel the bottom right, the notes the bottom
    // left.
    ProgWheelThr->move(335 + dw, 364 + dh);
    StTextEtat->setGeometry(20, 347 + dh, CoteCanvas + dw, 17);
    MontreEtat(StTextEtat->text(), StTextEtat->accessibleName());
    StTextNotes->setGeometry(20, 366 + dh, 288 + dw, 30);
    StaticTextNbSol->Place(QRect(314 + dw, 380 + dh, 37, 15));
    StaticTextTpsRech->move(286 + dw, 391 + dh);
}

void LigneEtat::RangeCanevas(QWidget* canevas) {
    canevas->stackUnder(StaticTextNbSol);
}

void LigneEtat::MontreRoue(bool visible) {
    ProgWheelThr->setVisible(visible);
}

void LigneEtat::MajEtat(int16_t affEnCours, bool sansIssue, bool enPause) {
    QString texte;
    QString detail;
    QString pourLecteur;
    const int nombre = Jeu().Nombre(), nbCases = Jeu().NbCases();
    // Every end keeps the time the game was played: it stands still from then on, so a screen
    // reader is given it too, once. Only a game in play has its time ticking on the line, and
    // a screen reader is told its moves alone.
    const QString temps = Temps(double(TempsJeuMs() / 1000));
    const IssueRecherche issue = PartieCour.IssueDerniereRecherche();
    if (enPause) {
        texte = Localisation::StTextEtat_Pause();
    } else if (affEnCours >= 0) {
        texte = Localisation::StTextEtat_Relecture().arg(affEnCours).arg(nbCases);
    } else if (Jeu().Suspendue().EnAttente() && nbCases > 0) {
        texte = Localisation::TexteNombre("StTextEtat_RechPartielle", Jeu().Suspendue().NbSol)
                    .arg(Localisation::Nombre(Jeu().Suspendue().NbSol));
    } else if (issue == IssueRecherche::Decompte) {
        const auto nbDeparts = static_cast<int>(AutoCherche::CasesDepart(Jeu().MaxLC()).size());
        texte = Localisation::TexteNombre("StTextEtat_Decompte", Jeu().Suspendue().NbSol)
                    .arg(Localisation::Nombre(Jeu().Suspendue().NbSol))
                    .arg(nbDeparts);
        detail = Localisation::StTextEtat_Decompte_HT().arg(nbDeparts);
    } else if (issue == IssueRecherche::Resolue && nombre == nbCases) {
        texte = Localisation::StTextEtat_Resolue().arg(nombre).arg(nbCases).arg(temps);
    } else if (issue == IssueRecherche::SansSolution) {
        texte = Localisation::StTextEtat_AucuneSolution().arg(nombre).arg(nbCases).arg(temps);
    } else if (nbCases > 0 && nombre == 0) {
        texte = Localisation::StTextEtat_Debut();
    } else if (PartieCour.Etat() == EtatPartie::Gagnee && PartieCour.RecordBattu()) {
        texte = Localisation::StTextEtat_GagneRecord().arg(nombre).arg(nbCases).arg(temps);
    } else if (PartieCour.Etat() == EtatPartie::Gagnee) {
        texte = Localisation::StTextEtat_Gagne().arg(nombre).arg(nbCases).arg(temps);
        const QString raison = RaisonMots(PartieCour.RaisonNeCompte());
        if (!raison.isEmpty()) texte = Localisation::StTextEtat_NeComptePas().arg(texte, raison);
    } else if (PleinEnConflit()) {
        texte = Localisation::StTextEtat_PleinConflit().arg(temps);
    } else if (PartieCour.Etat() == EtatPartie::Bloquee) {
        texte = Localisation::StTextEtat_Bloque().arg(nombre).arg(nbCases).arg(temps);
    } else if (sansIssue) {
        texte = Localisation::StTextEtat_SansIssue().arg(nombre).arg(nbCases).arg(temps);
    } else {
        texte = Localisation::StTextEtat_CoupsTemps().arg(nombre).arg(nbCases).arg(temps);
        pourLecteur = Localisation::StTextEtat_Coups().arg(nombre).arg(nbCases);
    }
    // What the game is comes first (a défi's level, or that it is the day's, or not proved
    // single), but for a replay, which speaks of the path alone.
    if (affEnCours < 0 && !enPause) {
        const DescriptionJeu jeu = PartieCour.Description();
        texte = NommeJeu(jeu, texte);
        pourLecteur = NommeJeu(jeu, pourLecteur);
    }
    StTextEtat->setToolTip(detail);
    MontreEtat(texte, pourLecteur);
}

QString LigneEtat::RaisonMots(RaisonNonCompte raison) {
    switch (raison) {
    case RaisonNonCompte::Aucune:
        break;
    case RaisonNonCompte::Chargee:
        return Localisation::Txt_NeCompte_Chargee();
    case RaisonNonCompte::Recherche:
        return Localisation::Txt_NeCompte_Recherche();
    case RaisonNonCompte::DejaGagnee:
        return Localisation::Txt_NeCompte_DejaGagnee();
    case RaisonNonCompte::PlusieursSolutions:
        return Localisation::Txt_NeCompte_Plusieurs();
    case RaisonNonCompte::CodeLibre:
        return Localisation::Txt_NeCompte_Libre();
    case RaisonNonCompte::AutreJour:
        return Localisation::Txt_NeCompte_AutreJour();
    }
    return {};
}

bool LigneEtat::PleinEnConflit() const {
    // A défi played freely can fill the board with numbers that do not follow each other.
    if (!Jeu().PlacementLibre() || PartieCour.Etat() == EtatPartie::Gagnee) return false;
    for (int16_t L = 0; L <= Jeu().MaxLC(); ++L) {
        for (int16_t C = 0; C <= Jeu().MaxLC(); ++C) {
            if (Jeu().NombreSurCase(L, C) == 0) return false;
        }
    }
    return true;
}

QString LigneEtat::NommeJeu(const DescriptionJeu& jeu, const QString& texte) {
    if (texte.isEmpty()) return texte;
    switch (jeu.Genre) {
    case GenreJeu::Plateau:
        return texte;
    case GenreJeu::DefiPlusieurs:
        return Localisation::StTextEtat_DefiPlusieurs().arg(texte);
    case GenreJeu::DefiDuJour:
        return Localisation::StTextEtat_DefiDuJour().arg(texte);
    case GenreJeu::DefiJourPasse: {
        const auto date = [](int32_t j) { return QDate(j / 10000, j / 100 % 100, j % 100); };
        return Localisation::StTextEtat_DefiJourPasse().arg(
            WinJours::TexteJourCourt(date(jeu.Jour), date(jeu.JoueLe)), texte);
    }
    case GenreJeu::Defi:
        break;
    }
    return Localisation::StTextEtat_Defi().arg(NomNiveau(jeu.Niveau)).arg(texte);
}

QString LigneEtat::NomNiveau(NiveauDefi niveau) {
    switch (niveau) {
    case NiveauDefi::Facile:
        return Localisation::Menu_DefiFacile();
    case NiveauDefi::Difficile:
        return Localisation::Menu_DefiDifficile();
    default:
        return Localisation::Menu_DefiMoyen();
    }
}

const JeuRegles& LigneEtat::Jeu() const {
    return PartieCour.Jeu();
}

int64_t LigneEtat::TempsJeuMs() const {
    return PartieCour.TempsMs(static_cast<int64_t>(Horl.Microsecondes() / 1000));
}

void LigneEtat::MontreEtat(const QString& texte, const QString& pourLecteur) {
    // What a screen reader hears, and hears change: the words, without the figures that tick
    // every second (the time played, a search's progress), which would interrupt the player.
    const QString nom = pourLecteur.isNull() ? texte : pourLecteur;
    if (StTextEtat->accessibleName() != nom) StTextEtat->setAccessibleName(nom);
    // A long sentence shrinks a little rather than lose its end; past that it is cut, and the
    // whole of it stays in the accessible name.
    QFont police = StTextEtat->font();
    const int largeur = StTextEtat->width();
    for (int px = TaillePoliceEtat; px >= TaillePoliceEtat - 2; --px) {
        police.setPixelSize(px);
        if (QFontMetrics(police).horizontalAdvance(texte) <= largeur) break;
    }
    StTextEtat->setFont(police);
    if (StTextEtat->text() != texte) StTextEtat->setText(texte);
}

void LigneEtat::Retraduit(bool recherche) {
    StTextEtat->setAccessibleDescription(Localisation::Acc_Etat());
    StTextNotes->setAccessibleName(Localisation::Acc_Notes());
    StaticTextNbSol->setAccessibleName(Localisation::Acc_NbSol());
    StaticTextTpsRech->setAccessibleName(Localisation::Acc_TpsRech());
    MontreNotes(recherche);
    if (recherche) MontreProgresRecherche();
}

void LigneEtat::MontreNotes(bool recherche) {
    // The key the player chose, named wherever the notes speak of it.
    const QString touche = NomToucheMagique ? NomToucheMagique() : Localisation::Btn_TouchCtrl();
    const QString quelle = Localisation::Txt_ToucheMagiqueActuelle().arg(touche);
    if (recherche) {
        StTextNotes->setText(Localisation::NommeTouche(Localisation::StTextNotes_b(), touche));
        StTextNotes->setToolTip(quelle);
    } else {
        StTextNotes->setText(Localisation::NommeTouche(Localisation::StTextNotes_a(), touche));
        StTextNotes->setToolTip(
            Localisation::NommeTouche(Localisation::StTextNotes_a_HT(), touche) +
            QStringLiteral("\n\n") + quelle);
    }
}

void LigneEtat::MontreProgresRecherche() {
    const double secondes = (Horl.Microsecondes() - MicSecTpsRech) / 1e6;
    const int16_t depart = ProgCaseDepart, record = ProgRecord;
    // NbCases and the table of starting cells only change while no search runs.
    if (PartieCour.CompteComplet()) {
        const int nbDeparts = static_cast<int>(AutoCherche::CasesDepart(Jeu().MaxLC()).size());
        MontreEtat(Localisation::StTextEtat_RechGlobale()
                       .arg(Temps(secondes))
                       .arg(std::min<int>(depart, nbDeparts - 1) + 1)
                       .arg(nbDeparts)
                       .arg(StaticTextNbSol->text()),
                   Localisation::Menu_OptionsAuto().remove(u'&'));
    } else {
        MontreEtat(Localisation::StTextEtat_RechPosition()
                       .arg(Temps(secondes))
                       .arg(std::max<int16_t>(record, 0))
                       .arg(Jeu().NbCases()),
                   Localisation::Menu_OptionsAuto().remove(u'&'));
    }
}

// --- The count and the search's progress ---------------------------------------------------

void LigneEtat::NouveauCompte() {
    TextTimerNbSol.clear();
    TimerStTextNbSol.start();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
}

void LigneEtat::EffaceCompte() {
    StaticTextNbSol->setText(QString());
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
}

void LigneEtat::CompteCharge() {
    if (!Jeu().Suspendue().EnAttente())
        TextTimerNbSol.clear();
    else
        TextTimerNbSol = Texte::Groupe(Jeu().Suspendue().NbSol);
    TimerStTextNbSol_Action();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
}

void LigneEtat::DebutRecherche(const QScreen* ecran) {
    MontreNotes(true);
    const bool globale = PartieCour.CompteComplet();
    ProgCaseDepart = globale && Jeu().Nombre() != 0 ? Jeu().Suspendue().CaseDepart : 0;
    ProgRecord = Jeu().Nombre();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    MicSecTpsRech = Horl.Microsecondes();
    const qreal hz = ecran != nullptr ? ecran->refreshRate() : 0;
    NsPeriodeEcran = hz >= 1 ? static_cast<int64_t>(1e9 / hz) : 16'666'667;
    MontreProgresRecherche();
    TimerEtatRech.start();
}

void LigneEtat::NbSol(const QString& texte) {
    TextTimerNbSol = texte.toStdString();
    // One count per refresh of the screen: the label takes the latest when its turn comes.
    NbSolAttendu = true;
    if (!TimerStTextNbSol.isActive()) TimerStTextNbSol.start();
}

void LigneEtat::Progres(int16_t caseDepart, int16_t record) {
    ProgCaseDepart = caseDepart;
    ProgRecord = record;
    MontreProgresRecherche();
}

void LigneEtat::MontreTempsArret() {
    const double ms = (Horl.Microsecondes() - MicSecTpsRech) / 1000.0;
    StaticTextTpsRech->setText(Localisation::Nombre(std::llround(ms)) + QStringLiteral(" ms"));
    StaticTextTpsRech->show();
    TimerStTxtTpsRech.start();
}

void LigneEtat::FinRecherche(const QString& texteDuree) {
    // The label keeps the last count published, which may still wait for its turn.
    if (NbSolAttendu) {
        TimerStTextNbSol.stop();
        TimerStTextNbSol.setInterval(1);
        MontreTexteNbSol();
    }
    StaticTextNbSol->setToolTip(texteDuree);
    MontreNotes(false);
    TimerEtatRech.stop();
}

void LigneEtat::TimerStTextNbSol_Action() {
    if (TimerStTextNbSol.interval() != 1) TimerStTextNbSol.setInterval(1);
    // A count every solution is more than a screen shows: one per refresh.
    const double periodeUs = static_cast<double>(NsPeriodeEcran) / 1000.0;
    const double depuis = Horl.Microsecondes() - MicNbSolMontre;
    if (NbSolAttendu && depuis < periodeUs) {
        const auto reste = static_cast<int64_t>(std::ceil((periodeUs - depuis) / 1000.0));
        TimerStTextNbSol.setInterval(static_cast<int>(std::max<int64_t>(1, reste)));
        TimerStTextNbSol.start();
        return;
    }
    MontreTexteNbSol();
}

void LigneEtat::MontreTexteNbSol() {
    NbSolAttendu = false;
    MicNbSolMontre = Horl.Microsecondes();
    StaticTextNbSol->setText(Localisation::Regroupe(WinMainOutils::Q(TextTimerNbSol)));
}

void LigneEtat::TimerStTxtTpsRech_Action() {
    StaticTextTpsRech->hide();
}
