/*
 * Shows the help window: a painted diagram of the two move patterns, the help text, the build line
 * and three buttons. The constructor creates the controls without their wording and calls
 * Retraduit, which fills it in and runs again from changeEvent when the language changes. The
 * diagram takes its captions from Localisation while it is painted, through DessineCoups and
 * Grille. Montre sets the window beside the game's with PositionACote the first time it can, then
 * leaves it where the player puts it.
 */
#include "WinAide.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>

#include "CanevasSimple.h"
#include "FenetresFncts.h"
#include "Fncts.h"
#include "Identite.h"
#include "Localisation.h"

namespace {

// In pixels. The canvas size in the constructor and the layout in DessineCoups are both computed
// from it.
constexpr int CoteCase = 15;
constexpr int HauteurLegende = 18;
// The board's colours for the current cell and a candidate, so that the diagram reads like it.
constexpr QRgb CoulCourante = 0x0080FF;
constexpr QRgb CoulCandidate = 0x0000FF;

// One grid of cote x cote cells centred on the cell of the 1, its targets at the offsets given.
void Grille(QPainter& g, const QRectF& zone, int cote, const int (*decalages)[2],
            const QString& legende, qreal hautLegende) {
    // The grid is centred across the zone but starts at its top; the zone's height plays no part.
    const qreal taille = cote * CoteCase;
    const QPointF origine(zone.center().x() - taille / 2, zone.top());
    // Kept because pose turns the pen white. The lines and the caption take it up again, and the
    // painter is left in that colour for the next grid.
    const QColor trait = g.pen().color();
    QFont police = g.font();
    police.setPixelSize(CoteCase - 5);
    police.setBold(true);
    g.setFont(police);
    const auto cellule = [&](int L, int C) {
        return QRectF(origine.x() + C * CoteCase, origine.y() + L * CoteCase, CoteCase, CoteCase);
    };
    // The middle cell exists because cote is odd: 3 for a grid of 7, 2 for a grid of 5. No offset
    // may exceed it, or the candidate falls outside the grid.
    const int centre = cote / 2;
    const auto pose = [&](int L, int C, QRgb fond, const QString& n) {
        g.fillRect(cellule(L, C).adjusted(1, 1, 0, 0), QColor(fond));
        g.setPen(Qt::white);
        g.drawText(cellule(L, C), Qt::AlignCenter, n);
    };
    pose(centre, centre, CoulCourante, QStringLiteral("1"));
    // The offsets come as a bare pointer, so the compiler does not check their number: the table
    // must have eight rows.
    for (int k = 0; k < 8; ++k)
        pose(centre + decalages[k][0], centre + decalages[k][1], CoulCandidate,
             QStringLiteral("2"));
    // The lines come after the fills, which would cover part of them. A row of cote cells needs
    // cote + 1 lines, hence the <= below.
    g.setPen(QPen(trait, 1));
    for (int i = 0; i <= cote; ++i) {
        g.drawLine(QPointF(origine.x(), origine.y() + i * CoteCase),
                   QPointF(origine.x() + taille, origine.y() + i * CoteCase));
        g.drawLine(QPointF(origine.x() + i * CoteCase, origine.y()),
                   QPointF(origine.x() + i * CoteCase, origine.y() + taille));
    }
    police.setPixelSize(12);
    g.setFont(police);
    g.drawText(QRectF(zone.left(), hautLegende, zone.width(), HauteurLegende),
               Qt::AlignHCenter | Qt::AlignTop, legende);
}

} // namespace

