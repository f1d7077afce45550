#pragma once

// How figures of space lie relative to each other, and how a plane lies in
// the coordinate system: the answers of the space engine's intersection,
// position and classification operations. One byte each; the ordinals are
// fixed (callers switch on them). The enumerations that the plane and the
// space engine share (point positions, two lines, two circles ...) are in
// linalg2d/lage.h.

#include <cstdint>

// Two planes.
enum class TLageZweiEbenen : std::uint8_t {
    identischeEbenen = 0,      // one plane
    echtParalleleEbenen = 1,   // strictly parallel
    ebenenSchneidenSich = 2,   // they meet in a line
};

// A line and a plane.
enum class TLageGeradeEbene : std::uint8_t {
    geradeSchneidetEbene = 0,
    geradeLiegtInEbene = 1,
    geradeEchtParallelZurEbene = 2,
};

// A ray and a plane.
enum class TLageHalbgeradeEbene : std::uint8_t {
    halbGeradeSchneidetEbene = 0,       // on the ray, its start point included
    halbGeradeSchneidetEbeneNicht = 1,  // the carrier line meets it behind the start
    halbGeradeLiegtInEbene = 2,
    halbGeradeEchtParallelZurEbene = 3,
};

// A segment and a plane.
enum class TLageStreckeEbene : std::uint8_t {
    streckeSchneidetEbene = 0,
    streckeLiegtInEbene = 1,
    streckeEchtParallelZurEbene = 2,
    streckeSchneidetNichtUndNichtParallel = 3,  // the carrier line meets it outside
    streckeSchneidetNichtUndSenkrecht = 4,      // the same, the segment perpendicular
};

// A circle and a plane.
enum class TLageKreisEbene : std::uint8_t {
    kreisSchneidetEbene = 0,
    kreisberuehrtEbene = 1,
    kreisLiegtInEbene = 2,
    kreisEchtParallelZurEbene = 3,
    kreisSchraegZurEbene = 4,  // the planes meet, the circle misses their line
};

// A circle and a line.
enum class TLageKreisGeradeR3 : std::uint8_t {
    geradeParallelZurKreisEbene = 0,
    geradeSchneidetKreisInneres = 1,
    geradeSchneidetKreisAeusseres = 2,
    geradeLiegtimKreisAeusseren = 3,
    geradeSchneidetKreis = 4,
    geradeSchneidetEbeneUndIstTangente = 5,
    geradeLiegtInEbeneUndIstTangente = 6,
};

// A segment or a ray and a circle.
enum class TLageStrHgKreisR3 : std::uint8_t {
    strhgParallel = 0,
    strHgSchneidetZweimal = 1,
    strHgSchneidetInneres = 2,
    strHgSchneidetAeusseres = 3,
    strHgLiegtImAeusseren = 4,
    strHgSchneidetEinmalUndLiegtInEbene = 5,
    strHgSchneidetEinmalUndLiegtNichtInEbene = 6,
    strHgTangenteUndInEbene = 7,
    strHgTangenteUndNichtInEbene = 8,
    strHgSchraeg = 9,
    strHgLiegtImInneren = 10,
};

// A plane and a sphere.
enum class TLageEbeneKugel : std::uint8_t {
    ebeneSchneidetKugel = 0,
    ebeneSchneidetKugelNicht = 1,
    ebeneBeruehrtKugel = 2,
};

// A ray and a sphere.
enum class TLageKugelHalbgerade : std::uint8_t {
    liegtImKugelAeusseren = 0,
    istTangenteAnKugel = 1,
    beruehrtKugel = 2,  // only the start point is common
    schneidetKugelEinmal = 3,
    schneidetKugelZweimal = 4,
    schneidetKugelEinmalUndBeruehrt = 5,
};

// Three planes 1, 2, 3 (details in TDreiEbenenInfo).
enum class TLageDreiEbenen : std::uint8_t {
    alleIdentisch = 0,
    alleEchtParallel = 1,
    einsZweiEchtParallel = 2,
    einsDreiEchtParallel = 3,
    zweiDreiEchtparallel = 4,
    schneidenSichInEinerGeraden = 5,
    schneidenSichInEinemPunkt = 6,
    keinGemeinsamerSchnitt = 7,  // three parallel lines of intersection
};

// A circle and a sphere.
enum class TLageKugelKreis : std::uint8_t {
    KugelSchneidetKreisEbeneNicht = 0,
    kugelSchneidetKreisZweimal = 1,
    kugelBeruehrtKreis = 2,
    kugelSchneidetKreisEbeneAussen = 3,
    kugelBeruehrtKreisEbeneInnen = 4,
    kreisLiegtImKugelInneren = 5,
    kugelschneidetKreisEbeneInnen = 6,
    kugelBeruehrtKreisEbeneAussen = 7,
    kugelBeruehrtKreisVonInnen = 8,
    kreisIstAequator = 9,
    kreisIstBreitenKreis = 10,
    kreisBeruehrtKugelVonInnen = 11,
};

// A plane and a cone (also what an unbounded double cone would give).
enum class TKegelschnitt : std::uint8_t {
    ellipsenSchnitt = 0,
    ellipsenBogenSchnitt = 1,
    parabelSchnitt = 2,
    hyperbelSchnitt = 3,
    kreisSchnitt = 4,
    doppelStreckenSchnitt = 5,
    kantenSchnitt = 6,
    spitzenSchnitt = 7,
    beruehrtGrundkreis = 8,
    keinSchnitt = 9,
};

// A plane in the coordinate system; x_y, x_z and y_z also name a coordinate
// plane for senkrechterVektor.
enum class TEbenenArt : std::uint8_t {
    x_y = 0,
    echtParallel_x_y = 1,
    x_z = 2,
    echtParallel_x_z = 3,
    y_z = 4,
    echtparallel_y_z = 5,
    enthaelt_x = 6,
    echtParallel_x = 7,
    enthaelt_y = 8,
    echtParallel_y = 9,
    enthaelt_z = 10,
    echtParallel_z = 11,
    enthaelt_0 = 12,
    enthaelt_nicht_0 = 13,
};
