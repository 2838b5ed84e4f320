// A restless player on the real window: seeded random play through every input the game takes,
// with the game's invariants checked after each action once the event loop has handled it.
//
// Environment:
//   TESSORINE_AGITE_GRAINES   seeds, separated by commas or spaces (default: 1 and 2)
//   TESSORINE_AGITE_ACTIONS   actions per seed (default: scaled down under the sanitizers)
//   TESSORINE_AGITE_MINUTES   soak: plays seed after seed for that long instead
//   TESSORINE_AGITE_SCENARIO  one sequence of actions, as a failure prints them (";" after each,
//                             words after "#" only a comment)
//   TESSORINE_AGITE_JOURNAL   a file that receives every action played, for shrinking by hand
//   TESSORINE_AGITE_SAUF      kinds of failure set aside (the word in brackets of a failure), to
//                             look for the next fault while a known one is being removed
//   TESSORINE_AGITE_SANS      actions never drawn, as "aide" or "aide:1" (a kind, or a kind and
//                             its first parameter): another draw replaces them, so the sequence
//                             is no longer the seed's own
//
// The action sequence depends on the seed alone; what the workers are doing when an action comes
// depends on the machine, so a seed replays the same actions, not always the same interleaving.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

#include "AccesLigne.h"
#include "AccesPlateau.h"
#include "AccesSauvegardes.h"
#include "App.h"
#include "AutoCherche.h"
#include "CanevasPlateau.h"
#include "Doublures.h"
#include "FichierPartie.h"
#include "FichiersFncts.h"
#include "Fncts.h"
#include "JeuRegles.h"
#include "LigneEtat.h"
#include "Localisation.h"
#include "Menubar1.h"
#include "MyDialogBox.h"
#include "PilotageDefi.h"
#include "Sons.h"
#include "Texte.h"
#include "TsanQtTest.h"
#include "WinAide.h"
#include "WinMain.h"
#include "WinPrefs.h"

#ifndef TESSORINE_AGITE_LENTEUR
#define TESSORINE_AGITE_LENTEUR 1
#endif

namespace {

using Horloge_ = std::chrono::steady_clock;

// How much slower than the optimised build this build runs: the bounds of time grow by it and
// the default number of actions shrinks by it.
constexpr int Lenteur = TESSORINE_AGITE_LENTEUR;
constexpr int NbActionsDefaut = 2000 / Lenteur;
// The bounds, in the optimised build.
constexpr int BorneChienMs = 20000; // an action that has not returned
constexpr int BorneArretMs = 2000;  // a worker after its stop
constexpr int BorneFermetureMs = 5000;
constexpr int BorneMenusMs = 1000; // the end of a worker tidied up once nothing runs
constexpr int BorneDemarrageMs = 15000;
constexpr size_t NbDernieres = 30;

int64_t VmRssKo() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& ligne : f.readAll().split('\n')) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

QByteArray Lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- Actions -------------------------------------------------------------------------------

enum class Genre : int {
    Clic,    // A, B: where on the canvas in thousandths of its size; C: 0 left, 1 right button;
             // D: modifier held (0 none, 1 Shift, 2 Ctrl, 3 Alt)
    Case,    // A, B: the cell (row, column, modulo the board's side); C, D as Clic
    Coup,    // A: which legal move of the current number (any cell on an empty board); C: magic
    Nombre,  // A: which number, clicked as magic; B: 0 with the magic key, 1 right button
    Glisse,  // pressed at A, B and released at C, D (thousandths, maybe off the canvas)
    Touche,  // A: the key of the table; B: the magic key held; C: 0 to the main window's
             // focus, 1 to whatever widget has the focus
    Modif,   // A: Shift, Ctrl, Alt pressed alone; B: ms held
    Menu,    // A: the item of the table, chosen as the mouse does
    Attente, // A: ms
    Taille,  // A, B: the window's new size
    Pref,    // A: the control or setting; B: the value
    Aide,    // A: 0 open, 1 "Lire À propos", 2 FAQ, 3 "Fermer", 4 its close box
    Charge,  // A: the saved game of the samples; B: 0 "Charger…", 1 handed over by the system
    Sauve,   // A: 0 cancelled, 1 a file
    Active,  // A: 0 main window, 1 help, 2 preferences
    Ferme,   // A: 0 close box, 1 "Exit"; B: the answer to the unsaved-game question
    Reponse, // A: the answer queued for the next box (scenarios only: random play never
             // draws it, its boxes get random answers)
    Rafale,  // A: the next A actions come back to back, with no event handled and nothing
             // checked between them: what a worker's end left to tidy up is still pending
    Libre,   // in a défi: A: which number, B: which free cell, typed there at the keyboard;
             // C: 1 as a pencil mark
};
constexpr const char* NomsGenres[] = {"clic",   "case",    "coup",   "nombre",  "glisse",
                                      "touche", "modif",   "menu",   "attente", "taille",
                                      "pref",   "aide",    "charge", "sauve",   "active",
                                      "ferme",  "reponse", "rafale", "libre"};
constexpr int NbGenres = int(sizeof NomsGenres / sizeof *NomsGenres);

struct Action {
    Genre G = Genre::Attente;
    int A = 0, B = 0, C = 0, D = 0;

    QString Texte() const {
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(QLatin1String(NomsGenres[int(G)]))
            .arg(A)
            .arg(B)
            .arg(C)
            .arg(D);
    }
    static bool Lit(const QString& texte, Action& a) {
        const QStringList mots = texte.simplified().split(u' ', Qt::SkipEmptyParts);
        if (mots.isEmpty()) return false;
        int g = 0;
        while (g < NbGenres && mots[0] != QLatin1String(NomsGenres[g]))
            ++g;
        if (g == NbGenres) return false;
        a.G = Genre(g);
        int* champs[4] = {&a.A, &a.B, &a.C, &a.D};
        for (int i = 0; i < 4; ++i)
            *champs[i] = mots.value(i + 1).toInt();
        return true;
    }
};

