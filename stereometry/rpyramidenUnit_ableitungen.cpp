// The rectangular pyramid: the derivation of each of the 120 combinations
// of three given quantities, and the derivations that set up equations of
// their own. Every derivation reduces the task until a, b and h are known.

#include "stereometry/rpyramidenUnit.h"

#include "core/exakteZahl.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>


namespace {

using P = TRPyramidenGroesse;
using Ableitung = std::function<bool(TRPyramidenMethoden&)>;

// One side of the base with what belongs to it. A derivation written for a
// given side x serves for both sides: its mirror image exchanges a with b
// and ka with kb.
struct Seite {
    // In this struct x is the known side and y the side still to be found. The example used in the
    // comments below is a = 18, b = 10, h = 12, which gives ka = 13, kb = 15 and s^2 = 250.
    P x;                  // the given side
    P y;                  // the other side
    // The face over x leans across half of the other side, so its height contains y/2 and not x/2.
    // With a = 18, b = 10, h = 12: ka^2 = 144 + 25 = 169, kb^2 = 144 + 81 = 225.
    P kx;                 // the lateral height over x: kx^2 = h^2 + (y/2)^2
    P ky;                 // the lateral height over y
    // The names serve only the written steps and the error texts. Nothing ties them to the enum
    // values above, so both have to be changed together.
    const char* nx;       // "a"
    const char* ny;       // "b"
    const char* halbX;    // "a/2"
    const char* halbY;    // "b/2"
    const char* kxName;   // "ka"
    const char* kyName;   // "kb"
    // Picks the right member function or route where the two sides have code of their own, such as
    // seiteBAusKa and seiteAAusKb.
    bool istA;
};

// The two constants must stay exact mirror images: every a in one is a b in the other, likewise ka
// and kb. An entry exchanged in only one of them would make half of the mirrored derivations
// compute with the wrong quantity.
constexpr Seite seiteA{P::rpSeitea, P::rpSeiteB, P::rpseitenHoeheA, P::rpSeitenHoeheB, "a", "b", "a/2", "b/2",
                       "ka", "kb", true};
constexpr Seite seiteB{P::rpSeiteB, P::rpSeitea, P::rpSeitenHoeheB, P::rpseitenHoeheA, "b", "a", "b/2", "a/2",
                       "kb", "ka", false};

// The map compares keys element by element, so the same three quantities in another order would
// not be found. The order is that of the enum: sides, h, s, lateral heights, U, alpha, G, V.
TRPyramidenMethoden::Schluessel sortiert(TRPyramidenMethoden::Schluessel k)
{
    std::sort(k.begin(), k.end());
    return k;
}

}  // namespace

// Nested in the class so that the derivations can use its private methods while the header needs
// only the forward declaration.
struct TRPyramidenMethoden::Zugang {
    // How a failed check reports: by aufgerufen, or always alone in the
    // message box.
    enum class Form { A, B };

    // ergebnis := faktor * sqrt(hyp^2 - kath^2); on failure the check text.
    static bool kathete(TRPyramidenMethoden& m, P ergebnis, long double faktor, const char* name, const char* hyp,
                        const char* kath, long double hw, long double kw, Form form, const std::string& text)
    {
        // The result is stored only after the check has passed, so a failed derivation leaves the
        // quantity as it was. faktor is 2 where the triangle holds half a side: ka = 13 and h = 12
        // give b/2 = 5 and b = 10. It is 1 where the leg is h itself.
        bool fehler = false;
        const long double w = m.pythagorasKathete(name, hyp, kath, hw, kw, fehler);
        if (fehler)
            return form == Form::A ? m.fehlerA(text) : abbruch(text);
        m.wert(ergebnis) = faktor * w;
        return true;
    }
    // For three quantities of which one follows from the other two: they either contradict each
    // other or leave a whole family of pyramids, so no single result can be given.
    static bool abhaengig(const std::string& formel)
    {
        return abbruch("Die Größen sind nicht unabhängig voneinander, da " + formel);
    }
    static bool keine() { return abbruch("Keine elementare Lösung vorhanden"); }
    static long double& w(TRPyramidenMethoden& m, P g) { return m.wert(g); }
    // s = h/sin(alpha), h = s*sin(alpha).
    static void kanteAusHoehe(TRPyramidenMethoden& m)
    {
        w(m, P::rpSeitenKante) =
            m.sinusHypotenuse("s", "alpha", "h", w(m, P::rpneigungswinkel), w(m, P::rpHoehe), m.neigungExakt());
    }
    static void hoeheAusKante(TRPyramidenMethoden& m)
    {
        w(m, P::rpHoehe) = m.sinusKathete("h", "alpha", "s", w(m, P::rpneigungswinkel), w(m, P::rpSeitenKante),
                                          m.neigungExakt());
    }
    // s from the lateral height over x and half of x.
    static void kanteAusSeitenhoehe(TRPyramidenMethoden& m, const Seite& S)
    {
        // Lateral height, half base side and lateral edge form a right triangle in the face over
        // x: ka = 13 and a/2 = 9 give s^2 = 169 + 81 = 250.
        w(m, P::rpSeitenKante) = m.pythagorasHypotenuse("s", S.kxName, S.halbX, w(m, S.kx), w(m, S.x) / 2);
    }
    // x from s and the lateral height over x.
    static bool seiteAusKanteUndSeitenhoehe(TRPyramidenMethoden& m, const Seite& S)
    {
        // The reverse of kanteAusSeitenhoehe in the same triangle. An s equal to the lateral
        // height would leave a side of length 0, so s has to be larger.
        return kathete(m, S.x, 2, S.halbX, "s", S.kxName, w(m, P::rpSeitenKante), w(m, S.kx), Form::B,
                       std::string("Die Seitenkante s muss größer als die Seitenhöhe ") + S.kxName + " sein");
    }
    // y from U and x.
    static bool andereSeiteAusUmfang(TRPyramidenMethoden& m, const Seite& S)
    {
        const long double U = w(m, P::rpUmfang);
        const long double x = w(m, S.x);
        // U = 2*x would leave 0 for y, so equality fails as well. With U = 56 and a = 18 the other
        // side is (56 - 36)/2 = 10.
        if (!groesser(U, 2 * x))
            return m.fehlerA(std::string("U muss größer als 2*") + S.nx + "=" + zahl(2 * x) + " sein");
        m.naechsterSchritt();
        w(m, S.y) = (U - 2 * x) / 2;
        m.zeile(std::string("Es gilt U=2*a+2*b, also ") + S.ny + "=(U-2*" + S.nx + ")/2=" + zahl(w(m, S.y)));
        return true;
    }
    // y from G and x.
    static void andereSeiteAusGrundflaeche(TRPyramidenMethoden& m, const Seite& S)
    {
        // x must not be 0 here. No check like the one for U is needed, because a positive G
        // divided by a positive x gives a positive y.
        m.naechsterSchritt();
        w(m, S.y) = w(m, P::rpGrundflaeche) / w(m, S.x);
        m.zeile(std::string("Es gilt G=a*b, also ") + S.ny + "=G/" + S.nx + "=" + zahl(w(m, S.y)));
    }
    // x, h, s: the other side from the half diagonal.
    static bool seiteAusHoeheUndKante(TRPyramidenMethoden& m, const Seite& S)
    {
        const long double x = w(m, S.x);
        const long double h = w(m, P::rpHoehe);
        const long double s = w(m, P::rpSeitenKante);
        // c is the value s would have if the other side were 0. An s above c is therefore also
        // above h, and the half diagonal is above x/2.
        const long double c = std::sqrt((x / 2) * (x / 2) + h * h);
        if (!groesser(s, c))
            return m.fehlerA(std::string("s muss größer als sqrt((") + S.nx + "/2)^2+h^2)=" + zahl(c) + " sein");
        // fehler is not evaluated after the two calls because the check above already covers both
        // triangles. Example a = 18, h = 12, s^2 = 250: (d/2)^2 = 250 - 144 = 106 and (b/2)^2 =
        // 106 - 81 = 25, so b = 10.
        bool fehler = false;
        const long double d2 = m.pythagorasKathete("d/2", "s", "h", s, h, fehler);
        const long double halb = m.pythagorasKathete(S.halbY, "d/2", S.halbX, d2, x / 2, fehler);
        w(m, S.y) = 2 * halb;
        return m.ableiten({P::rpSeitea, P::rpSeiteB, P::rpHoehe});
    }
    // x, h, alpha: the side must leave room for the diagonal.
    static bool kanteAusHoeheUndWinkel(TRPyramidenMethoden& m, const Seite& S)
    {
        // h/tan(alpha) is half the diagonal, so this x is the whole diagonal of the base, and a
        // side has to be shorter than it. With h = 25 and alpha = 45° the diagonal is 50.
        const long double x = 2 * w(m, P::rpHoehe) / tanGrad(w(m, P::rpneigungswinkel), m.neigungExakt());
        if (!groesser(x, w(m, S.x)))
            return m.fehlerA(std::string(S.nx) + " muss kleiner als 2*h/tan(alpha)=" + zahl(x) + " sein");
        kanteAusHoehe(m);
        // ableiten leaves aufgerufen as it is. The check in (x, h, s) asks for the same condition
        // once more, since s^2 - h^2 is the square of the half diagonal tested above.
        return m.ableiten({S.x, P::rpHoehe, P::rpSeitenKante});
    }

