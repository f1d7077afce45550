/*
 * Defines the global pointer to the statistics object, null until assigned, and maps the binomial
 * and sign test tasks to their side.
 */
#include "stochastics/statistikUnit.h"

TStatistikMethoden* statistikMethoden = nullptr;

bool binomialTestSeite(TBerechnungStatistik aufgabe, TTestSeite& seite)
{
    using B = TBerechnungStatistik;
    switch (aufgabe) {
    case B::berechneBinomialEinseitigRechts:
    case B::berechneVorzeichenEinseitigRechts:
        seite = TTestSeite::rechts;
        return true;
    case B::berechneBinomialEinseitigLinks:
    case B::berechneVorzeichenEinseitigLinks:
        seite = TTestSeite::links;
        return true;
    case B::berechneBinomialZweiseitig:
    case B::berechneVorzeichenZweiseitig:
        seite = TTestSeite::zweiseitig;
        return true;
    // For other tasks seite keeps its old value, so callers must check the result first.
    default:
        return false;
    }
}
