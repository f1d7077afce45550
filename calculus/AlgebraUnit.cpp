// The algebra controller: arranging the tab, building the typed term and
// the term tasks (tree, division, factorising, partial fractions).

#include "calculus/AlgebraUnit.h"

#include "core/baseClss.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/services.h"

namespace {

using B = TBerechnungAlgebra;

// These strings are the names by which the tab looks up its controls, so they have to match letter
// for letter. Note the different spelling of the two result edits: "Ergebnisterm1" but
// "ErgebnisTerm2".
const char* const eingabe1 = "LabeledEditAlgebraEingabeTerm1";
const char* const eingabe2 = "LabeledEditAlgebraEingabeTerm2";
const char* const ergebnis1 = "LabeledEditAlgebraErgebnisterm1";
const char* const ergebnis2 = "LabeledEditAlgebraErgebnisTerm2";
const char* const ergebnisMemo = "MemoAlgebraErgebnisse";
const char* const loesungsMemo = "MemoAlgebraLoesungsweg";
// The three buttons that act on a drawn tree. They are enabled and disabled as a group, and the
// list in objekteAlgebraEntfernenUndLoeschen takes them by the indices 0 to 2, so a further button
// has to be added there as well.
const char* const baumKnoepfe[] = {"BitBtnTermBaumLoeschen", "BitBtnTermbaumKopieren",
                                   "BitBtnTermbaumDrucken"};

// Counts the blanks and tabs before the first other character; an empty text gives 0. aufbauen
// uses the count to turn an error position in the term into a position in the edit.
int fuehrendeLeerzeichen(const std::string& s)
{
    int n = 0;
    while (n < static_cast<int>(s.size()) && (s[static_cast<std::size_t>(n)] == ' ' ||
                                              s[static_cast<std::size_t>(n)] == '\t'))
        ++n;
    return n;
}

} // namespace

TAlgebraMethoden* algebraMethoden = nullptr;

// Both trees exist from the start, built from an empty text, because loesungsweg, regelZeile and
// the clearing functions dereference them without a check. anzeige is still nullptr here, so these
// first trees get no picture.
TAlgebraMethoden::TAlgebraMethoden()
{
    termTree = neuerBaum("");
    vereinfachterTermTree = neuerBaum("");
}

TAlgebraMethoden::~TAlgebraMethoden() = default;

// The picture is fixed at the moment the tree is made. A tree created before a tab was attached
// therefore has none until baumZeichnen assigns it.
std::unique_ptr<TSolveTermTree> TAlgebraMethoden::neuerBaum(const std::string& s)
{
    TOption o;
    o.trigPythagorasAnwenden = true;
    o.quotientInProduktVerwandeln = true;
    o.ausmultiplizieren = true;
    return std::make_unique<TSolveTermTree>(s, o, bild());
}

TImage* TAlgebraMethoden::bild() const
{
    return anzeige != nullptr ? anzeige->termBild() : nullptr;
}

// ---- Small accessors of the tab ----

void TAlgebraMethoden::melden(const std::string& text)
{
    // A message is not dropped when there is no tab: it goes to the program's general meldung
    // instead. The other accessors below simply do nothing in that case.
    if (anzeige != nullptr)
        anzeige->meldung(text);
    else
        meldung(text);
}

void TAlgebraMethoden::ergebnis(const std::string& text)
{
    if (anzeige != nullptr)
        anzeige->ergebnisZeile(text);
}

void TAlgebraMethoden::textSetzen(const std::string& name, const std::string& text)
{
    if (anzeige != nullptr)
        anzeige->textSetzen(name, text);
}

void TAlgebraMethoden::sichtbar(const std::string& name, bool an)
{
    if (anzeige != nullptr)
        anzeige->sichtbarSetzen(name, an);
}

void TAlgebraMethoden::aktiv(const std::string& name, bool an)
{
    if (anzeige != nullptr)
        anzeige->aktivSetzen(name, an);
}

void TAlgebraMethoden::beschriftung(const std::string& name, const std::string& text)
{
    if (anzeige != nullptr)
        anzeige->beschriftungSetzen(name, text);
}

// Without a tab the answer is false for every name, so code that asks here falls back to its
// unticked branch.
bool TAlgebraMethoden::angekreuzt(const std::string& name) const
{
    return anzeige != nullptr && anzeige->angekreuzt(name);
}