    using Tabelle = std::map<Schluessel, Ableitung>;
    // The combinations that have a mirror image, for the given side S.
    static void seitenAbleitungen(Tabelle& t, const Seite& S);
    // Built once and then only read; ableiten and anzahlAbleitungen both go through it.
    static const Tabelle& tabelle();
};

void TRPyramidenMethoden::Zugang::seitenAbleitungen(Tabelle& t, const Seite& S)
{
    // These constants can be used inside the lambdas without a capture. x, kx and ky depend on S
    // and serve only to form the keys; the lambdas read them from their own copy of S, which the
    // stored functions keep.
    constexpr P a = P::rpSeitea, b = P::rpSeiteB, h = P::rpHoehe, s = P::rpSeitenKante, U = P::rpUmfang,
                al = P::rpneigungswinkel, G = P::rpGrundflaeche, V = P::rpVolumen;
    const P x = S.x, kx = S.kx, ky = S.ky;
    using M = TRPyramidenMethoden;
    using F = Form;
    // emplace keeps an entry that already exists, so a combination registered twice would silently
    // stay with its first derivation. Each combination should therefore be registered in one place
    // only.
    const auto neu = [&t](P p, P q, P r, Ableitung f) { t.emplace(sortiert({p, q, r}), std::move(f)); };

    // ---- x and two of h, s, kx, ky, U, alpha, G, V ----
    neu(x, h, s, [S](M& m) { return seiteAusHoeheUndKante(m, S); });
    // From kx^2 = h^2 + (y/2)^2. The && stops the chain when the check fails, so the next
    // derivation does not run on a side that was not computed.
    neu(x, h, kx, [S](M& m) {
        return kathete(m, S.y, 2, S.halbY, S.kxName, "h", w(m, S.kx), w(m, P::rpHoehe), F::A,
                       std::string("Die Seitenhöhe ") + S.kxName + " muss größer als die Körperhöhe h sein") &&
               m.ableiten({a, b, h});
    });
    // The triangle of ky contains h and x/2 only, so x and h already fix ky and the third value
    // says nothing about y.
    neu(x, h, ky, [S](M&) { return abhaengig(std::string(S.kyName) + "^2=h^2+(" + S.halbX + ")^2"); });
    neu(x, h, al, [S](M& m) { return kanteAusHoeheUndWinkel(m, S); });
    // V is linear in y once x and h are known, so one division is enough: V = 720, a = 18, h = 12
    // give b = 2160/216 = 10.
    neu(x, h, V, [S](M& m) {
        m.naechsterSchritt();
        w(m, S.y) = 3 * w(m, P::rpVolumen) / (w(m, S.x) * w(m, P::rpHoehe));
        m.zeile(std::string("Es gilt V=1/3*a*b*h, also ") + S.ny + "=3*V/(" + S.nx + "*h)=" + zahl(w(m, S.y)));
        return m.ableiten({a, b, h});
    });
    neu(x, s, kx, [S](M&) { return abhaengig(std::string("s^2=") + S.kxName + "^2+(" + S.halbX + ")^2"); });
    // In the face over y the edge s is the hypotenuse over ky and y/2. With a = 18, kb = 15, s^2 =
    // 250: (b/2)^2 = 250 - 225 = 25.
    neu(x, s, ky, [S](M& m) {
        if (!kathete(m, S.y, 2, S.halbY, "s", S.kyName, w(m, P::rpSeitenKante), w(m, S.ky), F::A,
                     std::string("Die Seitenkante s muss größer als die Höhe ") + S.kyName + " sein"))
            return false;
        // Reached from a, (a, b, kb) reports a failed check on its own;
        // reached from b, (a, b, ka) reports it as a later step.
        return S.istA ? m.ableiten({a, b, S.ky}) : m.aufruf({a, b, S.ky});
    });
    // alpha and s fix h, and the chain goes on with (x, h, s), which tests whether x leaves room
    // for a second side.
    neu(x, s, al, [S](M& m) {
        hoeheAusKante(m);
        return m.aufruf({S.x, h, s});
    });
    // V = 1/3*x*y*h still contains two unknowns, y and h, and s ties them together only by their
    // squares. One triangle is not enough here, so an equation has to be solved; the same holds
    // for alpha and V further down.
    neu(x, s, V, [S](M& m) { return m.seiteAusKanteUndVolumen(S.nx, w(m, S.x)); });
    // kx and one of ky, alpha, V: first s.
    for (const P z : {ky, al, V})
        neu(x, kx, z, [S, z](M& m) {
            // The face over x gives s without a check, since a hypotenuse exists for any two legs.
            // What remains is (x, s, z), which is handled by its own entry: dependent values do
            // not occur for these z.
            kanteAusSeitenhoehe(m, S);
            return m.aufruf(sortiert({S.x, s, z}));
        });
    // ky and alpha or V: first h.
    for (const P z : {al, V})
        neu(x, ky, z, [S, z](M& m) {
            // The triangle of ky has the legs h and x/2, so h follows directly: kb = 15 and a/2 =
            // 9 give h = 12. The chain then needs only (x, h, alpha) or (x, h, V).
            return kathete(m, h, 1, "h", S.kyName, S.halbX, w(m, S.ky), w(m, S.x) / 2, F::B,
                           std::string("Die Seitenhöhe ") + S.kyName + " muss größer als " + S.halbX + "=" +
                               zahl(w(m, S.x) / 2) + " sein") &&
                   m.aufruf({S.x, h, z});
        });
    // U or G: first the other side.
    for (const P z : {h, s, kx, ky, al, V}) {
        // Once both sides are known, z is the only quantity left for h, and the entries (a, b, z)
        // take over. The check for U must come first, as they rely on a positive second side.
        neu(x, U, z, [S, z](M& m) { return andereSeiteAusUmfang(m, S) && m.aufruf(sortiert({a, b, z})); });
        neu(x, G, z, [S, z](M& m) {
            andereSeiteAusGrundflaeche(m, S);
            return m.aufruf(sortiert({a, b, z}));
        });
    }
    // U and x give y, and x*y gives G, so h would stay undetermined.
    neu(x, U, G, [S](M&) {
        return abbruch(std::string("Die Größen sind nicht unabhängig voneinander, da sich G aus U und ") + S.nx +
                       " berechnen lässt");
    });
    neu(x, al, V, [S](M& m) { return m.seiteAusWinkelUndVolumen(S.nx, w(m, S.x)); });

    // ---- without a side ----
    neu(h, s, kx, [S](M& m) {
        // A pyramid needs s > kx > h. This test compares the two given values directly; the two
        // other comparisons follow in kathete and in the derivation (x, h, kx).
        if (!groesser(w(m, P::rpSeitenKante), w(m, P::rpHoehe)))
            return abbruch("Die Seitenkante s muss größer als die Höhe h sein");
        return kathete(m, S.x, 2, S.halbX, "s", S.kxName, w(m, P::rpSeitenKante), w(m, S.kx), F::B,
                       std::string("Die Seitenkante s muss größer als die Seitenhöhe ") + S.kxName + " sein") &&
               m.aufruf({S.x, h, S.kx});
    });
    // h, kx and U, alpha or V: first y.
    for (const P z : {U, al, V})
        neu(h, kx, z, [S, z](M& m) {
            // The lateral height over x yields the other side y, not x: h = 12 and ka = 13 give b
            // = 10. The next key therefore starts with S.y.
            return (S.istA ? m.seiteBAusKa() : m.seiteAAusKb()) && m.aufruf({S.y, h, z});
        });
    // The face over x alone gives x from s and kx. s stays in use, and the rest is the task (x, s,
    // z).
    for (const P z : {U, al, G, V})
        neu(s, kx, z, [S, z](M& m) { return seiteAusKanteUndSeitenhoehe(m, S) && m.aufruf({S.x, s, z}); });
    // The mirrored derivations are one method each; istA tells it whether ka or kb was given.
    neu(kx, U, al, [S](M& m) { return m.seitenhoeheUmfangWinkel(S.istA); });
    neu(kx, U, V, [](M&) { return keine(); });
    neu(kx, al, G, [S](M& m) { return m.seitenhoeheWinkelGrundflaeche(S.istA); });
    neu(kx, al, V, [](M&) { return keine(); });
}

