#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <array>
#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Palette.h"

class QPainter;
class QPainterPath;

// Where the board lies on its canvas, in whole device pixels so that every grid line has the
// same width and every cell the same side at any pixel ratio (1.25 and 1.5 included). Every mark
// on the board (grid, cells, texts, path, cursor) is placed from it.
struct GeometriePlateau {
    int NbCotes = 0;          // cells on a side
    qreal Dpr = 1;            // device pixels per logical pixel
    int CoteDev = 0;          // side of a cell, its grid line at the top and left included
    int LigneDev = 1;         // width of a grid line
    int MargeDev = 1;         // gap between the grid line and a cell's fill
    int OxDev = 0, OyDev = 0; // top left of the grid on the canvas

    // The largest square board that fits a canvas of logical size taille, centred on it.
    static GeometriePlateau Calcule(QSizeF taille, qreal dpr, int nbCotes);

    // Logical pixels.
    double Lh() const { return CoteDev / Dpr; }
    double Ligne() const { return LigneDev / Dpr; }
    double Marge() const { return MargeDev / Dpr; }
    // The square of cell (L, C), its grid line at the top and left included.
    QRectF Case(int L, int C) const;
    // The grid with its last line at the right and bottom.
    QRectF Grille() const;
    // The cell under logical point (x, y); false on the last grid line or beside the board.
    bool CaseSous(double x, double y, int& L, int& C) const;
    bool operator==(const GeometriePlateau&) const = default;
};

// Board colours of the drawing (24-bit RGB).
constexpr QRgb CoulNombre = 0x00407E;      // fill of a numbered cell other than the current one
constexpr QRgb CoulTexteNombre = 0xFFFFFF; // text of a numbered cell
constexpr QRgb CoulSansFond = 0xFFE6C8;    // no fill: the cell shows the background only
constexpr QRgb CoulGrille = 0xB3B3B3;
// A défi's given that play has not reached yet: a light fill under a number of CoulNombre.
constexpr QRgb CoulDonneAVenir = 0xDCE4EE;

// The least WCAG contrast of a number (or a count) on what it is drawn over: the drawing deepens
// a fill, or the text, that would fall short of it.
constexpr double ContrasteTexteMin = 4.5;

// The pictures and the routines that draw the board: the decorative background CanvasFond, the
// background with its grid (Fond) and one cell (DessCell). Every coordinate is in logical
// pixels; a picture made for a high-density screen carries its pixel ratio and the same
// geometry is drawn at that density.
//
// CanvasFond is loaded once by the UI thread and only read afterwards, by any thread.
class DessinPlateau {
  public:
    // Loads "CanvasFond.png" from the resources folder; a plain light picture when it is missing.
    DessinPlateau();
    explicit DessinPlateau(QImage canvasFond);

    const QImage& CanvasFond() const { return Decor; }

    // A picture of the whole device pixels of a canvas of logical size w x h at pixel ratio dpr
    // (a half pixel at the right and bottom is left out), 32 bits with alpha.
    static QImage NouvelleImage(int w, int h, qreal dpr);
    // CanvasFond at its natural size, nothing else: what the canvas shows before any redraw.
    void DessineDecor(QImage& image) const;
    // Fond: CanvasFond laid over the grid of geo at its natural size (once on the default
    // canvas, side by side on a larger one), then the grid lines.
    void ComposeFond(QImage& fond, const GeometriePlateau& geo) const;
    // The geometry of a picture of the canvas for a board of maxLC + 1 cells a side.
    static GeometriePlateau GeometrieDe(const QImage& image, int16_t maxLC);

    // The bold sans-serif of the cell texts for cells of side lh (logical pixels).
    static QFont Police(double lh);
    // The fills with their texts already drawn by one thread, ready to be laid on a cell. Each
    // thread that draws whole frames keeps its own.
    struct Calques {
        struct Cle {
            QString texte;
            QRgb fond, couleur;
            bool operator==(const Cle&) const = default;
        };
        struct HacheCle {
            size_t operator()(const Cle& c) const noexcept;
        };
        int CoteDev = 0;
        qreal Dpr = 0;
        uint8_t Transp = 0;
        bool Formes = false, FormesEnCoin = false;
        Palette Couleurs = Palette::Standard;
        std::unordered_map<Cle, QImage, HacheCle> Images;
        // The fill each cell was last drawn with: a text laid later over the path (DessTexte)
        // takes the colour that reads on it.
        std::array<QRgb, 100> FondsPoses{};
    };

