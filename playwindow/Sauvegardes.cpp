#include "Sauvegardes.h"

#include <QDate>
#include <QFileInfo>

#include "CycleVie.h"
#include "FichierPartie.h"
#include "Fncts.h"
#include "Horloge.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "WinMainOutils.h"

namespace {
// A game saved as it is played, without writing at every click, nor waiting longer than that
// for a pause.
constexpr int PeriodeSauveAutoMs = 3000;
constexpr int DelaiMaxSauveAutoMs = 30000;
// A saved game is a few kilobytes; anything far larger is no saved game and is not read whole.
constexpr qint64 TailleMaxPartie = 1 << 20;
} // namespace

Sauvegardes::Sauvegardes(Partie& partie, Reglages& reglages, Horloge& horloge, const CycleVie& vie)
    : PartieCour(partie), R(reglages), Horl(horloge), Vie(vie) {
    for (QTimer* t : {&TimerSauveAuto, &TimerSauveAutoMax}) {
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, &Sauvegardes::TimerSauveAuto_Action);
    }
    TimerSauveAuto.setInterval(PeriodeSauveAutoMs);
    TimerSauveAutoMax.setInterval(DelaiMaxSauveAutoMs);
}

QString Sauvegardes::CheminSauveAuto() {
    if (Fncts::DossierPref.isEmpty()) return {};
    return Fncts::DossierPref + QStringLiteral("/Tessorine SauveAuto.tessorine");
}

// --- Save as you play --------------------------------------------------------------------

void Sauvegardes::ArmeSauveAuto() {
    if (!Actif) return;
    // A few seconds after the last change, so that a burst of clicks is written once; but a
    // player who never pauses that long still gets a save once the first change not saved yet
    // is TimerSauveAutoMax's period old.
    TimerSauveAuto.start();
    if (!TimerSauveAutoMax.isActive()) TimerSauveAutoMax.start();
}

void Sauvegardes::TimerSauveAuto_Action() {
    TimerSauveAuto.stop();
    TimerSauveAutoMax.stop();
    // Not before start-up has read the last game, nor once closing has written it.
    if (!Vie.AinitProg()) return;
    // No worker ever holds the live board, and a command changes it in one go: whatever runs or
    // is open, the game as it stands now is whole and can be written, so a save is never put
    // off. During a search that is the game as it stood when the search began (the search works
    // on a copy); its own board is written once its end has brought it back.
    EcritSauveAuto();
}

bool Sauvegardes::EcritSauveAuto() {
    const QString chemin = CheminSauveAuto();
    if (!R.SauvPart || chemin.isEmpty() || !QFileInfo(Fncts::DossierPref).isDir()) return false;
    const std::string texte = TexteDeLaPartie();
    // The same board: only its facts (its time, its help) may have moved on.
    if (texte == DerniereSauveAuto) {
        NoteFaitsSauveAuto(texte);
        return true;
    }
    // Silent: it is tried again after the next change, and closing reports a failure. It is no
    // save by the player, so the unsaved-game question still stands.
    if (!Fncts::EcritFichierSur(chemin, QByteArray::fromStdString(texte))) return false;
    DerniereSauveAuto = texte;
    NoteFaitsSauveAuto(texte);
    return true;
}

void Sauvegardes::SauveEnFermant() {
    TimerSauveAuto.stop();
    TimerSauveAutoMax.stop();
    const QString sauveAuto = CheminSauveAuto();
    if (R.SauvPart && !sauveAuto.isEmpty() && QFileInfo(Fncts::DossierPref).isDir()) {
        if (SauverPartie(sauveAuto)) NoteFaitsSauveAuto(TexteDeLaPartie());
    }
}

void Sauvegardes::NoteAide() {
    if (!PartieCour.PartieAidee() || R.Stats.AideeSauveAuto || !Vie.AinitProg()) return;
    // Written at once, without waiting for the next automatic save: a crash before it loses
    // some time at most, never the help. Should the automatic save still hold the game before
    // this one, that game is marked helped too, which only ever takes a record away.
    R.Stats.AideeSauveAuto = true;
    SauveStats();
}

void Sauvegardes::NoteFaitsSauveAuto(const std::string& texte) {
    // The game's facts that the saved-game format has no room for, written right after the game
    // they belong to: the records file never speaks of a game the automatic save does not hold.
    const FaitsSauveAuto f =
        PartieCour.FaitsPourSauveAuto(static_cast<int64_t>(Horl.Microsecondes() / 1000));
    const Statistiques avant = R.Stats;
    R.Stats.TempsSauveAuto = f.TempsMs;
    R.Stats.AideeSauveAuto = f.Aidee;
    R.Stats.TempsCompletSauveAuto = f.Complet;
    R.Stats.JourSauveAuto = f.Jour;
    R.Stats.JoueLeSauveAuto = f.JoueLe;
    const uint64_t empreinte = Statistiques::Empreinte(texte);
    if (f.TempsMs == avant.TempsSauveAuto && f.Aidee == avant.AideeSauveAuto &&
        f.Complet == avant.TempsCompletSauveAuto && f.Jour == avant.JourSauveAuto &&
        f.JoueLe == avant.JoueLeSauveAuto && empreinte == avant.EmpreinteSauveAuto)
        return;
    R.Stats.EmpreinteSauveAuto = empreinte;
    SauveStats();
}

