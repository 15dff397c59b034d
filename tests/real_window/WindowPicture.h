// Reads the glass and the next-figure preview off a picture of the main window's client area.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <array>
#include <string>
#include <vector>

namespace zelvor::testing {

inline constexpr QSize ClientSize{348, 338};

inline constexpr int GlassRows = 23;
inline constexpr int GlassCols = 19;
inline constexpr int GlassCellPixels = 14;
inline constexpr QPoint GlassTopLeft{5, 6};

inline constexpr int PreviewRows = 2;
inline constexpr int PreviewCols = 4;
inline constexpr int PreviewCellPixels = 9;
inline constexpr QPoint PreviewTopLeft{297, 140};

inline constexpr QRgb Navy = qRgb(0, 0, 128);
inline constexpr QRgb Silver = qRgb(192, 192, 192);
inline constexpr QRgb Gray = qRgb(128, 128, 128);
inline constexpr QRgb White = qRgb(255, 255, 255);

// What a cell shows: empty, a figure colour 1..7, or something no cell should look like.
inline constexpr int EmptyCode = 0;
inline constexpr int Unreadable = -1;

// The interiors of filled cells, for codes 1..7.
inline constexpr std::array<QRgb, 7> FigureColours{
    Silver,
    qRgb(255, 0, 0),    // red
    qRgb(0, 255, 0),    // lime
    qRgb(0, 0, 255),    // blue
    qRgb(255, 0, 255),  // fuchsia
    qRgb(0, 255, 255),  // aqua
    qRgb(255, 255, 0),  // yellow
};

// A grid of cell codes as read from the screen.
class SeenCells {
public:
    SeenCells(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int at(int row, int col) const { return codes_[index(row, col)]; }
    void set(int row, int col, int code) { codes_[index(row, col)] = code; }
    int count(int code) const;

    // One line a row: '.' empty, '1'..'7' a colour, '?' unreadable.
    std::string text() const;

private:
    std::size_t index(int row, int col) const {
        return static_cast<std::size_t>(row * cols_ + col);
    }

    int rows_;
    int cols_;
    std::vector<int> codes_;
};

// Empty glass cells are plain navy.
SeenCells ReadGlass(const QImage& client);
// Empty preview cells are plain silver, so a silver figure is told apart only by its bevel.
SeenCells ReadPreview(const QImage& client);

}  // namespace zelvor::testing
