#include "Fncts.h"
#include "MyDialogBox.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <optional>

namespace {

// Notes what it was asked and what the shared flags were meanwhile, and gives a set answer.
class RepondeurNote : public RepondeurDialogue {
  public:
    int16_t Repond(const QString& message, const QString& explication, const QString& action,
                   const QString& annuler, const QString& alternatif, int16_t icone) override {
        questions << QStringList{message, explication, action, annuler, alternatif};
        icones << icone;
        diagPendant = Fncts::DrapDiagBox();
        menuPendant = Fncts::DrapMenu();
        curseurPendant = QApplication::overrideCursor() != nullptr &&
                         QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
        return reponse;
    }
    QList<QStringList> questions;
    QList<int16_t> icones;
    bool diagPendant = false;
    bool menuPendant = true;
    bool curseurPendant = false;
    int16_t reponse = 1;
};

// What a real box looked like while it was open.
struct Vue {
    bool diag = false;
    bool menu = true;
    QString titre, texte, explication;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QStringList boutons;
    QString parDefaut;
    // Formats of the message and explanation labels (-1 when the label was not found).
    int formatTexte = -1, formatExplication = -1;
};

} // namespace

class TestDialogue : public QObject {
    Q_OBJECT

    QStringList alertes;

    // Opens the real modal box and, from inside its event loop, notes what it shows and presses
    // the button captioned clic (or closes it with Escape when clic is empty).
    static int16_t OuvreEtPresse(const QString& clic, Vue& vue, const QString& message,
                                 const QString& explication, const QString& action,
                                 const QString& annuler, const QString& alternatif, int16_t icone,
                                 QWidget* parent = nullptr) {
        bool vu = false;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            vu = true;
            vue.diag = Fncts::DrapDiagBox();
            vue.menu = Fncts::DrapMenu();
            vue.titre = boite->windowTitle();
            vue.texte = boite->text();
            vue.explication = boite->informativeText();
            vue.icone = boite->icon();
            for (QAbstractButton* b : boite->buttons())
                vue.boutons << b->text();
            if (boite->defaultButton() != nullptr) vue.parDefaut = boite->defaultButton()->text();
            if (auto* l = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                vue.formatTexte = l->textFormat();
            if (auto* l = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
                vue.formatExplication = l->textFormat();
            if (clic.isEmpty()) {
                QTest::keyClick(boite, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* b : boite->buttons())
                if (b->text() == clic) b->click();
        });
        const int16_t r =
            MyDialogBox(message, explication, action, annuler, alternatif, icone, parent);
        return vu ? r : int16_t(-99);
    }

  private slots:
    void init() {
        alertes.clear();
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
    }
    void cleanup() {
        Fncts::DefinitFinSession({});
        DefinitRepondeur(nullptr);
        Fncts::DefinitAlerte(nullptr);
        Fncts::DefinitBip(nullptr);
    }

    void repondeurRecoitLaQuestionEtLesDrapeaux_data() {
        QTest::addColumn<bool>("menuAvant");
        QTest::addColumn<int>("reponse");
        QTest::newRow("libre, action") << true << 1;
        QTest::newRow("libre, annuler") << true << 2;
        QTest::newRow("libre, alternatif") << true << 3;
        // A dialog opened while a search runs: the menus stay held afterwards.
        QTest::newRow("recherche en cours") << false << 2;
    }
    void repondeurRecoitLaQuestionEtLesDrapeaux() {
        QFETCH(bool, menuAvant);
        QFETCH(int, reponse);
        RepondeurNote r;
        r.reponse = int16_t(reponse);
        DefinitRepondeur(&r);
        // A search holds the menus before the box and after it.
        std::optional<Fncts::TenueMenus> recherche;
        if (!menuAvant) recherche.emplace();
        const int16_t resultat = MyDialogBox(
            QStringLiteral("Une partie est en cours"), QString(), QStringLiteral("Enregistrer"),
            QStringLiteral("Annuler"), QStringLiteral("Ne pas enregistrer"), 0, nullptr);
        QCOMPARE(resultat, int16_t(reponse));
        QCOMPARE(r.questions.size(), 1);
        QCOMPARE(r.questions[0],
                 QStringList({QStringLiteral("Une partie est en cours"), QString(),
                              QStringLiteral("Enregistrer"), QStringLiteral("Annuler"),
                              QStringLiteral("Ne pas enregistrer")}));
        QCOMPARE(r.icones[0], int16_t(0));
        QVERIFY(r.diagPendant);
        QVERIFY(!r.menuPendant);
        QVERIFY(r.curseurPendant);
        QCOMPARE(Fncts::DrapDiagBox(), false);
        QCOMPARE(Fncts::DrapMenu(), menuAvant);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(alertes.isEmpty());
    }

    // A box opened while another is up (a document handed over meanwhile): closing the inner one
    // leaves the outer one counted as open, and the menus held, until the outer one closes.
    void boiteDansUneBoite() {
        struct Imbrique : RepondeurDialogue {
            int16_t Repond(const QString& message, const QString&, const QString&, const QString&,
                           const QString&, int16_t) override {
                if (message == u"dehors") {
                    MyDialogBox(QStringLiteral("dedans"), QString(), QStringLiteral("Ok"),
                                QString(), QString(), 0, nullptr);
                    diagApres = Fncts::DrapDiagBox();
                    menuApres = Fncts::DrapMenu();
                }
                return 1;
            }
            bool diagApres = false, menuApres = true;
        } r;
        DefinitRepondeur(&r);
        MyDialogBox(QStringLiteral("dehors"), QString(), QStringLiteral("Ok"), QString(), QString(),
                    0, nullptr);
        QVERIFY(r.diagApres);
        QVERIFY(!r.menuApres);
        QVERIFY(!Fncts::DrapDiagBox());
        QVERIFY(Fncts::DrapMenu());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void actionVideDonneUneAlerte() {
        RepondeurNote r;
        DefinitRepondeur(&r);
        QCOMPARE(MyDialogBox(QStringLiteral("m"), QString(), QString(), QString(), QString(), 1,
                             nullptr),
                 int16_t(1));
        QCOMPARE(alertes, QStringList{QStringLiteral(
                              "Error !\nPlease contact the authors.\nMy DialogBox, BtnAct = ''")});
        QCOMPARE(r.questions.size(), 1); // the dialog is still shown
    }

    void boiteReelle_data() {
        QTest::addColumn<QString>("clic");
        QTest::addColumn<QString>("annuler");
        QTest::addColumn<QString>("alternatif");
        QTest::addColumn<int>("attendu");
        QTest::addColumn<int>("nbBoutons");
        QTest::newRow("action") << "Enregistrer"
                                << "Annuler"
                                << "Ne pas enregistrer" << 1 << 3;
        QTest::newRow("annuler") << "Annuler"
                                 << "Annuler"
                                 << "Ne pas enregistrer" << 2 << 3;
        QTest::newRow("alternatif") << "Ne pas enregistrer"
                                    << "Annuler"
                                    << "Ne pas enregistrer" << 3 << 3;
        QTest::newRow("Echap = annuler") << ""
                                         << "Annuler"
                                         << "" << 2 << 2;
        QTest::newRow("un seul bouton") << "Enregistrer"
                                        << ""
                                        << "" << 1 << 1;
    }
    void boiteReelle() {
        QFETCH(QString, clic);
        QFETCH(QString, annuler);
        QFETCH(QString, alternatif);
        QFETCH(int, attendu);
        QFETCH(int, nbBoutons);
        Vue vue;
        const int16_t r = OuvreEtPresse(clic, vue, QStringLiteral("Une partie est en cours"),
                                        QStringLiteral("Explication"),
                                        QStringLiteral("Enregistrer"), annuler, alternatif, 0);
        QCOMPARE(r, int16_t(attendu));
        QVERIFY(vue.diag);
        QVERIFY(!vue.menu);
        QCOMPARE(vue.boutons.size(), nbBoutons);
        QVERIFY(vue.boutons.contains(QStringLiteral("Enregistrer")));
        QCOMPARE(vue.parDefaut, QStringLiteral("Enregistrer"));
        QCOMPARE(vue.titre, QString());
        QCOMPARE(vue.texte, QStringLiteral("Une partie est en cours"));
        QCOMPARE(vue.explication, QStringLiteral("Explication"));
        QCOMPARE(Fncts::DrapDiagBox(), false);
        QCOMPARE(Fncts::DrapMenu(), true);
    }

    void textesVenusDAilleursEnClair() {
        // Release notes from a server may look like HTML: they are shown as written, and no
        // link of theirs becomes clickable.
        Vue vue;
        const QString notes =
            QStringLiteral("v.9\n<a href=\"https://x.example\">clic</a> <b>b</b>");
        QCOMPARE(OuvreEtPresse(QStringLiteral("Ok"), vue, QStringLiteral("<i>m</i>"), notes,
                               QStringLiteral("Ok"), QString(), QString(), 0),
                 int16_t(1));
        QCOMPARE(vue.texte, QStringLiteral("<i>m</i>"));
        QCOMPARE(vue.explication, notes);
        QCOMPARE(vue.formatTexte, int(Qt::PlainText));
        QCOMPARE(vue.formatExplication, int(Qt::PlainText));
    }

    void icones_data() {
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("attendue");
        QTest::newRow("0 information") << 0 << int(QMessageBox::Information);
        QTest::newRow("1 attention") << 1 << int(QMessageBox::Warning);
        QTest::newRow("2 question") << 2 << int(QMessageBox::Question);
        QTest::newRow("3 stop") << 3 << int(QMessageBox::Critical);
        QTest::newRow("4 aucune") << 4 << int(QMessageBox::NoIcon);
        QTest::newRow("-1 aucune") << -1 << int(QMessageBox::NoIcon);
    }
    void icones() {
        QFETCH(int, icone);
        QFETCH(int, attendue);
        Vue vue;
        QCOMPARE(OuvreEtPresse(QStringLiteral("Ok"), vue, QStringLiteral("m"), QString(),
                               QStringLiteral("Ok"), QString(), QString(), int16_t(icone)),
                 int16_t(1));
        QCOMPARE(int(vue.icone), attendue);
    }

    void messageVideEtActionVide() {
        Vue vue;
        // No caption: the platform's own button after the alert.
        const int16_t r =
            OuvreEtPresse(QString(), vue, QString(), QString(), QString(), QString(), QString(), 0);
        QCOMPARE(r, int16_t(1));
        QCOMPARE(vue.texte, QStringLiteral(" "));
        QCOMPARE(vue.explication, QString());
        QCOMPARE(vue.boutons.size(), 1);
        QVERIFY(!vue.boutons[0].isEmpty());
        QCOMPARE(alertes.size(), 1);
    }

    void parentAuPremierPlan() {
        QWidget fenetre;
        QVERIFY(!fenetre.isVisible());
        Vue vue;
        QCOMPARE(OuvreEtPresse(QStringLiteral("Ok"), vue, QStringLiteral("m"), QString(),
                               QStringLiteral("Ok"), QString(), QString(), 0, &fenetre),
                 int16_t(1));
        QVERIFY(fenetre.isVisible());
    }

    void alerteReelleUnSeulBoutonOk() {
        Fncts::DefinitAlerte(nullptr);
        Vue vue;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite == nullptr) return;
            vue.texte = boite->text();
            for (QAbstractButton* b : boite->buttons())
                vue.boutons << b->text();
            boite->buttons().constFirst()->click();
        });
        Fncts::AlerteDev(QStringLiteral("Error ! Please contact the authors.\nEssai, rien."));
        QCOMPARE(vue.texte, QStringLiteral("Error ! Please contact the authors.\nEssai, rien."));
        QCOMPARE(vue.boutons.size(), 1);
    }

    // A fault met at every step of a walk is told once in the run; alerts raised while a box is
    // up wait for it to close, one box at a time.
    void alerteUneFoisParTexteEtUneBoiteALaFois() {
        const QString touche =
            QStringLiteral("Error ! Please contact the authors.\nTouchMagic, invalide.");
        const QString autre = QStringLiteral("Error ! Please contact the authors.\nAutre.");
        int profondeur = 0, profondeurMax = 0;
        Fncts::DefinitAlerte([&](const QString& t) {
            alertes << t;
            profondeurMax = std::max(profondeurMax, ++profondeur);
            if (alertes.size() == 1) {
                // Inside the first box: the same fault again and again, and another one.
                for (int i = 0; i < 100; ++i)
                    Fncts::AlerteDev(touche);
                Fncts::AlerteDev(autre);
                QCOMPARE(alertes.size(), 1);
            }
            --profondeur;
        });
        Fncts::AlerteDev(touche);
        QCOMPARE(alertes, (QStringList{touche, autre}));
        QCOMPARE(profondeurMax, 1);
        // Once its box has closed, the same fault is not told again in this run.
        Fncts::AlerteDev(touche);
        Fncts::AlerteDev(autre);
        QCOMPARE(alertes.size(), 2);
    }

    // While the session ends nobody is there to answer: no alert box, no message box.
    void finDeSessionSansBoite() {
        Fncts::DefinitFinSession([] { return true; });
        Fncts::AlerteDev(QStringLiteral("Error ! Please contact the authors.\nPendant la fin."));
        QVERIFY(alertes.isEmpty());
        QCOMPARE(MyDialogBox(QStringLiteral("m"), QString(), QStringLiteral("Ok"), QString(),
                             QString(), 0, nullptr),
                 int16_t(0));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // Each row: the calls made one after the other, and how many beeps each call sounds before
    // returning. A series goes on from the event loop; a call made before it has ended queues
    // behind it.
    void beepNbT_data() {
        QTest::addColumn<QList<int>>("appels");
        QTest::addColumn<int>("nbAussitot");
        QTest::addColumn<int>("nbTotal");
        QTest::newRow("-1") << QList<int>{-1} << 0 << 0;
        QTest::newRow("0") << QList<int>{0} << 0 << 0;
        QTest::newRow("1") << QList<int>{1} << 1 << 1;
        QTest::newRow("1 puis 1") << QList<int>{1, 1} << 2 << 2;
        QTest::newRow("3") << QList<int>{3} << 1 << 3;
        QTest::newRow("2 puis 1 pendant la serie") << QList<int>{2, 1} << 1 << 3;
    }
    void beepNbT() {
        QFETCH(QList<int>, appels);
        QFETCH(int, nbAussitot);
        QFETCH(int, nbTotal);
        QList<int64_t> instants;
        // Turns of the event loop seen when each beep sounds: the loop runs between beeps.
        int tours = 0;
        QList<int> toursAuxBips;
        QTimer pouls;
        pouls.setInterval(5);
        connect(&pouls, &QTimer::timeout, [&] { ++tours; });
        pouls.start();
        Fncts::DefinitBip([&] {
            instants << Fncts::Ticks();
            toursAuxBips << tours;
        });
        for (int nb : appels)
            Fncts::BeepNbT(int16_t(nb));
        QCOMPARE(instants.size(), nbAussitot);
        QTRY_COMPARE(instants.size(), nbTotal);
        QTest::qWait(250);
        QCOMPARE(instants.size(), nbTotal);
        // Beeps after the first of a series are ten ticks apart, and the loop ran in between.
        for (qsizetype i = nbAussitot; i < instants.size(); ++i) {
            QVERIFY(instants[i] - instants[i - 1] >= 10);
            QVERIFY(toursAuxBips[i] > toursAuxBips[i - 1]);
        }
    }

    void horloges() {
        const int64_t t0 = Fncts::Ticks();
        const double u0 = Fncts::Microsecondes();
        QTest::qSleep(50);
        QVERIFY(Fncts::Ticks() >= t0 + 2);
        QVERIFY(Fncts::Microsecondes() >= u0 + 50000);
    }
};

QTEST_MAIN(TestDialogue)
#include "TestDialogue.moc"
