// Draws the application icon and the "C++ · Qt" badge of the about window, every picture from
// shapes and text (no picture file is read):
//   IconApp_128.png, IconApp_128@2x.png, IconApp_128@3x.png     the about window's icon
//   icons/hicolor/<n>x<n>/apps/fr.tessorine.Tessorine.png          the desktop icon, n = 16 to 512
//   DevLogo_Lm*.png, DevLogo_Dm*.png (148 x 22 at 1x, 2x, 3x)      the badge, light and dark
//   DevLogo_Lm_en*.png, DevLogo_Dm_en*.png                         the same, in English
//
// The icon is a small board: a 5 x 5 grid on the light paper of the game, a knight's path from 1
// to 5 in the game's dark blue with its current cell in the lighter blue, and two translucent
// hint fills around it. Below 48 pixels the numbers are left out (they would be a blur), below 32
// the grid and the hints too.
//
// Not run by the build: build the target genere_images, then run it from the build folder with
// the resources folder as its argument:
//     cmake --build build --target genere_images
//     QT_QPA_PLATFORM=offscreen build/settings/genere_images resources
// The text is set in DejaVu Sans; the pictures it made are committed.

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdio>
#include <utility>

namespace {

const QColor Papier(0xF6, 0xF1, 0xE7);
const QColor Bord(0x8A, 0x7B, 0x62);
const QColor Grille(0xB3, 0xB3, 0xB3);
const QColor BleuNombre(0x00, 0x40, 0x7E);
const QColor BleuCourant(0x00, 0x80, 0xFF);
const QColor Chemin(0xFF, 0x80, 0x00);

constexpr int NbCotes = 5;
// The knight's path, (row, column) of the numbers 1 to 5.
constexpr std::array<std::array<int, 2>, 5> Parcours{{{4, 0}, {2, 1}, {0, 2}, {1, 4}, {3, 3}}};
// The two free cells one knight's move from the 5, drawn as hints: winning (green) and
// blocking (orange).
constexpr std::array<std::array<int, 2>, 1> Gagnants{{{4, 1}}};
constexpr std::array<std::array<int, 2>, 1> Bloquants{{{1, 2}}};

QFont Police(qreal taillePx, bool gras) {
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(qMax(1, qRound(taillePx)));
    police.setBold(gras);
    police.setHintingPreference(QFont::PreferNoHinting);
    return police;
}

// The icon drawn in a square of side cote (logical pixels) on a painter of any scale.
// Small icons keep the tile, the path and its cells only, drawn bolder.
void DessineIcone(QPainter& p, qreal cote, bool avecNombres, bool simple) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal marge = cote * 0.06;
    const QRectF tuile(marge, marge, cote - 2 * marge, cote - 2 * marge);
    const qreal rayon = cote * 0.18;

    // The tile: light paper with a soft shadow and a warm border.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(tuile.translated(0, cote * 0.015), rayon, rayon);
    p.setBrush(Papier);
    p.setPen(QPen(Bord, qMax(1.0, cote / 64.0)));
    p.drawRoundedRect(tuile, rayon, rayon);

    // The board inside the tile.
    const qreal interieur = cote * 0.13;
    const QRectF plateau(interieur, interieur, cote - 2 * interieur, cote - 2 * interieur);
    const qreal lh = plateau.width() / NbCotes;
    const auto cellule = [&](int l, int c) {
        return QRectF(plateau.left() + c * lh, plateau.top() + l * lh, lh, lh);
    };
    p.setPen(QPen(Grille, qMax(0.75, cote / 128.0)));
    for (int i = 0; i <= NbCotes && !simple; ++i) {
        p.drawLine(QPointF(plateau.left() + i * lh, plateau.top()),
                   QPointF(plateau.left() + i * lh, plateau.bottom()));
        p.drawLine(QPointF(plateau.left(), plateau.top() + i * lh),
                   QPointF(plateau.right(), plateau.top() + i * lh));
    }

    const qreal retrait = simple ? 0.0 : lh * 0.08;
    const qreal arrondi = lh * 0.18;
    p.setPen(Qt::NoPen);
    for (const auto& [l, c] : Gagnants) {
        if (simple) break;
        p.setBrush(QColor(0x5F, 0xB8, 0x06, 110));
        p.drawRoundedRect(cellule(l, c).adjusted(retrait, retrait, -retrait, -retrait), arrondi,
                          arrondi);
    }
    for (const auto& [l, c] : Bloquants) {
        if (simple) break;
        p.setBrush(QColor(0xFF, 0x80, 0x00, 110));
        p.drawRoundedRect(cellule(l, c).adjusted(retrait, retrait, -retrait, -retrait), arrondi,
                          arrondi);
    }

