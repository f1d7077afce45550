// The handlers of the plane-geometry tab: the items of the menu "Geometrie
// der Ebene", the input-form radio buttons, the compute, draw and solution
// buttons, the result radio buttons of the figure tasks, and printing and
// copying of the result and solution texts.

#include "plane/ui/r2Tab.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/listClss.h"
#include "core/ui/loesungswegRichEdit.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_ebene.h"
#include "plane/ui/r2Aufgaben.h"
#include "plane/ui/zweiDFormular.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <string>
#include <vector>

namespace {

// An empty text gives no lines at all, whereas splitting it would give one empty line. Blank lines
// inside a text are kept: "a", an empty line and "b" make three entries.
std::vector<std::string> zeilenVon(const QString& text)
{
    std::vector<std::string> zeilen;
    if (!text.isEmpty())
        for (const QString& z : text.split(QLatin1Char('\n')))
            zeilen.push_back(z.toStdString());
    return zeilen;
}

// Shared by the three print buttons. If druckerEinrichten returns false, nothing is sent to the
// printer.
void drucken(const QString& text)
{
    if (!dienste().druckerEinrichten())
        return;
    zeilenDrucken(zeilenVon(text));
}

} // namespace

// Builds the menu from the task table: the submenus in the order of the local array, the entries
// within them in the order of the table, and finally the entries marked direkt on the top level.
// Calling it again would add everything a second time, to the menu as well as to menuePunkte.
void TR2Tab::menueFuellen(QMenu* menue)
{
    struct TUnter {
        TR2Untermenue art;
        const char* name;
        const char* titel;
    };
    const TUnter unter[] = {
        {TR2Untermenue::vektoren, "MenueR2Vektoren", "Vektoren"},
        {TR2Untermenue::punkte, "MenueR2Punkte", "Punkte"},
        {TR2Untermenue::strecken, "MenueR2Strecken", "Strecken"},
        {TR2Untermenue::kreise, "MenueR2Kreise", "Kreise und Kreisteile"},
        {TR2Untermenue::ellipsen, "MenueR2Ellipsen", "Ellipsen"},
        {TR2Untermenue::halbgerade, "MenueR2Halbgerade", "Halbgerade"},
        {TR2Untermenue::geraden, "MenueR2Geraden", "Geraden"},
    };
    const auto eintrag = [this](QMenu* m, const TR2Aufgabe& a) {
        QAction* act = m->addAction(QString::fromUtf8(a.beschriftung));
        act->setObjectName(QLatin1String(a.menuePunkt));
        // Copied out of the table entry so that the lambda, which runs long after this loop, holds
        // the value itself and no reference to a.
        const TBerechnungR2 b = a.berechnung;
        connect(act, &QAction::triggered, this, [this, b] { aufgabeWaehlen(b); });
        menuePunkte.emplace_back(b, act);
    };
    for (const TUnter& u : unter) {
        QMenu* m = menue->addMenu(QString::fromUtf8(u.titel));
        m->setObjectName(QLatin1String(u.name));
        // The circle parts come last, after a separator line.
        for (const TR2Aufgabe& a : r2Aufgaben())
            if (a.untermenue == u.art && !a.bild)
                eintrag(m, a);
        // The first pass leaves out every entry with a picture, and only this submenu has a second
        // pass that picks them up. A task with a picture in one of the other submenus would
        // therefore get no menu entry.
        if (u.art == TR2Untermenue::kreise) {
            m->addSeparator();
            for (const TR2Aufgabe& a : r2Aufgaben())
                if (a.untermenue == u.art && a.bild)
                    eintrag(m, a);
        }
    }
    for (const TR2Aufgabe& a : r2Aufgaben())
        if (a.untermenue == TR2Untermenue::direkt)
            eintrag(menue, a);
}

// Linear search that returns the first match. The result is nullptr for a task that has no entry,
// so callers have to test it.
QAction* TR2Tab::menuePunkt(TBerechnungR2 b) const
{
    for (const auto& [wert, act] : menuePunkte)
        if (wert == b)
            return act;
    return nullptr;
}