const TRPyramidenMethoden::Zugang::Tabelle& TRPyramidenMethoden::Zugang::tabelle()
{
    // A function-local static: the lambda runs at the first call and the table is constant
    // afterwards, also for calls from several threads.
    static const Tabelle t = [] {
        constexpr P a = P::rpSeitea, b = P::rpSeiteB, h = P::rpHoehe, s = P::rpSeitenKante, ka = P::rpseitenHoeheA,
                    kb = P::rpSeitenHoeheB, U = P::rpUmfang, al = P::rpneigungswinkel, G = P::rpGrundflaeche,
                    V = P::rpVolumen;
        using M = TRPyramidenMethoden;
        using F = Form;
        // The keys of this list do not pass through sortiert, so they have to be written in the
        // order of the enum. An entry in another order could not be found by ableiten.
        Tabelle t = {
            {{a, b, h}, [](M& m) { return m.groessenAusSeitenUndHoehe(); }},
            {{a, b, s},
             [](M& m) {
                 const long double d2 = std::sqrt(w(m, a) * w(m, a) + w(m, b) * w(m, b)) / 2;
                 // Typed edges give h^2 = s^2 - (a^2+b^2)/4 exactly: s = 2,5+1E-20
                 // over a = 4, b = 3 leaves h = 2,236*10^(-10), s = 2,5 none.
                 const auto ea = m.getippt(a, w(m, a));
                 // The exact route is taken only if all three edges still have an exact typed
                 // value. If one of them was computed on the way, hh stays empty and the rounded
                 // comparison with d2 decides.
                 const auto eb = m.getippt(b, w(m, b));
                 const auto es = m.getippt(s, w(m, s));
                 const std::optional<mpq_class> hh =
                     ea && eb && es ? std::optional<mpq_class>(*es * *es - (*ea * *ea + *eb * *eb) / 4)
                                    : std::nullopt;
                 if (hh ? *hh <= 0 : !groesser(w(m, s), d2)) {
                     if (!m.aufgerufen)
                         return abbruch(
                             "s muss größer als die halbe Diagonale der Grundfläche = sqrt(a^2+b^2)/2=" +
                             zahl(d2) + " sein");
                     return m.fehlerA("s muss größer als die halbe Diagonale der Grundfläche = sqrt(a^2+b^2)/2=" +
                                      zahl(d2) + " sein");
                 }
                 m.naechsterSchritt();
                 m.zeile("Es gilt s^2=h^2+(d/2)^2 und d^2=a^2+b^2 (d: Diagonale der Grundfläche)");
                 // The product (s-d2)*(s+d2) replaces s^2 - d2^2, because subtracting two nearly
                 // equal squares would lose the digits that make up a small h.
                 w(m, h) = hh ? wurzelGerundet(*hh) : std::sqrt((w(m, s) - d2) * (w(m, s) + d2));
                 m.zeile("Daraus folgt h=sqrt(s^2-(a^2+b^2)/4)=" + zahl(w(m, h)));
                 return m.ableiten({a, b, h});
             }},
            {{a, b, ka},
             [](M& m) {
                 // The triangle of ka stands on b/2, not on a/2: ka = 13 and b = 10 give h = 12. A
                 // ka of exactly b/2 would be a flat pyramid and fails.
                 return kathete(m, h, 1, "h", "ka", "b/2", w(m, ka), w(m, b) / 2, F::A,
                                "Die Seitenhöhe ka muss größer als b/2=" + zahl(w(m, b) / 2) + " sein") &&
                        m.ableiten({a, b, h});
             }},
            {{a, b, kb},
             [](M& m) {
                 return kathete(m, h, 1, "h", "kb", "a/2", w(m, kb), w(m, a) / 2, F::A,
                                "Die Seitenhöhe kb muss größer als a/2=" + zahl(w(m, a) / 2) + " sein") &&
                        m.ableiten({a, b, h});
             }},
            {{a, b, U}, [](M&) { return abhaengig("U=2*a+2*b"); }},
            {{a, b, al},
             [](M& m) {
                 // alpha is the angle between a lateral edge and the base, so its triangle stands
                 // on the half diagonal. With a = 18, b = 24 the diagonal is 30, and alpha = 45°
                 // gives h = 15.
                 m.naechsterSchritt();
                 m.zeile("Es gilt tan(alpha)=h/(d/2) und d^2=a^2+b^2 (d: Diagonale der Grundfläche)");
                 w(m, h) = tanGrad(w(m, al), m.neigungExakt()) * std::sqrt(w(m, a) * w(m, a) + w(m, b) * w(m, b)) / 2;
                 m.zeile("Daraus folgt h=tan(alpha)*sqrt(a^2+b^2)/2=" + zahl(w(m, h)));
                 return m.ableiten({a, b, h});
             }},
            {{a, b, G}, [](M&) { return abhaengig("G=a*b"); }},
            {{a, b, V},
             [](M& m) {
                 // The sides must not be 0. For a = 30, b = 15 and V = 3750 this gives h =
                 // 11250/450 = 25.
                 m.naechsterSchritt();
                 w(m, h) = 3 * w(m, V) / (w(m, a) * w(m, b));
                 m.zeile("Es gilt V=1/3*a*b*h, also h=3*V/(a*b)=" + zahl(w(m, h)));
                 return m.ableiten({a, b, h});
             }},
            {{h, s, U}, [](M& m) { return m.kanteHoeheUmfang(); }},
            {{h, s, al}, [](M&) { return abhaengig("sin(alpha)=h/s"); }},
            {{h, s, G}, [](M& m) { return m.kanteHoeheFlaeche(false); }},
            {{h, s, V}, [](M& m) { return m.kanteHoeheFlaeche(true); }},
            {{h, ka, kb}, [](M& m) { return m.seiteBAusKa() && m.seiteAAusKb() && m.aufruf({a, b, h}); }},
            {{h, ka, G},
             [](M& m) {
                 // Written out here because the error text depends on the route: reached from (G,
                 // V, ka), h was computed and not given, so the message states its value.
                 bool fehler = false;
                 const long double halb = m.pythagorasKathete("b/2", "ka", "h", w(m, ka), w(m, h), fehler);
                 if (fehler) {
                     if (m.aufgerufen)
                         return m.abbruchMitLoesungsweg("Die Seitenhöhe ka muss größer als " + zahl(w(m, h)) +
                                                        " sein");
                     return abbruch("Die Seitenhöhe ka muss größer als die Körperhöhe h sein");
                 }
                 // ka gives b, so G supplies a through the entry (b, h, G).
                 w(m, b) = 2 * halb;
                 return m.aufruf({b, h, G});
             }},
            {{h, kb, G}, [](M& m) { return m.seiteAAusKb() && m.aufruf({a, h, G}); }},
            {{h, U, V}, [](M& m) { return m.hoeheUmfangVolumen(); }},
            {{h, G, V}, [](M&) { return abhaengig("V=1/3*G*h"); }},
            {{s, ka, kb}, [](M& m) { return seiteAusKanteUndSeitenhoehe(m, seiteA) && m.aufruf({a, s, kb}); }},
            {{s, U, V}, [](M&) { return keine(); }},
            {{ka, kb, U}, [](M& m) { return m.seitenhoehenUmfang(); }},
            {{ka, kb, al}, [](M& m) { return m.seitenhoehenWinkel(); }},
            {{ka, kb, G}, [](M& m) { return m.seitenhoehenGrundflaeche(); }},
            {{ka, kb, V}, [](M&) { return keine(); }},
            {{U, al, V}, [](M&) { return keine(); }},
        };
        // The same helper as in seitenAbleitungen, bound to the table under construction.
        const auto neu = [&t](P p, P q, P r, Ableitung f) { t.emplace(sortiert({p, q, r}), std::move(f)); };
        // h or s with alpha: first the other one of the two.
        for (const P z : {U, G, V}) {
            // h, s and alpha belong to one right triangle, so the second length follows from the
            // first. alpha is used up by this, and the entries (h, s, z) do the rest for U, G and
            // V.
            neu(h, al, z, [z](M& m) {
                kanteAusHoehe(m);
                return m.aufruf(sortiert({h, s, z}));
            });
            neu(s, al, z, [z](M& m) {
                hoeheAusKante(m);
                return m.aufruf(sortiert({h, s, z}));
            });
        }
        // U and G: first a and b.
        for (const P z : {h, s, al, V})
            neu(U, G, z, [z](M& m) { return m.seitenAusUmfangUndGrundflaeche() && m.aufruf(sortiert({a, b, z})); });
        // For h, s, alpha and V it does not matter which side is called a, so one root of the
        // equation for U and G is enough. A lateral height breaks this symmetry: U = 56 and G =
        // 180 give the sides 18 and 10, and ka = 13 leads to h = 12 for b = 10 but to h^2 = 169 -
        // 81 = 88 for b = 18. Hence these two have a method of their own.
        neu(U, G, ka, [](M& m) { return m.seitenhoeheUmfangGrundflaeche(true); });
        neu(U, G, kb, [](M& m) { return m.seitenhoeheUmfangGrundflaeche(false); });
        // G and V: first h.
        for (const P z : {s, ka, kb, al})
            neu(G, V, z, [z](M& m) {
                // G and V fix h = 3*V/G whatever the shape of the base is. G stays in the key,
                // because it is still needed to find the second side.
                m.hoeheAusGrundflaecheUndVolumen();
                return m.aufruf(sortiert({h, z, G}));
            });
        // Both calls are needed: one registers the combinations with a, ka or kb in the role of
        // S.x, S.kx or S.ky, the other their mirror images.
        seitenAbleitungen(t, seiteA);
        seitenAbleitungen(t, seiteB);
        return t;
    }();
    return t;
}

