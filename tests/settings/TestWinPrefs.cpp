#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include <functional>
#include <memory>

#include "Fncts.h"
#include "HoteEnregistre.h"
#include "LecteurEnregistreur.h"
#include "Localisation.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinPrefs.h"

// The preferences window against a stand-in of the rest of the program.
class TestWinPrefs : public QObject {
    Q_OBJECT

    Reglages r;
    HoteEnregistre hote;
    LecteurEnregistreur lecteur;
    QStringList alertes;
    std::unique_ptr<WinPrefs> w;

    template <class T> T* Ctrl(const char* nom) {
        T* c = w->findChild<T*>(QString::fromLatin1(nom));
        if (c == nullptr) qFatal("no control %s", nom);
        return c;
    }
    QSlider* Vol() { return Ctrl<QSlider>("SliderVol"); }
    QSlider* Opacite() { return Ctrl<QSlider>("SliderTransp"); }
    QLineEdit* Champ() { return Ctrl<QLineEdit>("EditFieldTpsCalcul"); }
    QRadioButton* Niveau(int i) {
        return Ctrl<QRadioButton>(("RadioButtAide" + QByteArray::number(i)).constData());
    }
    // Start-up as the preferences file runs it: defaults, first values of the controls, the
    // file's values, the controls from the settings.
    void Charge(const std::function<void(Reglages&)>& fichier = {}) {
        hote.Init = false;
        r.Defauts();
        w->ValeursDepart();
        if (fichier) fichier(r);
        w->DefinitControles(r);
    }

  private slots:
    void init() {
        r.Defauts();
        hote = HoteEnregistre();
        lecteur = LecteurEnregistreur();
        alertes.clear();
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
        Sons::DefinitLecteur(&lecteur);
        Sons::RemetLimiteur();
        hote.Init = false;
        w = std::make_unique<WinPrefs>(r, hote);
    }
    void cleanup() {
        w.reset();
        Sons::DefinitLecteur(nullptr);
        Fncts::DefinitAlerte(nullptr);
        hote.Init = false;
    }

