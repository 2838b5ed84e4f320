#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <unordered_map>

class QPainter;

// Board colours of the drawing (24-bit RGB).
constexpr QRgb CoulNombre = 0x00407E;      // fill of a numbered cell other than the current one
constexpr QRgb CoulTexteNombre = 0xFFFFFF; // text of a numbered cell
constexpr QRgb CoulSansFond = 0xFFE6C8;    // no fill: the cell shows the background only
constexpr QRgb CoulGrille = 0xB3B3B3;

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

    // A picture of the canvas size (logical w x h) at pixel ratio dpr, 32 bits with alpha.
    static QImage NouvelleImage(int w, int h, qreal dpr);
    // CanvasFond at its natural size, nothing else: what the canvas shows before any redraw.
    void DessineDecor(QImage& image) const;
    // Fond: CanvasFond, then the grid lines of a board of maxLC + 1 cells a side.
    void ComposeFond(QImage& fond, int16_t maxLC) const;

    // The bold sans-serif of the cell texts for cells of side lh.
    static QFont Police(int16_t lh);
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
        int16_t Lh = 0;
        qreal Dpr = 0;
        uint8_t Transp = 0;
        std::unordered_map<Cle, QImage, HacheCle> Images;
    };

    // Draws cell (L, C) of side lh: background interior, fill (translucent for the three hint
    // fills, none for CoulSansFond, opaque otherwise), then the centred text. transp is the
    // transparency of the hint fills (0 opaque, 255 invisible). The painter's font must be
    // Police(lh). With calques, the fill and the text come from (or go into) that cache.
    void DessCell(QPainter& g, int16_t L, int16_t C, const QString& texte, QRgb fond,
                  QRgb couleurTexte, int16_t lh, uint8_t transp, Calques* calques = nullptr) const;

    // Draws into calques, ahead of the frames, the pictures of every number of a board of
    // nbCases cells, as a numbered cell and as the current cell in each of its colours: then
    // no worker has to set up text drawing of its own.
    void PrepareCalques(Calques& calques, int16_t lh, qreal dpr, uint8_t transp,
                        int16_t nbCases) const;

  private:
    // The cell picture of a fill with its text, drawn into calques if it is not there yet.
    const QImage& Calque(Calques& calques, const QString& texte, QRgb fond, QRgb couleurTexte,
                         int16_t lh, qreal dpr, uint8_t transp) const;
    // The fill and the text of a cell whose square starts at (x, y).
    void DessineDessus(QPainter& g, double x, double y, const QString& texte, QRgb fond,
                       QRgb couleurTexte, int16_t lh, uint8_t transp) const;

    QImage Decor;
};