// Must run once, after the widgets have been created. Qt does not merge repeated connections, so a
// second call would make each click run its handler twice.
void TR2Tab::anschliessen()
{
    connect(BitBtnR2Berechne, &QPushButton::clicked, this, &TR2Tab::BitBtnR2BerechneClick);
    connect(BitBtnR2Zeichne, &QPushButton::clicked, this, &TR2Tab::BitBtnR2ZeichneClick);
    connect(BitBtnR2Loesungsweg, &QPushButton::clicked, this, &TR2Tab::BitBtnR2LoesungswegClick);
    connect(BitBtnMemoR2VieleckswerteDrucken, &QPushButton::clicked, this, &TR2Tab::BitBtnMemoR2VieleckswerteDruckenClick);
    connect(BitBtnMemoR2VielecksLoesungswegDrucken, &QPushButton::clicked, this,
            &TR2Tab::BitBtnMemoR2VielecksLoesungswegDruckenClick);
    connect(BitBtnR2RichEditLoesungswegDrucken, &QPushButton::clicked, this,
            &TR2Tab::BitBtnR2RichEditLoesungswegDruckenClick);
    connect(BitBtnR2MemoVieleckswerteKopieren, &QPushButton::clicked, this,
            &TR2Tab::BitBtnR2MemoVieleckswerteKopierenClick);
    connect(BitBtnMemoR2VielecksLoesungswegKopieren, &QPushButton::clicked, this,
            &TR2Tab::BitBtnMemoR2VielecksLoesungswegKopierenClick);
    connect(BitBtnR2RichEditLoesungswegKopieren, &QPushButton::clicked, this,
            &TR2Tab::BitBtnR2RichEditLoesungswegKopierenClick);

    // Input forms of the lines, circles and the ellipse.
    const auto bei = [this](QRadioButton* r, auto aktion) { connect(r, &QRadioButton::clicked, this, aktion); };
    // n is captured by value because the lambdas outlive the loop. They pass it on as the number
    // counted from 1, while the arrays are indexed with n-1.
    for (int n = 1; n <= 2; ++n) {
        const TGeradenEingabe& g = gerade[n - 1];
        bei(g.koordinaten, [this, n] { eingabenR2GeradenZeigenVerstecken(n, TEingabeArt::koord); });
        bei(g.vektoren, [this, n] { eingabenR2GeradenZeigenVerstecken(n, TEingabeArt::vektoren); });
        bei(g.punkte, [this, n] { eingabenR2GeradenZeigenVerstecken(n, TEingabeArt::punkte); });
        bei(g.abschnitt, [this, n] { eingabenR2GeradenZeigenVerstecken(n, TEingabeArt::steigungAbschnitt); });
        bei(g.punktSteigung, [this, n] { eingabenR2GeradenZeigenVerstecken(n, TEingabeArt::punktSteigung); });
        const TKreisEingabeFelder& k = kreis[n - 1];
        bei(k.koordinatenform, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krKoeff); });
        bei(k.mittelpunktsform, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krMitteRadius); });
        bei(k.punkte, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krDreiPunkte); });
        bei(k.mittelpunktPunkt, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krMittePunkt); });
        bei(k.sehneRadius, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krSehneRadius); });
        bei(k.sehneWinkel, [this, n] { eingabenR2KreiseZeigenVerstecken(n, TKreisEingabe::krSehneWinkel); });
    }
    bei(RadioButtonR2EllipseMittelpunktsform, [this] { eingabenR2EllipseZeigenVerstecken(TEllipsenEingabe::elMitteAchsen); });
    bei(RadioButtonR2EllipseBrennPunkte, [this] { eingabenR2EllipseZeigenVerstecken(TEllipsenEingabe::elBrennPunkte); });
    bei(RadioButtonR2EllipseKoordinatenform, [this] { eingabenR2EllipseZeigenVerstecken(TEllipsenEingabe::elKoeff); });
    // For the given chord the point grid is closed to typing, for another chord it is opened
    // again. The edit triggers concern only the user; the program can still fill the cells.
    bei(RadioButtonR2GegebeneSehne, [this] { StringGridR2Punkte->setEditTriggers(QAbstractItemView::NoEditTriggers); });
    bei(RadioButtonR2AndereSehne, [this] { StringGridR2Punkte->setEditTriggers(QAbstractItemView::AllEditTriggers); });
    bei(RadioButtonR2VieleckPunkte, [this] {
        StringGridR2VieleckPunkte->setVisible(true);
        StringGridR2VieleckVektoren->setVisible(false);
    });
    bei(RadioButtonR2VieleckVektoren, [this] {
        StringGridR2VieleckPunkte->setVisible(false);
        StringGridR2VieleckVektoren->setVisible(true);
    });

    // Result lines of the triangle and the quadrilaterals.
    struct TLinien {
        QRadioButton* knopf;
        // A nullptr entry means that the label keeps its text. It is used for the Euler line,
        // which has one line only.
        const char* texte[3];
        // Tells whether the second and third line are shown.
        bool an;
    };
    const TLinien dreieck[] = {
        {RadioButtonErgebnisMittelsenkrechten, {"Mittelsenkrechte der Seite a", "Mittelsenkrechte der Seite b", "Mittelsenkrechte der Seite c"}, true},
        {RadioButtonErgebnisSeiten, {"Seite durch A und B", "Seite durch B und C", "Seite durch A und C"}, true},
        {RadioButtonErgebnisWinkelhalbierendeAussen, {"Winkelhalb. (außen) durch A", "Winkelhalb. (außen) durch B", "Winkelhalb. (außen) durch C"}, true},
        {RadioButtonErgebnisWinkelhalbierendeInnen, {"Winkelhalb. (innen) durch A", "Winkelhalb. (innen) durch B", "Winkelhalb. (innen) durch C"}, true},
        {RadioButtonErgebnisSeitenhalbierenden, {"Seitenhalbierende der Seite a", "Seitenhalbierende der Seite b", "Seitenhalbierende der Seite c"}, true},
        {RadioButtonErgebnisHoehenlinien, {"Höhe von A auf die Seite a", "Höhe von B auf die Seite b", "Höhe von C auf die Seite c"}, true},
        {RadioButtonErgebnisEulergerade, {"Euler-Gerade", nullptr, nullptr}, false},
        {RadioButtonErgebnisSimsonGeraden, {"Fermat-Gerade durch A", "Fermat-Gerade durch B", "Fermat-Gerade durch C"}, true},
        {RadioButtonErgebnisGergonneGeraden, {"Gergonne-Gerade von A auf die Seite a", "Gergonne-Gerade von B auf die Seite b", "Gergonne-Gerade von C auf die Seite c"}, true},
    };
    for (const TLinien& l : dreieck) {
        // The array ends with this method, but the click comes later, so the lambda needs its own
        // copy. The text pointers in it refer to string literals, which live as long as the
        // program.
        const TLinien kopie = l;
        bei(l.knopf, [this, kopie] {
            for (int i = 0; i < 3; ++i)
                if (kopie.texte[i])
                    LabelR2VielecksLinie[i]->setText(QString::fromUtf8(kopie.texte[i]));
            // Besides the visibility this empties the grids, so that a new caption never stands
            // above numbers computed for the previous choice.
            vieleckslinienZeigen(kopie.an);
        });
    }
    bei(RadioButtonErgebnisSeitenVieleck, [this] {
        const char* texte[] = {"Seite durch A und B", "Seite durch B und C", "Seite durch D und C", "Seite durch A und D"};
        for (int i = 0; i < 4; ++i) {
            LabelR2VielecksLinie[i]->setText(QString::fromUtf8(texte[i]));
            LabelR2VielecksLinie[i]->setVisible(true);
            StringGridR2VielecksLinie[i]->setVisible(true);
            zweiDimensionalesStringGridLoeschen(StringGridR2VielecksLinie[i]);
        }
    });
    const auto zweiLinien = [this](const char* t1, const char* t2) {
        LabelR2VielecksLinie[0]->setText(QString::fromUtf8(t1));
        LabelR2VielecksLinie[1]->setText(QString::fromUtf8(t2));
        for (int i = 0; i < 4; ++i) {
            LabelR2VielecksLinie[i]->setVisible(i < 2);
            StringGridR2VielecksLinie[i]->setVisible(i < 2);
        }
        zweiDimensionalesStringGridLoeschen(StringGridR2VielecksLinie[0]);
        zweiDimensionalesStringGridLoeschen(StringGridR2VielecksLinie[1]);
    };
    bei(RadioButtonErgebnisDiagonalenVieleck, [zweiLinien] { zweiLinien("Diagonale durch A und C", "Diagonale durch B und D"); });
    bei(RadioButtonErgebnisMittelparallelenVieleck,
        [zweiLinien] { zweiLinien("Mittelparallele von AD und. BC", "Mittelparallele von AB bzw. CD"); });

    // The input and result grids are all registered with the surroundings in the same way. A grid
    // added to the tab later has to be entered in one of these loops as well.
    const TTabUmgebung::TGitterFarbe koepfe = TTabUmgebung::TGitterFarbe::koepfe;
    for (const TGeradenEingabe& g : gerade)
        for (TStringGrid* grid : {g.koordinatenGrid, g.vektorenGrid, g.punkteGrid})
            umgebung.gitterAnschliessen(grid, koepfe, true);
    for (const TKreisEingabeFelder& k : kreis)
        for (TStringGrid* grid : {k.mittelpunktGrid, k.koordinatenGrid, k.punkteGrid})
            umgebung.gitterAnschliessen(grid, koepfe, true);
    for (TStringGrid* grid : {StringGridR2EllipseMittelpunkt, StringGridR2EllipseKoordinaten, StringGridR2EllipseBrennPunkte,
                              StringGridR2Punkte, StringGridR2Vektoren, StringGridR2Werte, StringGridR2ErgebnisPunkte,
                              StringGridR2ErgebnisMittelpunkte, StringGridR2ErgebnisGeradeKoordinaten,
                              StringGridR2ErgebnisVektoren1, StringGridR2ErgebnisVektoren2,
                              StringGridR2ErgebnisKreisInKoordinaten, StringGridR2ErgebnisEllipseInKoordinaten,
                              StringGridR2ErgebnisBrennpunkte, StringGridR2Linearkombination, StringGridR2VieleckPunkte,
                              StringGridR2VieleckVektoren, StringGridR2VielecksLinie[0], StringGridR2VielecksLinie[1],
                              StringGridR2VielecksLinie[2], StringGridR2VielecksLinie[3]})
        umgebung.gitterAnschliessen(grid, koepfe, true);
}