    // The window as drawn, before the preferences are loaded.
    void disposition() {
        QCOMPARE(w->size(), QSize(236, 385));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Opening sets the Preferences item's check mark.
        QCOMPARE(hote.Coches, std::vector<bool>{true});
        // Sliders stand 2 pixels below their drawn tops; everything else where drawn.
        QCOMPARE(Vol()->geometry(), QRect(110, 16, 106, 23));
        QCOMPARE(Opacite()->geometry(), QRect(110, 40, 106, 23));
        QCOMPARE(Niveau(3)->geometry(), QRect(86, 139, 130, 20));
        QCOMPARE(Champ()->geometry(), QRect(26, 162, 42, 22));
        QCOMPARE(Ctrl<QWidget>("Canvas3c")->geometry(), QRect(66, 142, 16, 16));
        QCOMPARE(Ctrl<QWidget>("CheckBoxAutoUpdt")->geometry(), QRect(20, 245, 196, 20));
        QCOMPARE(Ctrl<QWidget>("CheckBoxAffFormes")->geometry(), QRect(20, 267, 196, 20));
        QVERIFY(!Ctrl<QCheckBox>("CheckBoxAffFormes")->isChecked());
        QVERIFY(Ctrl<QCheckBox>("CheckBoxAnimations")->isChecked());
        QCOMPARE(Ctrl<QComboBox>("ComboCouleurs")->currentIndex(), 0);

        QCOMPARE(Vol()->minimum(), 0);
        QCOMPARE(Vol()->maximum(), 100);
        QCOMPARE(Opacite()->minimum(), 20);
        QCOMPARE(Opacite()->maximum(), 255);
        QCOMPARE(Opacite()->pageStep(), 20);
        QCOMPARE(Vol()->value(), 40);
        QCOMPARE(Opacite()->value(), 40);
        QVERIFY(Niveau(0)->isChecked());
        QCOMPARE(Champ()->text(), QStringLiteral("120"));
        QVERIFY(!Champ()->isEnabled());
        QCOMPARE(Champ()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QVERIFY(Ctrl<QCheckBox>("CheckBoxAffNbDir")->isChecked());
        QVERIFY(Ctrl<QCheckBox>("CheckBoxSauvPart")->isChecked());
        QVERIFY(!Ctrl<QCheckBox>("CheckBoxDiagAlert")->isChecked());
        QVERIFY(!Ctrl<QCheckBox>("CheckBoxAutoUpdt")->isChecked());
        // The designed states are not changes: nothing was checked or written.
        QVERIFY(alertes.isEmpty());
        QCOMPARE(r.VolSons, uint8_t(60));

        // Tab order, as far as it concerns the controls that take the focus.
        // Top to bottom, as the window reads.
        const QStringList attendu{
            "SliderVol",         "SliderTransp",       "RadioButtAide0",     "RadioButtAide1",
            "RadioButtAide2",    "RadioButtAide3",     "EditFieldTpsCalcul", "CheckBoxAffNbDir",
            "CheckBoxAffChemin", "CheckBoxSauvPart",   "CheckBoxDiagAlert",  "CheckBoxAutoUpdt",
            "CheckBoxAffFormes", "CheckBoxAnimations", "ComboCouleurs",      "ComboLangue"};
        QStringList ordre;
        QWidget* c = Vol();
        do {
            if (c->focusPolicy() & Qt::TabFocus) ordre << c->objectName();
            c = c->nextInFocusChain();
        } while (c != Vol() && ordre.size() < 40);
        QCOMPARE(ordre, attendu);
    }

    // Loading without surprises: the controls show the settings, nothing is reported, nothing
    // is redrawn and the settings keep their values.
    void chargement() {
        Charge([](Reglages& f) {
            f.VolSons = 75;
            f.Transp.store(100);
            f.Aide.store(2);
            f.TpsCalcul.store(300);
            f.AffNbDir.store(true);
            f.SauvPart = false;
            f.DiagAlert = false;
            f.AutoCheckUpdt = true;
        });
        QVERIFY2(alertes.isEmpty(), qPrintable(alertes.join(u'|')));
        QVERIFY(w->isHidden());
        QCOMPARE(hote.Coches, (std::vector<bool>{true, false}));
        QCOMPARE(Vol()->value(), 75);
        QCOMPARE(Opacite()->value(), 155);
        QVERIFY(Niveau(2)->isChecked());
        QCOMPARE(Champ()->text(), QStringLiteral("300"));
        QVERIFY(!Champ()->isEnabled());
        QVERIFY(Ctrl<QCheckBox>("CheckBoxAffNbDir")->isChecked());
        QVERIFY(!Ctrl<QCheckBox>("CheckBoxSauvPart")->isChecked());
        QVERIFY(Ctrl<QCheckBox>("CheckBoxAutoUpdt")->isChecked());
        QVERIFY(hote.Redessins.empty());
        QCOMPARE(Vol()->toolTip(), QStringLiteral("75"));
        QCOMPARE(Opacite()->toolTip(), QStringLiteral("61%"));
        QCOMPARE(r.Transp.load(), uint8_t(100));

        w->Montre();
        QVERIFY(w->isVisible());
        QCOMPARE(hote.Coches.back(), true);
    }

    // Values of the file outside the controls' ranges: the control clamps, the developer check
    // tells, the setting keeps what was read.
    void chargementHorsBornes() {
        Charge([](Reglages& f) {
            f.VolSons = 150;
            f.Transp.store(250);
            f.TpsCalcul.store(65535);
        });
        const QString e = QStringLiteral("Error ! Please contact the authors.\n");
        QCOMPARE(alertes, (QStringList{e + QStringLiteral("TpsCalcul = 65535 \u2260 6553"),
                                       e + QStringLiteral("VolSons = 150 \u2260 100"),
                                       e + QStringLiteral("Transp = 250 \u2260 235")}));
        QCOMPARE(r.VolSons, uint8_t(150));
        QCOMPARE(r.Transp.load(), uint8_t(250));
        QCOMPARE(r.TpsCalcul.load(), uint16_t(65535));
        QCOMPARE(Vol()->value(), 100);
        QCOMPARE(Opacite()->value(), 20);
    }

    // A setting that differs from its control during loading, for the kinds of values left.
    void verificationBooleens() {
        Charge();
        alertes.clear();
        r.SauvPart = false; // the control says True
        Ctrl<QCheckBox>("CheckBoxDiagAlert")->setChecked(false);
        Ctrl<QCheckBox>("CheckBoxSauvPart")->setChecked(false);
        Ctrl<QCheckBox>("CheckBoxSauvPart")->setChecked(true);
        Niveau(3)->setChecked(true);
        QCOMPARE(alertes, (QStringList{QStringLiteral("Error ! Please contact the authors.\n"
                                                      "DiagAlert = True \u2260 False"),
                                       QStringLiteral("Error ! Please contact the authors.\n"
                                                      "SauvPart = False \u2260 True"),
                                       QStringLiteral("Error ! Please contact the authors.\n"
                                                      "Aide = 1 \u2260 3")}));
        QCOMPARE(r.Aide.load(), uint8_t(1));
        QVERIFY(Champ()->isEnabled()); // the field follows the button in every case
    }

    void opacite_data() {
        QTest::addColumn<int>("valeur");
        QTest::addColumn<int>("transp");
        QTest::addColumn<QString>("bulle");
        QTest::newRow("60") << 60 << 195 << "24%";
        QTest::newRow("255") << 255 << 0 << "100%";
        QTest::newRow("20") << 20 << 235 << "8%";
        QTest::newRow("128") << 128 << 127 << "50%";
        QTest::newRow("21") << 21 << 234 << "8%";
    }
    void opacite() {
        QFETCH(int, valeur);
        QFETCH(int, transp);
        QFETCH(QString, bulle);
        Charge();
        hote.Init = true;
        Opacite()->setValue(valeur == 60 ? 61 : 60); // so that the value below is a change
        hote.Redessins.clear();
        Opacite()->setValue(valeur);
        QCOMPARE(int(r.Transp.load()), transp);
        QCOMPARE(Opacite()->toolTip(), bulle);
        // Help level 1 is selected: the board's fills follow.
        QCOMPARE(hote.Redessins, std::vector<int16_t>{1});
    }

    void volume() {
        Charge();
        hote.Init = true;
        Vol()->setValue(25);
        QCOMPARE(r.VolSons, uint8_t(25));
        QCOMPARE(Vol()->toolTip(), QStringLiteral("25"));
        Sons::PlayT(Sons::Bop(), false);
        QCOMPARE(lecteur.appels.size(), size_t(1));
        QCOMPARE(lecteur.appels[0].volume, 0.25);
        QVERIFY(hote.Redessins.empty());
    }

    void niveauxAide() {
        Charge();
        hote.Init = true;
        Niveau(0)->setChecked(true);
        QCOMPARE(r.Aide.load(), uint8_t(0));
        QVERIFY(!Champ()->isEnabled());
        QCOMPARE(hote.Redessins, std::vector<int16_t>{0}); // the board loses its hints
        // Without hints the opacity changes nothing on the board.
        Opacite()->setValue(100);
        QCOMPARE(r.Transp.load(), uint8_t(155));
        QCOMPARE(hote.Redessins, std::vector<int16_t>{0});

        Niveau(3)->setChecked(true);
        QVERIFY(Champ()->isEnabled());
        QCOMPARE(hote.Redessins, (std::vector<int16_t>{0, 3}));

        Ctrl<QCheckBox>("CheckBoxAffNbDir")->setChecked(true);
        QVERIFY(r.AffNbDir.load());
        QCOMPARE(hote.Redessins, (std::vector<int16_t>{0, 3, 3}));
        Ctrl<QCheckBox>("CheckBoxAffFormes")->setChecked(true);
        QVERIFY(r.AffFormes.load());
        QCOMPARE(hote.Redessins, (std::vector<int16_t>{0, 3, 3, 3}));

        // While a search runs as well: the window draws the search's snapshot again with them.
        hote.Recherche = true;
        Niveau(2)->setChecked(true);
        Opacite()->setValue(120);
        Ctrl<QCheckBox>("CheckBoxAffNbDir")->setChecked(false);
        QCOMPARE(r.Aide.load(), uint8_t(2));
        QCOMPARE(r.Transp.load(), uint8_t(135));
        QVERIFY(!r.AffNbDir.load());
        QCOMPARE(hote.Redessins, (std::vector<int16_t>{0, 3, 3, 3, 2, 2, 2}));
        QVERIFY(alertes.isEmpty());
    }

    void champTpsCalcul() {
        Charge();
        hote.Init = true;
        Niveau(3)->setChecked(true);
        Champ()->setFocus();
        Champ()->selectAll();
        QTest::keyClick(Champ(), Qt::Key_Backspace);
        QCOMPARE(Champ()->text(), QStringLiteral("0"));
        QCOMPARE(r.TpsCalcul.load(), uint16_t(0));
        QTest::keyClicks(Champ(), QStringLiteral("9a-8 76"));
        QCOMPARE(Champ()->text(), QStringLiteral("0987")); // digits only, four at most
        QCOMPARE(r.TpsCalcul.load(), uint16_t(987));
        QTest::keyClick(Champ(), Qt::Key_End);
        QTest::keyClick(Champ(), Qt::Key_9);
        QCOMPARE(r.TpsCalcul.load(), uint16_t(987));
    }

    // Escape during a search, from the window and from the field: the stop sound starts first,
    // the search is stopped, and the key returns only when the sound is over.
    void echapRecherche_data() {
        QTest::addColumn<bool>("dansChamp");
        QTest::newRow("fenetre") << false;
        QTest::newRow("champ") << true;
    }
    void echapRecherche() {
        QFETCH(bool, dansChamp);
        Charge();
        hote.Init = true;
        Niveau(3)->setChecked(true);
        QWidget* cible = dansChamp ? static_cast<QWidget*>(Champ()) : w.get();
        size_t sonsAuArret = 99;
        hote.AuArret = [&] { sonsAuArret = lecteur.appels.size(); };

        // No search: Escape puts the window away as its close box does, changing nothing else,
        // and the menu item's mark follows; shown again, it has the keyboard.
        w->Montre();
        QTest::keyClick(cible, Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(hote.Coches.back(), false);
        QVERIFY(lecteur.appels.empty());
        QCOMPARE(hote.Arrets, 0);
        QCOMPARE(Champ()->text(), QStringLiteral("60"));
        w->Montre();
        QCOMPARE(hote.Coches.back(), true);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(w->focusWidget() != nullptr);

        hote.Recherche = true;
        // The stop's sound plays on: the window goes on answering meanwhile.
        lecteur.reponse = 3000; // ms of sound
        QElapsedTimer chrono;
        chrono.start();
        QTest::keyClick(cible, Qt::Key_Escape);
        QVERIFY(chrono.elapsed() < 3000);
        QCOMPARE(hote.Arrets, 1);
        QCOMPARE(sonsAuArret, size_t(1));
        QCOMPARE(lecteur.Noms(), QStringList{"Zoum"});
        QCOMPARE(Champ()->text(), QStringLiteral("60"));

        // Other keys while a search runs go where they always go.
        hote.Recherche = true;
        if (dansChamp) {
            QTest::keyClick(Champ(), Qt::Key_End);
            QTest::keyClick(Champ(), Qt::Key_5);
            QCOMPARE(Champ()->text(), QStringLiteral("605"));
        }
        QTest::keyClick(cible, Qt::Key_A);
        QCOMPARE(hote.Arrets, 1);
    }

    // The close box hides; a quit is handed over to the main window until it is confirmed.
    void fermeture_data() {
        QTest::addColumn<bool>("quitte");
        QTest::addColumn<bool>("okQuit");
        QTest::addColumn<bool>("accepte");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("timersQuit");
        QTest::addColumn<bool>("decoche");
        QTest::newRow("case de fermeture") << false << false << false << false << 0 << true;
        QTest::newRow("quitter, pas encore confirme")
            << true << false << false << true << 1 << false;
        QTest::newRow("quitter confirme") << true << true << true << false << 0 << true;
    }
    void fermeture() {
        QFETCH(bool, quitte);
        QFETCH(bool, okQuit);
        QFETCH(bool, accepte);
        QFETCH(bool, visible);
        QFETCH(int, timersQuit);
        QFETCH(bool, decoche);
        Charge();
        hote.Init = true;
        w->Montre();
        w->move(300, 200);
        Vol()->setValue(33);
        hote.Coches.clear();
        hote.Quitte = quitte;
        hote.OkQuit = okQuit;
        QCOMPARE(w->close(), accepte);
        QCOMPARE(w->isVisible(), visible);
        QCOMPARE(hote.TimersQuit, timersQuit);
        QCOMPARE(hote.Coches, decoche ? std::vector<bool>{false} : std::vector<bool>{});
        // Shown again, it is the same window with the same values and position.
        w->Montre();
        QCOMPARE(Vol()->value(), 33);
        QCOMPARE(w->pos(), QPoint(300, 200));
    }

    void petitsCarres() {
        r.Transp.store(195);
        const QImage bleu = w->DessPtitCarre(0x0000FF);
        QCOMPARE(bleu.deviceIndependentSize(), QSizeF(16, 16));
        const QColor milieu = bleu.pixelColor(bleu.width() / 2, bleu.height() / 2);
        QVERIFY(qAbs(milieu.alpha() - 60) <= 1);
        QCOMPARE(milieu.toRgb().blue(), 255);
        // The rounded corner lets the window show (but for the edge's smoothing).
        QVERIFY(bleu.pixelColor(0, 0).alpha() < 10);
        r.Transp.store(0);
        QCOMPARE(w->DessPtitCarre(0x5FB806).pixelColor(8, 8), QColor(0x5F, 0xB8, 0x06));
        // The canvases paint what DessPtitCarre makes at the present opacity.
        const QImage vu = Ctrl<QWidget>("Canvas3c")->grab().toImage();
        QCOMPARE(vu.pixelColor(vu.width() / 2, vu.height() / 2).rgb(), QColor(0x5FB806).rgb());
    }

    // The colours chosen go into the settings, the legend and the board at once; the flash's
    // box into the settings only.
    void couleursEtAnimations() {
        Charge();
        hote.Init = true;
        r.Transp.store(0);
        const auto milieu = [this](const char* nom) {
            const QImage vu = Ctrl<QWidget>(nom)->grab().toImage();
            return vu.pixelColor(vu.width() / 2, vu.height() / 2).rgb() & 0xFFFFFF;
        };
        Ctrl<QComboBox>("ComboCouleurs")->setCurrentIndex(1);
        QCOMPARE(r.Couleurs.load(), Palette::Daltonisme);
        QCOMPARE(hote.Redessins, std::vector<int16_t>{r.Aide.load()});
        QCOMPARE(milieu("Canvas1a"), QRgb(0x0072B2));
        QCOMPARE(milieu("Canvas3b"), QRgb(0xE69F00));
        QCOMPARE(milieu("Canvas3c"), QRgb(0x009E73));
        Ctrl<QComboBox>("ComboCouleurs")->setCurrentIndex(0);
        QCOMPARE(r.Couleurs.load(), Palette::Standard);
        QCOMPARE(milieu("Canvas3c"), QRgb(0x5FB806));
        Ctrl<QCheckBox>("CheckBoxAnimations")->setChecked(false);
        QVERIFY(!r.Animations);
        QCOMPARE(hote.Redessins.size(), size_t(2));
        QVERIFY(alertes.isEmpty());
    }

    // Under a dark palette the board keeps its light paper: a preview shows the colour a hint
    // has on the board, not the fill over the dark window.
    void petitsCarresSombres() {
        QPalette sombre = w->palette();
        sombre.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        w->setPalette(sombre);
        r.Transp.store(195);
        const QImage bleu = w->DessPtitCarre(0x0000FF);
        const QColor milieu = bleu.pixelColor(bleu.width() / 2, bleu.height() / 2);
        QCOMPARE(milieu.alpha(), 255);
        // 60 parts in 255 of blue over the paper F6F2E9.
        const auto melange = [](int papier, int couleur) {
            return (papier * 195 + couleur * 60) / 255.0;
        };
        QVERIFY(qAbs(milieu.red() - melange(0xF6, 0)) <= 2);
        QVERIFY(qAbs(milieu.blue() - melange(0xE9, 0xFF)) <= 2);
        // Outside the rounded square the window still shows.
        QVERIFY(bleu.pixelColor(0, 0).alpha() < 128);
    }

    // Every control says what it changes, in both languages; the sliders' tooltips keep their
    // values, their labels say what they change.
    void infoBulles() {
        for (const char* langue : {"fr", "en"}) {
            Localisation::DefinitLangue(QString::fromLatin1(langue));
            QCoreApplication::sendPostedEvents();
            for (const char* nom :
                 {"StaticTextVol",      "StaticTextTransp",   "StaticTextAide",
                  "RadioButtAide0",     "RadioButtAide1",     "RadioButtAide2",
                  "RadioButtAide3",     "EditFieldTpsCalcul", "StaticTextUnite",
                  "CheckBoxAffNbDir",   "CheckBoxAffChemin",  "CheckBoxSauvPart",
                  "CheckBoxDiagAlert",  "CheckBoxAutoUpdt",   "CheckBoxAffFormes",
                  "StaticTextLangue",   "ComboLangue",        "CheckBoxAnimations",
                  "StaticTextCouleurs", "ComboCouleurs"})
                QVERIFY2(Ctrl<QWidget>(nom)->toolTip().size() > 20, nom);
            QCOMPARE(Ctrl<QWidget>("CheckBoxDiagAlert")->toolTip(),
                     Localisation::WinPref_CheckBoxDiagAlert_HT());
            QCOMPARE(Vol()->toolTip(), QString::number(Vol()->value()));
            QVERIFY(Opacite()->toolTip().endsWith(u'%'));
            // The field's unit shows whole under it.
            const auto* unite = Ctrl<QLabel>("StaticTextUnite");
            QVERIFY2(QFontMetrics(unite->font()).horizontalAdvance(unite->text()) <= unite->width(),
                     qPrintable(unite->text()));
        }
        Localisation::DefinitLangue(QStringLiteral("fr"));
        QCoreApplication::sendPostedEvents();
    }
};

QTEST_MAIN(TestWinPrefs)
#include "TestWinPrefs.moc"