// False without a tab as well. aufbauen then treats the option group as hidden and works with
// decimal numbers.
bool TAlgebraMethoden::istSichtbar(const std::string& name) const
{
    return anzeige != nullptr && anzeige->sichtbar(name);
}

bool TAlgebraMethoden::zahlLesen(const std::string& labEdit, const std::string& s, long double& wert)
{
    // anzeige is public and may be set or changed after construction, so the reader gets the
    // current one before each use.
    eingabe.anzeige = anzeige;
    return eingabe.trylabeledEditEingabe(labEdit, s, wert);
}

std::vector<std::string> TAlgebraMethoden::loesungsweg() const
{
    std::vector<std::string> zeilen;
    TListe& l = vereinfachterTermTree->solveRegelliste;
    for (int i = 0; i < static_cast<int>(l.count()); ++i) {
        // An element that is not a TString yields an empty line instead of being skipped, so line
        // i of the result stays element i of the list.
        const auto* z = dynamic_cast<const TString*>(l.getElemN(i));
        zeilen.push_back(z != nullptr ? z->getValue() : std::string());
    }
    return zeilen;
}

// The line is stored in the tree that is current now. division, faktorisieren, partialZerlegung
// and aufbauen replace that tree, so a line that is to be kept has to be appended after them.
void TAlgebraMethoden::regelZeile(const std::string& text)
{
    TListe& l = vereinfachterTermTree->solveRegelliste;
    l.gotoEnd();
    // The new object is handed to the list and not deleted here.
    l.insertLast(new TString(text));
}

// ---- Arranging the tab ----

void TAlgebraMethoden::objekteAlgebraEntfernenUndLoeschen()
{
    for (const char* name : {"GroupBoxAlgebra", eingabe2, ergebnis1, ergebnis2, "LabeledEditLoesungsVariable"})
        sichtbar(name, false);
    // These three boxes are made visible while everything else is hidden, because the factorising
    // task hides them one by one and no other branch of aktivierenAlgebra brings them back.
    for (const char* name : {"CheckBoxTeiltermeFaktorisierenAlgebra", "CheckBoxHyperbolischAlgebra",
                             "CheckBoxBruchAlgebra"})
        sichtbar(name, true);
    for (const char* name : {"GroupBoxOptionenAlgebra", "GroupBoxFaktorisieren", "GroupBoxTermAuswahl",
                             "GroupBoxAlgebraZahlAusgabeWahl"})
        sichtbar(name, false);
    // Back to decimal numbers, matching the hidden choice of notation; a task that offers the
    // choice reads the radio button again.
    zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    for (const char* name : {"GroupBoxAlgebraErgebnisse", "PanelAlgebraAusgabe", "groupboxAlgebraRegeln",
                             "BitBtnAlgebraLoesungsweg", "BitBtnAlgebraDemo", "ImageAlgebra", "MemoBruchAlgebra",
                             baumKnoepfe[0], baumKnoepfe[1], baumKnoepfe[2], "BitBtnAlgebraZeichne", "MemoTerme"})
        sichtbar(name, false);
    objekteAlgebraLoeschen();
}

void TAlgebraMethoden::objekteAlgebraLoeschen()
{
    bildLoeschen();
    for (const char* name : baumKnoepfe)
        aktiv(name, false);
    for (const char* name : {ergebnis1, ergebnis2, ergebnisMemo, loesungsMemo})
        textSetzen(name, "");
    if (anzeige != nullptr)
        anzeige->alleRegelListenLoeschen();
    // The tab's own clearing is skipped when no tab is attached, so the list of the current tree
    // is emptied here in either case.
    vereinfachterTermTree->solveRegelliste.clear();
}

void TAlgebraMethoden::bildLoeschen()
{
    // Without a picture there is nothing to fill. termTree serves only as the drawing tool; its
    // term stays unchanged.
    if (TImage* b = bild())
        termTree->imageClear(b, clWhite);
}

