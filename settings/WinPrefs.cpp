#include "WinPrefs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>

#include "CanevasSimple.h"
#include "FenetresFncts.h"
#include "Fncts.h"
#include "HotePrefs.h"
#include "Indices.h"
#include "Localisation.h"
#include "Reglages.h"
#include "Sons.h"

namespace {

constexpr int Largeur = 236;
constexpr int Hauteur = 385;
// The layout was drawn where a point is a pixel: the system font at 13 pixels fits its heights.
constexpr int PoliceFenetrePx = 13;

const QString ErreurAuteurs = QStringLiteral("Error ! Please contact the authors.\n");

// The hints of the previews, in the order of the canvases 1a, 2a, 2b, 3a, 3b, 3c, shown in the
// palette chosen.
constexpr std::array<QRgb, 6> CouleursApercus{CoulIndiceBleu, CoulIndiceBleu,   CoulIndiceOrange,
                                              CoulIndiceBleu, CoulIndiceOrange, CoulIndiceVert};
const std::array<QRect, 6> CadresApercus{QRect(66, 98, 16, 16),  QRect(44, 120, 16, 16),
                                         QRect(66, 120, 16, 16), QRect(22, 142, 16, 16),
                                         QRect(44, 142, 16, 16), QRect(66, 142, 16, 16)};
// The main tone of the board's background picture (resources/genere_fond.py), whatever the
// palette.
constexpr QRgb CoulPapierPlateau = 0xF6F2E9;
const std::array<const char*, 6> NomsApercus{"Canvas1a", "Canvas2a", "Canvas2b",
                                             "Canvas3a", "Canvas3b", "Canvas3c"};

QString Oui(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// The number at the start of the text (the field's mask lets only digits in), kept to 16 bits
// as the preferences file keeps its numbers.
uint16_t NombreDebut(const QString& texte) {
    int64_t n = 0;
    for (const QChar c : texte) {
        if (c < u'0' || c > u'9') break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > INT32_MAX) n = INT32_MAX; // a 32-bit integer before it is kept to 16 bits
    }
    return static_cast<uint16_t>(static_cast<int32_t>(n));
}

QLabel* Etiquette(QWidget* parent, const char* nom, const QRect& cadre, const QString& texte) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    etiquette->setGeometry(cadre);
    return etiquette;
}

QSlider* Curseur(QWidget* parent, const char* nom, const QRect& cadre, int mini, int maxi) {
    auto* curseur = new QSlider(Qt::Horizontal, parent);
    curseur->setObjectName(QString::fromLatin1(nom));
    curseur->setGeometry(cadre);
    curseur->setRange(mini, maxi);
    curseur->setSingleStep(1);
    curseur->setPageStep(20);
    curseur->setTracking(true);
    curseur->setValue(40);
    return curseur;
}

template <class Bouton>
Bouton* Case(QWidget* parent, const char* nom, const QRect& cadre, const QString& texte,
             bool coche) {
    auto* bouton = new Bouton(texte, parent);
    bouton->setObjectName(QString::fromLatin1(nom));
    bouton->setGeometry(cadre);
    bouton->setChecked(coche);
    return bouton;
}

QString InfoBulleOpacite(int valeur) {
    return QString::number(qRound(valeur * 100.0 / 255.0)) + u'%';
}

} // namespace