struct Touche {
    int Cle;
    Qt::KeyboardModifiers Modifs;
    const char* Nom;
};
const Touche Touches[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
    {Qt::Key_Less, Qt::NoModifier, "<"},
    {Qt::Key_Greater, Qt::ShiftModifier, ">"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Return"},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter"},
    {Qt::Key_H, Qt::ControlModifier, "Ctrl+H"},
    {Qt::Key_F, Qt::ControlModifier, "Ctrl+F"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_Plus, Qt::ControlModifier, "Ctrl++"},
    {Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-"},
    {Qt::Key_0, Qt::ControlModifier, "Ctrl+0"},
    {Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
    {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_Comma, Qt::ControlModifier, "Ctrl+,"},
    {Qt::Key_X, Qt::NoModifier, "x"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_P, Qt::NoModifier, "P"},
    // A défi's own keys: digits, pencil marks, hints.
    {Qt::Key_3, Qt::NoModifier, "3"},
    {Qt::Key_7, Qt::NoModifier, "7"},
    {Qt::Key_N, Qt::NoModifier, "n"},
    {Qt::Key_H, Qt::NoModifier, "h"},
};
constexpr int NbTouches = int(sizeof Touches / sizeof *Touches);
constexpr int ToucheEchap = 18, ToucheCtrlF = 17;

struct ItemMenu {
    Commande C;
    const char* Nom;
};
const ItemMenu Items[] = {
    {Commande::FichierNouvellePartie, "FichierNouvellePartie"},
    {Commande::EditRevenir, "EditRevenir"},
    {Commande::EditRefaire, "EditRefaire"},
    {Commande::OptionsCoupSuivant, "OptionsCoupSuivant"},
    {Commande::OptionsAuto, "OptionsAuto"},
    {Commande::JeuEtoile10, "JeuNbCases0"},
    {Commande::JeuEtoile6, "JeuNbCases1"},
    {Commande::JeuCavalier10, "JeuNbCases2"},
    {Commande::JeuCavalier6, "JeuNbCases3"},
    {Commande::OptionsDefMagic, "OptionsDefMagic"},
    {Commande::ApplePrefs, "ApplePrefs"},
    {Commande::AideAide, "AideAide"},
    {Commande::AppleApropos, "AppleApropos"},
    {Commande::AppleDon, "AppleDon"},
    {Commande::FichierSauverPartie, "FichierSauverPartie"},
    {Commande::FichierChargerPartie, "FichierChargerPartie"},
    {Commande::DefiFacile, "DefiFacile"},
    {Commande::DefiMoyen, "DefiMoyen"},
    {Commande::DefiDifficile, "DefiDifficile"},
    {Commande::DefiDuJour, "DefiDuJour"},
    {Commande::DefiRecommencer, "DefiRecommencer"},
    {Commande::DefiCopierCode, "DefiCopierCode"},
    {Commande::DefiOuvrirCode, "DefiOuvrirCode"},
    {Commande::OptionsPause, "OptionsPause"},
    {Commande::DefiNotes, "DefiNotes"},
    {Commande::DefiIndice, "DefiIndice"},
};
constexpr int NbItems = int(sizeof Items / sizeof *Items);
constexpr int ItemRecherche = 4;

constexpr const char* NomsModifs[] = {"", "Shift", "Ctrl", "Alt"};
constexpr const char* NomsPrefs[] = {
    "help level (radio button)",         "computing time (field)",   "opacity (slider)",
    "count display (check box)",         "path display (check box)", "save the game (check box)",
    "ask before discarding (check box)", "volume (slider)",          "help level (setting)",
    "computing time (setting)"};
constexpr const char* NomsAide[] = {"F1", "\"Lire À propos\"", "FAQ", "\"Fermer\"", "close box"};

// What an action does in words, after its numbers (a scenario reads the numbers only).
QString Libelle(const Action& a, const QStringList& parties) {
    QString t;
    switch (a.G) {
    case Genre::Clic:
    case Genre::Case:
        t = QString::fromLatin1(a.C == 1 ? "right button" : "left button");
        if (a.D > 0 && a.D < 4) t += u'+' + QLatin1String(NomsModifs[a.D]);
        break;
    case Genre::Coup:
        if (a.C != 0) t = QStringLiteral("with the magic key");
        break;
    case Genre::Nombre:
        t = QString::fromLatin1(a.B == 1 ? "right button" : "with the magic key");
        break;
    case Genre::Touche:
        t = QLatin1String(Touches[a.A % NbTouches].Nom);
        if (a.B != 0) t += QStringLiteral(" with the magic key");
        if (a.C != 0) t += QStringLiteral(", to the focused widget");
        break;
    case Genre::Modif:
        t = QLatin1String(NomsModifs[1 + a.A % 3]) + QStringLiteral(" alone");
        break;
    case Genre::Menu:
        t = QLatin1String(Items[a.A % NbItems].Nom);
        break;
    case Genre::Pref:
        t = QLatin1String(NomsPrefs[a.A % 10]);
        break;
    case Genre::Aide:
        t = QStringLiteral("help window: ") + QString::fromUtf8(NomsAide[a.A % 5]);
        break;
    case Genre::Charge:
        t = QFileInfo(parties.value(a.A % std::max<qsizetype>(1, parties.size()))).fileName() +
            (a.B == 0 ? QStringLiteral(" by \"Charger…\"") : QStringLiteral(" handed over"));
        break;
    case Genre::Ferme:
        t = QString::fromLatin1(a.A == 0 ? "close box" : "\"Exit\"") +
            QStringLiteral(", answer %1").arg(a.B);
        break;
    case Genre::Rafale:
        t = QStringLiteral("the next %1 back to back").arg(a.A);
        break;
    case Genre::Libre:
        t = a.C != 0 ? QStringLiteral("a pencil mark") : QStringLiteral("a number out of order");
        break;
    default:
        break;
    }
    return t.isEmpty() ? QString() : QStringLiteral("  # ") + t;
}

// How often each kind of action comes, in the order of Genre.
constexpr int Poids[] = {8, 10, 25, 4, 3, 24, 5, 9, 8, 2, 6, 3, 2, 1, 2, 1, 0, 4, 10};
static_assert(sizeof Poids / sizeof *Poids == size_t(NbGenres));

Action Tire(std::mt19937_64& h) {
    const auto entre = [&h](int min, int max) { return min + int(h() % uint64_t(max - min + 1)); };
    int total = 0;
    for (int p : Poids)
        total += p;
    int r = entre(0, total - 1);
    int g = 0;
    while (r >= Poids[g])
        r -= Poids[g++];
    Action a;
    a.G = Genre(g);
    const auto modif = [&] { return entre(0, 9) < 7 ? 0 : entre(1, 3); };
    switch (a.G) {
    case Genre::Clic:
        a = {a.G, entre(-50, 1050), entre(-50, 1050), entre(0, 4) == 0 ? 1 : 0, modif()};
        break;
    case Genre::Case:
        a = {a.G, entre(0, 9), entre(0, 9), entre(0, 6) == 0 ? 1 : 0, modif()};
        break;
    case Genre::Coup:
        a = {a.G, entre(0, 999), 0, entre(0, 9) == 0 ? 1 : 0, 0};
        break;
    case Genre::Nombre:
        a = {a.G, entre(0, 999), entre(0, 1), 0, 0};
        break;
    case Genre::Glisse:
        a = {a.G, entre(0, 999), entre(0, 999), entre(-300, 1300), entre(-300, 1300)};
        break;
    case Genre::Touche:
        a = {a.G, entre(0, NbTouches - 1), entre(0, 7) == 0 ? 1 : 0, entre(0, 9) == 0 ? 1 : 0, 0};
        break;
    case Genre::Modif:
        a = {a.G, entre(0, 2), entre(0, 3) == 0 ? entre(0, 150) : 0, 0, 0};
        break;
    case Genre::Menu:
        a = {a.G, entre(0, NbItems - 1), 0, 0, 0};
        break;
    case Genre::Attente:
        a = {a.G, entre(0, 300), 0, 0, 0};
        break;
    case Genre::Taille:
        a = {a.G, entre(300, 900), entre(300, 800), 0, 0};
        break;
    case Genre::Pref: {
        const int quoi = entre(0, 9);
        int valeur = 0;
        switch (quoi) {
        case 0:
        case 8:
            valeur = entre(0, 3); // help level
            break;
        case 1:
        case 9:
            valeur = entre(0, 60); // computing time, 60ths of a second
            break;
        case 2:
            valeur = entre(20, 255); // opacity
            break;
        case 7:
            valeur = entre(0, 100); // volume
            break;
        default:
            break;
        }
        a = {a.G, quoi, valeur, 0, 0};
        break;
    }
    case Genre::Aide:
        a = {a.G, entre(0, 9) < 3 ? 0 : entre(1, 4), 0, 0, 0};
        break;
    case Genre::Charge:
        a = {a.G, entre(0, 99), entre(0, 1), 0, 0};
        break;
    case Genre::Sauve:
        a = {a.G, entre(0, 1), 0, 0, 0};
        break;
    case Genre::Active:
        a = {a.G, entre(0, 4) < 3 ? 0 : entre(1, 2), 0, 0, 0};
        break;
    case Genre::Ferme:
        a = {a.G, entre(0, 1), entre(0, 4) == 0 ? 2 : entre(0, 1) == 0 ? 1 : 3, 0, 0};
        break;
    case Genre::Reponse:
        break;
    case Genre::Rafale:
        a = {a.G, entre(2, 4), 0, 0, 0};
        break;
    case Genre::Libre:
        a = {a.G, entre(0, 999), entre(0, 999), entre(0, 2) == 0 ? 1 : 0, 0};
        break;
    }
    return a;
}

// --- Doubles -------------------------------------------------------------------------------

// Answers every box at random among its buttons, unless a test answer is queued; the
// unsaved-game question of a close gets the close's own answer.
class RepondeurAgite : public RepondeurScript {
  public:
    int16_t Repond(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternatif, int16_t icone) override {
        int16_t r = 0;
        if (!Reponses.empty()) {
            r = RepondeurScript::Repond(message, explication, action, annuler, alternatif, icone);
        } else {
            Questions.push_back({message, explication, action, annuler, alternatif, icone});
            // Only the box's own buttons; now and then none at all (closed another way).
            std::vector<int16_t> boutons{1};
            if (!annuler.isEmpty()) boutons.push_back(2);
            if (!alternatif.isEmpty()) boutons.push_back(3);
            r = Hasard() % 16 == 0 ? int16_t(0) : boutons[Hasard() % boutons.size()];
        }
        if (message == Localisation::Txt_PartieEnCours()) {
            if (ReponseFermeture != 0) r = ReponseFermeture;
            ++NbPartieEnCours;
            DerniereReponse = r;
        }
        return r;
    }
    std::mt19937_64 Hasard;
    int16_t ReponseFermeture = 0;
    int NbPartieEnCours = 0;
    int16_t DerniereReponse = 0;
};

// Answers the file dialogs: a queued answer, else at random a cancel, a sample game or a file
// of the run's own folder.
// A queued answer only serves the dialog of its kind: a game to load must never become the
// destination of a save (the samples would be overwritten).
class ChoixAgite : public Fncts::ChoixFichier {
  public:
    QString Choisit(const Fncts::DemandeFichier& demande) override {
        std::deque<QString>& file = demande.Enregistrer ? ReponsesSauve : ReponsesCharge;
        if (!file.empty()) {
            const QString r = file.front();
            file.pop_front();
            return r;
        }
        if (Hasard() % 4 == 0) return {};
        if (demande.Enregistrer)
            return Dossier + QStringLiteral("/partie-%1.tessorine").arg(Hasard() % 4);
        return Parties.isEmpty() ? QString() : Parties[int(Hasard() % uint64_t(Parties.size()))];
    }
    void Vide() {
        ReponsesCharge.clear();
        ReponsesSauve.clear();
    }
    std::mt19937_64 Hasard;
    std::deque<QString> ReponsesCharge, ReponsesSauve;
    QString Dossier;
    QStringList Parties;
};

// --- Watchdog ------------------------------------------------------------------------------

// A thread of its own, so that it also fires when the UI thread is blocked (a join that never
// returns) and not only when it spins in a nested event loop.
class ChienDeGarde {
  public:
    ChienDeGarde() : Fil([this] { Veille(); }) {}
    ~ChienDeGarde() {
        {
            std::lock_guard<std::mutex> v(M);
            Fin = true;
        }
        Cv.notify_all();
        Fil.join();
    }
    void Debut(const std::string& rapport) {
        std::lock_guard<std::mutex> v(M);
        Rapport = rapport;
        Depuis = Horloge_::now();
        EnCours = true;
    }
    void Repos() {
        std::lock_guard<std::mutex> v(M);
        EnCours = false;
    }

  private:
    void Veille() {
        std::unique_lock<std::mutex> v(M);
        while (!Fin) {
            Cv.wait_for(v, std::chrono::milliseconds(250));
            if (EnCours &&
                Horloge_::now() - Depuis > std::chrono::milliseconds(BorneChienMs * Lenteur)) {
                std::fprintf(stderr,
                             "\n*** Joueur agité: the action below has not returned after %d ms "
                             "(a hang).\n%s\n",
                             BorneChienMs * Lenteur, Rapport.c_str());
                std::fflush(stderr);
                // At once: a stack dump of a hung process is no business of the bound.
                std::_Exit(3);
            }
        }
    }
    std::mutex M;
    std::condition_variable Cv;
    std::string Rapport;
    Horloge_::time_point Depuis;
    bool EnCours = false;
    bool Fin = false;
    std::thread Fil;
};

// What a crash (an assertion of the product) prints before the default action: the seed and the
// last actions, written without allocating.
char TamponRapport[16384];
std::atomic<size_t> LongueurRapport{0};
struct sigaction AncienAbort {};

void SurAbort(int signal) {
    const size_t n = LongueurRapport.load();
    if (n > 0) {
        const char entete[] = "\n*** Joueur agité: crashed during the last action below.\n";
        [[maybe_unused]] ssize_t e = ::write(2, entete, sizeof entete - 1);
        e = ::write(2, TamponRapport, n);
    }
    // Not QtTest's handler next: its stack dump through gdb can take minutes here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The offscreen platform says at every raise and resize that it cannot: thousands of lines that
// would hide a failure. Everything else goes on to QtTest.
QtMessageHandler MessagesQtTest = nullptr;

void FiltreMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (type == QtWarningMsg && texte.startsWith(QLatin1String("This plugin does not support")))
        return;
    MessagesQtTest(type, contexte, texte);
}

// A copy of the board from its last quiet moment: where the next actions aim while a worker
// owns the live one.
struct Copie {
    ModeDeJeu Mode = ModeDeJeu::Cavalier6;
    int16_t Nombre = 0, CL = 0, CC = 0, MaxLC = 5;
    int16_t Carre[10][10] = {};
};

} // namespace

class TestJoueurAgite : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void joueurAgite_data();
    void joueurAgite();
    void scenario();
    void fautesConnues_data();
    void fautesConnues();
    void endurance();

  private:
    // One seed: a fresh home, a start, then the actions (or the scenario's). False on the first
    // failure, printed with the seed and the last actions.
    bool JoueGraine(uint64_t graine, int nbActions, const QList<Action>* scenario,
                    Horloge_::time_point fin = Horloge_::time_point::max());
    bool Demarre();
    void Arrete();
    bool Redemarre();
    void Execute(const Action& a);
    void Verifie(const Action& a);
    bool Calme() const;
    bool Exclue(const Action& a) const {
        const QString genre = QLatin1String(NomsGenres[int(a.G)]);
        return ActionsExclues.contains(genre) ||
               ActionsExclues.contains(genre + u':' + QString::number(a.A));
    }
    // A failure of a kind (one word, which TESSORINE_AGITE_SAUF can set aside); the first one
    // ends the seed.
    void Echoue(const char* sorte, const QString& quoi);

    // The actions.
    void Clic(QPoint p, int bouton, int modif);
    void ClicCase(int L, int C, int bouton, Qt::KeyboardModifiers modifs);
    void Glisse(QPoint de, QPoint a);
    QWidget* CibleClavier(bool focusAppli);
    void Presse(const Action& a);
    void Libre(const Action& a);
    void Modificateur(const Action& a);
    void Menu(const Action& a);
    void Preference(const Action& a);
    void FenetreAide(const Action& a);
    void Charge(const Action& a);
    void Sauve(const Action& a);
    void Active(const Action& a);
    void Ferme(const Action& a);
    QPoint Point(int milliemeX, int milliemeY) const;
    Qt::KeyboardModifiers ModifMagique() const;

    // The checks.
    void VerifiePlateau();
    void VerifieEtat();
    void VerifieMenus();
    void VerifieSauveAuto(const char* quand);
    void PrendCopie();

    // The UI thread's side helpers.
    void GardeModales();
    void MesureRetard();
    QAction* Item(Commande c) { return A->Menus().Item(c); }
    WinMain& W() { return A->Fenetre(); }
    QString DossierPref() const;
    QString Rapport() const;
    // What the failures of the workers and the menus print besides their own figures.
    QString EtatFenetre();

    std::unique_ptr<App> A;
    LecteurEnregistreur Lecteur;
    RepondeurAgite Rep;
    ChoixAgite Choix;
    std::unique_ptr<ChienDeGarde> Chien;
    QStringList Alertes;
    QStringList Parties;
    std::mt19937_64 Hasard;
    Copie Cop;
    Plateau Regles;

    uint64_t Graine = 0;
    int NoAction = 0;
    std::deque<QString> Dernieres;
    QString ActionCourante;
    QString Echec;
    QStringList SortesIgnorees;
    QStringList ActionsExclues;
    std::unique_ptr<QFile> Journal;
    QByteArray SauveVerifiee;

    // The box that the modal guard is about to answer, and when.
    QTimer TimerModales;
    QPointer<QWidget> ModaleVue;
    Horloge_::time_point EcheanceModale;
    bool ModaleDansAction = false;

    // The event loop's delay: a 5 ms timer whose late firings are measured.
    QTimer TimerRetard;
    Horloge_::time_point DernierTic;
    bool TicValide = false;
    int64_t RetardMaxUs = 0;
    QString ActionRetardMax;

    int64_t RssDebut = 0;
    int64_t RssPremiereGraine = -1; // once warmed up: the soak's baseline
    int NbActionsJouees = 0;
    int NbFermetures = 0;
    int NbVerifsCalmes = 0;
};