void TR2Tab::vieleckslinienZeigen(bool sichtbar)
{
    for (int i = 1; i <= 2; ++i) {
        StringGridR2VielecksLinie[i]->setVisible(sichtbar);
        LabelR2VielecksLinie[i]->setVisible(sichtbar);
    }
    for (int i = 0; i < 3; ++i)
        zweiDimensionalesStringGridLoeschen(StringGridR2VielecksLinie[i]);
}

// ---- Menu ----

void TR2Tab::aufgabeWaehlen(TBerechnungR2 b)
{
    // Makes sure the widgets exist before they are used. It runs on every selection, and twice
    // when the call comes from zweiGeradenUebernehmen, so it has to tolerate repetition.
    inhaltAufbauen();
    const TR2Aufgabe* a = r2Aufgabe(b);
    if (!a)
        return;
    // Stored before aktivierenR2, which gets no argument and so can learn the chosen task only
    // from the tab. An unknown task has already returned, and the previous selection stays in
    // force.
    berechnungR2 = b;
    aktivierenR2();
    LabelR2Menue->setText(QString::fromUtf8(a->titel));
    if (!a->bild)
        return;
    const QString datei = bildOrdner + QString::fromLatin1(a->bild);
    QPixmap bild;
    // On failure the old picture is removed and hidden, otherwise the figure of an earlier task
    // would stand beside the new title. The task itself remains selected and usable.
    if (!bild.load(datei)) {
        ImageEbeneKreisteile->clear();
        ImageEbeneKreisteile->setVisible(false);
        meldung("Die Bilddatei " + datei.toStdString() + " konnte nicht geladen werden");
        return;
    }
    ImageEbeneKreisteile->setPixmap(bild);
    ImageEbeneKreisteile->setVisible(true);
}