WinPrefs::WinPrefs(Reglages& reglages, HotePrefs& hote, QWidget* parent)
    : QWidget(parent), R(reglages), Hote(hote) {
    setObjectName(QStringLiteral("WinPrefs"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(Localisation::WinPref_Title());
    setFixedSize(Largeur, Hauteur);
    ChoisitFond();
    setAutoFillBackground(true);
    QFont police = QApplication::font();
    police.setPixelSize(PoliceFenetrePx);
    setFont(police);

    // The controls in their designed states, before any handler is connected: these states are
    // what the window shows until the preferences are loaded, not changes to check.
    StaticTextVol = Etiquette(this, "StaticTextVol", QRect(20, 14, 80, 20),
                              Localisation::WinPref_StaticTextVol());
    SliderVol = Curseur(this, "SliderVol", QRect(110, 14, 106, 23), 0, 100);
    StaticTextTransp = Etiquette(this, "StaticTextTransp", QRect(20, 38, 80, 20),
                                 Localisation::WinPref_StaticTextTransp());
    SliderTransp = Curseur(this, "SliderTransp", QRect(110, 38, 106, 23), 20, 255);
    StaticTextAide = Etiquette(this, "StaticTextAide", QRect(20, 73, 64, 20),
                               Localisation::WinPref_StaticTextAide());

    const std::array<QString, 4> niveaux{
        Localisation::WinPref_RadioButtAide0(), Localisation::WinPref_RadioButtAide1(),
        Localisation::WinPref_RadioButtAide2(), Localisation::WinPref_RadioButtAide3()};
    GroupeAide = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        const QByteArray nom = "RadioButtAide" + QByteArray::number(i);
        RadioButtAide[size_t(i)] = Case<QRadioButton>(
            this, nom.constData(), QRect(86, 73 + 22 * i, 130, 20), niveaux[size_t(i)], i == 0);
        GroupeAide->addButton(RadioButtAide[size_t(i)], i);
    }

    for (size_t i = 0; i < Canvas.size(); ++i) {
        const QRgb couleur = CouleursApercus[i];
        Canvas[i] = new CanevasSimple(this, CadresApercus[i], [this, couleur](QPainter& p) {
            p.drawImage(QPointF(0, 0), DessPtitCarre(Palettes::Indice(couleur, R.Couleurs.load())));
        });
        Canvas[i]->setObjectName(QString::fromLatin1(NomsApercus[i]));
    }

    EditFieldTpsCalcul = new QLineEdit(QStringLiteral("120"), this);
    EditFieldTpsCalcul->setObjectName(QStringLiteral("EditFieldTpsCalcul"));
    EditFieldTpsCalcul->setGeometry(26, 162, 42, 22);
    EditFieldTpsCalcul->setToolTip(Localisation::EditFieldTpsCalcul_HT());
    // Four digits at most, digits only: 0 to 9999.
    EditFieldTpsCalcul->setMaxLength(4);
    EditFieldTpsCalcul->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), EditFieldTpsCalcul));
    EditFieldTpsCalcul->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditFieldTpsCalcul->installEventFilter(this);
    // The field's unit, in the room under it, centred under the field and as wide as the room
    // left of the check boxes: "60ᵉ de seconde" shows whole.
    StaticTextUnite = Etiquette(this, "StaticTextUnite", QRect(8, 185, 78, 16),
                                Localisation::WinPref_StaticTextUnite());
    StaticTextUnite->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont petite = StaticTextUnite->font();
    petite.setPixelSize(10);
    StaticTextUnite->setFont(petite);

    CheckBoxAffNbDir = Case<QCheckBox>(this, "CheckBoxAffNbDir", QRect(86, 163, 130, 20),
                                       Localisation::WinPref_CheckBoxAffNbDir(), true);
    // In the room left under the count option, so that the window keeps its size.
    CheckBoxAffChemin = Case<QCheckBox>(this, "CheckBoxAffChemin", QRect(86, 183, 130, 18),
                                        Localisation::WinPref_CheckBoxAffChemin(), false);
    CheckBoxSauvPart = Case<QCheckBox>(this, "CheckBoxSauvPart", QRect(20, 201, 196, 20),
                                       Localisation::WinPref_CheckBoxSauvPart(), true);
    CheckBoxDiagAlert = Case<QCheckBox>(this, "CheckBoxDiagAlert", QRect(20, 223, 196, 20),
                                        Localisation::WinPref_CheckBoxDiagAlert(), false);
    CheckBoxAutoUpdt = Case<QCheckBox>(this, "CheckBoxAutoUpdt", QRect(20, 245, 196, 20),
                                       Localisation::WinPref_ChBoxAutoUpdt(), false);
    StaticTextLangue = Etiquette(this, "StaticTextLangue", QRect(20, 349, 80, 20),
                                 Localisation::WinPref_StaticTextLangue());
    ComboLangue = new QComboBox(this);
    ComboLangue->setObjectName(QStringLiteral("ComboLangue"));
    ComboLangue->setGeometry(100, 347, 116, 24);
    ComboLangue->addItem(Localisation::WinPref_LangueAuto(), QString());
    for (const QString& code : Localisation::Langues())
        ComboLangue->addItem(Localisation::NomLangue(code), code);
    StaticTextLangue->setBuddy(ComboLangue);
    StaticTextVol->setBuddy(SliderVol);
    StaticTextTransp->setBuddy(SliderTransp);

    // The hints' shapes, in a row added under the others.
    CheckBoxAffFormes = Case<QCheckBox>(this, "CheckBoxAffFormes", QRect(20, 267, 196, 20),
                                        Localisation::WinPref_CheckBoxAffFormes(), false);
    // A win's flash and the colours, under it, before the language.
    CheckBoxAnimations = Case<QCheckBox>(this, "CheckBoxAnimations", QRect(20, 289, 196, 20),
                                         Localisation::WinPref_CheckBoxAnimations(), true);
    StaticTextCouleurs = Etiquette(this, "StaticTextCouleurs", QRect(20, 319, 80, 20),
                                   Localisation::WinPref_StaticTextCouleurs());
    ComboCouleurs = new QComboBox(this);
    ComboCouleurs->setObjectName(QStringLiteral("ComboCouleurs"));
    ComboCouleurs->setGeometry(100, 317, 116, 24);
    ComboCouleurs->addItem(Localisation::WinPref_CouleursStandard());
    ComboCouleurs->addItem(Localisation::WinPref_CouleursDaltonisme());
    StaticTextCouleurs->setBuddy(ComboCouleurs);

    // Top to bottom as the window reads, left before right.
    const QList<QWidget*> ordre{
        StaticTextVol,    SliderVol,         StaticTextTransp,   SliderTransp,
        StaticTextAide,   RadioButtAide[0],  Canvas[0],          RadioButtAide[1],
        Canvas[1],        Canvas[2],         RadioButtAide[2],   Canvas[3],
        Canvas[4],        Canvas[5],         RadioButtAide[3],   EditFieldTpsCalcul,
        CheckBoxAffNbDir, CheckBoxAffChemin, CheckBoxSauvPart,   CheckBoxDiagAlert,
        CheckBoxAutoUpdt, CheckBoxAffFormes, CheckBoxAnimations, StaticTextCouleurs,
        ComboCouleurs,    StaticTextLangue,  ComboLangue};
    // Controls that take no focus keep their place in the list but cannot be chained.
    QWidget* precedent = nullptr;
    for (QWidget* c : ordre) {
        if (c->focusPolicy() == Qt::NoFocus) continue;
        if (precedent != nullptr) setTabOrder(precedent, c);
        precedent = c;
    }

    // What every change sets whatever its origin, for the designed states.
    SliderVol->setToolTip(QString::number(SliderVol->value()));
    SliderTransp->setToolTip(InfoBulleOpacite(SliderTransp->value()));
    EditFieldTpsCalcul->setEnabled(false);

    connect(SliderVol, &QSlider::valueChanged, this, &WinPrefs::SliderVol_ValueChanged);
    connect(SliderTransp, &QSlider::valueChanged, this, &WinPrefs::SliderTransp_ValueChanged);
    // Only the button that becomes selected is handled.
    connect(GroupeAide, &QButtonGroup::idToggled, this, [this](int id, bool coche) {
        if (coche) RadioButtAide_Action(id);
    });
    connect(EditFieldTpsCalcul, &QLineEdit::textChanged, this,
            &WinPrefs::EditFieldTpsCalcul_TextChanged);
    connect(CheckBoxAffNbDir, &QCheckBox::toggled, this, &WinPrefs::CheckBoxAffNbDir_Action);
    connect(CheckBoxAffChemin, &QCheckBox::toggled, this, &WinPrefs::CheckBoxAffChemin_Action);
    connect(CheckBoxSauvPart, &QCheckBox::toggled, this, &WinPrefs::CheckBoxSauvPart_Action);
    connect(CheckBoxDiagAlert, &QCheckBox::toggled, this, &WinPrefs::CheckBoxDiagAlert_Action);
    connect(CheckBoxAutoUpdt, &QCheckBox::toggled, this, &WinPrefs::CheckBoxAutoUpdt_Action);
    connect(ComboLangue, &QComboBox::currentIndexChanged, this, &WinPrefs::ComboLangue_Action);
    connect(CheckBoxAffFormes, &QCheckBox::toggled, this, &WinPrefs::CheckBoxAffFormes_Action);
    connect(CheckBoxAnimations, &QCheckBox::toggled, this, &WinPrefs::CheckBoxAnimations_Action);
    connect(ComboCouleurs, &QComboBox::currentIndexChanged, this, &WinPrefs::ComboCouleurs_Action);

    Retraduit();
    Event_Opening();
}

