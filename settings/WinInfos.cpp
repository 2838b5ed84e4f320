#include "WinInfos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>

#include "CanevasSimple.h"
#include "FenetresFncts.h"
#include "Fncts.h"
#include "Identite.h"
#include "ImageMultiRes.h"
#include "Localisation.h"
#include "Reglages.h"

namespace {

constexpr int Largeur = 430;
constexpr int Hauteur = 480;
// The layout was drawn where a point is a pixel: the sizes below are pixel sizes.
constexpr int TailleTextePx = 11;
constexpr QRgb FaceBeige = 0xFFE8B8;

// Loaded on first use and kept for the run.
const ImageMultiRes& IconApp_128() {
    static const ImageMultiRes image(QStringLiteral("IconApp_128"));
    return image;
}
// The badge says "fait avec" or "made with": the one of the current language.
const ImageMultiRes& DevLogo(bool sombre) {
    static const ImageMultiRes lm(QStringLiteral("DevLogo_Lm")), dm(QStringLiteral("DevLogo_Dm"));
    static const ImageMultiRes lmEn(QStringLiteral("DevLogo_Lm_en")),
        dmEn(QStringLiteral("DevLogo_Dm_en"));
    if (Localisation::LangueCourante() == u"en") return sombre ? dmEn : lmEn;
    return sombre ? dm : lm;
}

QFont Police(int taillePx, bool gras = false) {
    QFont police = QApplication::font();
    police.setPixelSize(taillePx);
    police.setBold(gras);
    return police;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QRect& cadre, const QString& texte,
                  const QFont& police, Qt::Alignment alignement) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    etiquette->setGeometry(cadre);
    etiquette->setFont(police);
    etiquette->setAlignment(alignement | Qt::AlignVCenter);
    etiquette->setTextFormat(Qt::PlainText);
    return etiquette;
}

QLabel* Lien(QWidget* parent, const char* nom, const QRect& cadre, const QString& texte,
             Qt::Alignment alignement) {
    QFont police = Police(10);
    police.setUnderline(true);
    QLabel* lien = Etiquette(parent, nom, cadre, texte, police, alignement);
    // The palette's link colour: blue on a light palette, readable on a dark one.
    lien->setForegroundRole(QPalette::Link);
    return lien;
}

// A bevel button: flat, its face the light beige of the donation buttons, never focused.
QPushButton* BoutonBiseau(QWidget* parent, const char* nom, const QRect& cadre,
                          const QString& texte) {
    auto* bouton = new QPushButton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setGeometry(cadre);
    bouton->setFont(Police(10));
    bouton->setFocusPolicy(Qt::NoFocus);
    bouton->setAutoDefault(false);
    return bouton;
}

} // namespace

WinInfos::WinInfos(Reglages& reglages, QWidget* parent) : QDialog(parent), R(reglages) {
    setObjectName(QStringLiteral("WinInfos"));
    // A close box like every window's: it closes as Ok does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Localisation::Menu_AppleApropos());
    setModal(true);
    setFixedSize(Largeur, Hauteur);
    // The colours of the palette's text areas: white with black texts on a light palette, as the
    // window was drawn, and every text readable on a dark one, following the palette as it
    // changes.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    CanvIcon = new CanevasSimple(this, QRect(151, 14, 128, 128), [this](QPainter& p) {
        p.drawImage(QPointF(0, 0), IconApp_128().Pour(devicePixelRatioF()));
    });
    CanvIcon->setObjectName(QStringLiteral("CanvIcon"));
    Etiquette(this, "StaticTextNomProg", QRect(111, 139, 208, 36), QStringLiteral("Tessorine"),
              Police(16, true), Qt::AlignHCenter);
    Etiquette(this, "StaticTextVersion", QRect(310, 151, 100, 16),
              QStringLiteral("v.") + Identite::VersionCourte(), Police(10, true), Qt::AlignRight);

    TexteInfo = new QTextEdit(this);
    TexteInfo->setObjectName(QStringLiteral("TexteInfo"));
    TexteInfo->setGeometry(20, 205, 390, 162);
    TexteInfo->setReadOnly(true);
    TexteInfo->setAcceptRichText(false);
    TexteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TexteInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read from the keyboard too: Tab reaches it, the arrows and page keys scroll it and Shift with
    // them selects; no focus ring is drawn around it.
    TexteInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TexteInfo->setFocusPolicy(Qt::StrongFocus);
    TexteInfo->setAttribute(Qt::WA_MacShowFocusRect, false);
    TexteInfo->setFont(Police(TailleTextePx));
    TexteInfo->setPlainText(Localisation::Infos_Texte() + QStringLiteral("\n \n") + TexteLicence());

    Web2 = Lien(this, "Web2", QRect(20, 375, 190, 12), Identite::SiteWeb(), Qt::AlignLeft);
    Email2 = Lien(this, "Email2", QRect(250, 375, 160, 12), Identite::Email(), Qt::AlignRight);

    BevButtDejDon =
        BoutonBiseau(this, "BevButtDejDon", QRect(20, 411, 166, 20), Localisation::Btn_DejDon());
    BevButtDejDon->hide();
    BevButtDon =
        BoutonBiseau(this, "BevButtDon", QRect(302, 411, 108, 20), Localisation::Btn_FaireDon());

    CanvDevLogo = new CanevasSimple(this, QRect(20, 439, 148, 22), [this](QPainter& p) {
        // Decided at each paint: the system may switch between light and dark meanwhile.
        const ImageMultiRes& logo = DevLogo(ModeSombre());
        p.drawImage(QPointF(0, 0), logo.Pour(devicePixelRatioF()));
    });
    CanvDevLogo->setObjectName(QStringLiteral("CanvDevLogo"));

    BoutonOk = new QPushButton(Localisation::Btn_Ok(), this);
    BoutonOk->setObjectName(QStringLiteral("BoutonOk"));
    BoutonOk->setGeometry(336, 440, 74, 20);
    BoutonOk->setDefault(true);
    // Return and Space close the window at once, as before the text could take the focus.
    BoutonOk->setFocus();

    for (QWidget* w : {static_cast<QWidget*>(Web2), static_cast<QWidget*>(Email2),
                       static_cast<QWidget*>(CanvDevLogo), static_cast<QWidget*>(BevButtDon)})
        w->installEventFilter(this);

    connect(BoutonOk, &QPushButton::clicked, this, &WinInfos::FermeFentr);
    connect(BevButtDon, &QPushButton::clicked, this, &WinInfos::BevButtDon_Action);
    connect(BevButtDejDon, &QPushButton::clicked, this, &WinInfos::BevButtDejDon_Action);

    Event_Opening();
}

