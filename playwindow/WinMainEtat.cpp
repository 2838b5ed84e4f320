#include "WinMain.h"

#include <QLabel>

#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"

#include "Localisation.h"
#include "Texte.h"
#include "WinMainOutils.h"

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
    if (CurVisible) CanvasBid->setAccessibleDescription(DescriptionCurseur());
    QString texte;
    if (P.Rech.EnAttente() && P.NbCases() > 0) {
        texte = Localisation::TexteNombre("StTextEtat_RechPartielle", P.Rech.NbSol)
                    .arg(Q(Texte::Groupe(P.Rech.NbSol)));
    } else {
        switch (P.Etat()) {
        case EtatPartie::Gagnee:
            texte = Localisation::StTextEtat_Gagne();
            break;
        case EtatPartie::Bloquee:
            texte = Localisation::StTextEtat_Bloque();
            break;
        case EtatPartie::EnCours:
            texte = Localisation::StTextEtat_Coups();
            break;
        }
        texte = texte.arg(P.Nombre()).arg(P.NbCases());
    }
    StTextEtat->setText(texte);
}

void WinMain::PublieProgres(FilTravail& t, int16_t caseDepart, int16_t record) {
    t.Progres.store(uint32_t(uint16_t(caseDepart)) << 16 | uint16_t(record));
    if (t.ProgresPendant.exchange(true)) return;
    const uint64_t gen = t.Generation;
    RelaisInterface::Envoie(this, [this, gen] {
        if (TravRech == nullptr || TravRech->Generation != gen) return;
        TravRech->ProgresPendant.store(false);
        const uint32_t v = TravRech->Progres.load();
        ProgCaseDepart = static_cast<int16_t>(v >> 16);
        ProgRecord = static_cast<int16_t>(v & 0xFFFF);
        MontreProgresRecherche();
    });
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
        StTextEtat->setText(Localisation::StTextEtat_RechGlobale()
                                .arg(Temps(secondes))
                                .arg(std::min<int>(depart, nbDeparts - 1) + 1)
                                .arg(nbDeparts)
                                .arg(StaticTextNbSol->text()));
    } else {
        StTextEtat->setText(Localisation::StTextEtat_RechPosition()
                                .arg(Temps(secondes))
                                .arg(std::max<int16_t>(record, 0))
                                .arg(P.NbCases()));
    }
}
