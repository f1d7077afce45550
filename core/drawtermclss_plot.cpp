#include "core/drawtermclss.h"

#include "core/listClss.h"
#include "platform/canvas.h"

bool TDrawTermtree::liegtImIntervall(long double x, const TIntervall& intervall)
{
    if (intervall.minusUnendlich && intervall.plusUnendlich)
        return true;
    if (intervall.minusUnendlich)
        return x <= intervall.rechts;
    if (intervall.plusUnendlich)
        return x >= intervall.links;
    return intervall.links <= x && x <= intervall.rechts;
}

void TDrawTermtree::plot2D(TColor farbe, const TIntervall& intervall, TKurvenArt kurvenArt,
                           const TSortListe* luecken, int& errorNumber, std::string& error)
{
    (void)farbe;
    (void)intervall;
    (void)kurvenArt;
    (void)luecken;
    (void)errorNumber;
    (void)error;
}

void TDrawTermtree::polynomZeichnen(bool gespiegelt, const TIntervall& intervall, TColor farbe,
                                    int& errorNumber, std::string& error)
{
    (void)gespiegelt;
    (void)intervall;
    (void)farbe;
    (void)errorNumber;
    (void)error;
}

void TDrawTermtree::rationaleKurveZeichnen(const TIntervall& intervall, TColor farbe,
                                           const TSortListe* luecken, int& errorNumber,
                                           std::string& error)
{
    (void)intervall;
    (void)farbe;
    (void)luecken;
    (void)errorNumber;
    (void)error;
}

void TDrawTermtree::sonstigeKurveZeichnen(const TIntervall& intervall, TColor farbe,
                                          int& errorNumber, std::string& error)
{
    (void)intervall;
    (void)farbe;
    (void)errorNumber;
    (void)error;
}

void TDrawTermtree::grenze(const TIntervall& intervall, bool& definiert, long double& abszisse,
                           long double& ordinate)
{
    (void)intervall;
    definiert = false;
    abszisse = 0;
    ordinate = 0;
}