std::size_t TRPyramidenMethoden::anzahlAbleitungen()
{
    // Entries that only report dependent quantities or that no elementary solution exists count as
    // well.
    return Zugang::tabelle().size();
}

bool TRPyramidenMethoden::ableiten(const Schluessel& k)
{
    // The key is looked up as it comes, so callers pass it sorted. It only selects the formulas;
    // the values are read from ziel, so a derivation must store what it computed before it calls
    // the next one. The chain normally ends at (a, b, h).
    const auto& t = Zugang::tabelle();
    const auto it = t.find(k);
    if (it == t.end())
        return Zugang::keine();
    return it->second(*this);
}

// ---- a side from a lateral height and h ----

bool TRPyramidenMethoden::seiteBAusKa()
{
    // ka contains b/2 as a leg, hence it is b that follows from ka and h, doubled because the
    // triangle holds only half of it.
    return Zugang::kathete(*this, P::rpSeiteB, 2, "b/2", "ka", "h", wert(P::rpseitenHoeheA), wert(P::rpHoehe),
                           Zugang::Form::B, "Die Seitenhöhe ka muss größer als die Körperhöhe h sein");
}

bool TRPyramidenMethoden::seiteAAusKb()
{
    // Mirror image of seiteBAusKa. (h, ka, kb) calls both in turn and then has a, b and h
    // together.
    return Zugang::kathete(*this, P::rpSeitea, 2, "a/2", "kb", "h", wert(P::rpSeitenHoeheB), wert(P::rpHoehe),
                           Zugang::Form::B, "Die Seitenhöhe kb muss größer als die Körperhöhe h sein");
}

