#pragma once

// The few constructions of space that the wireframes and the scene need
// beyond the space engine's vector algebra: the circles of sphere parts,
// the normal form of a plane and the meeting points of segments and
// circles with a plane. Plain geometry without worked text.

#include <optional>

#include "space/vektorR3clss.h"

namespace raumSchnitte {

// The base circle of a spherical cap: centre Punkt, perpendicular to
// Punkt - centre, radius sqrt(r^2 - d^2).
TKreisR3 kreisEinesKugelSegments(TEuklidGeoR3& geo, const TKugelSegment& k);
// The boundary circles of a zone: kreis1 at punkt, kreis2 at punkt + hoehe
// towards the centre (a great circle when that is the centre). achse is
// the zone's axis, used when punkt is the centre.
void kreiseEinerKugelzone(TEuklidGeoR3& geo, const TKugelZone& k, const TVektorR3& achse,
                          TKreisR3& kreis1, TKreisR3& kreis2);
// The plane with the foot of the perpendicular from the origin as position
// vector and two perpendicular unit directions.
TEbeneR3 normalForm(const TEuklidGeoR3& geo, const TEbeneR3& ebene);
// The foot of the perpendicular from p to the plane.
TVektorR3 lotFusspunkt(const TEuklidGeoR3& geo, const TVektorR3& p, const TEbeneR3& ebene);
bool liegtInEbene(const TEuklidGeoR3& geo, const TVektorR3& p, const TEbeneR3& ebene);
// The single point where the segment crosses the plane; none when it
// misses it or lies in it.
std::optional<TVektorR3> schnittStreckeEbene(const TEuklidGeoR3& geo, const TPunktePaarR3& strecke,
                                             const TEbeneR3& ebene);
// The points where the circle meets a plane other than its own: 0, 1 or 2
// (punkte.punkt1, punkte.punkt2).
int schnittKreisEbene(const TEuklidGeoR3& geo, const TKreisR3& kreis, const TEbeneR3& ebene,
                      TPunktePaarR3& punkte);

}  // namespace raumSchnitte