// The common part of the tasks that take a term or an equation. An equation gets neither the
// output panel nor the first result edit. The caption of that edit is left to the caller.
void TAlgebraMethoden::termEingabe(const std::string& titel, bool gleichung)
{
    sichtbar("GroupBoxAlgebra", true);
    beschriftung("GroupBoxAlgebra", titel);
    beschriftung(eingabe1, gleichung ? "Eingabe Gleichung" : "Eingabe Term");
    if (!gleichung) {
        sichtbar("PanelAlgebraAusgabe", true);
        sichtbar(ergebnis1, true);
    }
    sichtbar("GroupBoxAlgebraZahlAusgabeWahl", true);
    // The notation follows the radio button as it stands when the task is opened. Without a tab
    // the button counts as unticked, which gives fractions here until aufbauen sets decimals.
    zahlDarstellung = angekreuzt("RadioButtonAlgebraAusgabeDezimalzahl") ? TZahlDarstellung::alsDezimalZahl
                                                                        : TZahlDarstellung::alsBruch;
}

// The branches almost only switch controls on, so they rely on everything optional having been
// hidden before; otherwise parts of the previous task would remain on the tab. The small helpers
// at the top bundle the controls that several tasks share.
void TAlgebraMethoden::aktivierenAlgebra()
{
    const auto ergebnisse = [this] {
        sichtbar("GroupBoxAlgebraErgebnisse", true);
        textSetzen(ergebnisMemo, "");
    };
    const auto loesungsweg = [this] {
        aktiv("BitBtnAlgebraLoesungsweg", true);
        sichtbar("BitBtnAlgebraLoesungsweg", true);
        sichtbar("groupboxAlgebraRegeln", true);
    };
    const auto demonstration = [this] {
        sichtbar("BitBtnAlgebraDemo", true);
        aktiv("BitBtnAlgebraDemo", true);
    };
    const auto gruppe = [this](const std::string& titel) {
        sichtbar("GroupBoxAlgebra", true);
        beschriftung("GroupBoxAlgebra", titel);
    };
    const auto ausgabe1 = [this](const std::string& text) {
        sichtbar("PanelAlgebraAusgabe", true);
        sichtbar(ergebnis1, true);
        beschriftung(ergebnis1, text);
    };
    // Joins the lines with line breaks between them and none at the ends: "a" and "b" give "a\nb".
    // Neighbouring literals without a comma merge into one line, so in the calls below the commas
    // alone decide where a line ends.
    const auto memoTerme = [this](std::initializer_list<const char*> zeilen) {
        sichtbar("MemoTerme", true);
        std::string text;
        for (const char* z : zeilen)
            text += std::string(text.empty() ? "" : "\n") + z;
        textSetzen("MemoTerme", text);
    };

    switch (berechnungAlgebra) {
    case B::berechnePrimZerlegung:
        gruppe("Primfaktorzerlegung");
        beschriftung(eingabe1, "Zu zerlegende natürliche Zahl nicht größer als 10^15");
        ausgabe1("Ausgabe der Zerlegung");
        demonstration();
        ergebnisse();
        break;
    case B::berechnePrim:
        gruppe("Primzahlen und Anzahl der Primzahlen im Intervall [von;bis]");
        beschriftung(eingabe1, "Eingabe von (2 <= von <= 10^6)");
        sichtbar(eingabe2, true);
        beschriftung(eingabe2, "Eingabe bis (von <= bis <= 10^6)");
        ausgabe1("Anzahl der Primzahlen im Intervall [von;bis]");
        ergebnisse();
        loesungsweg();
        break;
    case B::berechneTeiler:
        gruppe("Teiler einer Zahl");
        beschriftung(eingabe1, "Natürliche Zahl nicht größer als 2147483647");
        ergebnisse();
        loesungsweg();
        break;
    case B::berechneGgtKgV:
        gruppe("Größter gemeinsamer Teiler und kleinstes gemeinsames Vielfaches");
        beschriftung(eingabe1, "Natürliche Zahl nicht größer als 10^15");
        sichtbar(eingabe2, true);
        beschriftung(eingabe2, "Natürliche Zahl nicht größer als 10^15");
        ausgabe1("Ausgabe des größten gemeinsamen Teilers");
        sichtbar(ergebnis2, true);
        beschriftung(ergebnis2, "Ausgabe des kleinsten gemeinsamen Vielfachen");
        demonstration();
        ergebnisse();
        break;
    case B::berechneTermbaum:
        sichtbar("BitBtnAlgebraZeichne", true);
        aktiv("BitBtnAlgebraZeichne", true);
        demonstration();
        // The buttons are visible from the beginning but disabled, as no tree has been drawn yet
        // for this task.
        for (const char* name : baumKnoepfe) {
            sichtbar(name, true);
            aktiv(name, false);
        }
        gruppe("Termbaum");
        beschriftung(eingabe1, "Eingabe Term");
        ausgabe1("Ausgabe evtl. umgeformter Term (evtl. nicht allgemeingültig)");
        for (const char* name : {"ImageAlgebra", "GroupBoxTermAuswahl", "GroupBoxOptionenAlgebra",
                                 "GroupBoxAlgebraZahlAusgabeWahl"})
            sichtbar(name, true);
        // This task arranges its controls without termEingabe, so it has to read the chosen
        // notation itself.
        zahlDarstellung = angekreuzt("RadioButtonAlgebraAusgabeDezimalzahl") ? TZahlDarstellung::alsDezimalZahl
                                                                            : TZahlDarstellung::alsBruch;
        if (angekreuzt("CheckBoxBruchAlgebra"))
            sichtbar("MemoBruchAlgebra", true);
        break;
    case B::berechneFaktorisieren:
        termEingabe("Faktorisieren von ganz oder gebrochen rationalen Termen", false);
        beschriftung(ergebnis1, "Evtl. Faktorisierung");
        sichtbar("GroupBoxFaktorisieren", true);
        // Hidden for this task only, which leaves the remaining controls of the option group shown
        // below; objekteAlgebraEntfernenUndLoeschen makes them visible again.
        for (const char* name : {"CheckBoxTeiltermeFaktorisierenAlgebra", "CheckBoxHyperbolischAlgebra",
                                 "CheckBoxBruchAlgebra"})
            sichtbar(name, false);
        sichtbar("GroupBoxOptionenAlgebra", true);
        loesungsweg();
        break;
    case B::berechneGleichungLoesen:
    case B::berechneCardano:
    case B::berechneUngleichungLoesen:
    case B::berechneParameterLoesen:
        termEingabe("Lösen von Gleichungen/Ungleichungen", true);
        sichtbar("GroupBoxAlgebraErgebnisse", true);
        loesungsweg();
        if (berechnungAlgebra == B::berechneParameterLoesen) {
            sichtbar("LabeledEditLoesungsVariable", true);
            memoTerme({"Geben Sie eine Gleichung mit einer Lösungsvariablen und einem Parameter ein",
                       "Sollte keine Lösung gefunden werden, so könnten Sie versuchen, die Gleichung mit einem "
                       "Zahlenwert",
                       "für den Parameter unter dem Menüpunkt \"Gleichung in einer Variablen lösen\" lösen zu "
                       "lassen."});
            // This has to come after termEingabe, which shows the choice of notation and reads it.
            // With a parameter the choice is withdrawn and decimal numbers are fixed.
            sichtbar("GroupBoxAlgebraZahlAusgabeWahl", false);
            zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
        }
        if (berechnungAlgebra == B::berechneUngleichungLoesen)
            memoTerme({"Zulässige Relationszeichen: >,>=,<,<=,<>", "Zulässige Ungleichungen (am Beispiel >):",
                       "- T^r>a, wobei T ein linearer, quadratischer, biquadratischer, Potenzterm oder "
                       "Quadratwurzelterm ist und r,a reelle Zahlen sind",
                       "- Bei Potenztermen muss die Basis wiederum vom Typ T sein",
                       "- P>0, wobei P aus Produkten oder Quotienten von Termen T^r besteht"});
        break;
    case B::berechneDivision:
    case B::berechnePartialBruch:
        termEingabe(berechnungAlgebra == B::berechneDivision ? "Polynomdivision" : "Partialbruchzerlegung",
                    false);
        loesungsweg();
        sichtbar("PanelAlgebraAusgabe", true);
        // termEingabe has shown the first result edit without naming it. Both edits get their
        // captions here, in the order in which anteileAnzeigen fills them: polynomial part first,
        // fraction second.
        beschriftung(ergebnis1, "Ganz rationaler Anteil");
        sichtbar(ergebnis2, true);
        beschriftung(ergebnis2, "Gebrochen rationaler Anteil");
        break;
    case B::keineBerechnungAlgebra:
        // Leaves the function rather than the switch, so that without a chosen task the focus is
        // not moved.
        return;
    }
    if (anzeige != nullptr)
        anzeige->fokusSetzen(eingabe1);
}