// ---- the derivations with equations of their own ----

// h, s, U: a from a quadratic equation over the diagonal d.
bool TRPyramidenMethoden::kanteHoeheUmfang()
{
    // s and h give the half diagonal, which together with U fixes a and b. Example s^2 = 250, h =
    // 12, U = 56: d^2 = 424, p = -28, q = (3136 - 1696)/8 = 180, and a^2 - 28*a + 180 = 0 has the
    // roots 18 and 10.
    bool fehler = false;
    const long double halb =
        pythagorasKathete("d/2", "s", "h", wert(P::rpSeitenKante), wert(P::rpHoehe), fehler);
    if (fehler)
        return abbruch("Die Seitenkante s muss größer als die Körperhöhe h sein");
    const long double d = 2 * halb;
    const long double U = wert(P::rpUmfang);
    naechsterSchritt();
    zeile("Es gilt d^2=a^2+b^2 (1) und U=2*a+2*b (2)");
    zeile("Löst man (2) nach b auf und setzt den Term in (1) ein, so erhält man:");
    zeile("d^2=a^2+(U-2*a)^2/4");
    zeile("Dies führt auf die quadratische Gleichung a^2-U/2*a+(U^2-4*d^2)/8=0");
    const long double p = -U / 2;
    // The factored form of (U^2-4*d^2)/8 keeps its digits when U is close to 2*d, where the two
    // squares would nearly cancel.
    const long double q = (U - 2 * d) * (U + 2 * d) / 8;
    zeile("bzw. a^2+p*a+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double D = (-p / 2) * (-p / 2) - q;
    // The case is chosen by this sign; D itself is used for the text and for computing the roots.
    const int vz = vorzeichenDifferenz((p / 2) * (p / 2), q);
    if (vz < 0) {
        zeile("Es existiert keine Lösung, da die Diskriminante negativ ist, nämlich " + zahl(D));
        return keineLoesungSiehe();
    }
    // A zero discriminant means a = U/4, which is a square base.
    if (vz == 0) {
        wert(P::rpSeitea) = -p / 2;
        zeile("Es existiert eine Lösung, da die Diskriminante 0 ist: a=" + zahl(wert(P::rpSeitea)));
    } else {
        long double l1 = 0;
        long double l2 = 0;
        // The roots add up to -p = U/2 = a + b, so they are the two sides themselves. Taking the
        // other root would only exchange a and b, and h and s do not notice that.
        wurzelnOhneAusloeschung(p, q, D, l1, l2);
        zeile("Da die Diskriminante positiv ist, existieren 2 Lösungen, nämlich l1=" + zahl(l1) + " und l2=" +
              zahl(l2));
        zeile("Die Lösungen führen nur zu einem Vertauschen von a und b, so dass nur die 1. Lösung betrachtet wird");
        wert(P::rpSeitea) = l1;
    }
    // b is left to the derivation (a, h, U), which also tests that U is larger than 2*a.
    return aufruf({P::rpSeitea, P::rpHoehe, P::rpUmfang});
}

// h, s, G or h, s, V: a from a biquadratic equation, b from G or V.
bool TRPyramidenMethoden::kanteHoeheFlaeche(bool ausVolumen)
{
    const long double s = wert(P::rpSeitenKante);
    const long double h = wert(P::rpHoehe);
    // Without this test p would not be negative, and the equation for a^2 could not have two
    // positive roots.
    if (!groesser(s, h))
        return abbruch("Die Seitenkante s muss größer als die Höhe h sein");
    naechsterSchritt();
    zeile(ausVolumen ? "Es gilt V=1/3*a*b*h (1), (d/2)^2=s^2-h^2 (2) und d^2=a^2+b^2 (3)"
                     : "Es gilt G=a*b (1), (d/2)^2=s^2-h^2 (2) und d^2=a^2+b^2 (3)");
    zeile("Setzt man d^2 aus (3) in (2) ein, so erhält man:");
    zeile("a^2+b^2=4*(s^2-h^2) (4)");
    zeile("Löst man (1) nach b auf und setzt den Term in (4) ein, so erhält man nach Umformung die biquadratische "
          "Gleichung:");
    zeile(ausVolumen ? "a^4-4*(s^2-h^2)*a^2+(3*V/h)^2=0" : "a^4-4*(s^2-h^2)*a^2+G^2=0");
    const long double p = -4 * (s * s - h * h);
    // f is the product a*b in both cases, because 3*V/h is the base area. Example h = 12, s^2 =
    // 250, V = 720: f = 180, p = -424, q = 32400, and a^2 = 212 + 112 = 324 or 212 - 112 = 100, so
    // a = 18 or 10.
    const long double f = ausVolumen ? 3 * wert(P::rpVolumen) / h : wert(P::rpGrundflaeche);
    const long double q = f * f;
    zeile("bzw. a^4+p*a^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    biquadratischeGleichungLoesen(P::rpSeitea, "a", p, q);
    // Has to come before the division by a below, since a is 0 when the equation had no root.
    if (!zweiteLoesungVertauscht())
        return false;
    wert(P::rpSeiteB) = f / wert(P::rpSeitea);
    zeile((ausVolumen ? "Es gilt b=3*V/(a*h)=" : "Es gilt b=G/a=") + zahl(wert(P::rpSeiteB)));
    const bool ergebnis = aufruf({P::rpSeitea, P::rpSeiteB, P::rpHoehe});
    // A side a of 0 in ziel2 means that there is no second pyramid. The second root here is the
    // same pyramid with a and b exchanged, so it is cleared and not shown.
    z2(P::rpSeitea) = 0;
    return ergebnis;
}

// h, U, V: a from a quadratic equation, b from V.
bool TRPyramidenMethoden::hoeheUmfangVolumen()
{
    naechsterSchritt();
    zeile("Es gilt U=2*a+2*b (1) und V=1/3*a*b*h (2)");
    zeile("Löst man (2) nach b auf und setzt den Term in (1) ein, so erhält man nach Umformung die quadratische "
          "Gleichung:");
    zeile("a^2-U/2*a+3*V/h=0");
    const long double h = wert(P::rpHoehe);
    const long double p = -wert(P::rpUmfang) / 2;
    // q is the product a*b and -p the sum a + b, so the roots are the two sides: h = 12, U = 56, V
    // = 720 give a^2 - 28*a + 180 = 0 with 18 and 10.
    const long double q = 3 * wert(P::rpVolumen) / h;
    zeile("bzw. a^2+p*a+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    quadratischeGleichungLoesen(P::rpSeitea, "a", p, q);
    if (!zweiteLoesungVertauscht())
        return false;
    wert(P::rpSeiteB) = 3 * wert(P::rpVolumen) / (wert(P::rpSeitea) * h);
    zeile("Es gilt b=3*V/(a*h)=" + zahl(wert(P::rpSeiteB)));
    const bool ergebnis = aufruf({P::rpSeitea, P::rpSeiteB, P::rpHoehe});
    // The second root only exchanges a and b, so the mark for a second pyramid is removed here
    // too.
    z2(P::rpSeitea) = 0;
    return ergebnis;
}

// ka, kb, U: a from the difference of the lateral heights.
bool TRPyramidenMethoden::seitenhoehenUmfang()
{
    const long double ka = wert(P::rpseitenHoeheA);
    const long double kb = wert(P::rpSeitenHoeheB);
    const long double U = wert(P::rpUmfang);
    naechsterSchritt();
    // ka^2 - kb^2 is a quarter of b^2 - a^2, so equal heights mean equal sides. Example ka = kb =
    // 13, U = 40: both sides are 10, U/8 = 5 is below 13, and h becomes 12.
    if (gleich(ka, kb)) {
        zeile("Da die Seitenhöhen gleich groß sind, ist die Grundfläche ein Quadrat und a,b sind jeweils U/4 lang");
        // Equal heights of U/8 would give a pyramid of height 0.
        if (!groesser(ka, U / 8)) {
            zeile("Damit ein Körper entsteht müssen die Seitenhöhen größer als die Hälfte einer Grundseite sein");
            zeile("bzw. der Umfang muss kleiner als 8*ka sein");
            return abbruchMitLoesungsweg("U muss kleiner als " + zahl(8 * ka) + " sein - siehe Lösungsweg");
        }
        wert(P::rpSeitea) = U / 4;
        wert(P::rpSeiteB) = U / 4;
        return aufruf({P::rpSeitea, P::rpSeiteB, P::rpseitenHoeheA});
    }
    zeile("Es gilt ka^2=h^2+(b/2)^2 (1) und kb^2=h^2+(a/2)^2 (2)");
    zeile("Subtraktion der beiden Gleichungen ergibt: ka^2-kb^2=(b/2)^2-(a/2)^2 (3)");
    zeile("Weiterhin gilt U=2*a+2*b (4)");
    zeile("Löst man (4) nach b auf und setzt den Term in (3) ein, so erhält man:");
    zeile("ka^2-kb^2=((U-2*a)/4)^2-(a/2)^2");
    zeile("Umformung ergibt folgende Gleichung:");
    // The squares cancel out and leave a linear equation. Example ka = 13, kb = 15, U = 56: a =
    // 4/56*(2*28) + 14 = 18. The difference of squares is formed as a product to keep its digits
    // when the heights are close.
    const long double a = 4 / U * ((kb - ka) * (kb + ka)) + U / 4;
    wert(P::rpSeitea) = a;
    zeile("a=4/U*(kb^2-ka^2)+U/4=" + zahl(a));
    // Tests a > 0 by comparing its two parts. For ka = 15, kb = 5, U = 40 the right side is 20 and
    // the left 10, so a would be -10.
    if (!groesser(U / 4, 4 / U * ((ka - kb) * (ka + kb)))) {
        zeile("Der errechnete Wert für a ist nicht positiv, also existiert keine Lösung");
        return keineLoesungSiehe();
    }
    wert(P::rpSeiteB) = (U - 2 * a) / 2;
    zeile("Es gilt b=(U-2*a)/2=" + zahl(wert(P::rpSeiteB)));
    // With kb much larger than ka the side b comes out 0 or negative.
    if (!groesser(U, 2 * a)) {
        zeile("Der errechnete Wert für b ist nicht positiv, also existiert keine Lösung");
        return keineLoesungSiehe();
    }
    // Both sides are positive at this point, but ka may still be too short for b; the derivation
    // (a, b, ka) tests that and computes h.
    return aufruf({P::rpSeitea, P::rpSeiteB, P::rpseitenHoeheA});
}

// ka, kb, alpha: x*a^2 = y.
bool TRPyramidenMethoden::seitenhoehenWinkel()
{
    const long double ka = wert(P::rpseitenHoeheA);
    const long double kb = wert(P::rpSeitenHoeheB);
    const long double c = cosGrad(wert(P::rpneigungswinkel), neigungExakt());
    naechsterSchritt();
    zeile("Es gilt ka^2+(a/2)^2=s^2 (1) und kb^2+(b/2)^2=s^2 (2) sowie cos(alpha)=(d/2)/s (3)");
    zeile("Löst man (3) nach s auf und setzt den Term in (2) ein, so erhält man:");
    zeile("kb^2+b^2/4=d^2/(4*cos(alpha)^2)");
    zeile("d^2 wird durch a^2+b^2 ersetzt: kb^2+b^2/4=(a^2+b^2)/(4*cos(alpha)^2) (4)");
    zeile("Analog folgt ka^2+a^2/4=(a^2+b^2)/(4*cos(alpha)^2) (5)");
    zeile("(5) wird nach b^2 aufgelöst: b^2=4*cos(alpha)^2*(ka^2+a^2/4)-a^2");
    zeile("Dieser Term wird in (4) eingesetzt und auf der rechten Gleichungsseite wird gekürzt:");
    zeile("kb^2+cos(alpha)^2*(ka^2+a^2/4)-a^2/4=ka^2+a^2/4");
    zeile("Umformung ergibt: (0,5-(cos(alpha)/2)^2)*a^2=kb^2+(cos(alpha)*ka)^2-ka^2");
    // cos(alpha)^2 is at most 1, so x lies between 0.25 and 0.5 and the division below cannot meet
    // 0. Example ka = 13, kb = 15, cos(alpha)^2 = 106/250 = 0.424: x = 0.394, y = 71.656 + 56 =
    // 127.656, a^2 = 324.
    const long double x = 0.5L - (c / 2) * (c / 2);
    const long double y = (c * ka) * (c * ka) + (kb - ka) * (kb + ka);
    zeile("bzw. x*a^2=y mit x=" + zahl(x) + " und y=" + zahl(y));
    // x is positive; a y of 0 or below leaves no real side a.
    if (!groesser((c * ka) * (c * ka) + kb * kb, ka * ka)) {
        zeile("Da y nicht positiv ist, existiert keine Lösung");
        return keineLoesungSiehe();
    }
    wert(P::rpSeitea) = std::sqrt(y / x);
    zeile("Also: a=" + zahl(wert(P::rpSeitea)));
    // Whether a real side b remains is not tested here. The chain leads through (a, s, alpha) to
    // (a, h, s), where s is compared with the smallest edge possible for a and h.
    return aufruf({P::rpSeitea, P::rpseitenHoeheA, P::rpneigungswinkel});
}

// ka, kb, G: a from a biquadratic equation (its second root is negative).
bool TRPyramidenMethoden::seitenhoehenGrundflaeche()
{
    const long double ka = wert(P::rpseitenHoeheA);
    const long double kb = wert(P::rpSeitenHoeheB);
    const long double G = wert(P::rpGrundflaeche);
    naechsterSchritt();
    zeile("Es gilt ka^2=h^2+(b/2)^2 (1) und kb^2=h^2+(a/2)^2 (2)");
    zeile("Subtraktion der beiden Gleichungen ergibt: ka^2-kb^2=(b/2)^2-(a/2)^2 (3)");
    zeile("Weiterhin gilt G=a*b. Löst man diese Gleichung nach b auf und setzt den Term in (3) ein, so erhält man:");
    zeile("ka^2-kb^2=(G/(2*a))^2-(a/2)^2");
    zeile("Umformung führt auf folgende biquadratische Gleichung:");
    zeile("a^4+4*(ka^2-kb^2)*a^2-G^2=0");
    const long double p = 4 * (ka * ka - kb * kb);
    // q is negative for a positive G, so the discriminant is positive and exactly one root for a^2
    // is positive. Example ka = 13, kb = 15, G = 180: p = -224, q = -32400, and a^2 = 112 + 212 =
    // 324; the other root is -100.
    const long double q = -G * G;
    zeile("bzw. a^4+p*a^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    biquadratischeGleichungLoesen(P::rpSeitea, "a", p, q);
    if (!zweiteLoesungVertauscht())
        return false;
    wert(P::rpSeiteB) = G / wert(P::rpSeitea);
    zeile("Es gilt b=G/a=" + zahl(wert(P::rpSeiteB)));
    // (a, b, ka) still has to test that ka is larger than b/2: the equation uses only the
    // difference of the squared heights, in which h has dropped out.
    const bool ergebnis = aufruf({P::rpSeitea, P::rpSeiteB, P::rpseitenHoeheA});
    z2(P::rpSeitea) = 0;
    return ergebnis;
}

// ka, U, alpha (ueberA) or kb, U, alpha: the other side from a quadratic
// equation; a second root is a second pyramid.
bool TRPyramidenMethoden::seitenhoeheUmfangWinkel(bool ueberA)
{
    // x is the unknown side here, unlike in Seite, where it is the given one. The unknown is the
    // side whose half stands in the triangle of the given height, so b for ka and a for kb.
    const std::string k = ueberA ? "ka" : "kb";
    const std::string x = ueberA ? "b" : "a";  // the unknown side
    const std::string y = ueberA ? "a" : "b";  // the side from U
    const P gx = ueberA ? P::rpSeiteB : P::rpSeitea;
    const P gy = ueberA ? P::rpSeitea : P::rpSeiteB;
    const long double kw = wert(ueberA ? P::rpseitenHoeheA : P::rpSeitenHoeheB);
    const long double U = wert(P::rpUmfang);
    naechsterSchritt();
    zeile("Es gilt: " + k + "^2=h^2+(" + x + "/2)^2 (1) und tan(alpha)=h/(d/2) (2) sowie d^2=a^2+b^2 (3)");
    zeile("Setzt man h aus (2) und d^2 aus (3) in (1) ein, so erhält man:");
    zeile(k + "^2=(a^2+b^2)/4*tan(alpha)^2+(" + x + "/2)^2 (4)");
    zeile("Weiterhin gilt U=2*a+2*b bzw. " + y + "=(U-2*" + x + ")/2");
    zeile("Setzt man " + y + " aus dieser Gleichung in (4) ein, so erhält man:");
    zeile(k + "^2=(((U-2*" + x + ")/2)^2+" + x + "^2)/4*tan(alpha)^2+(" + x + "/2)^2");
    zeile("Nach Umformung erhält man die quadratische Gleichung:");
    zeile("(tan(alpha)^2/2+1/4)*" + x + "^2-U*tan(alpha)^2/4*" + x + "+(U*tan(alpha)/4)^2-" + k + "^2=0");
    const long double t = tanGrad(wert(P::rpneigungswinkel), neigungExakt());
    // e is at least 0.25, so p and q can be divided by it for any tangent.
    const long double e = t * t / 2 + 0.25L;
    const long double p = -U * t * t / (4 * e);
    const long double q = ((U * t / 4) * (U * t / 4) - kw * kw) / e;
    zeile("bzw. " + x + "^2+p*" + x + "+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    // Both roots can be real pyramids. For ka = 13, U = 56, tan(alpha)^2 = 144/106 the equation is
    // about b^2 - 20.467*b + 104.67 = 0 with b = 10 or b = 10.467; the sides a are then 18 and
    // 17.533, and both pyramids have the given values.
    quadratischeGleichungLoesen(gx, x, p, q);
    if (wert(gx) == 0)
        return false;
    if (z2(gx) != 0) {
        zeile("Es wird hier nur die erste Lösung weiter verfolgt");
        // zweiteLoesungErgaenzen comes last, after a, b and h of the second pyramid are set. The
        // other side comes from U and h from alpha, as this root never passes through the chain of
        // derivations that completes the first one.
        z2(gy) = (U - 2 * z2(gx)) / 2;
        z2(P::rpHoehe) = std::sqrt(z2(gy) * z2(gy) + z2(gx) * z2(gx)) / 2 * t;
        zweiteLoesungErgaenzen();
    }
    // In the enum the sides stand before the lateral heights, so min and max yield a sorted key,
    // for instance (b, ka, U). That entry takes the other side from U and then h from the lateral
    // height.
    return aufruf({std::min(gx, ueberA ? P::rpseitenHoeheA : P::rpSeitenHoeheB),
                   std::max(gx, ueberA ? P::rpseitenHoeheA : P::rpSeitenHoeheB), P::rpUmfang});
}

// ka, alpha, G (ueberA) or kb, alpha, G, without a step heading of its own:
// the other side from a biquadratic equation; a second root is a second
// pyramid.
bool TRPyramidenMethoden::seitenhoeheWinkelGrundflaeche(bool ueberA)
{
    const std::string k = ueberA ? "ka" : "kb";
    const std::string x = ueberA ? "b" : "a";
    const P gx = ueberA ? P::rpSeiteB : P::rpSeitea;
    const P gy = ueberA ? P::rpSeitea : P::rpSeiteB;
    const P gk = ueberA ? P::rpseitenHoeheA : P::rpSeitenHoeheB;
    const long double kw = wert(gk);
    const long double G = wert(P::rpGrundflaeche);
    // As with U, the unknown x is the side in the triangle of the given height. G replaces the
    // other side by G/x, which brings x^2 into the denominator and makes the equation biquadratic.
    zeile("Es gilt tan(alpha)=h/(d/2) (1) und " + k + "^2=h^2+(" + x + "/2)^2 (2)");
    zeile("Setzt man h aus (1) in (2) ein, so folgt " + k + "^2=d^2/4*tan(alpha)^2+" + x + "^2/4 (3)");
    zeile("Weiterhin gilt d^2=a^2+b^2 (4) und a=G/b (5)");
    zeile("Setzt man d^2 aus (4) und a aus (5) in (3) ein, so erhält man:");
    zeile(k + "^2=(G^2/" + x + "^2+" + x + "^2)/4*tan(alpha)^2+" + x + "^2/4");
    zeile("Umformung ergibt die biquadratische Gleichung (tan(alpha)^2+1)*" + x + "^4-4*" + k + "^2*" + x +
          "^2+(G*tan(alpha))^2=0");
    const long double t = tanGrad(wert(P::rpneigungswinkel), neigungExakt());
    // c is at least 1, so the divisions below cannot fail. Example ka = 13, G = 180, tan(alpha)^2
    // = 144/106: p = -286.624, q = 18662.4, and b^2 is 100 or 186.624. The second root is a
    // different pyramid with b about 13.66 and a about 13.18.
    const long double c = t * t + 1;
    const long double p = -4 * kw * kw / c;
    const long double q = (G * t) * (G * t) / c;
    zeile("bzw. " + x + "^4+p*" + x + "^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    biquadratischeGleichungLoesen(gx, x, p, q);
    // The side stays 0 when the equation has no usable root. Leaving here also protects the
    // divisions of G by this side further on.
    if (wert(gx) == 0)
        return false;
    if (z2(gx) != 0) {
        zeile("Es wird hier nur die erste Lösung weiter verfolgt");
        // The second pyramid is completed on its own: the other side from G, then h from the half
        // diagonal and alpha, and only then the remaining quantities.
        z2(gy) = G / z2(gx);
        z2(P::rpHoehe) = std::sqrt(z2(gy) * z2(gy) + z2(gx) * z2(gx)) / 2 * t;
        zweiteLoesungErgaenzen();
    }
    // The first solution goes on as (b, ka, G) or (a, kb, G): G gives the other side, and the
    // lateral height then gives h.
    return aufruf({std::min(gx, gk), std::max(gx, gk), P::rpGrundflaeche});
}
