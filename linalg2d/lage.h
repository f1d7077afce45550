#pragma once

// How figures lie relative to each other: the answers of the position tests
// of the plane and space engines. The ordinals are fixed.

// A point relative to a figure.
enum class TPunktLage {
    liegtInnen = 0,     // inside (circle, ellipse, triangle, polygon)
    liegtAussen = 1,    // outside
    liegtAuf = 2,       // on the line, segment, ray, curve or boundary
    liegtNichtAuf = 3,  // not on the line or segment
    liegtVor = 4,       // on the carrier line of a segment, before its start
    liegtHinter = 5,    // on the carrier line, beyond its end
    liegtRechts = 6,    // right of the oriented segment or line
    liegtLinks = 7,     // left of it
};

// A line and a circle or ellipse (in space also a line and a sphere).
enum class TLageGeradeKreis {
    passante = 0,
    tangente = 1,
    sekante = 2,
};

// A ray and a circle or ellipse.
enum class TLageHalbGeradeKreis {
    hgSchneidetEinmal = 0,
    hgschneidetZweimal = 1,
    hgberuehrt = 2,
    hgberuehrtMitAnfang = 3,  // touching at the ray's start point
    hgSchneidetNicht = 4,
};

// Two circles. The values from sindVerkettet on describe circles in
// different planes and come only from the space engine.
enum class TLageZweiKreise {
    konzentrisch = 0,
    liegenIneinander = 1,
    beruehrenSichInnen = 2,
    identisch = 3,
    kreiseSchneidenSich = 4,
    beruehrenSichAussen = 5,
    liegenAuseinander = 6,
    sindVerkettet = 7,
    durchdringtInneres = 8,
    beruehrtInneres = 9,
    beruehrtAuesseres = 10,
};

// Two lines.
enum class TLageZweiGeraden {
    identischeGeraden = 0,
    echtParalleleGeraden = 1,
    windschiefeGeraden = 2,  // space only
    geradenSchneidenSich = 3,
};

// Two rays, or a ray and a line.
enum class TLageZweiHalbgeraden {
    identischeHalbgeraden = 0,
    echtParalleleHalbgeraden = 1,
    windschiefeHalbgeraden = 2,  // space only
    halbGeradenschneidenSich = 3,
    halbgeradenLiegenAufeinander = 4,
    halbGeradenUeberlappensich = 5,
    halbgeradenLiegenSchraegNebeneinander = 6,
    ergaenzenSichzuEinerGeraden = 7,
    halbgeradeLiegtVor = 8,
};

// A segment and a circle or ellipse.
enum class TLageStreckeKreis {
    innerhalb = 0,
    ausserhalb = 1,
    istSehne = 2,
    schneidetEinmal = 3,
    schneidetEinmalInnen = 4,
    schneidetEinmalAussen = 5,
    schneidetZweimal = 6,
    beruehrt = 7,
    beruehrtMitEckpunkt = 8,
};

// Two segments.
enum class TLageStreckeStrecke {
    strIdentisch = 0,
    strSchraeg = 1,
    strWindschief = 2,  // space only
    strSchneidenSich = 3,
    strSchneidenSichImEckpunkt = 4,
    strEchtParallel = 5,
    strAufeinander = 6,
    strIneinander = 7,
    strIneinanderMitEckpunktGemeinsam = 8,
    strHintereinander = 9,
    strHintereinanderMitEckpunktGemeinsam = 10,
};

// A segment and a rectangle.
enum class TLageStreckeRechteck {
    istRechtecksKante = 0,
    istRechtecksDiagonale = 1,
    schneidetRechteckEinmal = 2,
    schneidetRechteckZweimal = 3,
    istEchtParallelZuEinerRechtecksKante = 4,
    liegtImRechtecksInneren = 5,
    liegtImRechtecksAeusseren = 6,
    liegtAufEinerRechtecksKante = 7,
};

// A segment and a ray or a line.
enum class TLageStreckeHalbGerade {
    echtParallel = 0,
    schneidenSich = 1,
    liegenWindSchief = 2,  // space only
    liegenAufeinander = 3,
    ueberlappenSich = 4,
    strLiegtSchraegNeben = 5,
    strLiegtVor = 6,
};

// A segment and a polygon.
enum class TLageStreckePolygon {
    istEineKante = 0,
    istSonstigeDiagonale = 1,
    istInnereDiagonale = 2,
    istAeussereDiagonale = 3,
    schneidetPolygon = 4,
    istEchtParallelZuEinerKante = 5,
    liegtImInneren = 6,
    liegtImAeusseren = 7,
    liegtAufEinerKante = 8,
};