QString TestJoueurAgite::DossierPref() const {
    return qEnvironmentVariable("XDG_DATA_HOME") + u'/' + Fncts::IdentifiantAppli() +
           QStringLiteral(" Datas");
}

void TestJoueurAgite::initTestCase() {
    RssDebut = VmRssKo();
    const QString dossier = QStringLiteral(DOSSIER_PARTIES);
    for (const char* sorte : {"bons", "mauvais"}) {
        const QDir d(dossier + u'/' + QLatin1String(sorte));
        for (const QString& f :
             d.entryList({QStringLiteral("*.tessorine")}, QDir::Files, QDir::Name))
            Parties << d.filePath(f);
    }
    QVERIFY(Parties.size() >= 4);
    // A file that is not there.
    Parties << dossier + QStringLiteral("/absente.tessorine");
    Choix.Parties = Parties;
    Choix.Dossier = qEnvironmentVariable("HOME") + QStringLiteral("/parties");
    QVERIFY(QDir().mkpath(Choix.Dossier));

    SortesIgnorees = qEnvironmentVariable("TESSORINE_AGITE_SAUF")
                         .split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    ActionsExclues = qEnvironmentVariable("TESSORINE_AGITE_SANS")
                         .split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    Chien = std::make_unique<ChienDeGarde>();
    struct sigaction sa {};
    sa.sa_handler = SurAbort;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGABRT, &sa, &AncienAbort);

    MessagesQtTest = qInstallMessageHandler(FiltreMessages);
    TimerModales.setInterval(10);
    connect(&TimerModales, &QTimer::timeout, this, &TestJoueurAgite::GardeModales);
    TimerModales.start();
    TimerRetard.setTimerType(Qt::PreciseTimer);
    TimerRetard.setInterval(5);
    connect(&TimerRetard, &QTimer::timeout, this, &TestJoueurAgite::MesureRetard);
    TimerRetard.start();

    if (const QString j = qEnvironmentVariable("TESSORINE_AGITE_JOURNAL"); !j.isEmpty()) {
        Journal = std::make_unique<QFile>(j);
        QVERIFY(Journal->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
    }
}

void TestJoueurAgite::cleanupTestCase() {
    A.reset();
    Sons::DefinitLecteur(nullptr);
    DefinitRepondeur(nullptr);
    Fncts::DefinitChoixFichier(nullptr);
    Fncts::DefinitAlerte(nullptr);
    Fncts::DefinitBip(nullptr);
    Fncts::DefinitOuvreUrl(nullptr);
    TimerModales.stop();
    TimerRetard.stop();
    Chien.reset();
    sigaction(SIGABRT, &AncienAbort, nullptr);
    qInstallMessageHandler(MessagesQtTest);
    const int64_t rssFin = VmRssKo();
    std::printf("Joueur agité: %d actions, %d closes and restarts, %d quiet checks.\n"
                "Joueur agité: VmRSS %lld kB at the start, %lld kB at the end (%+lld kB).\n"
                "Joueur agité: longest event-loop delay %.1f ms (during \"%s\").\n",
                NbActionsJouees, NbFermetures, NbVerifsCalmes, static_cast<long long>(RssDebut),
                static_cast<long long>(rssFin), static_cast<long long>(rssFin - RssDebut),
                double(RetardMaxUs) / 1000.0, qPrintable(ActionRetardMax));
    if (RssPremiereGraine >= 0)
        std::printf("Joueur agité: VmRSS %lld kB after the first seed, %+lld kB since.\n",
                    static_cast<long long>(RssPremiereGraine),
                    static_cast<long long>(rssFin - RssPremiereGraine));
    std::fflush(stdout);
}