void WinPrefs::Event_Opening() {
    Fncts::DecPosCtrl(*this);
    Hote.CocheApplePrefs(true);
}

void WinPrefs::ValeursDepart() {
    hide();
    Hote.CocheApplePrefs(false);
    SliderVol->setValue(60);
    SliderTransp->setValue(60);
    RadioButtAide[1]->setChecked(true);
}

void WinPrefs::DefinitControles(const Reglages& r) {
    EditFieldTpsCalcul->setText(QString::number(r.TpsCalcul.load()));
    CheckBoxAffNbDir->setChecked(r.AffNbDir.load());
    CheckBoxAffChemin->setChecked(r.AffChemin.load());
    SliderVol->setValue(r.VolSons);
    SliderTransp->setValue(255 - r.Transp.load());
    const uint8_t aide = r.Aide.load();
    if (aide < RadioButtAide.size()) RadioButtAide[aide]->setChecked(true);
    CheckBoxSauvPart->setChecked(r.SauvPart);
    CheckBoxDiagAlert->setChecked(r.DiagAlert);
    CheckBoxAutoUpdt->setChecked(r.AutoCheckUpdt);
    ComboLangue->setCurrentIndex(std::max(0, ComboLangue->findData(r.Langue)));
    CheckBoxAffFormes->setChecked(r.AffFormes.load());
    CheckBoxAnimations->setChecked(r.Animations);
    ComboCouleurs->setCurrentIndex(static_cast<int>(r.Couleurs.load()));
}