void WinInfos::Event_Opening() {
    Fncts::DecPosCtrl(*this);
    DrapMovableModal = true;
    Tenue.emplace();
    OnWeb2 = OnEmail2 = OnDevLogo = false;
    // The bevel buttons' faces: a flat button filled with its own background colour.
    for (QPushButton* bouton : {BevButtDon, BevButtDejDon}) {
        QPalette palette = bouton->palette();
        palette.setColor(QPalette::Button, QColor(FaceBeige));
        palette.setColor(QPalette::ButtonText, Qt::black);
        bouton->setPalette(palette);
        bouton->setFlat(true);
        bouton->setAutoFillBackground(true);
    }
}

void WinInfos::Affiche(Reglages& reglages, QWidget* parent, bool don) {
    WinInfos fenetre(reglages, parent);
    if (don) fenetre.PrepareDon();
    fenetre.exec();
}

void WinInfos::PrepareDon() {
    const QString titre = Localisation::Btn_FaireDon();
    TexteInfo->setPlainText(titre + QStringLiteral("\n\n") + Localisation::Infos_Text_Don());
    QTextCursor curseur(TexteInfo->document());
    curseur.setPosition(0);
    curseur.setPosition(int(titre.size()), QTextCursor::KeepAnchor);
    QTextCharFormat forme;
    forme.setFontWeight(QFont::Bold);
    forme.setFontUnderline(true);
    forme.setProperty(QTextFormat::FontPixelSize, TexteInfo->font().pixelSize() + 2);
    curseur.mergeCharFormat(forme);
    curseur.clearSelection();
    TexteInfo->setTextCursor(curseur);
    BevButtDejDon->show();
}

QUrl WinInfos::UrlEmail(const QString& adresse) {
    const QString sujet = QStringLiteral("A propos de Tessorine v.") + Identite::VersionCourte() +
                          u' ' + Identite::TypeCompil();
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(adresse)) +
                    QStringLiteral("?Subject=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(sujet)),
                QUrl::StrictMode);
}

bool WinInfos::ModeSombre() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QString WinInfos::TexteLicence() {
    return Localisation::Infos_Licence();
}

void WinInfos::FermeFentr() {
    DrapMovableModal = false;
    close();
}

void WinInfos::BevButtDon_Action() {
    R.DejaDonne = true;
    Fncts::OuvreUrl(Identite::PageDon());
    FermeFentr();
}

void WinInfos::BevButtDejDon_Action() {
    R.DejaDonne = true;
    FermeFentr();
}

void WinInfos::Lien_Action(QObject* lien) {
    if (lien == Web2)
        Fncts::OuvreUrl(QUrl(Web2->text()));
    else if (lien == Email2)
        Fncts::OuvreUrl(UrlEmail(Email2->text()));
    else if (lien == CanvDevLogo)
        Fncts::OuvreUrl(Identite::SiteOutilDev());
}

bool WinInfos::eventFilter(QObject* objet, QEvent* event) {
    auto* controle = qobject_cast<QWidget*>(objet);
    if (controle == nullptr) return QDialog::eventFilter(objet, event);
    bool* drapeau = objet == Web2          ? &OnWeb2
                    : objet == Email2      ? &OnEmail2
                    : objet == CanvDevLogo ? &OnDevLogo
                                           : nullptr;
    switch (event->type()) {
    case QEvent::Enter:
        if (controle->isEnabled()) setCursor(Qt::PointingHandCursor);
        break;
    case QEvent::Leave:
        if (controle->isEnabled()) setCursor(Qt::ArrowCursor);
        break;
    case QEvent::MouseButtonPress:
        if (drapeau == nullptr) break;
        *drapeau = true;
        return true; // the release comes back to this control
    case QEvent::MouseButtonRelease: {
        if (drapeau == nullptr) break;
        // Only a press that started on this control makes a click.
        if (!*drapeau) return true;
        *drapeau = false;
        setCursor(Qt::ArrowCursor);
        const QPointF pos = static_cast<QMouseEvent*>(event)->position();
        if (pos.x() >= 0 && pos.x() <= controle->width() && pos.y() >= 0 &&
            pos.y() <= controle->height())
            Lien_Action(objet);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(objet, event);
}

void WinInfos::reject() {
    // Escape is the window's Ok, as on any desktop.
    if (DrapMovableModal) {
        FermeFentr();
        return;
    }
    QDialog::reject();
}

void WinInfos::closeEvent(QCloseEvent* event) {
    // The title bar's close button, or the session's end, acts as Ok: it only closes, and the
    // donation prompt's other buttons stay the only ways to say something.
    DrapMovableModal = false;
    Tenue.reset();
    QDialog::closeEvent(event); // hides the window and ends its modal loop
}