void TestJoueurAgite::MesureRetard() {
    const auto maintenant = Horloge_::now();
    if (TicValide) {
        const int64_t us =
            std::chrono::duration_cast<std::chrono::microseconds>(maintenant - DernierTic).count() -
            5000;
        if (us > RetardMaxUs) {
            RetardMaxUs = us;
            ActionRetardMax = ActionCourante;
        }
    }
    DernierTic = maintenant;
    TicValide = true;
}

// The about window is the one real modal window left (boxes and file dialogs have their
// doubles): answered after a random delay through one of its buttons, or asked to close in a
// way it refuses first.
void TestJoueurAgite::GardeModales() {
    QWidget* modale = QApplication::activeModalWidget();
    if (modale == nullptr) {
        ModaleVue = nullptr;
        return;
    }
    ModaleDansAction = true;
    const auto maintenant = Horloge_::now();
    if (modale != ModaleVue) {
        ModaleVue = modale;
        EcheanceModale = maintenant + std::chrono::milliseconds(Hasard() % 300);
        return;
    }
    if (maintenant < EcheanceModale) return;
    EcheanceModale = maintenant + std::chrono::milliseconds(Hasard() % 200);
    if (modale->objectName() != QStringLiteral("WinInfos")) {
        Echoue("modale", QStringLiteral("an unexpected modal window is open: %1")
                             .arg(QLatin1String(modale->metaObject()->className())));
        modale->close();
        return;
    }
    const auto bouton = [modale](const char* nom) {
        return modale->findChild<QPushButton*>(QString::fromLatin1(nom));
    };
    const uint64_t r = Hasard() % 10;
    if (r < 6) {
        bouton("BoutonOk")->click();
    } else if (r == 6) {
        bouton("BevButtDon")->click();
    } else if (r == 7 && bouton("BevButtDejDon")->isVisible()) {
        bouton("BevButtDejDon")->click();
    } else if (r == 8) {
        QTest::keyClick(modale, Qt::Key_Escape); // refused: it closes through its buttons
    } else {
        modale->close(); // refused as well
    }
}

void TestJoueurAgite::Echoue(const char* sorte, const QString& quoi) {
    if (!Echec.isEmpty() || SortesIgnorees.contains(QLatin1String(sorte))) return;
    Echec = QStringLiteral("[%1] %2").arg(QLatin1String(sorte), quoi);
}

QString TestJoueurAgite::EtatFenetre() {
    WinMain& w = W();
    QAction* recherche = Item(Commande::OptionsAuto);
    const auto nom = [](const QWidget* f) {
        return f == nullptr ? QStringLiteral("none")
                            : QLatin1String(f->metaObject()->className()) + u' ' + f->objectName();
    };
    return QStringLiteral("DrapMenu %1, DrapDiagBox %2, display %3, search %4, workers alive %5; "
                          "\"Recherche…\" enabled %6, checked %7; active window %8, focus %9")
        .arg(Fncts::DrapMenu())
        .arg(Fncts::DrapDiagBox())
        .arg(w.Travaux().AffichageActif())
        .arg(w.Travaux().RechercheActive())
        .arg(w.Travaux().NbFilsVivants())
        .arg(recherche->isEnabled())
        .arg(recherche->isChecked())
        .arg(nom(QApplication::activeWindow()), nom(QApplication::focusWidget()));
}

QString TestJoueurAgite::Rapport() const {
    QString r = QStringLiteral("seed %1, action %2 of the seed; the last actions, oldest first "
                               "(TESSORINE_AGITE_SCENARIO takes them as they are):\n")
                    .arg(Graine)
                    .arg(NoAction);
    for (const QString& d : Dernieres)
        r += QStringLiteral("  ") + d + u'\n';
    return r;
}

bool TestJoueurAgite::Calme() const {
    return A && A->AinitProg() && !A->Fenetre().Travaux().Occupe() && !Fncts::DrapDiagBox() &&
           QApplication::activeModalWidget() == nullptr;
}

// --- Life of the App -----------------------------------------------------------------------

bool TestJoueurAgite::Demarre() {
    Fncts::DossierPref.clear();
    Sons::RemetLimiteur();
    A = std::make_unique<App>();
    A->Demarre();
    if (!QTest::qWaitFor([this] { return Calme() && Fncts::DrapMenu(); },
                         BorneDemarrageMs * Lenteur)) {
        Echoue("demarrage",
               QStringLiteral("the start-up has not finished after %1 ms (DrapMenu %2, AinitProg "
                              "%3, display %4, search %5)")
                   .arg(BorneDemarrageMs * Lenteur)
                   .arg(Fncts::DrapMenu())
                   .arg(A->AinitProg())
                   .arg(A->Fenetre().Travaux().AffichageActif())
                   .arg(A->Fenetre().Travaux().RechercheActive()));
        return false;
    }
    // Checked right after the product's own action on the same timer: the board is then the one
    // just written, at a quiet moment.
    connect(&AccesSauvegardes::TimerSauveAuto(W().Sauvegarde()), &QTimer::timeout, this,
            [this] { VerifieSauveAuto("written"); });
    // Codes typed in turn by turn: good ones, a typo, rules broken, several solutions, no
    // solution, and the clipboard's text (which Ctrl+V opens too).
    if (auto* defis = W().findChild<PilotageDefi*>()) {
        defis->DefinitDemandeCode([n = 0]() mutable -> std::optional<QString> {
            static const char* const codes[] = {"1Y006142DF21HV0G1GP82",
                                                "1y00-6142-df21-hv0g-1gp82",
                                                "1Y006142DF21HV0G1GP83",
                                                "1CM10G21N6PHG21S1F3R3",
                                                "pas un code",
                                                "",
                                                nullptr};
            const char* c = codes[n++ % 7];
            if (c == nullptr) return std::nullopt;
            return QString::fromLatin1(c);
        });
    }
    W().activateWindow();
    QCoreApplication::processEvents();
    PrendCopie();
    return true;
}

void TestJoueurAgite::Arrete() {
    A.reset();
}

bool TestJoueurAgite::Redemarre() {
    // The close had its own bound; the start-up gets the watchdog's whole time again.
    Chien->Debut(Rapport().toStdString() + "(the restart after the close)\n");
    Arrete();
    ++NbFermetures;
    const QByteArray sauvee =
        Lit(Sauvegardes::CheminSauveAuto().isEmpty()
                ? DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine")
                : Sauvegardes::CheminSauveAuto());
    if (!Demarre()) return false;
    // The automatic save comes back as it was written.
    PartieLue lue, ici;
    if (A->R.SauvPart && !sauvee.isEmpty() &&
        FichierPartie::Lit(sauvee.toStdString(), lue).empty()) {
        FichierPartie::Lit(FichierPartie::Ecrit(W().PartieCourante().Jeu(), A->ModeCoche()), ici);
        if (std::memcmp(lue.Carre, ici.Carre, sizeof lue.Carre) != 0 || lue.Mode != ici.Mode ||
            lue.CaseDepart != ici.CaseDepart || lue.NbSol != ici.NbSol)
            Echoue("restauration",
                   QStringLiteral("the game restored at start-up is not the automatic save"));
    }
    SauveVerifiee = sauvee;
    return true;
}

// --- One seed ------------------------------------------------------------------------------

