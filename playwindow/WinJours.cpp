/*
 * Lets the player pick a day whose défi is to be played and returns it as a date. Demande runs the
 * dialog modally; the constructor fills the list through AjouteJour, which stores each date in its
 * row. A click in the list and a typed date both end as the list's current item, which Selectionne
 * copies to the line below and to the play button. JourChoisi reads the date back from that item,
 * and Joue closes the dialog only if there is one. The current item and the button's enabled state
 * thus hold the whole choice.
 */
#include "WinJours.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

#include "Fncts.h"
#include "Localisation.h"

namespace {

JourDefi Jour(QDate d) {
    return {d.year(), d.month(), d.day()};
}

// The same "2:31" as the records window and the line under the board.
QString TexteTemps(int64_t ms) {
    // Parts of a second are dropped. 151000 ms gives 151 s, so "2:31"; 3725000 ms gives 3725 s,
    // whose "2:05" is padded to "02:05" behind the hour, so "1:02:05".
    const int64_t s = ms / 1000;
    const QString mmss = QStringLiteral("%1:%2").arg(s / 60 % 60).arg(s % 60, 2, 10, QChar(u'0'));
    return s >= 3600 ? QStringLiteral("%1:%2").arg(s / 3600).arg(mmss.rightJustified(5, u'0'))
                     : mmss;
}

// A date in a format of the text table, in the current language. French writes the first of the
// month "1er".
QString Date(QDate jour, const QString& format) {
    QString t = QLocale(Localisation::LangueCourante()).toString(jour, format);
    // Only a 1 standing alone between spaces, or at the start, is changed, so the digits of a year
    // are left as they are. With a single capture group, "\\11er" reads as group 1 followed by
    // "1er": "mardi 1 décembre" becomes "mardi 1er décembre".
    if (jour.day() == 1 && Localisation::LangueCourante() == u"fr")
        t.replace(QRegularExpression(QStringLiteral("(^|\\s)1(?=\\s)")), QStringLiteral("\\11er"));
    return t;
}

// The shape of a day: a check mark in a disc for a day won, an empty ring for one that is not,
// so that the list does not rest on colour alone.
QIcon Marque(bool gagne, const QPalette& palette, qreal ratio) {
    const int cote = 16;
    // The pixmap is sized in device pixels, 32 x 32 at a ratio of 2, while the ratio set on it
    // keeps the drawing below in 16 x 16 logical coordinates.
    QPixmap image(QSize(cote, cote) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disque(1.5, 1.5, cote - 3, cote - 3);
    if (gagne) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E7D32));
        p.drawEllipse(disque);
        QPainterPath coche;
        coche.moveTo(4.5, 8.5);
        coche.lineTo(7, 11);
        coche.lineTo(11.5, 5.5);
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(coche);
    } else {
        p.setPen(QPen(palette.color(QPalette::PlaceholderText), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(disque.adjusted(1, 1, -1, -1));
    }
    return QIcon(image);
}

} // namespace

QString WinJours::TexteJour(QDate jour) {
    return Date(jour, Localisation::WinJours_FormatJour());
}

QString WinJours::TexteJourCourt(QDate jour, QDate reference) {
    if (jour.year() != reference.year()) return TexteJour(jour);
    return Date(jour, Localisation::WinJours_FormatJourCourt());
}

