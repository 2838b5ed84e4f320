#include "WinMain.h"

#include <QEvent>
#include <QLabel>

#include "CanevasPlateau.h"
#include "EtiquetteDroite.h"
#include "Localisation.h"

// The window in another language without a restart: every text it set is set again from the
// table. What a worker publishes next comes in the new language by itself.

void WinMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retraduit();
    QMainWindow::changeEvent(event);
}

void WinMain::Retraduit() {
    // Until a mode is chosen the title is the program's name, the same in every language.
    if (P.NbCases() > 0) TitreModeJeu(P.ModeJeu());
    StTextEtat->setAccessibleDescription(Localisation::Acc_Etat());
    StTextNotes->setAccessibleName(Localisation::Acc_Notes());
    StaticTextNbSol->setAccessibleName(Localisation::Acc_NbSol());
    StaticTextTpsRech->setAccessibleName(Localisation::Acc_TpsRech());
    CanvasBid->setAccessibleName(Localisation::Acc_Plateau());
    if (RechercheActive()) {
        StTextNotes->setText(Localisation::StTextNotes_b());
    } else {
        StTextNotes->setText(Localisation::StTextNotes_a());
        StTextNotes->setToolTip(Localisation::StTextNotes_a_HT());
    }
    if (RechercheActive())
        MontreProgresRecherche();
    else if (P.NbCases() > 0)
        MajEtat();
    // The next-move answer shows for a few seconds only: it goes rather than stay in the old
    // language.
    if (StTextCoupSuivant != nullptr && StTextCoupSuivant->isVisible()) StTextCoupSuivant->hide();
}