bool TestJoueurAgite::JoueGraine(uint64_t graine, int nbActions, const QList<Action>* scenario,
                                 Horloge_::time_point fin) {
    Graine = graine;
    NoAction = 0;
    Echec.clear();
    Dernieres.clear();
    Hasard.seed(graine ^ 0x5DEECE66DULL);
    Rep = RepondeurAgite();
    Rep.Hasard.seed(graine * 3 + 1);
    Choix.Hasard.seed(graine * 7 + 5);
    Choix.Vide();
    std::mt19937_64 tirage(graine);

    QDir(DossierPref()).removeRecursively();
    Sons::DefinitLecteur(&Lecteur);
    DefinitRepondeur(&Rep);
    Fncts::DefinitChoixFichier(&Choix);
    Alertes.clear();
    Fncts::DefinitAlerte([this](const QString& t) { Alertes << t; });
    Fncts::DefinitBip([] {});
    Fncts::DefinitOuvreUrl([](const QUrl&) {});
    ActionCourante = QStringLiteral("start-up");
    SauveVerifiee.clear();

    bool ok = Demarre();
    int rafale = 0;
    const int total = scenario != nullptr ? int(scenario->size()) : nbActions;
    for (NoAction = 1; ok && NoAction <= total && Horloge_::now() < fin; ++NoAction) {
        Action a = scenario != nullptr ? (*scenario)[NoAction - 1] : Tire(tirage);
        while (scenario == nullptr && Exclue(a))
            a = Tire(tirage);
        ActionCourante = a.Texte() + u';' + Libelle(a, Parties);
        Dernieres.push_back(ActionCourante);
        if (Dernieres.size() > NbDernieres) Dernieres.pop_front();
        if (Journal) Journal->write((ActionCourante + u'\n').toUtf8());
        const std::string rapport = Rapport().toStdString();
        const size_t n = std::min(rapport.size(), sizeof TamponRapport);
        LongueurRapport.store(0);
        std::memcpy(TamponRapport, rapport.data(), n);
        LongueurRapport.store(n);
        Chien->Debut(rapport);
        Execute(a);
        if (a.G == Genre::Rafale) {
            rafale = a.A;
        } else {
            if (rafale > 0) --rafale;
            // The last of a burst is handled and checked as any single action.
            if (rafale == 0) {
                QCoreApplication::processEvents();
                Verifie(a);
            }
        }
        Chien->Repos();
        ++NbActionsJouees;
        // The doubles keep what they saw: emptied, so that a soak measures the game alone.
        Rep.Questions.clear();
        Lecteur.Vide();
        ok = Echec.isEmpty();
    }
    if (Journal) Journal->flush();
    LongueurRapport.store(0);
    if (!ok) {
        --NoAction;
        std::fprintf(stderr, "\n*** Joueur agité: %s\n%s\n", qPrintable(Echec),
                     qPrintable(Rapport()));
        std::fflush(stderr);
    }
    ActionCourante = QStringLiteral("the end of the seed");
    Arrete();
    return ok;
}

// --- Actions -------------------------------------------------------------------------------

QPoint TestJoueurAgite::Point(int milliemeX, int milliemeY) const {
    const QWidget* canevas = A->Fenetre().Vue().Canevas();
    return {canevas->width() * milliemeX / 1000, canevas->height() * milliemeY / 1000};
}

Qt::KeyboardModifiers TestJoueurAgite::ModifMagique() const {
    switch (A->R.N_Magic.load()) {
    case 0:
        return Qt::ShiftModifier;
    case 2:
        return Qt::AltModifier;
    default:
        return Qt::ControlModifier;
    }
}

namespace {
Qt::KeyboardModifiers Modificateurs(int modif) {
    switch (modif) {
    case 1:
        return Qt::ShiftModifier;
    case 2:
        return Qt::ControlModifier;
    case 3:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}
} // namespace

void TestJoueurAgite::Clic(QPoint p, int bouton, int modif) {
    QTest::mouseClick(W().Vue().Canevas(), bouton == 1 ? Qt::RightButton : Qt::LeftButton,
                      Modificateurs(modif), p);
}

void TestJoueurAgite::ClicCase(int L, int C, int bouton, Qt::KeyboardModifiers modifs) {
    const QPointF centre = W().Vue().Geometrie().Case(L, C).center();
    QTest::mouseClick(W().Vue().Canevas(), bouton == 1 ? Qt::RightButton : Qt::LeftButton, modifs,
                      centre.toPoint());
}

void TestJoueurAgite::Glisse(QPoint de, QPoint a) {
    QTest::mousePress(W().Vue().Canevas(), Qt::LeftButton, Qt::NoModifier, de);
    QTest::mouseMove(W().Vue().Canevas(), a);
    QTest::mouseRelease(W().Vue().Canevas(), Qt::LeftButton, Qt::NoModifier, a);
}

void TestJoueurAgite::Execute(const Action& a) {
    ModaleDansAction = false;
    WinMain& w = W();
    const bool filAvant = w.Travaux().AffichageActif() || w.Travaux().RechercheActive();
    const bool rechercheAvant = w.Travaux().RechercheActive();
    QElapsedTimer duree;
    duree.start();
    switch (a.G) {
    case Genre::Clic:
        Clic(Point(a.A, a.B), a.C, a.D);
        break;
    case Genre::Case: {
        const int n = Cop.MaxLC + 1;
        ClicCase(a.A % n, a.B % n, a.C, Modificateurs(a.D));
        break;
    }
    case Genre::Coup: {
        // A legal next move from the last quiet board, so that games grow long.
        std::vector<std::pair<int, int>> cibles;
        const int n = Cop.MaxLC + 1;
        if (Cop.Nombre > 0) {
            Regles.ChgtModeJeu(Cop.Mode);
            for (int k = 0; k < 8; ++k) {
                const int L = Cop.CL + int(Regles.DL(k)), C = Cop.CC + int(Regles.DC(k));
                if (L >= 0 && L < n && C >= 0 && C < n && Cop.Carre[L][C] == 0)
                    cibles.emplace_back(L, C);
            }
        }
        if (cibles.empty()) {
            const int k = a.A % (n * n);
            cibles.emplace_back(k / n, k % n);
        }
        const auto [L, C] = cibles[size_t(a.A) % cibles.size()];
        ClicCase(L, C, 0, a.C != 0 ? ModifMagique() : Qt::NoModifier);
        break;
    }
    case Genre::Nombre: {
        if (Cop.Nombre < 1) break;
        const int v = a.A % Cop.Nombre + 1;
        for (int L = 0; L <= Cop.MaxLC; ++L)
            for (int C = 0; C <= Cop.MaxLC; ++C)
                if (Cop.Carre[L][C] == v)
                    ClicCase(L, C, a.B, a.B == 1 ? Qt::NoModifier : ModifMagique());
        break;
    }
    case Genre::Glisse:
        Glisse(Point(a.A, a.B), Point(a.C, a.D));
        break;
    case Genre::Touche:
        Presse(a);
        // Escape stops a search whatever modifiers come with it; Ctrl+F only as itself (the
        // magic key added to it may make it another shortcut). Then it must be gone within the
        // bound.
        if ((a.A == ToucheEchap ||
             (a.A == ToucheCtrlF && (a.B == 0 || ModifMagique() == Qt::ControlModifier))) &&
            a.C == 0 && rechercheAvant) {
            const int reste = BorneArretMs * Lenteur - int(duree.elapsed());
            if (!QTest::qWaitFor([&w] { return !w.Travaux().RechercheActive(); },
                                 std::max(reste, 0)))
                Echoue("arret", QStringLiteral("the search still runs %1 ms after its stop (%2)")
                                    .arg(duree.elapsed())
                                    .arg(EtatFenetre()));
        }
        break;
    case Genre::Modif:
        Modificateur(a);
        break;
    case Genre::Menu:
        Menu(a);
        if (a.A == ItemRecherche && rechercheAvant) {
            const int reste = BorneArretMs * Lenteur - int(duree.elapsed());
            if (!QTest::qWaitFor([&w] { return !w.Travaux().RechercheActive(); },
                                 std::max(reste, 0)))
                Echoue("arret",
                       QStringLiteral("the search still runs %1 ms after \"Recherche…\" stopped it")
                           .arg(duree.elapsed()));
        }
        break;
    case Genre::Attente:
        QTest::qWait(a.A);
        break;
    case Genre::Taille:
        w.resize(a.A, a.B);
        break;
    case Genre::Pref:
        Preference(a);
        break;
    case Genre::Aide:
        FenetreAide(a);
        break;
    case Genre::Charge:
        Charge(a);
        break;
    case Genre::Sauve:
        Sauve(a);
        break;
    case Genre::Active:
        Active(a);
        break;
    case Genre::Ferme:
        Ferme(a);
        return;
    case Genre::Reponse:
        Rep.Reponses.push_back(int16_t(a.A));
        return;
    case Genre::Rafale:
        return;
    case Genre::Libre:
        Libre(a);
        break;
    }
    // Every stop of a worker is synchronous: an action that stopped one must not hold the UI
    // thread longer than the stop's bound (the about window's own time aside).
    if (filAvant && !ModaleDansAction && a.G != Genre::Attente &&
        duree.elapsed() > BorneArretMs * Lenteur)
        Echoue("blocage", QStringLiteral("the action held the UI thread %1 ms while a worker ran")
                              .arg(duree.elapsed()));
}

// Where a key goes. A key needs an active window: when none is (the offscreen platform activates
// nothing after the active window has closed, where a window manager would), the main window is
// made active first, as the player's click on it would.
QWidget* TestJoueurAgite::CibleClavier(bool focusAppli) {
    WinMain& w = W();
    if (QApplication::activeWindow() == nullptr) {
        w.activateWindow();
        QCoreApplication::processEvents();
    }
    QWidget* cible = focusAppli ? QApplication::focusWidget() : w.focusWidget();
    return cible != nullptr ? cible : &w;
}

void TestJoueurAgite::Presse(const Action& a) {
    const Touche& t = Touches[a.A];
    QWidget* cible = CibleClavier(a.C != 0);
    Qt::KeyboardModifiers modifs = t.Modifs;
    if (a.B != 0) modifs |= ModifMagique();
    QTest::keyClick(cible, Qt::Key(t.Cle), modifs);
}

// A missing number typed on a free cell of a défi, out of order, or a pencil mark: the cursor
// moved there by the arrows, "n" before and after a mark.
void TestJoueurAgite::Libre(const Action& a) {
    const JeuRegles& p = W().PartieCourante().Jeu();
    if (!p.PlacementLibre()) return;
    std::vector<std::pair<int, int>> libres;
    for (int L = 0; L <= p.MaxLC(); ++L)
        for (int C = 0; C <= p.MaxLC(); ++C)
            if (p.NombreSurCase(int16_t(L), int16_t(C)) == 0) libres.emplace_back(L, C);
    if (libres.empty()) return;
    const auto [L, C] = libres[size_t(a.B) % libres.size()];
    const int n = a.A % p.NbCases() + 1;
    QWidget* cible = CibleClavier(false);
    VuePlateau& v = W().Vue();
    // A replay or a search may hold the arrows: a bounded walk.
    for (int pas = 0; pas < 24 && (!v.CurseurVisible() || v.CurseurL() != L || v.CurseurC() != C);
         ++pas) {
        const Qt::Key k = !v.CurseurVisible() ? Qt::Key_Right
                          : v.CurseurL() < L  ? Qt::Key_Down
                          : v.CurseurL() > L  ? Qt::Key_Up
                          : v.CurseurC() < C  ? Qt::Key_Right
                                              : Qt::Key_Left;
        QTest::keyClick(cible, k);
    }
    if (a.C != 0) QTest::keyClick(cible, Qt::Key_N);
    for (const QChar c : QString::number(n))
        QTest::keyClick(cible, char(c.unicode()));
    QTest::keyClick(cible, Qt::Key_Return);
    if (a.C != 0) QTest::keyClick(cible, Qt::Key_N);
}

// A modifier key alone, pressed and released: it is no command, and must not stop the hint
// analysis that runs.
void TestJoueurAgite::Modificateur(const Action& a) {
    static constexpr Qt::Key cles[3] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    static constexpr Qt::KeyboardModifier modifs[3] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                       Qt::AltModifier};
    WinMain& w = W();
    QWidget* cible = CibleClavier(false);
    // Read before the key and right after it, with no event handled between: a display that
    // was under way and is gone at once was stopped by the key (its own end comes through the
    // event loop).
    const bool analyse = w.Travaux().AffichageActif();
    QTest::keyPress(cible, cles[a.A], Qt::NoModifier);
    if (analyse && !w.Travaux().AffichageActif())
        Echoue("modificateur",
               QStringLiteral("a modifier key pressed alone stopped the hint analysis"));
    if (a.B > 0) QTest::qWait(a.B);
    QTest::keyRelease(cible, cles[a.A], modifs[a.A]);
}

