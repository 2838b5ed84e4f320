/*
 * Turns the défi commands into requests to the worker service and brings the answers into the
 * game. Execute makes a request from a level, a day or a code; Demande keeps the facts that go
 * with it and launches the work, and Repondu joins the two again when the service's DefiRepondu
 * signal arrives. Until then the current game is left as it is, so a stop or a failure needs only
 * the line redrawn. Starting again and copying the code need no worker and finish within the
 * command.
 */
#include "PilotageDefi.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "CodeDefi.h"
#include "CycleVie.h"
#include "Fncts.h"
#include "GenerateurDefi.h"
#include "LigneEtat.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "ServiceTravaux.h"
#include "Sons.h"
#include "WinJours.h"

namespace {

// The box where the player types a défi code: empty, it says what goes in, and OK waits for it.
std::optional<QString> DemandeCodeJoueur(QWidget* fenetre) {
    QInputDialog boite(fenetre);
    boite.setInputMode(QInputDialog::TextInput);
    boite.setWindowTitle(Localisation::Menu_DefiOuvrirCode().remove(u'…'));
    boite.setLabelText(Localisation::Txt_DefiCode());
    // QInputDialog has no accessor for its field or its buttons, so both are looked up among its
    // children. Should either not be found, the box still works, without the hint and with OK as
    // Qt leaves it.
    auto* champ = boite.findChild<QLineEdit*>();
    auto* boutons = boite.findChild<QDialogButtonBox*>();
    if (champ != nullptr && boutons != nullptr) {
        champ->setPlaceholderText(Localisation::Txt_DefiCodeVide());
        QPushButton* ok = boutons->button(QDialogButtonBox::Ok);
        const auto suit = [ok](const QString& texte) {
            if (ok != nullptr) ok->setEnabled(!texte.trimmed().isEmpty());
        };
        // textChanged speaks only of later changes, so the first state of OK is set by hand.
        // Spaces alone count as empty.
        suit(champ->text());
        QObject::connect(champ, &QLineEdit::textChanged, &boite, suit);
    }
    if (boite.exec() != QDialog::Accepted) return std::nullopt;
    return boite.textValue();
}

} // namespace

PilotageDefi::PilotageDefi(Partie& partie, ServiceTravaux& travaux, LigneEtat& ligne,
                           const CycleVie& vie, QWidget* fenetre, Liens liens)
    : QObject(fenetre), PartieCour(partie), Travaux(travaux), Ligne(ligne), Vie(vie),
      Fenetre(fenetre), L(std::move(liens)) {
    connect(&Travaux, &ServiceTravaux::DefiRepondu, this, &PilotageDefi::Repondu);
}

void PilotageDefi::Execute(Commande commande) {
    // A search brings its own board back at its end: no défi comes in under it.
    if (!Fncts::DrapMenu() || Travaux.RechercheActive()) return;
    const ModeDeJeu mode = PartieCour.Jeu().ModeJeu();
    switch (commande) {
    case Commande::DefiFacile:
    case Commande::DefiMoyen:
    case Commande::DefiDifficile: {
        // A drawn défi asks about the unsaved game before the work starts; Repondu does not ask
        // again for it.
        if (L.GardePartie()) return;
        DemandeDefi d;
        d.Mode = mode;
        // The three commands must stay consecutive and in the order of the levels: DefiDifficile
        // is two past DefiFacile, so it gives 2 + 1 = 3.
        d.Niveau = static_cast<NiveauDefi>(int(commande) - int(Commande::DefiFacile) + 1);
        d.Graine = QRandomGenerator::global()->generate64();
        InfosDefi infos;
        infos.Niveau = d.Niveau;
        Demande(d, infos);
        return;
    }
    case Commande::DefiDuJour: {
        if (L.GardePartie()) return;
        // The date is read once and passed on twice, so midnight falling between two reads cannot
        // make today's défi look like a past one.
        const QDate aujourdhui = Aujourdhui();
        DemandeJour(aujourdhui, aujourdhui);
        return;
    }
    case Commande::DefiJoursPasses: {
        const QDate aujourdhui = Aujourdhui();
        const std::optional<QDate> jour =
            ChoisitJour
                ? ChoisitJour()
                : WinJours::Demande(PartieCour.RecordsDefiDe(mode), mode, aujourdhui, Fenetre);
        // The day is checked before the question is asked: closing the window or picking a future
        // day asks nothing about the game.
        if (!jour || !jour->isValid() || *jour > aujourdhui || L.GardePartie()) return;
        DemandeJour(*jour, aujourdhui);
        return;
    }
    case Commande::DefiRecommencer:
        Recommence();
        return;
    case Commande::DefiCopierCode:
        CopieCode();
        return;
    case Commande::DefiOuvrirCode: {
        const std::optional<QString> code =
            DemandeCode ? DemandeCode() : DemandeCodeJoueur(Fenetre);
        if (code) OuvreCode(*code);
        return;
    }
    case Commande::EditPaste:
        OuvreCode(QApplication::clipboard()->text());
        return;
    default:
        return;
    }
}

