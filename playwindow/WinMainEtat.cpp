#include "WinMain.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"
#include "Indices.h"

#include "Localisation.h"
#include "Texte.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// The line under the board: the moves played, the outcome in words, or how far a search has
// come, from what its worker publishes.

namespace {
QString Temps(double secondes) {
    const auto s = static_cast<int64_t>(secondes);
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60).arg(s % 60, 2, 10, QChar(u'0'));
    return s >= 3600 ? QStringLiteral("%1:%2").arg(s / 3600).arg(mmss.rightJustified(5, u'0'))
                     : mmss;
}
} // namespace

void WinMain::MajEtat() {
    MajCompteTemps();
    if (CurVisible) CanvasBid->setAccessibleDescription(DescriptionCurseur());
    QString texte;
    QString detail;
    QString pourLecteur;
    const int nombre = P.Nombre(), nbCases = P.NbCases();
    // Every end keeps the time the game was played: it stands still from then on, so a screen
    // reader is given it too.
    const QString temps = Temps(double(TempsJeuMs() / 1000));
    if (AffEnCours >= 0) {
        texte = Localisation::StTextEtat_Relecture().arg(AffEnCours).arg(nbCases);
    } else if (P.Rech.EnAttente() && nbCases > 0) {
        texte = Localisation::TexteNombre("StTextEtat_RechPartielle", P.Rech.NbSol)
                    .arg(Localisation::Nombre(P.Rech.NbSol));
    } else if (PartieCour.IssueDerniereRecherche() == IssueRecherche::Decompte) {
        const auto nbDeparts = static_cast<int>(AutoCherche::CasesDepart(P.MaxLC()).size());
        texte = Localisation::TexteNombre("StTextEtat_Decompte", P.Rech.NbSol)
                    .arg(Localisation::Nombre(P.Rech.NbSol))
                    .arg(nbDeparts);
        detail = Localisation::StTextEtat_Decompte_HT().arg(nbDeparts);
    } else if (PartieCour.IssueDerniereRecherche() == IssueRecherche::Resolue &&
               nombre == nbCases) {
        texte = Localisation::StTextEtat_Resolue().arg(nombre).arg(nbCases).arg(temps);
    } else if (PartieCour.IssueDerniereRecherche() == IssueRecherche::SansSolution) {
        texte = Localisation::StTextEtat_AucuneSolution().arg(nombre).arg(nbCases).arg(temps);
    } else if (nbCases > 0 && nombre == 0) {
        texte = Localisation::StTextEtat_Debut();
    } else if (P.Etat() == EtatPartie::Gagnee && PartieCour.RecordBattu()) {
        texte = Localisation::StTextEtat_GagneRecord().arg(nombre).arg(nbCases).arg(temps);
    } else if (P.Etat() == EtatPartie::Gagnee) {
        texte = Localisation::StTextEtat_Gagne().arg(nombre).arg(nbCases).arg(temps);
    } else if (P.Etat() == EtatPartie::Bloquee) {
        texte = Localisation::StTextEtat_Bloque().arg(nombre).arg(nbCases).arg(temps);
    } else if (SansIssue()) {
        texte = Localisation::StTextEtat_SansIssue().arg(nombre).arg(nbCases).arg(temps);
        // The game goes on, and so may its time: a screen reader is told the words alone.
        pourLecteur = Localisation::Txt_CoupSuivantSansIssue();
    } else {
        texte = Localisation::StTextEtat_CoupsTemps().arg(nombre).arg(nbCases).arg(temps);
        pourLecteur = Localisation::StTextEtat_Coups().arg(nombre).arg(nbCases);
    }
    StTextEtat->setToolTip(detail);
    MontreEtat(texte, pourLecteur);
}

// --- Time played -----------------------------------------------------------------------------

int64_t WinMain::MsMaintenant() const {
    return static_cast<int64_t>(Horl->Microsecondes() / 1000);
}

int64_t WinMain::TempsJeuMs() const {
    return PartieCour.TempsMs(MsMaintenant());
}

void WinMain::MajCompteTemps() {
    PartieCour.MajCompte(Active && !RechercheActive(), MsMaintenant());
    if (PartieCour.CompteEnCours() == TimerTempsJeu.isActive()) return;
    if (PartieCour.CompteEnCours())
        TimerTempsJeu.start();
    else
        TimerTempsJeu.stop();
}

void WinMain::TimerTempsJeu_Action() {
    // A search writes its own progress on the line; the count has stopped for it anyway.
    if (RechercheActive()) return;
    MajEtat();
}

bool WinMain::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        Active = event->type() == QEvent::WindowActivate;
        // Before the opening the board is not there yet; a search keeps the line its own.
        if (StTextEtat != nullptr && P.NbCases() > 0 && !RechercheActive())
            MajEtat();
        else
            MajCompteTemps();
    }
    return QMainWindow::event(event);
}

bool WinMain::SansIssue() const {
    // Orange is only ever a verdict: at level 2 from the rules, at level 3 once every candidate
    // has been tried (a candidate still being judged, or left undecided, is blue).
    if (NiveauAffiche < 2 || (NiveauAffiche >= 3 && Travaux->IndicesActifs())) return false;
    bool candidate = false;
    for (const uint32_t c : Couleurs) {
        if (c == 0) continue;
        if (c != CoulIndiceOrange) return false;
        candidate = true;
    }
    return candidate;
}

void WinMain::MontreEtat(const QString& texte, const QString& pourLecteur) {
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

void WinMain::TimerEtatRech_Action() {
    MontreProgresRecherche();
}

void WinMain::MontreProgresRecherche() {
    const double secondes = (Horl->Microsecondes() - MicSecTpsRech) / 1e6;
    const int16_t depart = ProgCaseDepart, record = ProgRecord;
    // NbCases and the table of starting cells only change while no search runs.
    if (RechGlobale) {
        const int nbDeparts = static_cast<int>(AutoCherche::CasesDepart(P.MaxLC()).size());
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
                       .arg(P.NbCases()),
                   Localisation::Menu_OptionsAuto().remove(u'&'));
    }
}