void TestJoueurAgite::Menu(const Action& a) {
    A->Menus().Choisit(Items[a.A].C);
}

void TestJoueurAgite::Preference(const Action& a) {
    WinPrefs& prefs = A->Prefs();
    const auto clique = [&prefs](const char* nom) {
        prefs.findChild<QAbstractButton*>(QString::fromLatin1(nom))->click();
    };
    switch (a.A) {
    case 0:
        clique(QStringLiteral("RadioButtAide%1").arg(a.B).toLatin1().constData());
        break;
    case 1: {
        auto* champ = prefs.findChild<QLineEdit*>(QStringLiteral("EditFieldTpsCalcul"));
        // The field only takes typing at level 3; otherwise the setting itself.
        if (champ->isEnabled())
            champ->setText(QString::number(a.B));
        else
            A->R.TpsCalcul.store(uint16_t(a.B));
        break;
    }
    case 2:
        prefs.findChild<QSlider*>(QStringLiteral("SliderTransp"))->setValue(a.B);
        break;
    case 3:
        clique("CheckBoxAffNbDir");
        break;
    case 4:
        clique("CheckBoxAffChemin");
        break;
    case 5:
        clique("CheckBoxSauvPart");
        break;
    case 6:
        clique("CheckBoxDiagAlert");
        break;
    case 7:
        prefs.findChild<QSlider*>(QStringLiteral("SliderVol"))->setValue(a.B);
        break;
    case 8:
        // The settings object alone, as a worker sees a change it is not told about.
        A->R.Aide.store(uint8_t(a.B));
        break;
    case 9:
        A->R.TpsCalcul.store(uint16_t(a.B));
        break;
    default:
        break;
    }
}

void TestJoueurAgite::FenetreAide(const Action& a) {
    if (a.A == 0) {
        QTest::keyClick(CibleClavier(false), Qt::Key_F1);
        return;
    }
    WinAide* aide = A->Aide();
    if (aide == nullptr || !aide->isVisible()) return;
    switch (a.A) {
    case 1:
        aide->findChild<QPushButton*>(QStringLiteral("BoutonLireAbout"))->click();
        break;
    case 2:
        aide->findChild<QPushButton*>(QStringLiteral("BoutonFAQ"))->click();
        break;
    case 3:
        aide->findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
        break;
    default:
        aide->close();
        break;
    }
}

void TestJoueurAgite::Charge(const Action& a) {
    const QString fichier = Parties[a.A % int(Parties.size())];
    if (a.B == 0) {
        Choix.ReponsesCharge = {fichier};
        A->Menus().Choisit(Item(Commande::FichierChargerPartie));
        Choix.Vide();
    } else {
        A->EvOpDoc(fichier);
    }
}

void TestJoueurAgite::Sauve(const Action& a) {
    Choix.ReponsesSauve = {a.A == 0 ? QString()
                                    : Choix.Dossier + QStringLiteral("/sauvee.tessorine")};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    Choix.Vide();
}

void TestJoueurAgite::Active(const Action& a) {
    QWidget* f = a.A == 0   ? static_cast<QWidget*>(&W())
                 : a.A == 1 ? static_cast<QWidget*>(A->Aide())
                            : static_cast<QWidget*>(&A->Prefs());
    if (f == nullptr || !f->isVisible()) return;
    f->activateWindow();
    QCoreApplication::processEvents();
}

// A close request: honoured within the bound unless the player cancels the unsaved-game
// question; then a new App on the same home.
void TestJoueurAgite::Ferme(const Action& a) {
    WinMain& w = W();
    const bool calme = Calme();
    const int questions = Rep.NbPartieEnCours;
    Rep.ReponseFermeture = int16_t(a.B);
    if (a.B == 1)
        Choix.ReponsesSauve = {Choix.Dossier + QStringLiteral("/a-la-fermeture.tessorine")};
    if (a.A == 0)
        w.close();
    else
        Item(Commande::FichierQuitter)->trigger();
    const int borne = (calme ? BorneFermetureMs : BorneFermetureMs + BorneArretMs) * Lenteur;
    const bool fermee = QTest::qWaitFor([&] { return A->DrapOkQuit() && !w.isVisible(); }, borne);
    Rep.ReponseFermeture = 0;
    Choix.Vide();
    const bool annulee = Rep.NbPartieEnCours > questions && Rep.DerniereReponse == 2;
    if (!fermee) {
        if (annulee) return;
        Echoue("fermeture",
               QStringLiteral("a close request %1 was not honoured within %2 ms (DrapMenu %3, "
                              "display %4, search %5, DrapOkQuit %6)")
                   .arg(calme ? QStringLiteral("at a quiet moment")
                              : QStringLiteral("while a worker ran"))
                   .arg(borne)
                   .arg(Fncts::DrapMenu())
                   .arg(w.Travaux().AffichageActif())
                   .arg(w.Travaux().RechercheActive())
                   .arg(A->DrapOkQuit()));
        return;
    }
    if (annulee)
        Echoue("fermeture", QStringLiteral("the window closed although the player cancelled"));
    // What closing wrote is the game as it stands.
    VerifieSauveAuto("written at closing");
    Redemarre();
}

// --- Checks --------------------------------------------------------------------------------

void TestJoueurAgite::Verifie(const Action&) {
    if (!Alertes.isEmpty()) {
        Echoue("alerte", QStringLiteral("developer alert: ") + Alertes.join(QStringLiteral(" | ")));
        return;
    }
    if (!Echec.isEmpty() || !A || !Calme()) return;
    ++NbVerifsCalmes;
    VerifiePlateau();
    VerifieEtat();
    PrendCopie();
    VerifieSauveAuto("found at a quiet moment");
    VerifieMenus();
}

void TestJoueurAgite::PrendCopie() {
    const JeuRegles& p = W().PartieCourante().Jeu();
    Cop.Mode = p.ModeJeu();
    Cop.Nombre = p.Nombre();
    Cop.CL = p.CL();
    Cop.CC = p.CC();
    Cop.MaxLC = p.MaxLC();
    for (int L = 0; L < 10; ++L)
        for (int C = 0; C < 10; ++C)
            Cop.Carre[L][C] = p.Carre(L, C);
}