    // Draws cell (L, C) of geo: background interior (from grille, the picture of ComposeFond for
    // geo), fill (translucent for the three hint fills, none for CoulSansFond, opaque
    // otherwise), then the centred text. transp is the transparency of the hint fills (0 opaque,
    // 255 invisible). The painter's font must be Police(geo.Lh()). With calques, the fill and
    // the text come from (or go into) that cache.
    void DessCell(QPainter& g, const GeometriePlateau& geo, const QImage& grille, int16_t L,
                  int16_t C, const QString& texte, QRgb fond, QRgb couleurTexte, uint8_t transp,
                  Calques* calques = nullptr) const;
    // The text of cell (L, C) alone, over what the cell shows.
    void DessTexte(QPainter& g, const GeometriePlateau& geo, int16_t L, int16_t C,
                   const QString& texte, QRgb couleurTexte, Calques& calques) const;
    // Thin lines from the centre of each number's cell to the next one's, 1 to nombre; the
    // last moves stronger than the older ones.
    static void DessChemin(QPainter& g, const GeometriePlateau& geo, const int16_t* carres,
                           int16_t nombre, Palette palette = Palette::Standard);
    // The line of one move, from cell (L1, C1) to (L2, C2): straight, or a shallow arc on the
    // left of the way when the straight line would cross the centre of a cell between.
    static QPainterPath TraitCoup(const GeometriePlateau& geo, int L1, int C1, int L2, int C2);
    // The keyboard cursor on cell (L, C): a ring inside the cell that shows on every fill.
    static void DessCurseur(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The "Coup suivant" mark on cell (L, C): a round ring of a dark band between two light
    // ones, so that one of them stands out on any fill.
    static void DessMarqueCoup(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The mark of a défi's given on cell (L, C), which tells it from the player's numbers by its
    // shape, not its colour alone: a frame inside the cell and a corner cut off at the top
    // left. atteint: play has reached it (it shows the path's fill; the mark is light), else
    // it shows CoulDonneAVenir (the mark is dark).
    static void DessDonne(QPainter& g, const GeometriePlateau& geo, int L, int C, bool atteint);
    // The mark of a number a search placed on cell (L, C), which tells it from the player's by
    // its shape, not its colour alone: three dots in a row at the foot of the cell, under the
    // number, light on the dark fill of any number.
    static void DessRecherche(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The pencil marks of a free cell (L, C), small, in a 3 x 3 layout up to nine marks and a
    // 4 x 4 one beyond (a sixteenth place shows "+" when there are more), in couleur.
    static void DessNotes(QPainter& g, const GeometriePlateau& geo, int L, int C,
                          const std::vector<int16_t>& notes, QRgb couleur);
    // A cell in conflict: a zigzag across its foot and a crossed top right corner, red edged
    // with white, so that it shows on every fill and without its colour.
    static void DessConflit(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The number selected to extend from: four thick corner brackets, dark edged with light.
    static void DessSelection(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The cell a hint points at: a square frame of a dark band between two light ones, the
    // hint's counterpart of the next move's ring.
    static void DessIndice(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // The digits typed for cell (L, C), on a light label over its lower half; notes: they will
    // toggle a pencil mark, and the label says so by a pencil's tip and italics.
    static void DessSaisie(QPainter& g, const GeometriePlateau& geo, int L, int C,
                           const QString& chiffres, bool notes);
    // A refused click on cell (L, C): a red frame inside it, the colour of a blocked game.
    static void DessRefus(QPainter& g, const GeometriePlateau& geo, int L, int C);
    // A win's flash over the whole grid at moment t of its course (0 to 1): a white veil that
    // comes up quickly and fades; nothing outside that course.
    static void DessEclat(QPainter& g, const GeometriePlateau& geo, double t);

    // The hints' shapes (a dot on a possible move, a cross on a blocking one, a ring on a
    // winning one) follow formes; they sit in a corner of the cell when enCoin says that the
    // cells show their counts. Both are read at each drawing, by the thread that draws; without
    // them, no shapes.
    void SuitFormes(const std::atomic<bool>* formes, const std::atomic<bool>* enCoin) {
        DrapFormes = formes;
        DrapFormesEnCoin = enCoin;
    }
    // The hints' fills and shapes and the path lines are drawn in the palette *palette, read
    // at each drawing; without it, in the standard one. The hints keep their engine colours as
    // arguments (CoulIndiceBleu...): the drawing shows them in the palette.
    void SuitPalette(const std::atomic<Palette>* palette) { DrapPalette = palette; }
    Palette PaletteCourante() const {
        return DrapPalette != nullptr ? DrapPalette->load() : Palette::Standard;
    }
    // The fill a cell shows for fond under a text of colour couleurTexte: the hint fills and the
    // no-fill marker as they are, another fill deepened (or lightened) just enough for the text
    // to reach ContrasteTexteMin.
    static QRgb FondAffiche(QRgb fond, QRgb couleurTexte);
    // The colour a text of couleurTexte is drawn in over fond at transp: itself when it reads
    // on every pixel of the picture under the fill, else the nearest darker or lighter colour
    // that does.
    QRgb TexteAffiche(QRgb couleurTexte, QRgb fond, uint8_t transp) const;

  private:
    friend struct AccesDessin; // tests that check how many moves stand out

    // How many of the last moves stand out on the path.
    static constexpr int NbCoupsRecents = 5;
    // The cell picture of a fill with its text, drawn into calques if it is not there yet.
    const QImage& Calque(Calques& calques, const QString& texte, QRgb fond, QRgb couleurTexte,
                         const GeometriePlateau& geo, uint8_t transp) const;
    // The fill and the text of a cell whose square starts at (x, y).
    void DessineDessus(QPainter& g, double x, double y, const QString& texte, QRgb fond,
                       QRgb couleurTexte, const GeometriePlateau& geo, uint8_t transp, bool formes,
                       bool enCoin, Palette palette) const;
    // The shape of a hint fill over the cell whose square starts at (x, y).
    static void DessForme(QPainter& g, double x, double y, QRgb fond, const GeometriePlateau& geo,
                          bool enCoin, Palette palette);
    QRgb TexteCalcule(QRgb couleurTexte, QRgb fond, uint8_t transp, Palette palette) const;

    QImage Decor;
    // The darkest and the lightest pixel of CanvasFond, for the contrast of the texts over it.
    QRgb DecorSombre = 0, DecorClair = 0xFFFFFF;
    const std::atomic<bool>* DrapFormes = nullptr;
    const std::atomic<bool>* DrapFormesEnCoin = nullptr;
    const std::atomic<Palette>* DrapPalette = nullptr;
};
