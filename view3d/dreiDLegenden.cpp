/*
 * Holds the legend texts of the solids as fixed tables and hands out the one that belongs to a
 * legend value. The tables are built together on the first call and never change afterwards, so
 * callers get a reference to shared data instead of a copy. Values without a text of their own
 * lead to one shared empty table, so a caller can loop over the result without a special case.
 */
#include "view3d/dreiDLegenden.h"

// The reference stays valid until the static tables are destroyed at program exit. The tables may
// share their names with the enumerators because TLegende3D is a scoped enum: keine is the local
// vector, TLegende3D::keine the value.
const std::vector<std::string>& legendenZeilen(TLegende3D legende)
{
    static const std::vector<std::string> keine;
    static const std::vector<std::string> wuerfel{"AC=e", "AG=r"};
    static const std::vector<std::string> quader{"AC=e", "AF=f", "BG=g", "AG=r"};
    // Neighbouring string literals without a comma between them merge, so a forgotten comma still
    // compiles and yields one long line in place of two.
    static const std::vector<std::string> prisma{"w(A1,M1,K1)=gamma/2", "gamma/2=pi/n", "A1B1=a",
                                                 "A1R1=a/2", "M1M2=h", "M1R1=d"};
    static const std::vector<std::string> pyramide{
        "w(A,M,R)=gamma/2", "gamma/2=pi/n", "w(S,A,M)=alpha", "w(R,A,S)=beta", "w(S,R,M)=delta",
        "AB=a", "AR=a/2", "MS=h", "RS=k", "AS=s", "MR=d", "MA=r"};
    static const std::vector<std::string> rPyramide{
        "w(S,A,M)=alpha ", "w(M,R,S)=delta1", "w(M,T,S)=delta2", "w(R,A,S)=beta1",
        "w(T,B,S)=beta2", "AB=a", "AR=a/2", "BC=b", "BT=b/2", "SM=h", "SA=s", "SR=ka", "ST=kb",
        "AC=d", "AM=d/2"};
    // A letter holds just for its own legend: in prisma a is the edge A1B1, here it is half the
    // difference of two edges, so a1=6 and a2=4 give a=1.
    static const std::vector<std::string> pyramidenStumpf{
        "w(A1,M1,R1)=gamma1/2", "w(A2,M2,R2)=gamma2/2", "gamma1/2=pi/n", "gamma2/2=pi/n",
        "w(A2,A1,M1)=alpha", "w(T1,A1,A2)=beta", "w(P1,R1,R2)=delta", "A1B1=a1", "A2B2=a2",
        "A1T1=(a1-a2)/2=a", "M1M2=h", "P1R2=h", "N1A2=h", "A1A2=s", "R1R2=k", "T1A2=k",
        "A1M1=r1", "A2M2=r2", "R1M1=d1", "R2M2=d2", "R1P1=d1-d2", "A1N1=r1-r2"};
    static const std::vector<std::string> rStumpf{
        "w(R1,A1,A2)=alpha   ", "A1B1=a1", "B1C1=b1", "A2B2=a2", "B2C2=b2", "A1A2=s", "M1M2=h",
        "R1A2=h", "A1C1=d1", "A2C2=d2", "A1R1=d=(d1-d2)/2", "E1A2=ka", "A1E1=(a1-a2)/2",
        "F1B2=kb", "B1F1=(b1-b2)/2"};
    static const std::vector<std::string> zylinder{"M1K1=r", "M2K2=r", "M1M2=h"};
    static const std::vector<std::string> kegel{"w(M,S,K)=gamma/2", "w(M,K,S)=alpha", "MK=r",
                                                "MS=h", "KS=s"};
    // r is the difference of the radii: r1=5 and r2=3 give r=2.
    static const std::vector<std::string> kegelStumpf{"w(M1,K1,K2)=alpha", "M1K1=r1", "M2K2=r2",
                                                      "K1R1=r=r1-r2", "M1M2=h", "R1K2=h",
                                                      "K1K2=s"};
    static const std::vector<std::string> kugel{"MK=r"};
    static const std::vector<std::string> segmentSektor{"w(K,M,L)=gamma", "MK=r", "ML=r",
                                                        "HK=r1", "HL=r1", "HN=h"};
    static const std::vector<std::string> zone{"NL=r1 ", "HK=r2", "HN=h", "NM=h1",
                                               "MH=h2", "MK=r", "ML=r"};
    // ME4 and MS add up to h: h=8 gives r=6 and i=2. SK and E1S split k likewise, k=6 giving 2 and
    // 4.
    static const std::vector<std::string> tetraeder{
        "w(S,E1,E4)=alpha ", "w(S,K,E4)=beta", "E1E4=a", "E4S=h", "KE4=k", "E1K=k",
        "ME4=r=3/4*h", "MS=i=1/4*h", "MK=u", "SK=1/3*k", "E1S=2/3*k"};
    static const std::vector<std::string> hexaeder{"alpha=w(E7,E5,E6) ", "beta=alpha",
                                                   "E5E6=a=h=k", "ME8=r", "MK=u", "MS=i"};
    static const std::vector<std::string> oktaeder{
        "w(E5,K,M)=beta/2 ", "w(M,E3,E5)=alpha", "E3E5=a", "E5E6=h", "E5K=k", "ME5=r", "MS=i",
        "MK=u", "E5S=2/3*k", "SK=1/3*k"};
    static const std::vector<std::string> dodekaeder{
        "w(E15,E19,K)=alpha ", "w(E19,K,E5)=beta", "E19E20=a", "E15E19=a", "KE17=a/2",
        "ME17=r", "MK=u", "MS1=i", "MS2=i", "S1S2=h", "KE19=k", "KE5=k"};
    static const std::vector<std::string> ikosaeder{
        "w(E3,E1,E9)=alpha ", "w(E10,K1,E1)=beta", "E1E3=a", "E3K1=a/2", "E1E4=h", "E1K1=k",
        "E10K1=k", "ME1=r", "ME4=r", "ME3=r", "MS=i", "MK1=u", "E1S=2/3*k", "SK1=1/3*k"};

    // There is no default branch, so a compiler that checks enum switches can report an enumerator
    // without a case.
    switch (legende) {
    case TLegende3D::keine:
    case TLegende3D::platonischerKoerper: return keine;
    case TLegende3D::wuerfel: return wuerfel;
    case TLegende3D::quader: return quader;
    case TLegende3D::prisma: return prisma;
    case TLegende3D::pyramide: return pyramide;
    case TLegende3D::rPyramide: return rPyramide;
    case TLegende3D::pyramidenStumpf: return pyramidenStumpf;
    case TLegende3D::rStumpf: return rStumpf;
    case TLegende3D::zylinder: return zylinder;
    case TLegende3D::kegel: return kegel;
    case TLegende3D::kegelStumpf: return kegelStumpf;
    case TLegende3D::kugel: return kugel;
    case TLegende3D::segmentSektor: return segmentSektor;
    case TLegende3D::zone: return zone;
    case TLegende3D::tetraeder: return tetraeder;
    case TLegende3D::hexaeder: return hexaeder;
    case TLegende3D::oktaeder: return oktaeder;
    case TLegende3D::dodekaeder: return dodekaeder;
    case TLegende3D::ikosaeder: return ikosaeder;
    }
    // Reached by a value that has no case above; its legend comes out empty.
    return keine;
}
