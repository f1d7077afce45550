/*
 * Writes fixed German or mathematical labels into the head row and head column of a TStringGrid.
 * The functions keep no state: each reads the grid's current row or column count and picks the
 * labels from it, so the grid must have its final size before the call. Cells are addressed as
 * column, then row, counted from 0. Cells that a function does not name keep their old text.
 */
#include "platform/ui/gitterBeschriftung.h"

#include "platform/ui/stringgrid.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <charconv>

namespace gitterBeschriftung {

// There is no column of row heads here, so "x" stands in column 0, unlike in punkte(), where the
// coordinates begin at column 1.
void mittelpunkt(TStringGrid* sGrid)
{
    sGrid->setCells(0, 0, QStringLiteral("x"));
    sGrid->setCells(1, 0, QStringLiteral("y"));
    if (sGrid->colCount() == 3)
        sGrid->setCells(2, 0, QStringLiteral("z"));
}

namespace {

// The text followed by the number, as in "P1" or "Richt2".
QString mitNummer(const QString& text, int nummer)
{
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars cannot run out of room
    // and fehler needs no test.
    char puffer[12];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, nummer);
    return text + QString::fromLatin1(puffer, static_cast<int>(ende - puffer));
}

} // namespace

void punkte(TStringGrid* sGrid, const QString& bezeichnung)
{
    // The count includes the head row: 2 means one point, 3 means two points.
    const int zeilen = sGrid->rowCount();
    const QString ms = QStringLiteral("MS");
    const QString a = QStringLiteral("A");
    if (zeilen == 2) {
        sGrid->setCells(0, 1, bezeichnung);
    } else if (zeilen == 3) {
        if (bezeichnung == ms) {
            sGrid->setCells(0, 1, QStringLiteral("M"));
            sGrid->setCells(0, 2, QStringLiteral("S"));
        } else if (bezeichnung == a) {
            sGrid->setCells(0, 1, QStringLiteral("A"));
            sGrid->setCells(0, 2, QStringLiteral("B"));
        } else {
            // "P" gives "P1" and "P2" here.
            sGrid->setCells(0, 1, mitNummer(bezeichnung, 1));
            sGrid->setCells(0, 2, mitNummer(bezeichnung, 2));
        }
    } else if (bezeichnung == a) {
        sGrid->setCells(0, 1, QStringLiteral("A"));
        sGrid->setCells(0, 2, QStringLiteral("B"));
        sGrid->setCells(0, 3, QStringLiteral("C"));
    } else if (bezeichnung == ms) {
        sGrid->setCells(0, 1, QStringLiteral("M"));
        sGrid->setCells(0, 2, QStringLiteral("S1"));
        sGrid->setCells(0, 3, QStringLiteral("S2"));
    } else {
        // Row 0 holds the column heads, so the row index is also the point's number: four rows
        // with "P" give "P1", "P2", "P3".
        for (int zeile = 1; zeile < zeilen; ++zeile)
            sGrid->setCells(0, zeile, mitNummer(bezeichnung, zeile));
    }
    sGrid->setCells(1, 0, QStringLiteral("x"));
    sGrid->setCells(2, 0, QStringLiteral("y"));
    // Column 0 holds the point names, so four columns mean three coordinates.
    if (sGrid->colCount() == 4)
        sGrid->setCells(3, 0, QStringLiteral("z"));
}

// Each column after the first is one vector and each row one component. The letter selects worded
// heads for certain column counts only; otherwise the letter is numbered, so 'V' gives "Richt" for
// one vector, "Richt1" and "Richt2" for two, but "V1" to "V3" for three.
void vektoren(TStringGrid* sGrid, QChar buchstabe, bool xyz)
{
    sGrid->setCells(0, 1, xyz ? QStringLiteral("x") : QStringLiteral("a"));
    sGrid->setCells(0, 2, xyz ? QStringLiteral("y") : QStringLiteral("b"));
    if (sGrid->rowCount() == 4)
        sGrid->setCells(0, 3, xyz ? QStringLiteral("z") : QStringLiteral("c"));

    const QString l(buchstabe);
    QStringList koepfe;
    switch (sGrid->colCount()) {
    case 2:
        if (buchstabe == u'V')
            koepfe = {QStringLiteral("Richt")};
        else if (buchstabe == u'N')
            koepfe = {QStringLiteral("Normal")};
        else
            koepfe = {l};
        break;
    case 3:
        if (buchstabe == u'V')
            koepfe = {QStringLiteral("Richt1"), QStringLiteral("Richt2")};
        else if (buchstabe == u'R')
            koepfe = {QStringLiteral("Ort"), QStringLiteral("Richt")};
        else if (buchstabe == u'H')
            koepfe = {QStringLiteral("Ort"), QStringLiteral("Normal")};
        else
            koepfe = {mitNummer(l, 1), mitNummer(l, 2)};
        break;
    case 4:
        if (buchstabe == u'R')
            koepfe = {QStringLiteral("Ort"), QStringLiteral("Richt1"), QStringLiteral("Richt2")};
        else if (buchstabe == u'S')
            koepfe = {QStringLiteral("Ort (A)"), QStringLiteral("Spann1"), QStringLiteral("Spann2")};
        else
            koepfe = {mitNummer(l, 1), mitNummer(l, 2), mitNummer(l, 3)};
        break;
    case 5:
        koepfe = {mitNummer(l, 1), mitNummer(l, 2), mitNummer(l, 3), mitNummer(l, 4)};
        break;
    // Other column counts leave koepfe empty, so the loop below writes nothing and the column
    // heads stay as they were.
    default:
        break;
    }
    // The heads start at column 1, since column 0 belongs to the row heads.
    for (int i = 0; i < koepfe.size(); ++i)
        sGrid->setCells(i + 1, 0, koepfe[i]);
}

void koordinaten(TStringGrid* sGrid)
{
    sGrid->setCells(0, 0, QStringLiteral("a"));
    sGrid->setCells(1, 0, QStringLiteral("b"));
    sGrid->setCells(2, 0, QStringLiteral("c"));
    if (sGrid->colCount() >= 4)
        sGrid->setCells(3, 0, QStringLiteral("d"));
    // A grid of five columns has already got its "d" from the test above, which is why that one
    // uses >= and this one ==.
    if (sGrid->colCount() == 5)
        sGrid->setCells(4, 0, QStringLiteral("e"));
}

void parameter(TStringGrid* sGrid, bool nummern)
{
    sGrid->setCells(0, 0, QStringLiteral("Parameter"));
    sGrid->setCells(1, 0, QStringLiteral("Von"));
    sGrid->setCells(2, 0, QStringLiteral("Bis"));
    sGrid->setCells(3, 0, QStringLiteral("Schrittweite"));
    if (nummern) {
        // An empty text leaves just the number, to which the full stop is added: "1.", "2." and so
        // on.
        for (int zeile = 1; zeile < sGrid->rowCount(); ++zeile)
            sGrid->setCells(0, zeile, mitNummer(QString(), zeile) + QLatin1Char('.'));
    }
}

void abschnittNummern(TStringGrid* sGrid)
{
    for (int zeile = 1; zeile < sGrid->rowCount(); ++zeile)
        sGrid->setCells(0, zeile, mitNummer(QString(), zeile));
}

} // namespace gitterBeschriftung