void PilotageDefi::DemandeJour(QDate jour, QDate aujourdhui) {
    // Dates are kept as one decimal number that sorts by day: 7 March 2025 gives 20250000 + 300 +
    // 7 = 20250307.
    const auto aaaammjj = [](QDate d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    DemandeDefi d;
    d.Mode = PartieCour.Jeu().ModeJeu();
    d.DuJour = JourDefi{jour.year(), jour.month(), jour.day()};
    InfosDefi infos;
    infos.Niveau = NiveauDefi::Moyen;
    infos.Jour = aaaammjj(jour);
    // Today's played from the past days' window is the day's défi, as from its own item.
    if (jour != aujourdhui) infos.JoueLe = aaaammjj(aujourdhui);
    Demande(d, infos);
}

void PilotageDefi::Demande(const DemandeDefi& demande, InfosDefi infos) {
    // Set before the launch, since Repondu reads it with the answer. There is one slot: a later
    // request overwrites it.
    InfosAttendues = infos;
    Travaux.LanceDefi(demande);
    Ligne.MontreEtat(Localisation::StTextEtat_DefiPrepare());
    L.Occupation();
}

// Only asks for the stop. The line is put right later, when the answer comes back as
// IssueDefi::Arrete.
bool PilotageDefi::Arrete() {
    if (!Travaux.ArreteDefi()) return false;
    Sons::PlayT(Sons::Zoum(), false);
    return true;
}

void PilotageDefi::Repondu(const ReponseDefi& r) {
    // Comes before every early return, so the wheel and the menus follow the end of the run even
    // when its answer is dropped.
    L.Occupation();
    // Nothing comes in under a search, a box or a closing under way: the player asks again.
    if (Travaux.RechercheActive() || !Vie.AinitProg() || Fncts::DrapDiagBox()) {
        if (Vie.AinitProg()) L.Rafraichit();
        return;
    }
    switch (r.Issue) {
    case IssueDefi::Arrete:
        // The game was never touched: the line tells of it again.
        L.Rafraichit();
        return;
    case IssueDefi::Echec:
        L.Rafraichit();
        Message(Localisation::Txt_DefiEchec());
        return;
    case IssueDefi::Genere:
        break;
    }
    InfosDefi infos = InfosAttendues;
    if (r.Demande.AProuver) {
        if (r.NbSolutions == 0) {
            L.Rafraichit();
            Message(Localisation::Txt_DefiCodeRefuse(), Localisation::Txt_DefiAucune());
            return;
        }
        // Demande was given blank facts for a code, so the level and the free mark come from what
        // the worker found. With 2 solutions the défi is still played, but marked.
        infos.Niveau = r.InfosCode.Niveau;
        infos.Libre = r.InfosCode.Libre;
        infos.PlusieursSolutions = r.NbSolutions > 1;
        if (infos.PlusieursSolutions) Message(Localisation::Txt_DefiPlusieurs());
        // A shared code replaces the game only once the player has been asked about it.
        if (L.GardePartie()) {
            L.Rafraichit();
            return;
        }
    }
    L.Applique(PartieCour.LanceDefi(r.LeDefi, infos));
    Sons::PlayT(Sons::Beep3(), false);
}

void PilotageDefi::OuvreCode(const QString& texte) {
    Defi d;
    const RefusCode refus = CodeDefi::Lit(texte.toStdString(), d);
    QString raison;
    switch (refus) {
    case RefusCode::Aucun:
        break;
    case RefusCode::VersionInconnue:
        raison = Localisation::Txt_DefiVersion();
        break;
    case RefusCode::CleFausse:
        raison = Localisation::Txt_DefiCle();
        break;
    // Four different refusals share one text: the code could be read, but its givens break the
    // rules of the board.
    case RefusCode::HorsPlateau:
    case RefusCode::DeuxSurUneCase:
    case RefusCode::SansUn:
    case RefusCode::PasUnCoup:
        raison = Localisation::Txt_DefiRegles();
        break;
    default:
        raison = Localisation::Txt_DefiIllisible();
        break;
    }
    if (refus != RefusCode::Aucun) {
        Message(Localisation::Txt_DefiCodeRefuse(), raison);
        return;
    }
    DemandeDefi demande;
    demande.Mode = d.Mode;
    demande.AProuver = d;
    // A code names no level: its givens tell it, and a made-up one counts for nothing. The
    // worker that proves it grades it too.
    Demande(demande, {});
}

void PilotageDefi::Recommence() {
    if (!PartieCour.PeutRecommencer()) return;
    // The question is asked only when there are changes to lose; any answer but the first button,
    // which returns 1, keeps the game.
    if (PartieCour.Modifiee() &&
        MyDialogBox(Localisation::Txt_DefiRecommencer(), QString(),
                    Localisation::Menu_DefiRecommencer(), Localisation::Btn_Annuler(), QString(), 2,
                    Fenetre) != 1)
        return;
    L.Applique(PartieCour.RecommenceDefi());
}

void PilotageDefi::CopieCode() {
    // The code is the givens'.
    const Defi* d = PartieCour.Jeu().Donnes();
    // A game without givens has no code to copy, and the clipboard keeps what it held.
    if (d == nullptr) return;
    const QString code = QString::fromStdString(CodeDefi::Ecrit(*d));
    QApplication::clipboard()->setText(code);
    L.Annonce(Localisation::Txt_DefiCodeCopie().arg(code));
}

void PilotageDefi::Message(const QString& texte, const QString& detail) {
    Fncts::BeepNbT(1);
    MyDialogBox(texte, detail, Localisation::Btn_Ok(), QString(), QString(), 1, Fenetre);
}