// ---- Terms ----

void TAlgebraMethoden::optionenAlgebraFestlegen(TSolveTermTree& t)
{
    // The first three switches follow the check boxes only while the option group is shown, so
    // ticks left over from another task have no effect once it is hidden. The last three are on in
    // both branches.
    if (istSichtbar("GroupBoxOptionenAlgebra"))
        t.setOption(angekreuzt("CheckBoxBinomAlgebra"), angekreuzt("CheckBoxTeiltermeFaktorisierenAlgebra"),
                    angekreuzt("CheckBoxHyperbolischAlgebra"), true, true, true);
    else
        t.setOption(false, false, false, true, true, true);
}

std::string TAlgebraMethoden::aufbauen(const std::string& s, const std::string& labEdit)
{
    // The old tree is gone from here on, even if the new text turns out to be faulty.
    // vereinfachterTermTree is replaced only after a successful build, so after a parse error it
    // still holds the previous term and its steps.
    termTree = neuerBaum(s);
    optionenAlgebraFestlegen(*termTree);
    if (!istSichtbar("GroupBoxAlgebraZahlAusgabeWahl")) {
        zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
        if (anzeige != nullptr)
            anzeige->ankreuzen("RadioButtonAlgebraAusgabeDezimalzahl", true);
    }
    termTree->build();
    if (!termTree->noError()) {
        const int pos = termTree->getErrorPosition();
        melden("(Fehler) an der Stelle " + allgemeinerZahlText(pos) + ": " + termTree->getErrorText());
        const int blanks = fuehrendeLeerzeichen(s);
        // Three characters are selected, starting two before the reported position and shifted by
        // the leading blanks. With two blanks, position 5 gives start 5. For positions below 3 the
        // start is the first character after the blanks; position 1 would otherwise begin inside
        // them.
        if (anzeige != nullptr)
            anzeige->auswaehlen(labEdit, pos < 3 ? blanks : pos + blanks - 2, 3);
        return {};
    }
    // copy() hands over a new tree, which the pointer takes over. termTree keeps the term as
    // typed, and all changes from here on are made on the copy.
    vereinfachterTermTree.reset(termTree->copy());
    TSolveTermTree& v = *vereinfachterTermTree;
    const bool optionen = istSichtbar("GroupBoxOptionenAlgebra");
    if (optionen && angekreuzt("CheckBoxBruchAlgebra")) {
        v.inEinenBruchUmgewandelt(true);
        // Switched off after the conversion and before the next pass, so that this pass does not
        // turn the quotient into a product again. Unlike the option below it is not restored: v
        // keeps the setting.
        v.option.quotientInProduktVerwandeln = false;
        v.assOrdVer();
    } else {
        v.simplify();
        if (optionen && angekreuzt("CheckBoxTeiltermeFaktorisierenAlgebra") && v.noError()) {
            // The second pass runs without multiplying out, so that factors can stay factors. The
            // options are saved and put back as a whole, so later work on v finds them as the tab
            // had set them. After an error in the first pass the second is left out.
            const TOption vorher = v.option;
            v.option.ausmultiplizieren = false;
            v.simplify();
            v.option = vorher;
        }
    }
    std::string text;
    if (berechnungAlgebra == B::berechneTermbaum) {
        // Reorders the tree itself and not just the text, so that a later baumZeichnen shows the
        // same order as the text.
        v.umordnen();
        text = v.gettermstring(zahlDarstellung);
    } else {
        text = v.getterm(zahlDarstellung);
    }
    // An error while transforming is reported, but the text is returned all the same; only a parse
    // error gives an empty result.
    if (!v.noError())
        melden(v.getErrorText());
    return text;
}