    // The path through the cell centres, under the numbered cells.
    QPainterPath trace;
    for (size_t i = 0; i < Parcours.size(); ++i) {
        const QPointF centre = cellule(Parcours[i][0], Parcours[i][1]).center();
        if (i == 0)
            trace.moveTo(centre);
        else
            trace.lineTo(centre);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Chemin, qMax(1.0, lh * (simple ? 0.3 : 0.16)), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(trace);

    p.setFont(Police(lh * 0.58, true));
    for (size_t i = 0; i < Parcours.size(); ++i) {
        const QRectF r =
            cellule(Parcours[i][0], Parcours[i][1]).adjusted(retrait, retrait, -retrait, -retrait);
        p.setPen(Qt::NoPen);
        p.setBrush(i + 1 == Parcours.size() ? BleuCourant : BleuNombre);
        p.drawRoundedRect(r, arrondi, arrondi);
        if (avecNombres) {
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, QString::number(i + 1));
        }
    }
}

// The badge: two joined segments, "fait avec" ("made with") then "C++ · Qt", in a 148 x 22 pill.
void DessineBadge(QPainter& p, bool sombre, const QString& avec) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tout(0.5, 0.5, 147, 21);
    const qreal rayon = 5;
    const qreal coupure = 62;
    const QColor gauche = sombre ? QColor(0x3A, 0x44, 0x52) : QColor(0x00, 0x40, 0x7E);
    const QColor droite = sombre ? QColor(0x1D, 0x9A, 0x6C) : QColor(0xE8, 0xF5, 0xEE);
    const QColor texteGauche = Qt::white;
    const QColor texteDroite = sombre ? Qt::white : QColor(0x00, 0x40, 0x7E);
    const QColor bord = sombre ? QColor(0x1D, 0x24, 0x2E) : QColor(0x00, 0x40, 0x7E);

    QPainterPath pilule;
    pilule.addRoundedRect(tout, rayon, rayon);
    p.setClipPath(pilule);
    p.fillRect(QRectF(0, 0, coupure, 22), gauche);
    p.fillRect(QRectF(coupure, 0, 148 - coupure, 22), droite);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bord, 1));
    p.drawRoundedRect(tout, rayon, rayon);

    p.setFont(Police(11, false));
    p.setPen(texteGauche);
    p.drawText(QRectF(0, 0, coupure, 22), Qt::AlignCenter, avec);
    p.setFont(Police(12, true));
    p.setPen(texteDroite);
    p.drawText(QRectF(coupure, 0, 148 - coupure, 22), Qt::AlignCenter,
               QStringLiteral("C++ \u00B7 Qt"));
}

bool Ecrit(const QImage& image, const QString& chemin) {
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    if (image.save(chemin, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
    return false;
}

QImage Icone(int pixels, qreal echelle, int coteLogique) {
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(echelle, echelle);
    DessineIcone(p, coteLogique, pixels >= 48, pixels < 32);
    return image;
}

QImage Badge(int echelle, bool sombre, const QString& avec) {
    QImage image(148 * echelle, 22 * echelle, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(echelle, echelle);
    DessineBadge(p, sombre, avec);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genere_images <resources folder>\n");
        return 2;
    }
    const QDir dossier(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int echelle = 1; echelle <= 3; ++echelle) {
        const QString suffixe = echelle == 1 ? QString() : QStringLiteral("@%1x").arg(echelle);
        ok &= Ecrit(Icone(128 * echelle, echelle, 128),
                    dossier.filePath(QStringLiteral("IconApp_128%1.png").arg(suffixe)));
        // The about window shows the badge of its language.
        for (const auto& [langue, avec] :
             {std::pair{"", "fait avec"}, std::pair{"_en", "made with"}}) {
            ok &= Ecrit(Badge(echelle, false, QString::fromUtf8(avec)),
                        dossier.filePath(QStringLiteral("DevLogo_Lm%1%2.png")
                                             .arg(QString::fromLatin1(langue), suffixe)));
            ok &= Ecrit(Badge(echelle, true, QString::fromUtf8(avec)),
                        dossier.filePath(QStringLiteral("DevLogo_Dm%1%2.png")
                                             .arg(QString::fromLatin1(langue), suffixe)));
        }
    }
    for (int cote : {16, 24, 32, 48, 64, 128, 256, 512}) {
        ok &= Ecrit(Icone(cote, cote / 128.0, 128),
                    dossier.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/"
                                                    "fr.tessorine.Tessorine.png")
                                         .arg(cote)));
    }
    return ok ? 0 : 1;
}
