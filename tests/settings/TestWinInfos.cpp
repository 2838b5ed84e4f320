#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include "Fncts.h"
#include "Identite.h"
#include "Localisation.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinInfos.h"

// The about window and its donation prompt, with the URL opener and the beep replaced.
class TestWinInfos : public QObject {
    Q_OBJECT

    Reglages r;
    QList<QUrl> ouvertes;
    int bips = 0;
    std::unique_ptr<WinInfos> w;
    QPalette paletteSysteme;

    template <class T> T* Ctrl(const char* nom) {
        T* c = w->findChild<T*>(QString::fromLatin1(nom));
        if (c == nullptr) qFatal("no control %s", nom);
        return c;
    }
    void Ouvre(bool don) {
        w = std::make_unique<WinInfos>(r);
        if (don) w->PrepareDon();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

  private slots:
    void initTestCase() { paletteSysteme = QApplication::palette(); }
    void init() {
        r.Defauts();
        ouvertes.clear();
        bips = 0;
        Fncts::DefinitOuvreUrl([this](const QUrl& u) { ouvertes << u; });
        Fncts::DefinitBip([this] { ++bips; });
    }
    void cleanup() {
        if (w) w->FermeFentr();
        w.reset();
        QApplication::setPalette(paletteSysteme);
        Fncts::DefinitOuvreUrl(nullptr);
        Fncts::DefinitBip(nullptr);
    }

    void formeAPropos() {
        Ouvre(false);
        QCOMPARE(w->size(), QSize(430, 480));
        QVERIFY(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(w->isModal());
        QVERIFY(!Fncts::DrapMenu()); // the menus are held while the window is up
        const QString texte = Ctrl<QTextEdit>("TexteInfo")->toPlainText();
        QVERIFY(texte.startsWith(Localisation::Infos_Texte()));
        // toPlainText gives the no-break spaces of the licence as plain ones.
        QVERIFY(texte.endsWith(QString(WinInfos::TexteLicence()).replace(QChar(0xA0), u' ')));
        QVERIFY(!Ctrl<QWidget>("BevButtDejDon")->isVisible());
        QVERIFY(Ctrl<QWidget>("BevButtDon")->isVisible());
        QVERIFY(Ctrl<QPushButton>("BoutonOk")->isDefault());
        // The short version is the project's one, the same the update check compares.
        QCOMPARE(Ctrl<QLabel>("StaticTextVersion")->text(), QStringLiteral("v.1.4.9"));
        QCOMPARE(Identite::VersionCourte(), QStringLiteral(VERSION_PROJET));
        QCOMPARE(Ctrl<QLabel>("Web2")->text(), Identite::SiteWeb());
        QCOMPARE(Ctrl<QLabel>("Email2")->text(), Identite::Email());
        // The pictures are there and drawn: the icon's middle is not the white window.
        const QImage icone = Ctrl<QWidget>("CanvIcon")->grab().toImage();
        QVERIFY(icone.pixelColor(64, 64) != QColor(Qt::white));
    }

    void formeDon() {
        Ouvre(true);
        QTextEdit* zone = Ctrl<QTextEdit>("TexteInfo");
        const QString titre = Localisation::Btn_FaireDon();
        QCOMPARE(titre.size(), 13);
        QString attendu = titre + QStringLiteral("\n\n") + Localisation::Infos_Text_Don();
        attendu.replace(u'\r', u'\n');
        QCOMPARE(zone->toPlainText(), attendu); // the help text is replaced, not extended
        QVERIFY(Ctrl<QWidget>("BevButtDejDon")->isVisible());
        QVERIFY(!zone->textCursor().hasSelection());

        const int base = zone->font().pixelSize();
        const auto forme = [&](int position) {
            QTextCursor c(zone->document());
            c.setPosition(position);
            return c.charFormat(); // the format of the character before position
        };
        for (int position : {1, 13}) {
            const QTextCharFormat f = forme(position);
            QCOMPARE(f.fontWeight(), int(QFont::Bold));
            QVERIFY(f.fontUnderline());
            QCOMPARE(f.property(QTextFormat::FontPixelSize).toInt(), base + 2);
        }
        const QTextCharFormat suite = forme(20);
        QVERIFY(suite.fontWeight() != QFont::Bold);
        QVERIFY(!suite.fontUnderline());
        QVERIFY(!suite.hasProperty(QTextFormat::FontPixelSize));
    }

    // A link acts when the press started on it and the release is on it too.
    void liens_data() {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("appui");
        QTest::addColumn<QPoint>("relache");
        QTest::addColumn<bool>("ouvre");
        QTest::newRow("web, dedans") << "Web2" << true << QPoint(5, 5) << true;
        QTest::newRow("web, bord droit") << "Web2" << true << QPoint(190, 12) << true;
        QTest::newRow("web, relache dehors") << "Web2" << true << QPoint(195, 5) << false;
        QTest::newRow("web, relache au-dessus") << "Web2" << true << QPoint(5, -1) << false;
        QTest::newRow("web, sans appui") << "Web2" << false << QPoint(5, 5) << false;
        QTest::newRow("e-mail") << "Email2" << true << QPoint(150, 6) << true;
        QTest::newRow("e-mail, relache dehors") << "Email2" << true << QPoint(-3, 6) << false;
        QTest::newRow("badge") << "CanvDevLogo" << true << QPoint(70, 11) << true;
    }
    void liens() {
        QFETCH(QString, lien);
        QFETCH(bool, appui);
        QFETCH(QPoint, relache);
        QFETCH(bool, ouvre);
        Ouvre(false);
        QWidget* c = w->findChild<QWidget*>(lien);
        QVERIFY(c != nullptr);

        QEnterEvent entree(QPointF(2, 2), QPointF(2, 2), c->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(c, &entree);
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
        if (appui) QTest::mousePress(c, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(c, Qt::LeftButton, {}, relache);
        if (appui) QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);

        const QUrl attendue = lien == "Web2"     ? QUrl(Identite::SiteWeb())
                              : lien == "Email2" ? WinInfos::UrlEmail(Identite::Email())
                                                 : Identite::SiteOutilDev();
        QCOMPARE(ouvertes, ouvre ? QList<QUrl>{attendue} : QList<QUrl>{});
        QVERIFY(w->isVisible()); // a link never closes the window
    }

    void urlEmail() {
        QString compil = Identite::TypeCompil();
        // The build description is made of these characters only; each is encoded by hand here.
        QVERIFY(
            QRegularExpression(QStringLiteral("^[A-Za-z0-9 .()_,-]+$")).match(compil).hasMatch());
        compil.replace(u' ', QStringLiteral("%20"))
            .replace(u'(', QStringLiteral("%28"))
            .replace(u')', QStringLiteral("%29"))
            .replace(u',', QStringLiteral("%2C"));
        const QUrl url = WinInfos::UrlEmail(QStringLiteral("moi@example.org"));
        QCOMPARE(QString::fromLatin1(url.toEncoded()),
                 QStringLiteral("mailto:moi%40example.org?Subject=A%20propos%20de%20Tessorine%20"
                                "v.1.4.9%20") +
                     compil);
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    }

    // Each button closes the window and gives the menus back; the donation buttons record the
    // donation, the donate button also opens the donation page.
    void boutons_data() {
        QTest::addColumn<bool>("don");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("dejaDonne");
        QTest::addColumn<bool>("pageDon");
        QTest::newRow("Ok") << false << "BoutonOk" << false << false;
        QTest::newRow("Faire un don") << false << "BevButtDon" << true << true;
        QTest::newRow("Faire un don, invite") << true << "BevButtDon" << true << true;
        QTest::newRow("Deja donne") << true << "BevButtDejDon" << true << false;
    }
    void boutons() {
        QFETCH(bool, don);
        QFETCH(QString, bouton);
        QFETCH(bool, dejaDonne);
        QFETCH(bool, pageDon);
        Ouvre(don);
        QTest::mouseClick(w->findChild<QPushButton*>(bouton), Qt::LeftButton);
        QCOMPARE(r.DejaDonne, dejaDonne);
        QCOMPARE(ouvertes, pageDon ? QList<QUrl>{Identite::PageDon()} : QList<QUrl>{});
        QVERIFY(!w->isVisible());
        QVERIFY(Fncts::DrapMenu());
        QCOMPARE(bips, 0);
    }

    // The title bar's close button and Escape close it as Ok does, also as the donation prompt
    // (which records no donation then), and give the menus back.
    void fermeturesCommeOk() {
        for (const bool don : {false, true}) {
            for (const bool echap : {false, true}) {
                Ouvre(don);
                QVERIFY(!Fncts::DrapMenu());
                if (echap)
                    QTest::keyClick(w.get(), Qt::Key_Escape);
                else
                    QVERIFY(w->close());
                QVERIFY(!w->isVisible());
                QVERIFY(Fncts::DrapMenu());
                QVERIFY(!r.DejaDonne);
                QCOMPARE(bips, 0);
            }
        }
    }

    // Opened while a worker holds the menus and closed once it has ended (from the help window,
    // during a hint analysis): the menus come back free, not as the window found them.
    void fermetureApresLaFinDUnTravail() {
        bool travail = true;
        Fncts::AjouteOccupation(this, [&travail] { return travail; });
        Ouvre(false);
        travail = false;
        QVERIFY(!Fncts::DrapMenu());
        w->FermeFentr();
        Fncts::RetireOccupation(this);
        QVERIFY(Fncts::DrapMenu());
    }

    // The badge follows the system's light or dark mode at each paint, on the white window.
    void badge() {
        Ouvre(false);
        QWidget* logo = Ctrl<QWidget>("CanvDevLogo");
        const QString dossier = Sons::DossierRessources();
        const QImage clair(dossier + QStringLiteral("/DevLogo_Lm.png"));
        const QImage sombre(dossier + QStringLiteral("/DevLogo_Dm.png"));
        QVERIFY(!clair.isNull() && !sombre.isNull());
        const QPoint p(10, 11);
        QVERIFY(clair.pixel(p) != sombre.pixel(p));

        QVERIFY(!WinInfos::ModeSombre());
        QCOMPARE(logo->grab().toImage().pixel(p), clair.pixel(p));
        QPalette nuit = QApplication::palette();
        nuit.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(nuit);
        QVERIFY(WinInfos::ModeSombre());
        QCOMPARE(logo->grab().toImage().pixel(p), sombre.pixel(p));
    }

    // White with black texts and blue links on a light palette; a dark one is followed by every
    // text, the links included.
    void palettes() {
        Ouvre(false);
        const auto couleur = [this](const char* nom, bool fond = false) {
            auto* c = Ctrl<QWidget>(nom);
            return c->palette().color(fond ? c->backgroundRole() : c->foregroundRole());
        };
        QCOMPARE(w->palette().color(w->backgroundRole()), QColor(Qt::white));
        QCOMPARE(couleur("StaticTextNomProg"), QColor(Qt::black));
        QCOMPARE(couleur("Web2"), QColor(0x0000FF));
        QPalette nuit = QApplication::palette();
        nuit.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        nuit.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
        nuit.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
        nuit.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
        nuit.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
        w->FermeFentr();
        QApplication::setPalette(nuit);
        Ouvre(false);
        QCOMPARE(w->palette().color(w->backgroundRole()), QColor(0x24, 0x24, 0x24));
        for (const char* nom : {"StaticTextNomProg", "StaticTextVersion", "TexteInfo"})
            QCOMPARE(couleur(nom), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(couleur("TexteInfo", true), QColor(0x24, 0x24, 0x24));
        QCOMPARE(couleur("Email2"), QColor(0x6C, 0xB4, 0xFF));
    }

    // The text is reached with Tab, scrolled and selected from the keyboard; Return still closes
    // the window through Ok.
    void texteAuClavier() {
        Ouvre(false);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* texte = Ctrl<QTextEdit>("TexteInfo");
        QCOMPARE(QApplication::focusWidget(), Ctrl<QWidget>("BoutonOk"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), texte);
        QTest::keyClick(texte, Qt::Key_PageDown);
        QVERIFY(texte->verticalScrollBar()->value() > 0);
        QTest::keyClick(texte, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(texte->textCursor().hasSelection());
        QTest::keyClick(texte, Qt::Key_Return);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TestWinInfos)
#include "TestWinInfos.moc"