// The numbers 1..Nombre() once each, each one move from the one before, nothing else on the
// board, and the current cell on the last one (on the number shown, during a replay).
void TestJoueurAgite::VerifiePlateau() {
    const JeuRegles& p = W().PartieCourante().Jeu();
    const auto plateau = [&p] {
        QString t;
        for (int L = 0; L <= p.MaxLC(); ++L) {
            for (int C = 0; C <= p.MaxLC(); ++C)
                t += QStringLiteral("%1").arg(p.Carre(L, C), 4);
            t += u'\n';
        }
        return t;
    };
    const auto faux = [&](const QString& quoi) {
        Echoue("plateau",
               QStringLiteral("the board is no legal path: %1 (mode %2, Nombre %3, CL %4, CC %5, "
                              "AffEnCours %6)\n%7")
                   .arg(quoi)
                   .arg(Modes::Indice(p.ModeJeu()))
                   .arg(p.Nombre())
                   .arg(p.CL())
                   .arg(p.CC())
                   .arg(W().Vue().AffEnCours())
                   .arg(plateau()));
    };
    if (p.ModeJeu() != A->ModeCoche()) {
        faux(QStringLiteral("the mode %1 is not the one the menu marks (%2)")
                 .arg(Modes::Indice(p.ModeJeu()))
                 .arg(A->ModeCoche() ? Modes::Indice(*A->ModeCoche()) : -1));
        return;
    }
    if (p.Nombre() < 0 || p.Nombre() > p.NbCases()) {
        faux(QStringLiteral("Nombre out of range"));
        return;
    }
    std::array<int, 101> ou;
    ou.fill(-1);
    for (int L = 0; L < 10; ++L) {
        for (int C = 0; C < 10; ++C) {
            const int16_t v = p.Carre(L, C);
            if (v == 0) continue;
            if (L > p.MaxLC() || C > p.MaxLC()) {
                faux(QStringLiteral("%1 off the board at (%2, %3)").arg(v).arg(L).arg(C));
                return;
            }
            if (v < 0 || v > p.Nombre()) {
                faux(QStringLiteral("%1 at (%2, %3) is no number played").arg(v).arg(L).arg(C));
                return;
            }
            if (ou[size_t(v)] >= 0) {
                faux(QStringLiteral("%1 twice").arg(v));
                return;
            }
            ou[size_t(v)] = L * 10 + C;
        }
    }
    Regles.ChgtModeJeu(p.ModeJeu());
    Regles.InitCarre(true);
    for (int v = 1; v <= p.Nombre(); ++v) {
        const int k = ou[size_t(v)];
        if (k < 0) {
            faux(QStringLiteral("%1 is missing").arg(v));
            return;
        }
        if (v > 1) {
            const int j = ou[size_t(v - 1)];
            if (Regles.DirPrise(int16_t(j / 10), int16_t(j % 10), int16_t(k / 10),
                                int16_t(k % 10)) < 0) {
                faux(QStringLiteral("%1 is not one move from %2").arg(v).arg(v - 1));
                return;
            }
        }
        AccesPlateau::Carre(Regles, k / 10, k % 10) = int16_t(v);
    }
    if (p.Nombre() > 0) {
        // A replay walks a cell of its own: the board's current cell holds the last number.
        const int16_t attendu = p.Nombre();
        if (p.CL() < 0 || p.CL() > p.MaxLC() || p.CC() < 0 || p.CC() > p.MaxLC() ||
            p.Carre(p.CL(), p.CC()) != attendu)
            faux(QStringLiteral("the current cell does not hold %1").arg(attendu));
    }
}

// The line under the board tells the board's state in the game's words: at once, or once the
// end of the worker that last wrote on it has been tidied up.
void TestJoueurAgite::VerifieEtat() {
    const JeuRegles& p = W().PartieCourante().Jeu();
    const int n = p.Nombre(), nb = p.NbCases();
    QString attendu;
    // Besides the board's own state, the line may tell how the last search ended, that no move
    // leads to the end, or the replay's step: each with the board's figures.
    QStringList aussi;
    // Texts that carry the time played, which runs on: matched with any time in its place.
    QList<QRegularExpression> avecTemps;
    const auto temps = [&avecTemps](const QString& modele) {
        const QString marque = QStringLiteral("\u0001");
        QString motif = QRegularExpression::escape(modele.arg(marque));
        motif.replace(QRegularExpression::escape(marque), QStringLiteral("\\d+(?::\\d\\d)+"));
        avecTemps << QRegularExpression(QStringLiteral("^") + motif + QStringLiteral("$"));
    };
    if (p.Suspendue().EnAttente() && nb > 0) {
        attendu = Localisation::TexteNombre("StTextEtat_RechPartielle", p.Suspendue().NbSol)
                      .arg(Localisation::Nombre(p.Suspendue().NbSol));
    } else {
        switch (W().PartieCourante().Etat()) {
        case EtatPartie::Gagnee:
            temps(Localisation::StTextEtat_Gagne().arg(n).arg(nb));
            temps(Localisation::StTextEtat_GagneRecord().arg(n).arg(nb));
            for (int r = int(RaisonNonCompte::Chargee); r <= int(RaisonNonCompte::AutreJour); ++r)
                temps(Localisation::StTextEtat_NeComptePas().arg(
                    Localisation::StTextEtat_Gagne().arg(n).arg(nb),
                    LigneEtat::RaisonMots(RaisonNonCompte(r))));
            temps(Localisation::StTextEtat_Resolue().arg(n).arg(nb));
            // "Recherche…" asked for during the replay.
            aussi << Localisation::StTextEtat_RechRelecture();
            // The replay starts from the empty board, and lays its numbers down by itself.
            for (int k = 0; k <= nb; ++k)
                aussi << Localisation::StTextEtat_Relecture().arg(k).arg(nb);
            break;
        case EtatPartie::Bloquee:
            temps(Localisation::StTextEtat_Bloque().arg(n).arg(nb));
            break;
        case EtatPartie::EnCours:
            attendu = n == 0 ? Localisation::StTextEtat_Debut() : QString();
            if (n > 0) temps(Localisation::StTextEtat_CoupsTemps().arg(n).arg(nb));
            temps(Localisation::StTextEtat_SansIssue().arg(n).arg(nb));
            break;
        }
        temps(Localisation::StTextEtat_AucuneSolution().arg(n).arg(nb));
        const auto nbDeparts = static_cast<int>(AutoCherche::CasesDepart(p.MaxLC()).size());
        aussi << Localisation::TexteNombre("StTextEtat_Decompte", p.Suspendue().NbSol)
                     .arg(Localisation::Nombre(p.Suspendue().NbSol))
                     .arg(nbDeparts);
    }
    // A pause hides the board and its words alike.
    if (W().Chrono().EnPause()) aussi << Localisation::StTextEtat_Pause();
    QLabel* ligne = AccesLigne::StTextEtat(W().Ligne());
    // A défi says so first: the rest of the line is the game's as above.
    const Defi* defi = W().PartieCourante().DefiEnCours();
    QString prefixe;
    if (defi != nullptr) {
        const InfosDefi& infos = W().PartieCourante().InfosDuDefi();
        const QString marque(QChar(1));
        const QString modele = infos.PlusieursSolutions
                                   ? Localisation::StTextEtat_DefiPlusieurs().arg(marque)
                               : infos.Jour != 0 ? Localisation::StTextEtat_DefiDuJour().arg(marque)
                                                 : Localisation::StTextEtat_Defi()
                                                       .arg(LigneEtat::NomNiveau(infos.Niveau))
                                                       .arg(marque);
        prefixe = modele.section(marque, 0, 0);
    }
    const auto texte = [&] {
        const QString t = ligne->text();
        return !prefixe.isEmpty() && t.startsWith(prefixe) ? t.mid(prefixe.size()) : t;
    };
    if (aussi.contains(ligne->text()) || aussi.contains(texte())) return;
    const auto conforme = [&] {
        if (aussi.contains(ligne->text()) || aussi.contains(texte())) return true;
        if (!prefixe.isEmpty() && !ligne->text().startsWith(prefixe) &&
            !aussi.contains(ligne->text()))
            return false;
        if (!attendu.isEmpty() && texte() == attendu) return true;
        for (const QRegularExpression& e : avecTemps)
            if (e.match(texte()).hasMatch()) return true;
        return false;
    };
    if (conforme()) return;
    static_cast<void>(
        QTest::qWaitFor([&] { return conforme() || !Calme(); }, BorneMenusMs * Lenteur));
    if (conforme() || !Calme()) return;
    if (attendu.isEmpty() && !avecTemps.isEmpty()) attendu = avecTemps[0].pattern();
    Echoue("etat", QStringLiteral("the line under the board says \"%1\" where the board says "
                                  "\"%2%3\" (CaseDepart %4, NbSol %5)")
                       .arg(ligne->text(), prefixe, attendu)
                       .arg(p.Suspendue().CaseDepart)
                       .arg(p.Suspendue().NbSol));
}