WinJours::WinJours(const RecordsDefi* records, ModeDeJeu mode, QDate aujourdhui, QWidget* parent)
    : QDialog(parent), Records(records), Aujourdhui(aujourdhui) {
    setObjectName(QStringLiteral("WinJours"));
    setWindowTitle(Localisation::WinJours_Titre());
    // Indexed by Modes::Indice for the heading, so the order of the names must follow it.
    const QString jeux[4] = {Localisation::WinStats_Etoile10(), Localisation::WinStats_Etoile6(),
                             Localisation::WinStats_Cavalier10(),
                             Localisation::WinStats_Cavalier6()};

    ListeJours = new QListWidget(this);
    ListeJours->setObjectName(QStringLiteral("ListeJours"));
    ListeJours->setUniformItemSizes(true);
    ListeJours->setIconSize(QSize(16, 16));
    ListeJours->setAccessibleDescription(Localisation::WinJours_Liste_HT());
    ListeJours->setToolTip(Localisation::WinJours_Liste_HT());
    // The days that had a défi, today first; none before the first one.
    const QDate premier = std::min(PremierJour(), Aujourdhui);
    // With today at 20 December 2026, the rows run from the 20th back to the 14th and nb ends at
    // 7. Once enough days have passed, NbJoursListe stops the loop instead. nb also goes into the
    // heading, which is why that label is made after the list is filled.
    int nb = 0;
    for (QDate j = Aujourdhui; nb < NbJoursListe && j >= premier; j = j.addDays(-1), ++nb)
        AjouteJour(j);

    auto* titre =
        new QLabel(Localisation::WinJours_Liste().arg(jeux[Modes::Indice(mode)]).arg(nb), this);
    titre->setWordWrap(true);
    titre->setBuddy(ListeJours);

    ChampJour = new QLineEdit(this);
    ChampJour->setObjectName(QStringLiteral("ChampJour"));
    ChampJour->setPlaceholderText(Localisation::WinJours_ExempleSaisie());
    auto* autre = new QLabel(Localisation::WinJours_AutreJour(), this);
    autre->setBuddy(ChampJour);
    auto* afficher = new QPushButton(Localisation::Btn_Afficher(), this);

    LigneJour = new QLabel(this);
    LigneJour->setObjectName(QStringLiteral("LigneJour"));
    LigneJour->setWordWrap(true);
    LigneJour->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Must follow the interaction flags: TextSelectableByKeyboard makes QLabel set a click focus
    // policy of its own.
    LigneJour->setFocusPolicy(Qt::NoFocus);

    BoutonJouer = new QPushButton(Localisation::Btn_JouerCeJour(), this);
    BoutonJouer->setObjectName(QStringLiteral("BoutonJouer"));
    auto* fermer = new QPushButton(Localisation::Btn_Fermer(), this);
    // Enter plays the day of the list and shows the day typed in: no button takes it over.
    for (QPushButton* b : {afficher, BoutonJouer, fermer})
        b->setAutoDefault(false);

    // Connected once LigneJour and BoutonJouer exist, since Selectionne writes to both.
    connect(ListeJours, &QListWidget::currentItemChanged, this, [this] { Selectionne(); });
    connect(ListeJours, &QListWidget::itemActivated, this, [this] { Joue(); });
    connect(ChampJour, &QLineEdit::returnPressed, this,
            [this] { ChoisitTexte(ChampJour->text()); });
    connect(afficher, &QPushButton::clicked, this, [this] { ChoisitTexte(ChampJour->text()); });
    connect(BoutonJouer, &QPushButton::clicked, this, [this] { Joue(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);

    auto* ligneAutre = new QHBoxLayout;
    ligneAutre->addWidget(autre);
    ligneAutre->addWidget(ChampJour, 1);
    ligneAutre->addWidget(afficher);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(fermer);
    boutons->addWidget(BoutonJouer);
    auto* tout = new QVBoxLayout(this);
    tout->addWidget(titre);
    tout->addWidget(ListeJours, 1);
    tout->addLayout(ligneAutre);
    tout->addWidget(LigneJour);
    tout->addLayout(boutons);

    ListeJours->setCurrentRow(0);
    // Called directly as well, so that the line and the button are set even if the current row did
    // not change and no signal came.
    Selectionne();
    ListeJours->setFocus();
    resize(qMax(sizeHint().width(), ListeJours->sizeHintForColumn(0) + 60), 460);
}

std::optional<QDate> WinJours::Demande(const RecordsDefi* records, ModeDeJeu mode, QDate aujourdhui,
                                       QWidget* parent) {
    // Declared before the dialog, so it lasts through the modal loop and is destroyed after the
    // window.
    const Fncts::TenueMenus tenue(true);
    WinJours fenetre(records, mode, aujourdhui, parent);
    if (fenetre.exec() != QDialog::Accepted || !fenetre.JourChoisi().isValid()) return std::nullopt;
    return fenetre.JourChoisi();
}

QString WinJours::EtatDuJour(QDate jour) const {
    QString date = TexteJour(jour);
    if (jour == Aujourdhui) date = Localisation::WinJours_Aujourdhui().arg(date);
    // No value means not won, and a negative one means won with no time known; zero or more is a
    // time in milliseconds. Without records the day reads as not won.
    const std::optional<int64_t> temps =
        Records == nullptr ? std::nullopt : Records->GagneLe(Jour(jour));
    if (!temps) return Localisation::WinJours_PasGagne().arg(date);
    if (*temps < 0) return Localisation::WinJours_GagneSansTemps().arg(date);
    return Localisation::WinJours_Gagne().arg(date, TexteTemps(*temps));
}

QListWidgetItem* WinJours::AjouteJour(QDate jour) {
    const QString etat = EtatDuJour(jour);
    // Giving the list as parent appends the row and makes the list its owner.
    auto* item = new QListWidgetItem(etat, ListeJours);
    const bool gagne = Records != nullptr && Records->GagneLe(Jour(jour)).has_value();
    item->setIcon(Marque(gagne, palette(), devicePixelRatioF()));
    // JourChoisi and ChoisitTexte read the day from here, never from the translated text.
    item->setData(Qt::UserRole, jour);
    item->setData(Qt::AccessibleTextRole, etat);
    item->setToolTip(etat);
    return item;
}

QDate WinJours::JourChoisi() const {
    const QListWidgetItem* item = ListeJours->currentItem();
    // A disabled button means that no day is chosen, so a refused entry yields an invalid date.
    if (item == nullptr || !BoutonJouer->isEnabled()) return {};
    return item->data(Qt::UserRole).toDate();
}

QString WinJours::Ligne() const {
    return LigneJour->text();
}

void WinJours::Selectionne() {
    const QListWidgetItem* item = ListeJours->currentItem();
    BoutonJouer->setEnabled(item != nullptr);
    LigneJour->setText(item == nullptr ? QString() : item->text());
    LigneJour->setAccessibleName(LigneJour->text());
}

bool WinJours::ChoisitTexte(const QString& texte) {
    const QString t = texte.trimmed();
    QDate jour = QDate::fromString(t, Localisation::WinJours_FormatSaisie());
    // The language's own format is tried first, then ISO, such as 2026-12-14. Today and
    // PremierJour themselves are both accepted.
    if (!jour.isValid()) jour = QDate::fromString(t, Qt::ISODate);
    QString refus;
    if (!jour.isValid())
        refus = Localisation::WinJours_Illisible().arg(t, Localisation::WinJours_ExempleSaisie());
    else if (jour > Aujourdhui)
        refus = Localisation::WinJours_Futur().arg(TexteJour(jour));
    else if (jour < PremierJour())
        refus = Localisation::WinJours_AvantPremier().arg(TexteJour(PremierJour()));
    if (!refus.isEmpty()) {
        Fncts::BeepNbT(1);
        // Clearing the current item can run Selectionne, which empties the line, so the refusal is
        // written afterwards.
        ListeJours->setCurrentItem(nullptr);
        BoutonJouer->setEnabled(false);
        LigneJour->setText(refus);
        LigneJour->setAccessibleName(refus);
        return false;
    }
    // The search includes the row of the day typed before, so typing that day again selects it
    // rather than adding a second row.
    for (int i = 0; i < ListeJours->count(); ++i) {
        if (ListeJours->item(i)->data(Qt::UserRole).toDate() == jour) {
            ListeJours->setCurrentRow(i);
            Selectionne();
            return true;
        }
    }
    // An earlier day than the list's: it takes the place of the one typed in before.
    delete JourTape;
    // Deleting an item takes it out of its list, and JourTape must be set again at once. With
    // today at 1 March 2027 the list stops at 1 January, so 20 December 2026 becomes row 61, and
    // the end of the list keeps the newest-first order.
    JourTape = AjouteJour(jour);
    ListeJours->setCurrentItem(JourTape);
    ListeJours->scrollToItem(JourTape);
    Selectionne();
    return true;
}

void WinJours::Joue() {
    // With no day chosen the dialog stays open.
    if (JourChoisi().isValid()) accept();
}