void WinPrefs::Montre() {
    show();
    raise();
    // Opened from the menu or its shortcut, it takes the keyboard at once, on its first control.
    activateWindow();
    if (focusWidget() == nullptr) SliderVol->setFocus(Qt::ActiveWindowFocusReason);
    Hote.CocheApplePrefs(true);
}

QImage WinPrefs::DessPtitCarre(QRgb couleur) const {
    const int w = Canvas[0]->width();
    const int h = Canvas[0]->height();
    // Drawn at the screen's resolution so that the small rounded corners stay crisp.
    const qreal dpr = devicePixelRatioF();
    QImage image(qCeil(w * dpr), qCeil(h * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Corner arcs a third of the side across: radii of a sixth.
    const QRectF carre(0, 0, w, h);
    // The board keeps its light paper under a dark palette: a translucent fill over the dark
    // window would show a colour the board never does, so the paper goes under it first.
    if (palette().color(QPalette::Window).lightness() < 128) {
        p.setBrush(QColor::fromRgb(CoulPapierPlateau));
        p.drawRoundedRect(carre, w / 6.0, h / 6.0);
    }
    p.setBrush(QColor::fromRgb(couleur));
    // The same opacity as the board's translucent hint fills.
    p.setOpacity((255 - R.Transp.load()) / 255.0);
    p.drawRoundedRect(carre, w / 6.0, h / 6.0);
    return image;
}

void WinPrefs::RafraichPtitCarre() {
    for (CanevasSimple* c : Canvas)
        c->update();
}

void WinPrefs::VerifieChargement(bool egaux, const QString& nom, const QString& reglage,
                                 const QString& controle) {
    if (egaux) return;
    Fncts::AlerteDev(ErreurAuteurs + nom + QStringLiteral(" = ") + reglage +
                     QStringLiteral(" \u2260 ") + controle);
}

void WinPrefs::SliderVol_ValueChanged(int valeur) {
    if (Hote.AinitProg())
        R.VolSons = static_cast<uint8_t>(valeur);
    else
        VerifieChargement(R.VolSons == valeur, QStringLiteral("VolSons"),
                          QString::number(R.VolSons), QString::number(valeur));
    SliderVol->setToolTip(QString::number(valeur));
    Sons::DefinitVolume(valeur);
}

void WinPrefs::SliderTransp_ValueChanged(int valeur) {
    SliderTransp->setToolTip(InfoBulleOpacite(valeur));
    if (!Hote.AinitProg()) {
        VerifieChargement(R.Transp.load() == 255 - valeur, QStringLiteral("Transp"),
                          QString::number(R.Transp.load()), QString::number(255 - valeur));
        return;
    }
    R.Transp.store(static_cast<uint8_t>(255 - valeur));
    RafraichPtitCarre();
    // Without hints the board shows no fill: nothing to redraw.
    if (GroupeAide->checkedId() != 0) Hote.RedessinePlateau(R.Aide.load());
}

void WinPrefs::RadioButtAide_Action(int index) {
    EditFieldTpsCalcul->setEnabled(index == 3);
    if (!Hote.AinitProg()) {
        VerifieChargement(R.Aide.load() == index, QStringLiteral("Aide"),
                          QString::number(R.Aide.load()), QString::number(index));
        return;
    }
    R.Aide.store(static_cast<uint8_t>(index));
    Hote.RedessinePlateau(R.Aide.load());
}

void WinPrefs::EditFieldTpsCalcul_TextChanged(const QString& texte) {
    if (!Hote.AinitProg()) {
        VerifieChargement(R.TpsCalcul.load() == NombreDebut(texte), QStringLiteral("TpsCalcul"),
                          QString::number(R.TpsCalcul.load()), texte);
        return;
    }
    if (texte.isEmpty()) {
        // Raises this handler again, which stores the 0.
        EditFieldTpsCalcul->setText(QStringLiteral("0"));
        return;
    }
    R.TpsCalcul.store(NombreDebut(texte));
}

void WinPrefs::CheckBoxAffNbDir_Action(bool valeur) {
    if (!Hote.AinitProg()) {
        VerifieChargement(R.AffNbDir.load() == valeur, QStringLiteral("AffNbDir"),
                          Oui(R.AffNbDir.load()), Oui(valeur));
        return;
    }
    R.AffNbDir.store(valeur);
    Hote.RedessinePlateau(R.Aide.load());
}

void WinPrefs::CheckBoxAffChemin_Action(bool valeur) {
    if (!Hote.AinitProg()) {
        VerifieChargement(R.AffChemin.load() == valeur, QStringLiteral("AffChemin"),
                          Oui(R.AffChemin.load()), Oui(valeur));
        return;
    }
    R.AffChemin.store(valeur);
    Hote.RedessinePlateau(R.Aide.load());
}

void WinPrefs::CheckBoxSauvPart_Action(bool valeur) {
    if (Hote.AinitProg())
        R.SauvPart = valeur;
    else
        VerifieChargement(R.SauvPart == valeur, QStringLiteral("SauvPart"), Oui(R.SauvPart),
                          Oui(valeur));
}

void WinPrefs::CheckBoxDiagAlert_Action(bool valeur) {
    if (Hote.AinitProg())
        R.DiagAlert = valeur;
    else
        VerifieChargement(R.DiagAlert == valeur, QStringLiteral("DiagAlert"), Oui(R.DiagAlert),
                          Oui(valeur));
}

void WinPrefs::CheckBoxAutoUpdt_Action(bool valeur) {
    if (Hote.AinitProg())
        R.AutoCheckUpdt = valeur;
    else
        VerifieChargement(R.AutoCheckUpdt == valeur, QStringLiteral("AutoCheckUpdt"),
                          Oui(R.AutoCheckUpdt), Oui(valeur));
}

void WinPrefs::ComboLangue_Action(int index) {
    const QString code = ComboLangue->itemData(index).toString();
    if (!Hote.AinitProg()) {
        VerifieChargement(R.Langue == code, QStringLiteral("Langue"), R.Langue, code);
        return;
    }
    R.Langue = code;
    // Every window follows at once, this one included (QEvent::LanguageChange).
    Localisation::DefinitLangue(code);
}

void WinPrefs::Retraduit() {
    setWindowTitle(Localisation::WinPref_Title());
    StaticTextVol->setText(Localisation::WinPref_StaticTextVol());
    StaticTextTransp->setText(Localisation::WinPref_StaticTextTransp());
    StaticTextAide->setText(Localisation::WinPref_StaticTextAide());
    RadioButtAide[0]->setText(Localisation::WinPref_RadioButtAide0());
    RadioButtAide[1]->setText(Localisation::WinPref_RadioButtAide1());
    RadioButtAide[2]->setText(Localisation::WinPref_RadioButtAide2());
    RadioButtAide[3]->setText(Localisation::WinPref_RadioButtAide3());
    EditFieldTpsCalcul->setToolTip(Localisation::EditFieldTpsCalcul_HT());
    CheckBoxAffNbDir->setText(Localisation::WinPref_CheckBoxAffNbDir());
    StaticTextUnite->setText(Localisation::WinPref_StaticTextUnite());
    CheckBoxAffChemin->setText(Localisation::WinPref_CheckBoxAffChemin());
    CheckBoxSauvPart->setText(Localisation::WinPref_CheckBoxSauvPart());
    CheckBoxDiagAlert->setText(Localisation::WinPref_CheckBoxDiagAlert());
    CheckBoxAutoUpdt->setText(Localisation::WinPref_ChBoxAutoUpdt());
    StaticTextLangue->setText(Localisation::WinPref_StaticTextLangue());
    // The languages' own names never change.
    ComboLangue->setItemText(0, Localisation::WinPref_LangueAuto());
    CheckBoxAffFormes->setText(Localisation::WinPref_CheckBoxAffFormes());
    CheckBoxAnimations->setText(Localisation::WinPref_CheckBoxAnimations());
    StaticTextCouleurs->setText(Localisation::WinPref_StaticTextCouleurs());
    ComboCouleurs->setItemText(0, Localisation::WinPref_CouleursStandard());
    ComboCouleurs->setItemText(1, Localisation::WinPref_CouleursDaltonisme());
    // What each control changes. The sliders' own tooltips show their values: what they change
    // is said by their labels' tooltips and told to a screen reader with the sliders.
    StaticTextVol->setToolTip(Localisation::WinPref_StaticTextVol_HT());
    SliderVol->setAccessibleDescription(Localisation::WinPref_StaticTextVol_HT());
    StaticTextTransp->setToolTip(Localisation::WinPref_StaticTextTransp_HT());
    SliderTransp->setAccessibleDescription(Localisation::WinPref_StaticTextTransp_HT());
    StaticTextAide->setToolTip(Localisation::WinPref_StaticTextAide_HT());
    const std::array<QString, 4> bullesAide{
        Localisation::WinPref_RadioButtAide0_HT(), Localisation::WinPref_RadioButtAide1_HT(),
        Localisation::WinPref_RadioButtAide2_HT(), Localisation::WinPref_RadioButtAide3_HT()};
    for (size_t i = 0; i < RadioButtAide.size(); ++i)
        RadioButtAide[i]->setToolTip(bullesAide[i]);
    StaticTextUnite->setToolTip(Localisation::EditFieldTpsCalcul_HT());
    CheckBoxAffNbDir->setToolTip(Localisation::WinPref_CheckBoxAffNbDir_HT());
    CheckBoxAffChemin->setToolTip(Localisation::WinPref_CheckBoxAffChemin_HT());
    CheckBoxSauvPart->setToolTip(Localisation::WinPref_CheckBoxSauvPart_HT());
    CheckBoxDiagAlert->setToolTip(Localisation::WinPref_CheckBoxDiagAlert_HT());
    CheckBoxAutoUpdt->setToolTip(Localisation::WinPref_ChBoxAutoUpdt_HT());
    CheckBoxAffFormes->setToolTip(Localisation::WinPref_CheckBoxAffFormes_HT());
    CheckBoxAnimations->setToolTip(Localisation::WinPref_CheckBoxAnimations_HT());
    StaticTextCouleurs->setToolTip(Localisation::WinPref_StaticTextCouleurs_HT());
    ComboCouleurs->setToolTip(Localisation::WinPref_StaticTextCouleurs_HT());
    StaticTextLangue->setToolTip(Localisation::WinPref_StaticTextLangue_HT());
    ComboLangue->setToolTip(Localisation::WinPref_StaticTextLangue_HT());
}

void WinPrefs::CheckBoxAffFormes_Action(bool valeur) {
    if (!Hote.AinitProg()) {
        VerifieChargement(R.AffFormes.load() == valeur, QStringLiteral("AffFormes"),
                          Oui(R.AffFormes.load()), Oui(valeur));
        return;
    }
    R.AffFormes.store(valeur);
    Hote.RedessinePlateau(R.Aide.load());
}

void WinPrefs::CheckBoxAnimations_Action(bool valeur) {
    if (Hote.AinitProg())
        R.Animations = valeur;
    else
        VerifieChargement(R.Animations == valeur, QStringLiteral("Animations"), Oui(R.Animations),
                          Oui(valeur));
}

void WinPrefs::ComboCouleurs_Action(int index) {
    const Palette palette = index == 1 ? Palette::Daltonisme : Palette::Standard;
    if (!Hote.AinitProg()) {
        VerifieChargement(R.Couleurs.load() == palette, QStringLiteral("Couleurs"),
                          QString::number(static_cast<int>(R.Couleurs.load())),
                          QString::number(index));
        return;
    }
    R.Couleurs.store(palette);
    RafraichPtitCarre();
    Hote.RedessinePlateau(R.Aide.load());
}

bool WinPrefs::EchapRecherche(int touche) {
    if (touche != Qt::Key_Escape) return false;
    if (!Hote.RechEnCours()) {
        // Nothing to stop: Escape puts the window away, as its menu item and close box do.
        hide();
        Hote.CocheApplePrefs(false);
        return true;
    }
    Sons::PlayT(Sons::Zoum(), false);
    Hote.ArreteRecherche();
    return true;
}

void WinPrefs::keyPressEvent(QKeyEvent* event) {
    EchapRecherche(event->key());
    // Keys no control took are swallowed; Tab still moves the focus.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        event->ignore();
    else
        event->accept();
}

bool WinPrefs::eventFilter(QObject* objet, QEvent* event) {
    if (objet == EditFieldTpsCalcul && event->type() == QEvent::KeyPress) {
        // Escape is the field's to swallow; every other key goes to the field.
        if (EchapRecherche(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QWidget::eventFilter(objet, event);
}

void WinPrefs::closeEvent(QCloseEvent* event) {
    if (!Hote.AppliQuitte()) {
        // The close box only hides: the window keeps its state and position for the next show.
        hide();
        Hote.CocheApplePrefs(false);
        event->ignore();
        return;
    }
    if (!Hote.DrapOkQuit()) {
        // The main window's closing sequence decides; it closes this window once confirmed.
        Hote.ArmeTimerQuit();
        event->ignore();
        return;
    }
    Hote.CocheApplePrefs(false);
    event->accept();
}

void WinPrefs::ChoisitFond() {
    // White with black texts on a light palette, as the window was drawn. On a dark one the
    // window's own colours, so that the boxes and the field, filled with the text areas' colour,
    // stand out from it.
    const bool sombre = palette().color(QPalette::Window).lightness() < 128;
    const QPalette::ColorRole fond = sombre ? QPalette::Window : QPalette::Base;
    // A change of role is itself a palette change.
    if (backgroundRole() != fond) setBackgroundRole(fond);
}

void WinPrefs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) ChoisitFond();
    if (event->type() == QEvent::LanguageChange) Retraduit();
    QWidget::changeEvent(event);
}