// --- Saved games ---------------------------------------------------------------------------

std::string Sauvegardes::TexteDeLaPartie() const {
    // A défi keeps its 15 lines as any game's, and adds its code on the 16th.
    return FichierPartie::Ecrit(Jeu());
}

bool Sauvegardes::SauverPartie(const QString& chemin) {
    const std::string texte = TexteDeLaPartie();
    if (!Fncts::EcritFichierSur(chemin, QByteArray::fromStdString(texte))) {
        Fncts::BeepNbT(1);
        MyDialogBox(Localisation::Txt_ErreurEcritFich(), QString(), Localisation::Btn_Ok(),
                    QString(), QString(), 1, nullptr);
        return false;
    }
    PartieCour.NoteEnregistree();
    return true;
}

bool Sauvegardes::ChargerPartie(const QString& chemin, DebutPartie debut, ChangementPartie& ch) {
    PartieLue partie;
    std::string raison;
    QByteArray texte;
    QString raisonFichier;
    if (!Fncts::LitFichierBorne(chemin, TailleMaxPartie, texte, &raisonFichier))
        raison = raisonFichier.toStdString();
    else
        raison = FichierPartie::Lit(std::string_view(texte.constData(), size_t(texte.size())),
                                    partie, Localisation::LangueCourante().toStdString());
    if (!raison.empty()) {
        Fncts::BeepNbT(1);
        // The reason names the line and the field, so that the player can tell what is wrong.
        MyDialogBox(Localisation::Txt_ErreurLectFich(),
                    Localisation::RaisonFichier(chemin, WinMainOutils::Q(raison)),
                    Localisation::Btn_Ok(), QString(), QString(), 1, nullptr);
        // The file was checked whole before anything of it reached the board: the game in
        // progress is still there, untouched, and stays.
        return false;
    }
    FaitsSauveAuto faits;
    // The facts in the records file are those of the automatic save they were written with: any
    // other file put in its place is a loaded game, which counts for nothing. A records file of
    // a version before the fingerprint has none to compare.
    const DebutPartie depuis =
        debut == DebutPartie::SauveAuto && R.Stats.EmpreinteSauveAuto != 0 &&
                Statistiques::Empreinte(std::string_view(
                    texte.constData(), size_t(texte.size()))) != R.Stats.EmpreinteSauveAuto
            ? DebutPartie::Fichier
            : debut;
    if (depuis == DebutPartie::SauveAuto) {
        faits.TempsMs = R.Stats.TempsSauveAuto;
        faits.Aidee = R.Stats.AideeSauveAuto;
        faits.Complet = R.Stats.TempsCompletSauveAuto;
        faits.Jour = R.Stats.JourSauveAuto;
        faits.JoueLe = R.Stats.JoueLeSauveAuto;
    }
    // A saved défi, played from a file, counts for nothing; from the automatic save, it goes
    // on as it was left, the day's défi as the day's only on its day.
    const QDate jour = Aujourdhui();
    ch = PartieCour.Charge(FichierPartie::Position(partie), depuis, faits,
                           jour.year() * 10000 + jour.month() * 100 + jour.day());
    // A 16th line that does not match the game: read as an ordinary game, and said so.
    if (!partie.AvisDefi.empty() && debut != DebutPartie::SauveAuto)
        MyDialogBox(Localisation::Txt_ErreurLectFich(),
                    Localisation::RaisonFichier(chemin, WinMainOutils::Q(partie.AvisDefi)),
                    Localisation::Btn_Ok(), QString(), QString(), 1, nullptr);
    if (debut == DebutPartie::SauveAuto)
        DerniereSauveAuto = std::string(texte.constData(), size_t(texte.size()));
    return true;
}

// --- Records -------------------------------------------------------------------------------

void Sauvegardes::ChargeStats() {
    QString raison;
    const QDate jour = Aujourdhui();
    if (Statistiques::Charge(R.Stats, &raison, JourDefi{jour.year(), jour.month(), jour.day()}))
        return;
    Fncts::BeepNbT(1);
    MyDialogBox(Localisation::Txt_StatsIllisibles(), raison, Localisation::Btn_OK(), QString(),
                QString(), 1, nullptr);
}

void Sauvegardes::NoteRecords(const ChangementPartie& ch) {
    // The game object has added the change to the records already, ordinary or défi.
    if (ch.Records.Change) SauveStats();
}

bool Sauvegardes::SauveStats() {
    // Silent: a failure costs only the figures since the last write, tried again at the next.
    return R.Stats.Sauve();
}