void TAlgebraMethoden::termBaeumeSchrittweiseZeichnen()
{
    // One radio button decides both ends: the typed term is read from the input edit and replaces
    // termTree, the transformed one is read from the result edit and replaces
    // vereinfachterTermTree.
    const bool eingegeben = angekreuzt("RadioButtonTerm");
    const std::string text = anzeige != nullptr ? anzeige->text(eingegeben ? eingabe1 : ergebnis1) : std::string();
    std::unique_ptr<TSolveTermTree>& ziel = eingegeben ? termTree : vereinfachterTermTree;
    std::unique_ptr<TSolveTermTree> neu = neuerBaum(text);
    optionenAlgebraFestlegen(*neu);
    // Has to be set before build(), which otherwise would run through without stopping at the
    // nodes.
    neu->stepBuild = true;
    if (!eingegeben)
        neu->solveRegelliste.concatCopy(vereinfachterTermTree->solveRegelliste);
    // The tree is installed before it is built, because demonstrationBeenden reaches only the two
    // member trees; a tree held in a local variable could not be told to stop while the build
    // waits.
    ziel = std::move(neu);
    // The plain pointer remembers which tree was built. Afterwards it is first compared with the
    // current one, and only if they are equal is the tree itself looked at.
    TSolveTermTree* baum = ziel.get();
    baum->build();
    // The tree may have been replaced while the build waited; draw the one
    // that was built, and only when it is complete.
    if (ziel.get() == baum && baum->noError() && !baum->cancel)
        baum->draw();
}