// Takes over two lines as text, three coefficients each, into row 1 of the coordinate grids, the
// row koeffizientenLesen reads. The text is not checked here; that happens when the user computes.
void TR2Tab::zweiGeradenUebernehmen(const std::array<std::array<QString, 3>, 2>& geraden)
{
    inhaltAufbauen();
    for (int n = 0; n < 2; ++n) {
        TGeradenEingabe& e = gerade[n];
        e.koordinaten->setChecked(true);
        // Called directly because setChecked does not emit clicked, so the handler connected to
        // the button would not switch the input fields.
        eingabenR2GeradenZeigenVerstecken(n + 1, TEingabeArt::koord);
        for (int c = 0; c < 3; ++c)
            e.koordinatenGrid->setCells(c, 1, geraden[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)]);
    }
    aufgabeWaehlen(TBerechnungR2::berechneZweiGeradenR2);
}

// ---- Buttons ----

void TR2Tab::BitBtnR2BerechneClick()
{
    // Has to come first: several readers recognise a failure only by errorText not being empty, so
    // a text left from the last run would make valid input look wrong.
    geo().errorText.clear();
    for (QPushButton* b : {BitBtnR2Zeichne, BitBtnR2Berechne, BitBtnR2Loesungsweg})
        b->setEnabled(false);
    TR2Methoden& m = methoden();
    // The state of the last run is reset before the task starts. Drawing stays barred until
    // something in the new run sets zeichnenMoeglich again.
    m.zeichnenMoeglich = false;
    eingabeFehlerSetzen(false);
    m.schnittVorhanden = false;
    m.lotVorhanden = false;
    m.fehlerGemeldet = false;
    objekteR2Loeschen();
    // The table holds a pointer to a member function, which is called on the aufgaben object with
    // this tab as argument. Without a table entry or without that object nothing is computed, and
    // the buttons are still enabled again afterwards.
    if (const TR2Aufgabe* a = r2Aufgabe(berechnungR2); a && aufgaben)
        (aufgaben->*(a->aufgabe))(*this);
    for (QPushButton* b : {BitBtnR2Zeichne, BitBtnR2Berechne, BitBtnR2Loesungsweg})
        b->setEnabled(true);
}