// Once nothing runs and no box is open, the commands come back: at once, or as soon as the
// worker's end has been tidied up. Both sides the player meets are checked: the items as they
// stand, which the shortcuts obey, and the items as a menu shows them once opened (the refresh
// the menu runs before it shows, which Choisit runs too).
void TestJoueurAgite::VerifieMenus() {
    QAction* nouvelle = Item(Commande::FichierNouvellePartie);
    const auto libres = [&] { return nouvelle->isEnabled() && Fncts::DrapMenu(); };
    if (!libres())
        static_cast<void>(
            QTest::qWaitFor([&] { return libres() || !Calme(); }, BorneMenusMs * Lenteur));
    if (!Calme()) return;
    const bool telles = nouvelle->isEnabled();
    A->EnableMenuBoutons();
    QStringList eteints;
    for (const ItemMenu& i : Items) {
        // "Refaire" follows what can be put back, "Revenir" what can be taken back, a défi's
        // own items a défi played; the rest follow the menu flag alone.
        if (i.C == Commande::EditRefaire) continue;
        const bool defi = W().PartieCourante().DefiEnCours() != nullptr;
        const bool libre = W().PartieCourante().Jeu().PlacementLibre();
        const bool attendu = i.C == Commande::EditRevenir ? W().PartieCourante().PeutRetirer()
                             : i.C == Commande::DefiRecommencer || i.C == Commande::DefiCopierCode
                                 ? defi
                             : i.C == Commande::DefiNotes || i.C == Commande::DefiIndice ? libre
                                                                                         : true;
        if (Item(i.C)->isEnabled() != attendu) eteints << QString::fromLatin1(i.Nom);
    }
    if (telles && eteints.isEmpty()) return;
    Echoue("menus",
           QStringLiteral("the menus do not follow the game with no worker running and no "
                          "box open (the items as they stand: \"Nouvelle partie\" %1; once "
                          "a menu is opened, wrong: %2; %3)")
               .arg(telles ? QStringLiteral("enabled") : QStringLiteral("disabled"))
               .arg(eteints.isEmpty() ? QStringLiteral("none") : eteints.join(u' '))
               .arg(EtatFenetre()));
}

// A new automatic save reads back as the game it was written from.
void TestJoueurAgite::VerifieSauveAuto(const char* quand) {
    // The live board is the UI thread's even while a worker runs (a search works on a copy and
    // the game as the player left it is what is saved meanwhile): read it at once, since the
    // search's own board may come back before the next look.
    if (!A) return;
    const QString chemin = Sauvegardes::CheminSauveAuto();
    if (chemin.isEmpty()) return;
    const QByteArray octets = Lit(chemin);
    if (octets.isEmpty() || octets == SauveVerifiee) return;
    SauveVerifiee = octets;
    PartieLue lue, ici;
    const std::string raison = FichierPartie::Lit(octets.toStdString(), lue);
    if (!raison.empty()) {
        Echoue("sauve", QStringLiteral("the automatic save %1 does not read back: %2")
                            .arg(QLatin1String(quand), QString::fromStdString(raison)));
        return;
    }
    const std::string texte = FichierPartie::Ecrit(W().PartieCourante().Jeu(), A->ModeCoche());
    if (!FichierPartie::Lit(texte, ici).empty()) return;
    if (std::memcmp(lue.Carre, ici.Carre, sizeof lue.Carre) != 0 ||
        std::memcmp(lue.DirNbre, ici.DirNbre, sizeof lue.DirNbre) != 0 || lue.Mode != ici.Mode ||
        lue.CaseDepart != ici.CaseDepart || lue.NbSol != ici.NbSol)
        Echoue("sauve", QStringLiteral("the automatic save %1 is not the game:\n%2\nthe game:\n%3")
                            .arg(QLatin1String(quand), QString::fromLatin1(octets),
                                 QString::fromStdString(texte)));
}

// --- The test functions --------------------------------------------------------------------

namespace {
QList<uint64_t> Graines() {
    QList<uint64_t> graines;
    const QString texte = qEnvironmentVariable("TESSORINE_AGITE_GRAINES");
    for (const QString& g :
         texte.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts))
        graines << g.toULongLong();
    if (graines.isEmpty()) graines = {1, 2};
    return graines;
}

int NbActions() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TESSORINE_AGITE_ACTIONS", &ok);
    return ok && n > 0 ? n : NbActionsDefaut;
}

double Minutes() {
    return qEnvironmentVariable("TESSORINE_AGITE_MINUTES").toDouble();
}
} // namespace

void TestJoueurAgite::joueurAgite_data() {
    QTest::addColumn<quint64>("graine");
    for (uint64_t g : Graines())
        QTest::addRow("graine %llu", static_cast<unsigned long long>(g)) << quint64(g);
}

void TestJoueurAgite::joueurAgite() {
    if (Minutes() > 0 || !qEnvironmentVariable("TESSORINE_AGITE_SCENARIO").isEmpty())
        QSKIP("a soak or a scenario runs instead");
    QFETCH(quint64, graine);
    QVERIFY2(JoueGraine(graine, NbActions(), nullptr), qPrintable(Echec));
}

namespace {
// A sequence of actions as a failure prints them: one action a line or ";"-separated, the words
// after "#" only a comment. False with the piece that could not be read.
bool LitScenario(const QString& texte, QList<Action>& actions, QString& illisible) {
    QString sansCommentaires;
    for (const QString& ligne : texte.split(u'\n'))
        sansCommentaires += ligne.left(ligne.indexOf(u'#')) + u'\n';
    for (const QString& morceau : sansCommentaires.split(u';', Qt::SkipEmptyParts)) {
        if (morceau.trimmed().isEmpty()) continue;
        Action a;
        if (!Action::Lit(morceau, a)) {
            illisible = morceau;
            return false;
        }
        actions << a;
    }
    return true;
}
} // namespace

// One sequence of actions as a failure printed them: to shrink a failure by hand.
void TestJoueurAgite::scenario() {
    const QString texte = qEnvironmentVariable("TESSORINE_AGITE_SCENARIO");
    if (texte.isEmpty()) QSKIP("TESSORINE_AGITE_SCENARIO is not set");
    QList<Action> actions;
    QString illisible;
    QVERIFY2(LitScenario(texte, actions, illisible), qPrintable(illisible));
    QVERIFY2(JoueGraine(Graines().value(0), 0, &actions), qPrintable(Echec));
}

// The shortest sequences of the interleavings this test once found, each a fault of its own.
void TestJoueurAgite::fautesConnues_data() {
    QTest::addColumn<QString>("scenario");
    // A Ctrl-click starts a level-3 analysis; Shift alone must not stop it.
    QTest::newRow("modificateur seul") << QStringLiteral("case 0 0 0 2; modif 0 0");
    // "Lire À propos" from the help window while the analysis runs, which ends meanwhile.
    QTest::newRow("À propos pendant un travail") << QStringLiteral("aide 0; case 0 0 0 2; aide 1");
    // A double click on one cell, then the close box at once, before the end is tidied.
    QTest::newRow("fermeture juste après un arrêt")
        << QStringLiteral("case 0 0; rafale 2; case 0 0; ferme 0 3");
    // A suspended search abandoned at a refused click: the line must drop its count.
    QTest::newRow("compte abandonné")
        << QStringLiteral("charge 9 0 0 0; reponse 2; glisse 100 100 900 900");
    // Alt alone puts the menu bar in keyboard mode: Escape must still stop the search.
    QTest::newRow("Échap après Alt seul")
        << QStringLiteral("touche 17 0 0 0; modif 2 0 0 0; touche 18 0 0 0");
}

void TestJoueurAgite::fautesConnues() {
    if (Minutes() > 0 || !qEnvironmentVariable("TESSORINE_AGITE_SCENARIO").isEmpty())
        QSKIP("a soak or a scenario runs instead");
    QFETCH(QString, scenario);
    QList<Action> actions;
    QString illisible;
    QVERIFY2(LitScenario(scenario, actions, illisible), qPrintable(illisible));
    QVERIFY2(JoueGraine(Graines().value(0), 0, &actions), qPrintable(Echec));
}

// The soak: seed after seed for the given minutes, then the memory and the event loop's delay
// (printed at the end of every run). A failure is printed and the next seed goes on, so that the
// figures always cover the whole time; the soak fails at its end.
void TestJoueurAgite::endurance() {
    const double minutes = Minutes();
    if (minutes <= 0) QSKIP("TESSORINE_AGITE_MINUTES is not set");
    const auto fin = Horloge_::now() + std::chrono::milliseconds(int64_t(minutes * 60000));
    uint64_t graine = Graines().value(0);
    int nbGraines = 0;
    QStringList echecs;
    while (Horloge_::now() < fin) {
        if (!JoueGraine(graine, NbActions(), nullptr, fin))
            echecs << QStringLiteral("seed %1: %2").arg(graine).arg(Echec);
        if (nbGraines == 0) RssPremiereGraine = VmRssKo();
        ++graine;
        ++nbGraines;
    }
    std::printf("Joueur agité: soak of %.1f min, %d seeds from %llu, %lld failed.\n", minutes,
                nbGraines, static_cast<unsigned long long>(Graines().value(0)),
                static_cast<long long>(echecs.size()));
    QVERIFY2(echecs.isEmpty(), qPrintable(echecs.join(u'\n')));
}

int main(int argc, char** argv) {
    // A home of its own: the preferences folder, the automatic save and the saved games.
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/config")).toUtf8());
    // The program follows the desktop's language; the texts looked at here are the French ones.
    qputenv("LANGUAGE", "fr");
    // QtTest's own watchdog would end a seed of a slow build, or a soak, before our bounds do.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const double minutes = qEnvironmentVariable("TESSORINE_AGITE_MINUTES").toDouble();
        const int64_t ms = int64_t(std::max(0.0, minutes) * 60000) + int64_t(900000) * Lenteur;
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qlonglong(ms)));
    }
    QApplication application(argc, argv);
    TestJoueurAgite test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestJoueurAgite.moc"