void TAlgebraMethoden::baumZeichnen()
{
    TSolveTermTree& t = angekreuzt("RadioButtonTerm") ? *termTree : *vereinfachterTermTree;
    // The tree may have been made before the tab or its picture existed, so the current picture is
    // assigned before each drawing.
    t.imageTree = bild();
    t.draw();
}

void TAlgebraMethoden::demonstrationBeenden()
{
    // Both flags are needed: demo keeps further steps from waiting, and weiter releases a wait
    // that is going on at this moment. The step-wise building of the trees has its own flag, set
    // below in both, since either may be under construction.
    demo = false;
    weiter = true;
    for (TSolveTermTree* t : {termTree.get(), vereinfachterTermTree.get()})
        if (t != nullptr)
            t->stepBuildFinished = true;
}

// Also sets the degree limit in termTree, on which partialZerlegung relies afterwards. The two
// degrees may be used only when the answer is true; otherwise the message has already been shown
// and the caller just returns.
bool TAlgebraMethoden::gebrochenRational(std::int64_t& zGrad, std::int64_t& nGrad)
{
    termTree->gradDifferenz = maxGradDifferenz;
    if (termTree->gebrochenRationalerTerm(zGrad, nGrad))
        return true;
    melden("Der Term ist nicht gebrochen rational");
    return false;
}

void TAlgebraMethoden::division()
{
    std::int64_t zGrad = 0;
    std::int64_t nGrad = 0;
    if (!gebrochenRational(zGrad, nGrad))
        return;
    // Equal degrees are allowed; the polynomial part is then a constant.
    if (zGrad < nGrad) {
        melden("Der Zählergrad darf nicht kleiner als der Nennergrad sein");
        return;
    }
    // The limit applies to the difference, not to the degrees themselves: degree 25 over degree 5
    // is accepted with a difference of 20, degree 26 over 5 is refused.
    if (zGrad - nGrad > maxGradDifferenz) {
        melden("Die Differenz zwischen Zählergrad und Nennergrad darf nicht größer als " +
               allgemeinerZahlText(maxGradDifferenz) + " sein");
        return;
    }
    // The division works on a copy, so the typed term remains available for another task. The two
    // parts it finds are stored in the copy, where anteileAnzeigen picks them up.
    vereinfachterTermTree.reset(termTree->copy());
    vereinfachterTermTree->zahlDarstellung = zahlDarstellung;
    vereinfachterTermTree->polynomDivision(true);
    anteileAnzeigen();
    aktiv("BitBtnAlgebraLoesungsweg", true);
}

namespace {

// Refuses a part of a product that is no polynomial or fraction of
// polynomials of degree at most grenze; the message says why.
bool teilZulaessig(TSolveTermTree& t, const TBinTreeNode* b, int grenze, std::string& meldungText)
{
    const std::string g = allgemeinerZahlText(grenze);
    std::int64_t grad = 0;
    // The polynomial test comes first, so a plain polynomial is measured by one degree only. The
    // limit itself is allowed: with 20, degree 20 passes and degree 21 is refused.
    if (t.ganzRationalerTerm(b, grad)) {
        if (grad > grenze) {
            meldungText = "Der Grad eines Polynoms darf nicht größer als " + g + " sein";
            return false;
        }
        return true;
    }
    std::int64_t z = 0;
    std::int64_t n = 0;
    // For a fraction numerator and denominator are limited separately, and the numerator is
    // reported first if both are too large.
    if (t.gebrochenRationalerTerm(b, z, n)) {
        if (z > grenze) {
            meldungText = "Unzulässiger Zählergrad - er darf nicht größer als " + g + " sein";
            return false;
        }
        if (n > grenze) {
            meldungText = "Unzulässiger Nennergrad - er darf nicht größer als " + g + " sein";
            return false;
        }
        return true;
    }
    meldungText = "Eine Zerlegung wird nur für ganz oder gebrochen rationale (Produkt-)Terme durchgeführt - "
                  "(keine Summen von gebrochen rationalen Termen)";
    return false;
}

} // namespace