void TR2Tab::BitBtnR2ZeichneClick()
{
    TForm2D* f = fenster2D();
    // The drawing window is optional; without it only the sheet is reset. Either reset must
    // precede the computation, because the readers put their points into the sheet.
    if (f) {
        f->GroupBoxEingabegroessen->setVisible(false);
        f->EditHinweis->clear();
        f->objektReset();
        f->EditHinweis->clear();
    } else {
        blatt().objektReset();
    }
    // Computes anew on every draw, so the drawing matches the inputs as they are now and not those
    // of an earlier run.
    BitBtnR2BerechneClick();
    const TR2Aufgabe* a = r2Aufgabe(berechnungR2);
    if (a && !eingabeFehler && methoden().zeichnenMoeglich) {
        if (f) {
            f->show();
            f->raise();
            f->activateWindow();
        }
        (this->*(a->zeichnung))();
    }
    // The flag is valid for one drawing run only. Cleared here, it cannot keep the group box open
    // for the objects of the next one.
    methoden().groupboxEingabegroessenSichtbar = false;
}

void TR2Tab::BitBtnR2LoesungswegClick()
{
    BitBtnR2BerechneClick();
    loesungswegZeigen();
}

void TR2Tab::loesungswegZeigen()
{
    TListe& liste = geo().geoListe;
    // Polygon tasks write to their own memo, the others go to the rich text field through the free
    // function of the same name. That call needs the leading :: because this method hides the
    // function.
    if (vieleckAufgabe()) {
        memoZeileAnhaengen(MemoR2VieleckLoesungsweg, QStringLiteral("Erläuterung des Lösungsweges:"));
        memoZeileAnhaengen(MemoR2VieleckLoesungsweg, QString());
        for (liste.reset(); !liste.endpos(); liste.advance()) {
            // An element that is not a TString yields an empty string and thus a blank line. Lines
            // beginning with '&' are left out of the memo.
            const auto* s = dynamic_cast<const TString*>(liste.getElem());
            const std::string z = s ? s->getValue() : std::string();
            if (!z.empty() && z[0] == '&')
                continue;
            memoZeileAnhaengen(MemoR2VieleckLoesungsweg, QString::fromStdString(z));
        }
        return;
    }
    ::loesungswegZeigen(RichEditR2Loesungsweg, liste);
}

void TR2Tab::BitBtnMemoR2VieleckswerteDruckenClick()
{
    drucken(MemoR2VielecksWerte->toPlainText());
}

void TR2Tab::BitBtnMemoR2VielecksLoesungswegDruckenClick()
{
    drucken(MemoR2VieleckLoesungsweg->toPlainText());
}

void TR2Tab::BitBtnR2RichEditLoesungswegDruckenClick()
{
    drucken(RichEditR2Loesungsweg->toPlainText());
}

void TR2Tab::BitBtnR2MemoVieleckswerteKopierenClick()
{
    // copy takes only the selected text, so everything is selected first. The selection the user
    // had before is lost.
    MemoR2VielecksWerte->selectAll();
    MemoR2VielecksWerte->copy();
}

void TR2Tab::BitBtnMemoR2VielecksLoesungswegKopierenClick()
{
    MemoR2VieleckLoesungsweg->selectAll();
    MemoR2VieleckLoesungsweg->copy();
}

void TR2Tab::BitBtnR2RichEditLoesungswegKopierenClick()
{
    RichEditR2Loesungsweg->selectAll();
    RichEditR2Loesungsweg->copy();
}