void WinAide::DessineCoups(QPainter& g, const QRectF& zone) {
    // Offsets are row, then column: the star moves three cells straight or two diagonally, the
    // other table holds the knight's moves.
    static constexpr int etoile[8][2] = {{0, 3},  {2, 2},   {3, 0},  {2, -2},
                                         {0, -3}, {-2, -2}, {-3, 0}, {-2, 2}};
    static constexpr int cavalier[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                           {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
    // On the constructor's canvas, 270 pixels wide, each half has 135: the star's grid takes 105
    // and leaves 15 on either side.
    const qreal moitie = zone.width() / 2;
    // Both captions on one line, under the larger grid.
    const qreal hautLegende = zone.top() + 7 * CoteCase + 2;
    Grille(g, QRectF(zone.left(), zone.top(), moitie, zone.height()), 7, etoile,
           Localisation::Aide_Etoile(), hautLegende);
    // The knight's grid is smaller: it sits level with the middle of the star's.
    Grille(g, QRectF(zone.left() + moitie, zone.top() + CoteCase, moitie, zone.height()), 5,
           cavalier, Localisation::Aide_Cavalier(), hautLegende);
}

WinAide::WinAide(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("WinAide"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    // Gives 270 by 129. The captions start at 107, under seven rows of 15 and a gap of 2, and end
    // at 125.
    const QRect cadre(0, 0, 2 * 7 * CoteCase + 60, 7 * CoteCase + HauteurLegende + 6);
    // The painting function reads CanvCoups when it runs, not here, so it must not run before this
    // assignment is done. The pen colour is also read at each painting and follows the palette.
    CanvCoups = new CanevasSimple(this, cadre, [this](QPainter& g) {
        g.setRenderHint(QPainter::Antialiasing, false);
        g.setPen(palette().color(QPalette::WindowText));
        DessineCoups(g, QRectF(CanvCoups->rect()));
    });
    CanvCoups->setObjectName(QStringLiteral("CanvCoups"));
    CanvCoups->setFixedSize(cadre.size());

    TexteAide = new QTextBrowser(this);
    TexteAide->setObjectName(QStringLiteral("TexteAide"));
    // The text can be selected and copied, but its links lead nowhere: the flags below do not
    // include link access.
    TexteAide->setOpenLinks(false);
    TexteAide->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TexteAide->setFocusPolicy(Qt::StrongFocus);
    TexteAide->setMinimumSize(420, 300);

    StaticTextCompil = new QLabel(this);
    StaticTextCompil->setObjectName(QStringLiteral("StaticTextCompil"));
    StaticTextCompil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StaticTextCompil->setWordWrap(true);

    BoutonLireAbout = new QPushButton(this);
    BoutonLireAbout->setObjectName(QStringLiteral("BoutonLireAbout"));
    BoutonFAQ = new QPushButton(this);
    BoutonFAQ->setObjectName(QStringLiteral("BoutonFAQ"));
    BoutonFermer = new QPushButton(this);
    BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
    // Enter closes the window.
    BoutonFermer->setDefault(true);
    for (QPushButton* b : {BoutonLireAbout, BoutonFAQ, BoutonFermer})
        b->setFocusPolicy(Qt::StrongFocus);

    auto* boutons = new QHBoxLayout;
    boutons->addWidget(BoutonLireAbout);
    boutons->addWidget(BoutonFAQ);
    boutons->addStretch(1);
    boutons->addWidget(BoutonFermer);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(CanvCoups, 0, Qt::AlignHCenter);
    // The stretch of 1 gives the text the spare height when the window grows.
    colonne->addWidget(TexteAide, 1);
    colonne->addWidget(StaticTextCompil);
    colonne->addLayout(boutons);
    // Tab order follows the layout, top to bottom.
    setTabOrder(TexteAide, BoutonLireAbout);
    setTabOrder(BoutonLireAbout, BoutonFAQ);
    setTabOrder(BoutonFAQ, BoutonFermer);

    connect(BoutonLireAbout, &QPushButton::clicked, this, [this] {
        // Tested at the click, so it may be set after construction; while it is empty the button
        // does nothing.
        if (LireApropos) LireApropos();
    });
    connect(BoutonFAQ, &QPushButton::clicked, this, [] { Fncts::OuvreUrl(Identite::PageFAQ()); });
    connect(BoutonFermer, &QPushButton::clicked, this, &QWidget::close);

    // Must come before sizeHint is read below, as the width it asks for depends on the wording.
    Retraduit();
    Fncts::DecPosCtrl(*this);
    resize(sizeHint().width(), 560);
}

void WinAide::Retraduit() {
    setWindowTitle(Localisation::Menu_AideAide());
    CanvCoups->setAccessibleName(Localisation::Aide_Etoile() + QStringLiteral(", ") +
                                 Localisation::Aide_Cavalier());
    // The captions are drawn, not stored: a repaint is enough to change their language.
    CanvCoups->update();
    // Replaces the whole document, table formats included, so the padding below has to be set
    // again at each call.
    TexteAide->setMarkdown(Localisation::Aide_Texte());
    // Markdown tables come without padding: the shortcuts would touch their cells' borders and
    // look cut.
    for (QTextFrame* cadre : TexteAide->document()->rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(cadre)) {
            QTextTableFormat forme = table->format();
            forme.setCellPadding(4);
            forme.setBorderCollapse(true);
            table->setFormat(forme);
        }
    }
    // The build the player runs, as the help message said it.
    const QString t = Localisation::Txt_AideNonDispo();
    QString compil = Fncts::FracTexte(t, 3);
    // Keeps what follows the last CR. Without one, lastIndexOf gives -1 and the whole piece is
    // kept.
    compil = compil.mid(compil.lastIndexOf(u'\r') + 1);
    StaticTextCompil->setText(compil + Identite::TypeCompil() + Fncts::FracTexte(t, 4));
    BoutonLireAbout->setText(Localisation::Btn_LireAbout());
    BoutonFAQ->setText(Localisation::Btn_FAQ());
    BoutonFermer->setText(Localisation::Btn_Fermer());
}

void WinAide::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retraduit();
    QDialog::changeEvent(event);
}

// Tries the right of the game, then its left, then the right edge of the screen, over the game. On
// a screen from 0 to 1919 with a window 400 wide, a game from 100 to 899 gives x = 907; one from
// 1200 to 1899 leaves no room on the right and gives 792.
QPoint WinAide::PositionACote(const QRect& jeu, const QSize& taille, const QRect& ecran) {
    constexpr int Ecart = 8;
    int x;
    if (jeu.right() + Ecart + taille.width() <= ecran.right())
        x = jeu.right() + Ecart;
    else if (jeu.left() - Ecart - taille.width() >= ecran.left())
        x = jeu.left() - Ecart - taille.width();
    else
        x = ecran.right() + 1 - taille.width();
    // Level with the game's top, or higher when the bottom would leave the screen; QRect::bottom()
    // is the last row inside, hence the + 1.
    const int y = std::min(jeu.top(), ecran.bottom() + 1 - taille.height());
    // Applied last, so that a window larger than the screen still shows its top left corner.
    return {std::max(x, ecran.left()), std::max(y, ecran.top())};
}

void WinAide::Montre(const QWidget* jeu) {
    // With no game window or no screen the flag stays false, and a later call can still place the
    // window.
    if (!DejaPlacee && jeu != nullptr && jeu->screen() != nullptr) {
        DejaPlacee = true;
        // The frame is not known before the first show: the title bar is taken as the game's.
        const QRect cadreJeu = jeu->frameGeometry();
        const QSize bord = cadreJeu.size() - jeu->size();
        // The frame's thickness is added to the size because move places the frame's corner, not
        // the content's.
        move(PositionACote(cadreJeu, size() + bord, jeu->screen()->availableGeometry()));
    }
    // When the window is already open behind another, show changes nothing: raise and
    // activateWindow bring it forward.
    show();
    raise();
    activateWindow();
    TexteAide->setFocus();
}