void TAlgebraMethoden::faktorisieren(bool ggfVereinfachen)
{
    termTree->gradDifferenz = maxGradDifferenz;
    std::string text;
    const TBinTreeNode* w = termTree->root;
    // Only a multiplication at the root is split, and each side then has its own limit: two
    // factors of degree 20 pass although their product has degree 40. A product further down is
    // judged as one part with its whole degree.
    const bool produkt = w != nullptr && termTree->kind(w) == TKindOfToken::mal;
    // The right factor is tested only if the left one passed, so the text holds the reason for the
    // first refusal.
    const bool zulaessig = produkt ? teilZulaessig(*termTree, w->leftTree(), maxGradDifferenz, text) &&
                                         teilZulaessig(*termTree, w->rightTree(), maxGradDifferenz, text)
                                   : teilZulaessig(*termTree, w, maxGradDifferenz, text);
    if (!zulaessig) {
        melden(text);
        return;
    }
    // Both outcomes below overwrite this text: with the factorised term, or with an empty line and
    // a message after an error.
    textSetzen(ergebnis1, "Bitte warten");
    vereinfachterTermTree.reset(termTree->copy());
    vereinfachterTermTree->zahlDarstellung = zahlDarstellung;
    vereinfachterTermTree->zerlegen(ggfVereinfachen);
    aktiv("BitBtnAlgebraLoesungsweg", true);
    if (vereinfachterTermTree->noError()) {
        textSetzen(ergebnis1, vereinfachterTermTree->getterm(zahlDarstellung));
    } else {
        textSetzen(ergebnis1, "");
        melden(vereinfachterTermTree->getErrorText());
    }
}

void TAlgebraMethoden::partialZerlegung()
{
    std::int64_t zGrad = 0;
    std::int64_t nGrad = 0;
    if (!gebrochenRational(zGrad, nGrad))
        return;
    // The decomposition is offered for quadratic denominators only; a linear one is refused here
    // too.
    if (nGrad != 2) {
        melden("Der Nennergrad muss 2 sein");
        return;
    }
    // gebrochenRational has just set gradDifferenz to 20, so a numerator of up to degree 22 is
    // allowed. Over the denominator of degree 2 this leaves a polynomial part of at most degree
    // 20.
    if (zGrad > termTree->gradDifferenz + 2) {
        melden("Der Zählergrad darf nicht größer als " + allgemeinerZahlText(termTree->gradDifferenz + 2) +
               " sein");
        return;
    }
    vereinfachterTermTree.reset(termTree->copy());
    // The switch is set on the copy only and before the decomposition starts; termTree keeps the
    // options of the tab.
    vereinfachterTermTree->option.binomAufloesen = true;
    vereinfachterTermTree->zahlDarstellung = termTree->zahlDarstellung;
    vereinfachterTermTree->partialBruchZerlegung();
    anteileAnzeigen();
    aktiv("BitBtnAlgebraLoesungsweg", true);
}

// Shared end of division and partialZerlegung. After an error only the message appears and both
// result edits are left as they are.
void TAlgebraMethoden::anteileAnzeigen()
{
    TSolveTermTree& v = *vereinfachterTermTree;
    if (!v.noError()) {
        melden(v.getErrorText());
        return;
    }
    const bool ganz = v.ganzRationalerAnteil != nullptr;
    const bool gebrochen = v.gebrochenRationalerAnteil != nullptr;
    // The first edit always gets a text, the second depends on both parts. With a polynomial part
    // alone it says that there is no fraction; with neither part it shows the term of the whole
    // tree, so the result is not lost.
    textSetzen(ergebnis1, ganz ? v.getterm(v.ganzRationalerAnteil, zahlDarstellung)
                               : std::string("Es existiert kein ganz rationaler Anteil"));
    if (gebrochen)
        textSetzen(ergebnis2, v.getterm(v.gebrochenRationalerAnteil, zahlDarstellung));
    else if (ganz)
        textSetzen(ergebnis2, "Es existiert kein gebrochen rationaler Anteil");
    else
        textSetzen(ergebnis2, v.getterm(zahlDarstellung));
}
